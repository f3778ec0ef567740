// Every step is granted. The server has no map, so it follows the player's tile but not its height.

#include <cstdio>

#include "base/text.h"
#include "test_server/scene/features.h"
#include "world/objects/direction.h"

void AddWalking(Scene& scene)
{
    scene.On(PacketId::WalkRequest, [&scene](PacketReader packet) {
        SceneObject& player = scene.Player();
        const auto direction = static_cast<std::uint8_t>(packet.U8() & kDirectionMask);
        // A step in a new direction only turns the player.
        if (std::exchange(player.direction, direction) == direction)
            player.position = StepFrom(player.position, direction);
        scene.Send(BeginPacket(PacketId::WalkAck).U8(packet.U8()).U8(player.notoriety));
        scene.UpdateSight();
    });
    // From the client, the acknowledgement's id asks where the player is.
    scene.On(PacketId::WalkAck, [&scene](PacketReader) { scene.Teleport(scene.Player().position); });
    scene.On(PacketId::UpdateRange,
             [&scene](PacketReader packet) { scene.Send(BeginPacket(PacketId::UpdateRange).U8(packet.U8())); });

    scene.OnCommand(".where", "say where the server has you", [&scene](std::string_view) {
        scene.Tell(Format("You are at %d, %d.", scene.Player().position.x, scene.Player().position.y));
    });
    scene.OnCommand("=tp", "(X Y Z): go there", [&scene](std::string_view arguments) {
        TilePos to;
        if (std::sscanf(std::string(arguments).c_str(), "(%4d %4d %4d)", &to.x, &to.y, &to.z) == 3)
            scene.Teleport(to);
        else
            scene.Tell("Say it like this: =tp (1060 1060 0)");
    });
}
