// A server connection that feeds the dispatcher.
#pragma once

#include "net/connection/packet_sock.h"

class PacketManager : public CPacketSock {
public:
    /// Removes the connection's record, and tells the session when it was the game connection.
    void OnConnectionLost();

protected:
    void OnError() override { OnConnectionLost(); }
    /// From a further shard only the packets that keep its login alive get through.
    void HandlePacket(ByteSpan packet) override;
};
