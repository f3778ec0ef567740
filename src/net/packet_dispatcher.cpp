/*
 * Routes a packet by its id through an array of handlers, or, for the extended id, by its 16-bit
 * sub-command through a map.
 */
#include "net/packet_dispatcher.h"

void PacketDispatcher::Register(PacketId id, PacketHandler handler)
{
    handlers_[static_cast<std::size_t>(id)] = std::move(handler);
}

void PacketDispatcher::Register(ExtendedCommand command, PacketHandler handler)
{
    extendedHandlers_[command] = std::move(handler);
}

void PacketDispatcher::Dispatch(ByteSpan packet) const
{
    const PacketReader reader(packet);
    // The extended id is tested first, so its packets never reach `handlers_`. The array has a
    // slot for each value of the id byte, so the lookup needs no range check.
    if (reader.Id() == PacketId::Extended)
        HandleExtendedPacket(reader);
    else if (const PacketHandler& handler = handlers_[static_cast<std::size_t>(reader.Id())])
        handler(reader);
}

void PacketDispatcher::HandleExtendedPacket(PacketReader packet) const
{
    const auto found = extendedHandlers_.find(ExtendedCommand{packet.U16()});
    // Registering an empty handler leaves its key in the map, and calling an empty `std::function`
    // would throw.
    if (found != extendedHandlers_.end() && found->second)
        found->second(packet);
}

std::vector<PacketId> PacketDispatcher::HandledPackets() const
{
    std::vector<PacketId> ids;
    for (std::size_t id = 0; id < handlers_.size(); ++id) {
        if (handlers_[id])
            ids.push_back(static_cast<PacketId>(id));
    }
    return ids;
}

std::vector<ExtendedCommand> PacketDispatcher::HandledCommands() const
{
    std::vector<ExtendedCommand> commands;
    for (const auto& [command, handler] : extendedHandlers_) {
        if (handler)
            commands.push_back(command);
    }
    return commands;
}
