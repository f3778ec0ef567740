// A loopback server that does only what it is told: expect this, send that. It has no thread; its owner steps it.
#pragma once

#include <functional>
#include <list>
#include <map>

#include "net/packet_reader.h"
#include "test_server/wire/client_link.h"

/// A relay to it always makes the client open a second connection, since no computer calls it its own.
constexpr std::uint32_t kSecondLoopbackAddress = 0x7F000002;

class ScriptedServer {
public:
    using Handler = std::function<void(ClientLink&, PacketReader)>;

    /// Listens on both loopback addresses; port 0 takes a free one. Unciphered is what `EditServer` expects.
    explicit ScriptedServer(std::uint16_t port = 0, bool ciphered = true);
    virtual ~ScriptedServer() = default;

    /// False when the port was busy.
    bool IsListening() const { return listeners_[0].IsOpen(); }
    std::uint16_t Port() const { return listeners_[0].LocalEndpoint().port; }

    /// Replaces the handler of that packet.
    void On(PacketId id, Handler handler) { handlers_[id] = std::move(handler); }

    /// Accepts, reads, answers and echoes pings, after waiting at most that long for something to do.
    virtual void Step(int waitMs = 0);

    /// Sends 0x8C with a fresh key, and is then ready for the client on this link or on a new one.
    void Relay(ClientLink& link, std::uint32_t address);

    /// The connection that was accepted last. There must have been one.
    ClientLink& NewestLink() { return links_.back(); }
    bool HasLink() const { return !links_.empty(); }
    int AcceptedCount() const { return acceptedCount_; }

    /// Every packet so far, deciphered, for a test to look at and clear. Kept only while `keepsReceived` is on.
    std::vector<Bytes> received;
    bool keepsReceived = true;
    /// Those of one kind.
    std::vector<Bytes> Received(PacketId id) const;

    /// Sees every packet that is sent on the connections accepted from now on.
    ClientLink::Listener onSent;

protected:
    virtual void OnUnhandledPacket(ClientLink&, ByteSpan /*packet*/) {}
    /// The link is closed and about to be destroyed.
    virtual void OnLinkClosed(ClientLink&) {}

private:
    void Wait(int waitMs);
    void Serve(ClientLink& link);
    void EchoPings();

    bool ciphered_;
    std::array<Socket, 2> listeners_;
    Socket pings_; ///< On the UDP port of the same number.
    std::list<ClientLink> links_;
    int acceptedCount_ = 0;
    std::map<PacketId, Handler> handlers_;
    std::set<std::uint32_t> gameKeys_; ///< Handed out and not used yet.
    std::uint32_t nextGameKey_ = 0x00C0FFEE;
};
