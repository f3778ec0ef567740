/*
 * Creates the scratch mapping and sorts its failures: memory trouble or a refused mapping throws
 * `std::bad_alloc`, while the rest show a box and return null.
 */
#include "data/writable_mapped_file.h"

#include <cerrno>
#include <new>

#include "base/text.h"
#include "platform/window.h"

namespace {

constexpr char kCaption[] = "MMF Error";

} // namespace

std::uint8_t* CWritableMappedFile::Open()
{
    // Lets go of an earlier mapping before the same path is made anew; pointers from the previous
    // `Open` die here.
    Close();
    ScratchFileFailure failure;
    mapping_ = ScratchFileMapping::Create(path_, size_, &failure);
    if (mapping_)
        return mapping_->Data().data();
    // The program's entry answers out of memory with its own box and ends.
    if (failure.error == ENOMEM || failure.step == ScratchFileFailure::Step::Map)
        throw std::bad_alloc();
    const char* path = path_.Text().c_str();
    ShowMessageBox(failure.step == ScratchFileFailure::Step::Make
                       ? Format("Failed to open file %s for write: Error %d.", path, failure.error)
                       : Format("Failed to create mapping for mmf_wr %s: Error %d.", path, failure.error),
                   kCaption);
    return nullptr;
}
