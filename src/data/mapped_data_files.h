// The data file store of `client`: every file of the data folder, mapped whole.
#pragma once

#include <memory>
#include <string>

#include "seam/data_file_store.h"

class CMappedFile;

/// A required file that cannot be opened is fatal; an optional one is silently absent.
std::unique_ptr<DataFileStore> OpenDataFiles();

/// The pieces of a store over mapped files, for a program that keeps its files otherwise.
/// Ends the program; the console also hears the path that was tried.
[[noreturn]] void ReportRequiredDataFileMissing(const std::string& name, const std::string& path);
/// Empty unless the stretch lies wholly inside the file.
ByteSpan SliceMappedFile(ByteSpan file, std::int64_t offset, std::int64_t length);
/// The record that the index entry's bytes point to; no bytes for a short entry or one that points outside.
MulRecord ReadIndexedRecord(ByteSpan entry, ByteSpan data);
/// Writes the bytes, then the index entry, and maps both files again. A record number beyond all that a data file
/// holds is refused, whatever asked for it.
[[nodiscard]] bool WriteIndexedRecord(CMappedFile& index, CMappedFile& data, int entrySize, int number,
                                      const MulRecord& record);
