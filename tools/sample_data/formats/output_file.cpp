/*
 * Writes whole or sparse files through one routine, which replaces what was there and checks for
 * failure once, at the end.
 */
#include "sample_data/formats/output_file.h"

#include <filesystem>
#include <fstream>

#include "base/report.h"

void WriteOutputFile(const std::string& path, ByteSpan bytes)
{
    WriteSparseOutputFile(path, bytes.size(), {{0, Bytes(bytes.begin(), bytes.end())}});
}

void WriteSparseOutputFile(const std::string& path, std::size_t size, const std::map<std::size_t, Bytes>& pieces)
{
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    std::filesystem::remove(path, error);

    std::ofstream file(path, std::ios::binary);
    for (const auto& [offset, bytes] : pieces)
        file.seekp(static_cast<std::streamoff>(offset)) << AsText(bytes);
    file.close();
    // Sets the exact size: bytes after the last piece become zeros, and a file without pieces
    // still gets its full length.
    if (file)
        std::filesystem::resize_file(path, size, error);
    if (!file || error)
        ReportFatal("Cannot write '%s'.", path.c_str());
}
