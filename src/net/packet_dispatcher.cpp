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
    if (reader.Id() == PacketId::Extended)
        HandleExtendedPacket(reader);
    else if (const PacketHandler& handler = handlers_[static_cast<std::size_t>(reader.Id())])
        handler(reader);
}

void PacketDispatcher::HandleExtendedPacket(PacketReader packet) const
{
    const auto found = extendedHandlers_.find(ExtendedCommand{packet.U16()});
    if (found != extendedHandlers_.end() && found->second)
        found->second(packet);
}
