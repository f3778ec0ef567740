#include "data/mapped_file.h"

#include <cerrno>

#include "base/text.h"
#include "platform/window.h"
#include "seam/file_traits.h"

ByteSpan CMappedFile::Map(bool showErrors)
{
    Unmap();
    if (path_.empty())
        return {};

    std::optional<FileMapping> mapping = FileMapping::Open(path_);
    const int error = errno;
    if (mapping)
        mapping_ = std::move(*mapping);
    if (showErrors && Data().empty()) {
        ShowMessageBox(mapping ? Format("Failed to create mapping for file %s: Error %d.", path_.c_str(), EINVAL)
                               : Format("Failed to open file %s: Error %d.", path_.c_str(), error),
                       GetFileTraits().mapErrorCaption);
    }
    return Data();
}
