#include "platform/end_request.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/file_descriptor.h"

namespace {

constexpr std::array kEndSignals{SIGINT, SIGTERM};
/// While ending, processes that the wait starts after the signal are looked for this often.
constexpr int kEndingPollMs = 20;

// Only what a signal handler and a freshly forked child may touch.
int gSignalWriteEnd = -1;
int gChildWriteEnd = -1;
pid_t gWaitingProcess = 0;
volatile std::sig_atomic_t gWaiting = 0;
volatile std::sig_atomic_t gEnding = 0;

void OnEndSignal(int /*signal*/)
{
    const int saved = errno;
    gEnding = 1;
    const char byte = 1;
    (void)write(gSignalWriteEnd, &byte, 1);
    errno = saved;
}

/// Every child forked during a wait names itself; one forked once the end was asked for does not live. A process that
/// a child forks in turn, as one that is started to outlive the program, is none of the wait's.
void OnForkedChild()
{
    if (gWaiting == 0 || getppid() != gWaitingProcess)
        return;
    if (gEnding != 0)
        _exit(1);
    const pid_t self = getpid();
    (void)write(gChildWriteEnd, &self, sizeof self);
}

struct Pipe {
    FileDescriptor read;
    FileDescriptor write;
};

Pipe MakePipe()
{
    std::array<int, 2> ends{-1, -1};
    if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        return {};
    return {FileDescriptor(ends[0]), FileDescriptor(ends[1])};
}

void Drain(int fd)
{
    std::array<char, 64> bytes{};
    while (read(fd, bytes.data(), bytes.size()) > 0) {
    }
}

void EndChildren(int fd, std::vector<pid_t>& ended)
{
    pid_t child = 0;
    while (read(fd, &child, sizeof child) == sizeof child) {
        // Only a child that has not been reaped still holds its number: one that has may have handed it on.
        siginfo_t state{};
        if (waitid(P_PID, static_cast<id_t>(child), &state, WEXITED | WNOHANG | WNOWAIT) != 0)
            continue;
        if (state.si_pid == 0)
            kill(child, SIGKILL);
        ended.push_back(child);
    }
}

/// The handlers that were there before, put back as the wait ends.
class EndSignalHandlers {
public:
    EndSignalHandlers()
    {
        struct sigaction action {};
        action.sa_handler = OnEndSignal;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < kEndSignals.size(); ++i)
            sigaction(kEndSignals[i], &action, &before_[i]);
    }
    ~EndSignalHandlers()
    {
        for (std::size_t i = 0; i < kEndSignals.size(); ++i)
            sigaction(kEndSignals[i], &before_[i], nullptr);
    }
    EndSignalHandlers(const EndSignalHandlers&) = delete;
    EndSignalHandlers& operator=(const EndSignalHandlers&) = delete;

private:
    std::array<struct sigaction, kEndSignals.size()> before_{};
};

} // namespace

bool WaitUnlessEndIsAsked(const std::function<void()>& wait)
{
    static std::once_flag registered;
    std::call_once(registered, [] { pthread_atfork(nullptr, nullptr, OnForkedChild); });
    // One wait at a time: the handlers and the pipes are the process's.
    static std::mutex oneWait;
    const std::lock_guard waiting(oneWait);

    Pipe signals = MakePipe();
    Pipe children = MakePipe();
    Pipe done = MakePipe();
    if (!signals.write.IsOpen() || !children.write.IsOpen() || !done.write.IsOpen()) {
        wait();
        return true;
    }
    gSignalWriteEnd = signals.write.Number();
    gChildWriteEnd = children.write.Number();
    gWaitingProcess = getpid();
    gEnding = 0;
    gWaiting = 1;
    bool ended = false;
    {
        const EndSignalHandlers handlers;
        std::thread waiter([&wait, &done] {
            wait();
            const char byte = 1;
            (void)write(done.write.Number(), &byte, 1);
        });
        std::vector<pid_t> endedChildren;
        for (;;) {
            std::array<pollfd, 2> watched{{{signals.read.Number(), POLLIN, 0}, {done.read.Number(), POLLIN, 0}}};
            const int ready = poll(watched.data(), watched.size(), ended ? kEndingPollMs : -1);
            if (ready < 0 && errno != EINTR)
                break;
            if ((watched[1].revents & POLLIN) != 0)
                break;
            if ((watched[0].revents & POLLIN) != 0) {
                Drain(signals.read.Number());
                ended = true;
            }
            if (ended)
                EndChildren(children.read.Number(), endedChildren);
        }
        waiter.join();
        gWaiting = 0;
        // A child that has been ended but not yet reaped by the wait is reaped here.
        for (const pid_t child : endedChildren)
            waitpid(child, nullptr, WNOHANG);
    }
    ended = ended || gEnding != 0;
    gSignalWriteEnd = gChildWriteEnd = -1;
    return !ended;
}
