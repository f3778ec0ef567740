/*
 * Runs a loopback server in steps: wait if asked, accept links, serve them, drop the closed ones,
 * echo pings. A packet goes to the handler registered for its id, or else to a virtual hook. Relay
 * keys are shared state: Relay adds one, each link's Receive is given the set, and a game login
 * removes its key.
 */
#include "test_server/wire/scripted_server.h"

ScriptedServer::ScriptedServer(std::uint16_t port, bool ciphered) : ciphered_(ciphered)
{
    // Must come first: with port 0 the system picks the number here, and Port() then hands it to
    // the other two sockets.
    listeners_[0] = Socket::Listen({kLoopbackAddress, port});
    if (!IsListening())
        return;
    listeners_[1] = Socket::Listen({kSecondLoopbackAddress, Port()});
    pings_ = Socket::BindDatagram({kLoopbackAddress, Port()});
}

void ScriptedServer::Step(int waitMs)
{
    if (waitMs > 0)
        Wait(waitMs);
    for (Socket& listener : listeners_) {
        for (Socket socket = listener.Accept(); socket.IsOpen(); socket = listener.Accept()) {
            links_.emplace_back(std::move(socket), ciphered_).onSent = onSent;
            ++acceptedCount_;
        }
    }
    for (ClientLink& link : links_)
        Serve(link);
    // Runs after serving, so a link that a handler closes is removed in the same step.
    links_.remove_if([this](ClientLink& link) {
        if (!link.IsOpen())
            OnLinkClosed(link);
        return !link.IsOpen();
    });
    EchoPings();
}

void ScriptedServer::Relay(ClientLink& link, std::uint32_t address)
{
    // The increment comes first, so the first key handed out is 0x00C0FFEF.
    gameKeys_.insert(++nextGameKey_);
    link.Send(BeginPacket(PacketId::ServerRelay).U32(address).U16(Port()).U32(nextGameKey_));
    link.EnterGameMode();
}

std::vector<Bytes> ScriptedServer::Received(PacketId id) const
{
    std::vector<Bytes> packets = received;
    // Relies on each kept packet having at least its id byte.
    std::erase_if(packets, [id](const Bytes& packet) { return PacketId{packet[0]} != id; });
    return packets;
}

void ScriptedServer::Wait(int waitMs)
{
    std::vector<SocketWatch> watches = {{listeners_[0].Handle()}, {listeners_[1].Handle()}, {pings_.Handle()}};
    for (const ClientLink& link : links_)
        watches.push_back(link.MakeWatch());
    WaitForSockets(watches, waitMs);
}

void ScriptedServer::Serve(ClientLink& link)
{
    link.Flush();
    link.Receive(gameKeys_);
    while (const std::optional<Bytes> packet = link.TakePacket()) {
        // NOLINTBEGIN(bugprone-unchecked-optional-access): the loop's condition checked it.
        if (keepsReceived)
            received.push_back(*packet);
        const PacketReader reader(*packet);
        // The key is read from a copy, so the handler still gets an unadvanced reader.
        if (reader.Id() == PacketId::GameServerLogin) {
            // The client seeds its next login connection with the same key, which must not count as a game login.
            gameKeys_.erase(PacketReader(reader).U32());
            link.EnterGameMode();
        }
        if (const auto found = handlers_.find(reader.Id()); found != handlers_.end())
            found->second(link, reader);
        else
            OnUnhandledPacket(link, *packet);
        // NOLINTEND(bugprone-unchecked-optional-access)
    }
}

void ScriptedServer::EchoPings()
{
    std::array<std::uint8_t, 64> datagram{};
    Endpoint sender;
    // Ends at the first receive that is not Done, so one step can answer several pings.
    for (;;) {
        const Transfer transfer = pings_.ReceiveFrom(datagram, sender);
        if (transfer.status != Transfer::Status::Done)
            return;
        pings_.SendTo(ByteSpan(datagram).first(transfer.count), sender);
    }
}
