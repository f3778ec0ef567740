/*
 * Opens a writable mapping and tells of an ordinary failure in a message box, and copies bounded
 * pieces out of a read-only mapped file.
 */
#include "client3d/device/writable_mapped_file.h"

#include <cstdio>
#include <cstring>

#include "base/report.h"
#include "platform/window.h"

namespace {

constexpr char kCaption[] = "MMF Error";

void TellFailure(const char* format, const std::string& path, int error)
{
    // The format has to take the path as %s and then the error as %d. A text too long for the
    // buffer is cut and still ends in a null.
    char text[1024];
    std::snprintf(text, sizeof text, format, path.c_str(), error);
    ShowMessageBox(text, kCaption);
}

} // namespace

std::uint8_t* CWritableMappedFile::Open()
{
    switch (mapping_.Open(path_, size_)) {
    case WritableFileMapping::Failure::None:
        return GetBase();
    case WritableFileMapping::Failure::OutOfMemory:
        ReportFatal("Out of memory.");
    case WritableFileMapping::Failure::Open:
        TellFailure("Failed to open file %s for write: Error %d.", path_.Text(), mapping_.Error());
        return nullptr;
    case WritableFileMapping::Failure::Map:
        TellFailure("Failed to create mapping for mmf_wr %s: Error %d.", path_.Text(), mapping_.Error());
        return nullptr;
    }
    return nullptr;
}

void CWritableMappedFile::Close()
{
    mapping_.Close();
}

std::size_t ReadMappedFile(const CMappedFile& file, std::size_t offset, std::size_t length, void* destination)
{
    const ByteSpan bytes = file.Data();
    if (destination == nullptr || offset >= bytes.size())
        return 0;
    // The offset is already known to be below the size, so the subtraction cannot wrap. With 100
    // bytes, offset 90 and length 20, 10 bytes are copied.
    const std::size_t count = std::min(length, bytes.size() - offset);
    std::memcpy(destination, bytes.data() + offset, count);
    return count;
}
