// The table that leads each received packet to its handler.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "base/singleton.h"
#include "net/packet_reader.h"

using PacketHandler = std::function<void(PacketReader)>;

/// A packet or sub-command without a handler is dropped. Registering again replaces the handler, and an empty one
/// removes it: that is how a program departs from the common table.
class PacketDispatcher : public Singleton<PacketDispatcher> {
public:
    void Register(PacketId id, PacketHandler handler);
    /// The handler's reader stands just after the sub-command.
    void Register(ExtendedCommand command, PacketHandler handler);

    /// `packet` is whole, from its id byte on. Tests of a handler call this directly.
    void Dispatch(ByteSpan packet) const;

    /// Those that have a handler, in the order of their numbers; the extended packet comes under its sub-commands.
    std::vector<PacketId> HandledPackets() const;
    std::vector<ExtendedCommand> HandledCommands() const;

private:
    void HandleExtendedPacket(PacketReader packet) const;

    std::array<PacketHandler, 256> handlers_;
    std::map<ExtendedCommand, PacketHandler> extendedHandlers_;
};
