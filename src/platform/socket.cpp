/*
 * Opens IPv4 stream and datagram sockets and moves bytes through them without blocking. Connect,
 * Listen and BindDatagram hand each new handle to a Socket at once, so it has an owner whichever
 * later step fails. The transfer calls give the system's result to ToTransfer, which reads errno,
 * so no other system call may come between. SystemAddress swaps the byte order in both directions,
 * which keeps every Endpoint in host order. WaitForSockets tells when a call that would have
 * blocked is worth repeating.
 */
#include "platform/socket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "base/text.h"
#include "platform/clock.h"

namespace {

constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

/// An address in the form that the system calls take and fill in.
struct SystemAddress {
    SystemAddress() = default;
    explicit SystemAddress(Endpoint endpoint)
    {
        address.sin_family = AF_INET;
        address.sin_port = htons(endpoint.port);
        address.sin_addr.s_addr = htonl(endpoint.address);
    }

    sockaddr* Pointer() { return reinterpret_cast<sockaddr*>(&address); }
    Endpoint ToEndpoint() const { return {ntohl(address.sin_addr.s_addr), ntohs(address.sin_port)}; }

    sockaddr_in address{};
    // Goes in as the room in `address`; getsockname and recvfrom overwrite it with the length they
    // filled in.
    socklen_t size = sizeof address;
};

void EnableOption(int handle, int level, int option)
{
    const int on = 1;
    setsockopt(handle, level, option, &on, sizeof on);
}

bool Bind(int handle, Endpoint local)
{
    SystemAddress address(local);
    return bind(handle, address.Pointer(), address.size) == 0;
}

// Waits until the handle is writable, which a refused connection also makes it, so SO_ERROR has to
// tell success from failure. A timeout leaves `ready` at 0 and counts as a failure.
bool FinishConnecting(int handle, int timeoutMs)
{
    pollfd watch{.fd = handle, .events = POLLOUT};
    int ready = 0;
    do {
        ready = poll(&watch, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);

    int error = 0;
    socklen_t size = sizeof error;
    return ready == 1 && getsockopt(handle, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

// A negative result must come straight from the system call, while errno still belongs to it. An
// interrupted call counts as WouldBlock, so the caller simply tries again later.
Transfer ToTransfer(ssize_t result)
{
    if (result >= 0)
        return {Transfer::Status::Done, static_cast<std::size_t>(result)};
    return {errno == EAGAIN || errno == EINTR ? Transfer::Status::WouldBlock : Transfer::Status::Failed};
}

} // namespace

std::string FormatAddress(std::uint32_t address)
{
    return Format("%u.%u.%u.%u", address >> 24, address >> 16 & 0xFF, address >> 8 & 0xFF, address & 0xFF);
}

std::vector<std::uint32_t> ResolveHostAddresses(const std::string& host)
{
    // Without a socket type the same address would come back once for each type. AF_INET is what
    // makes the cast to sockaddr_in below valid.
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0)
        return {};

    std::vector<std::uint32_t> addresses;
    for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next)
        addresses.push_back(ntohl(reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr.s_addr));
    freeaddrinfo(found);
    return addresses;
}

std::uint32_t GetLocalIPAddress()
{
    // The extra zero byte ends the string even when the name fills all the room that gethostname
    // is given.
    char name[HOST_NAME_MAX + 1] = {};
    if (gethostname(name, HOST_NAME_MAX) != 0)
        return 0;
    const std::vector<std::uint32_t> addresses = ResolveHostAddresses(name);
    return addresses.empty() ? 0 : addresses.front();
}

Socket Socket::Connect(Endpoint server, int timeoutMs)
{
    Socket stream(socket(AF_INET, SOCK_STREAM | kSocketFlags, 0));
    // Packets are small and each is waited for, so none may be held back to fill a segment.
    EnableOption(stream.Handle(), IPPROTO_TCP, TCP_NODELAY);

    SystemAddress address(server);
    // A non-blocking connect normally reports EINPROGRESS and goes on in the background. Errno is
    // read before anything else can change it.
    const bool connected = connect(stream.Handle(), address.Pointer(), address.size) == 0 ||
                           (errno == EINPROGRESS && FinishConnecting(stream.Handle(), timeoutMs));
    if (!connected)
        stream.Close();
    return stream;
}

Socket Socket::Listen(Endpoint local)
{
    Socket listener(socket(AF_INET, SOCK_STREAM | kSocketFlags, 0));
    // Has to come before the bind, which would otherwise be refused while old connections on the
    // port are still timing out.
    EnableOption(listener.Handle(), SOL_SOCKET, SO_REUSEADDR);
    EnableOption(listener.Handle(), IPPROTO_TCP, TCP_NODELAY);
    if (!Bind(listener.Handle(), local) || listen(listener.Handle(), SOMAXCONN) != 0)
        listener.Close();
    return listener;
}

Socket Socket::BindDatagram(Endpoint local)
{
    Socket datagrams(socket(AF_INET, SOCK_DGRAM | kSocketFlags, 0));
    if (!Bind(datagrams.Handle(), local))
        datagrams.Close();
    return datagrams;
}

Endpoint Socket::LocalEndpoint() const
{
    // After a bind to port 0 this is how to learn the port that the system picked. If the call
    // fails, the zeroed address gives address 0 and port 0.
    SystemAddress local;
    getsockname(Handle(), local.Pointer(), &local.size);
    return local.ToEndpoint();
}

void Socket::Abort()
{
    // Lingering for zero seconds makes the close throw away unsent data and send the reset.
    const linger atOnce{.l_onoff = 1, .l_linger = 0};
    setsockopt(Handle(), SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
    Close();
}

Socket Socket::Accept()
{
    // On Linux an accepted socket does not inherit the listener's non-blocking mode, so the flags
    // are given again.
    return Socket(accept4(Handle(), nullptr, nullptr, kSocketFlags));
}

// Done may come with a count below `bytes.size()`; the rest is for the caller to send.
Transfer Socket::Send(ByteSpan bytes)
{
    return ToTransfer(send(Handle(), bytes.data(), bytes.size(), MSG_NOSIGNAL));
}

Transfer Socket::Receive(std::span<std::uint8_t> into)
{
    const ssize_t result = recv(Handle(), into.data(), into.size(), 0);
    // Zero bytes mean the end of the stream only if some were asked for. With an empty span the
    // result is Done with a count of 0.
    return result == 0 && !into.empty() ? Transfer{Transfer::Status::EndOfStream} : ToTransfer(result);
}

Transfer Socket::SendTo(ByteSpan datagram, Endpoint to)
{
    SystemAddress address(to);
    return ToTransfer(sendto(Handle(), datagram.data(), datagram.size(), 0, address.Pointer(), address.size));
}

// An empty datagram is Done with a count of 0, not an end of stream. `from` is overwritten even
// when nothing arrived, and then holds zeros.
Transfer Socket::ReceiveFrom(std::span<std::uint8_t> into, Endpoint& from)
{
    SystemAddress sender;
    const Transfer transfer =
        ToTransfer(recvfrom(Handle(), into.data(), into.size(), 0, sender.Pointer(), &sender.size));
    from = sender.ToEndpoint();
    return transfer;
}

void WaitForSockets(std::span<SocketWatch> sockets, int timeoutMs)
{
    std::vector<pollfd> polled;
    for (const SocketWatch& watch : sockets) {
        const int events = (watch.wantsRead ? POLLIN : 0) | (watch.wantsWrite ? POLLOUT : 0);
        polled.push_back({.fd = watch.handle, .events = static_cast<short>(events)});
    }
    poll(polled.data(), polled.size(), ManualClock::IsActive() ? 0 : timeoutMs);

    // Entry i of `polled` belongs to entry i of `sockets`. After a timeout revents is 0, which
    // clears the flags of an earlier wait. Poll reports errors and hang-ups unasked: POLLIN with
    // POLLHUP gives readable but not failed, so the last bytes get read first, while POLLOUT with
    // POLLERR gives failed and not writable.
    for (std::size_t i = 0; i < sockets.size(); ++i) {
        const int happened = polled[i].revents;
        const bool broken = (happened & (POLLERR | POLLHUP | POLLNVAL)) != 0;
        sockets[i].readable = (happened & POLLIN) != 0;
        sockets[i].writable = (happened & POLLOUT) != 0 && !broken;
        sockets[i].failed = broken && !sockets[i].readable;
    }
}
