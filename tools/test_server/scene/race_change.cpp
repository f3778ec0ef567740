// ".race" asks the player for new looks, as when a quest has changed the character's race.
#include "base/text.h"
#include "net/packet_buffer.h"
#include "sample_data/catalog.h"
#include "test_server/scene/features.h"

void AddRaceChange(Scene& scene)
{
    constexpr int kHuman = 1;
    constexpr int kElf = 2;
    scene.OnCommand(
        ".race", "choose the looks of a human, or of an elf with \".race elf\"", [&scene](std::string_view race) {
            const bool female = scene.Player().graphic == SampleBody::kWoman;
            // Anything but exactly "elf" asks for a human, a bare ".race" included.
            scene.Send(BeginExtendedPacket(ExtendedCommand::RaceChange).U8(female).U8(race == "elf" ? kElf : kHuman));
        });
    scene.On(ExtendedCommand::RaceChange, [&scene](PacketReader reply) {
        const int skinHue = reply.U16();
        const int hair = reply.U16();
        // Ok is asked after both reads, so that a reply too short to hold them counts as a
        // refusal. The choice is only told to the player; the scene's own object is not changed.
        scene.Tell(reply.Ok() ? Format("You chose the skin hue %d and the hair %d.", skinHue, hair)
                              : "You keep your looks.");
    });
}
