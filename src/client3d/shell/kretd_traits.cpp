#include "client3d/shell/kretd_traits.h"

#include "world/magic/spellbook.h"

namespace {

constexpr std::uint16_t kThunderSounds[] = {525, 544, 755, 1230};

} // namespace

void UseKretdTraits(ProgramTraits& traits)
{
    traits.windowTitle = "Kestral Online 3D";
    traits.designMessageHue = 945;
    traits.announcesMessenger = true;
    traits.soundFloor = -2500;
    traits.substitutesSounds = false;
    traits.playsMusicAtStart = false;
    traits.picksSongByClock = false;
    traits.hasCombatMusicOption = false;
    traits.surveyClientNumber = 4;
    traits.designCommandTerminator = 7;
    traits.reportsStatChanges = false;
    traits.thunderSounds = kThunderSounds;
    traits.macroFileName = "macros3d.txt";
    traits.animationPeriod = 76;
    traits.drawsEveryTick = true;
}

void UseKretdHandlers(PacketDispatcher& dispatcher)
{
    dispatcher.Register(PacketId::Unused5C, [](PacketReader packet) { packet.U8(); });
    dispatcher.Register(ExtendedCommand::SpellStateAfterValues, [](PacketReader packet) {
        packet.Skip(8);
        const int id = packet.U16();
        const std::uint8_t state = packet.U8();
        if (packet.Ok())
            ApplySpellState(id, state);
    });
    // Among them the shop's purchase list, the weather, sequences and signs, which the 3D program does not show.
    constexpr std::uint8_t kUnused[] = {0x3B, 0x65, 0x7B, 0x8B, 0xC3, 0xC6, 0xC9, 0xCA, 0xCB, 0xDE, 0xDF};
    for (const std::uint8_t id : kUnused)
        dispatcher.Register(static_cast<PacketId>(id), {});
}
