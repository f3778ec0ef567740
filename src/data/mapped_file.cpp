/*
 * Maps a file whole so that its bytes can be read in place; each new mapping replaces the last and
 * ends the spans taken from it.
 */
#include "data/mapped_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "base/text.h"
#include "platform/window.h"
#include "seam/file_traits.h"

ByteSpan CMappedFile::Map(bool showErrors)
{
    Unmap();
    if (path_.empty())
        return {};

    std::optional<FileMapping> mapping = FileMapping::Open(path_);
    // Saved at once, since later calls may change `errno`.
    const int error = errno;
    if (mapping)
        mapping_ = std::move(*mapping);
    if (showErrors && Data().empty()) {
        // A file that opens but has no bytes is reported with `EINVAL`.
        ShowMessageBox(mapping ? Format("Failed to create mapping for file %s: Error %d.", path_.c_str(), EINVAL)
                               : Format("Failed to open file %s: Error %d.", path_.c_str(), error),
                       GetFileTraits().mapErrorCaption);
    }
    return Data();
}

std::size_t CMappedFile::Read(std::size_t offset, std::size_t length, void* destination) const
{
    const ByteSpan bytes = Data();
    if (destination == nullptr || offset >= bytes.size())
        return 0;
    // Reading 20 bytes at offset 90 of 100 copies 10.
    const std::size_t count = std::min(length, bytes.size() - offset);
    std::memcpy(destination, bytes.data() + offset, count);
    return count;
}
