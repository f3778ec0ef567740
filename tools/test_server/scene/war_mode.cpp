// War and peace are granted for the asking.

#include "test_server/scene/features.h"

void AddWarMode(Scene& scene)
{
    scene.On(PacketId::WarMode, [&scene](PacketReader packet) {
        constexpr std::uint8_t kAtWar = 0x40;
        const bool war = packet.U8() != 0;
        std::uint8_t& flags = scene.Player().flags;
        // Only the kAtWar bit changes.
        flags = war ? flags | kAtWar : flags & ~kAtWar;
        // Any byte but 0 goes back as 1, and the rest of the request follows it unchanged.
        scene.Send(BeginPacket(PacketId::WarMode).U8(war).Append(packet.TakeRest()));
    });
}
