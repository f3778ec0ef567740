// What the game connections and the staff chat connection share: a counted TCP socket with a send buffer.
#pragma once

#include <optional>

#include "net/connection/traffic_stats.h"
#include "platform/socket.h"

class CStatSock {
public:
    static constexpr std::size_t kSendBufferSize = 0x10000;

    CStatSock() { output_.reserve(kSendBufferSize); }
    virtual ~CStatSock() = default;

    bool IsOpen() const { return socket_.IsOpen(); }
    /// Drops the output that is still pending.
    virtual void Close();

    bool HasPendingOutput() const { return !output_.empty(); }
    ByteSpan PendingOutput() const { return output_; }
    /// What to wait for. A stream that has ended is not watched for reading, which would never wait again.
    SocketWatch MakeWatch() const { return {socket_.Handle(), !inputEnded_, HasPendingOutput()}; }

    const TrafficStats& ReceivedStats() const { return received_; }
    const TrafficStats& SentStats() const { return sent_; }

protected:
    /// The bytes in their place in the send buffer; empty, with nothing added, when they do not fit.
    std::span<std::uint8_t> AppendOutput(ByteSpan bytes);
    /// Sends as much as the system takes now; the rest stays pending. False when the connection is broken.
    bool SendOutput();
    /// Reads what has arrived, as far as there is room. Nothing when the connection is broken.
    std::optional<std::size_t> ReceiveInto(std::span<std::uint8_t> room);

    Socket socket_;
    TrafficStats received_;
    TrafficStats sent_;

private:
    Bytes output_;
    bool inputEnded_ = false;
};
