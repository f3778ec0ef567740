// A server connection that feeds the dispatcher.
#pragma once

#include <optional>

#include "base/ids.h"
#include "net/connection/packet_sock.h"

class PacketManager : public CPacketSock {
public:
    /// How long a server may leave a login step unanswered before the connection counts as lost.
    static constexpr Ticks kAnswerWaitMs = 30'000;

    /// Removes the connection's record, and tells the session when it was the game connection.
    void OnConnectionLost();

    /// A login step was sent: the next packet from the server ends the wait.
    void AwaitAnswer(Ticks now) { awaitingSince_ = now; }
    /// The pump closes a connection whose server has been silent for too long after a login step.
    bool HasWaitedTooLong(Ticks now) const;

protected:
    void OnError() override { OnConnectionLost(); }
    /// From a further shard only the packets that keep its login alive get through.
    void HandlePacket(ByteSpan packet) override;

private:
    std::optional<Ticks> awaitingSince_;
};
