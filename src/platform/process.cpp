/*
 * Starts programs detached from this one, finds and kills running ones, and opens web addresses.
 * `StartProcess` forks twice and learns through a pipe whether the program could be run.
 * `OpenUrlInBrowser` checks the address and then starts the desktop's opener in the same way.
 */
#include "platform/process.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/text.h"
#include "platform/file_descriptor.h"
#include "platform/files.h"

namespace {

constexpr std::size_t kMaxAddressLength = 8192;

/// Runs in the child. The program is its grandchild, which the system adopts and reaps.
[[noreturn]] void ExecuteDetached(char* const* argv, int failurePipe)
{
    const pid_t grandchild = fork();
    if (grandchild > 0)
        _exit(0);
    if (grandchild == 0) {
        // A session of its own keeps the terminal's signals for us from reaching the program.
        setsid();
        execvp(argv[0], argv);
    }
    // Reached only when the second fork or the exec failed, and the byte reports that. `_exit`
    // skips the exit handlers and buffered output copied from the parent.
    _exit(static_cast<int>(write(failurePipe, "!", 1)));
}

bool IsSafeAddress(std::string_view address)
{
    return (StartsWithNoCase(address, "http://") || StartsWithNoCase(address, "https://")) &&
           address.size() <= kMaxAddressLength &&
           std::ranges::none_of(address, [](unsigned char c) { return c < ' ' || c == 0x7F; });
}

} // namespace

bool StartProcess(const std::vector<std::string>& arguments)
{
    // Built before the fork, as a child of a threaded program should not allocate memory. The
    // pointers borrow from `arguments`.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    // A successful exec closes the pipe without a byte having been written.
    int ends[2];
    if (arguments.empty() || pipe2(ends, O_CLOEXEC) != 0)
        return false;
    const FileDescriptor failure(ends[0]);
    const pid_t child = fork();
    if (child == 0)
        ExecuteDetached(argv.data(), ends[1]);
    // Our copy of the writing end must go, or the read below would never see the end of the pipe.
    close(ends[1]);
    if (child < 0)
        return false;

    // The child exits at once, so this wait is short. It is repeated when a signal interrupts it.
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    char byte = 0;
    return read(failure.Number(), &byte, 1) == 0;
}

std::vector<int> FindProcessesRunning(std::string_view path)
{
    std::vector<int> ids;
    struct stat wanted {};
    if (stat(ResolvePath(path).c_str(), &wanted) != 0)
        return ids;

    for (const std::string& name : ListFolder("/proc")) {
        // Entries that are not processes give 0 and are skipped. A process that ends during the
        // search fails `stat` and is left out.
        const int id = std::atoi(name.c_str());
        struct stat process {};
        struct stat program {};
        // Device and inode identify the file itself, so a program started through another link to
        // it is found too.
        if (id > 0 && id != getpid() && stat(("/proc/" + name).c_str(), &process) == 0 && process.st_uid == getuid() &&
            stat(("/proc/" + name + "/exe").c_str(), &program) == 0 && program.st_dev == wanted.st_dev &&
            program.st_ino == wanted.st_ino)
            ids.push_back(id);
    }
    return ids;
}

void KillProcess(int id)
{
    // Zero and negative ids would signal whole groups of processes.
    if (id > 0)
        kill(id, SIGKILL);
}

OpenUrlResult OpenUrlInBrowser(std::string_view address)
{
    if (!IsSafeAddress(address))
        return OpenUrlResult::Refused;
    // `Opened` means that the opener was started, not that a page appeared.
    return StartProcess({"xdg-open", std::string(address)}) ? OpenUrlResult::Opened : OpenUrlResult::NoBrowser;
}
