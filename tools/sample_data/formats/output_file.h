// Writing the files of a data folder. Every failure is fatal and names the file.
#pragma once

#include <map>
#include <string>

#include "base/byte_reader.h"

/// Replaces the file, making its folder if need be. A link of that name is replaced, not followed.
void WriteOutputFile(const std::string& path, ByteSpan bytes);

/// The same for a file of `size` bytes that is zero outside the pieces, and takes no disk space there.
void WriteSparseOutputFile(const std::string& path, std::size_t size, const std::map<std::size_t, Bytes>& pieces);
