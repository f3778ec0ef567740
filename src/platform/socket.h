// IPv4 sockets and host names. No call here raises SIGPIPE.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/byte_reader.h"
#include "platform/file_descriptor.h"

constexpr std::uint32_t kAnyAddress = 0;
constexpr std::uint32_t kLoopbackAddress = 0x7F000001;

/// Both numbers are in host order.
struct Endpoint {
    std::uint32_t address = 0;
    std::uint16_t port = 0;

    bool operator==(const Endpoint&) const = default;
};

/// The dotted form.
std::string FormatAddress(std::uint32_t address);
/// Every address of a host name or a dotted address; none when it is unknown.
std::vector<std::uint32_t> ResolveHostAddresses(const std::string& host);
/// The address of this computer's host name; 0 when it has none.
std::uint32_t GetLocalIPAddress();

struct Transfer {
    enum class Status { Done, WouldBlock, EndOfStream, Failed };

    Status status = Status::Failed;
    std::size_t count = 0;
};

/// Owns one socket. Once it is open, nothing on it blocks.
class Socket {
public:
    Socket() = default;

    // Each gives a closed socket when it fails. Port 0 binds to any free port.
    static Socket Connect(Endpoint server, int timeoutMs);
    static Socket Listen(Endpoint local);
    static Socket BindDatagram(Endpoint local);

    bool IsOpen() const { return descriptor_.IsOpen(); }
    int Handle() const { return descriptor_.Number(); }
    Endpoint LocalEndpoint() const;
    void Close() { descriptor_ = FileDescriptor(); }
    /// Closes so that the peer sees a reset instead of an orderly end.
    void Abort();

    /// The next waiting connection of a listening socket, or a closed socket.
    Socket Accept();

    Transfer Send(ByteSpan bytes);
    Transfer Receive(std::span<std::uint8_t> into);
    Transfer SendTo(ByteSpan datagram, Endpoint to);
    Transfer ReceiveFrom(std::span<std::uint8_t> into, Endpoint& from);

private:
    explicit Socket(int handle) : descriptor_(handle) {}

    FileDescriptor descriptor_;
};

/// What a caller waits for on one socket, and what happened to it.
struct SocketWatch {
    int handle = -1;
    bool wantsRead = true;
    bool wantsWrite = false;

    bool readable = false;
    bool writable = false;
    bool failed = false; ///< Reset by the peer or broken, and there is nothing left to read.
};

/// Waits until something happens on one of the sockets, at most `timeoutMs`. With no socket it just waits.
/// Under a `ManualClock` it only looks.
void WaitForSockets(std::span<SocketWatch> sockets, int timeoutMs);
