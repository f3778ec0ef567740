/*
 * Uses a write lock on a file in the user's runtime folder as the mark.
 */
#include "platform/instance_lock.h"

#include <cerrno>

#include <fcntl.h>

#include "platform/files.h"

namespace {

std::string GetLockPath(std::string_view name)
{
    return JoinPath(GetUserRuntimeFolder(), name) + ".lock";
}

struct flock WholeFile()
{
    // The length left at zero reaches to the end of the file, however long it grows.
    return {.l_type = F_WRLCK, .l_whence = SEEK_SET};
}

} // namespace

InstanceLock::InstanceLock(std::string_view name)
{
    MakeFolders(OwnPathOf(GetUserRuntimeFolder()));
    file_ = FileDescriptor(open(GetLockPath(name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    struct flock lock = WholeFile();
    // This lock belongs to the open file, so a second InstanceLock in the same process also finds
    // it held.
    if (fcntl(file_.Number(), F_OFD_SETLK, &lock) == 0)
        state_ = State::Taken;
    else if (errno == EAGAIN || errno == EACCES)
        state_ = State::HeldElsewhere;
}

bool InstanceLock::IsHeld(std::string_view name)
{
    const FileDescriptor file(open(GetLockPath(name).c_str(), O_RDONLY | O_CLOEXEC));
    struct flock lock = WholeFile();
    return fcntl(file.Number(), F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}
