#include "client3d/shell/kretd_traits.h"

void UseKretdTraits(ProgramTraits& traits)
{
    traits.windowTitle = "Kestral Online 3D";
    // A land tile's picture is chosen by the scene, which needs no borders drawn into the land.
    traits.bordersEdgeLand = false;
    traits.turnsIntoBarredSteps = false;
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
    traits.showsParticles = true;
    traits.macroFileName = "macros3d.txt";
    traits.animationPeriod = 76;
    traits.drawsEveryTick = true;
}

void RemoveUnusedHandlers(PacketDispatcher& dispatcher)
{
    // Among them the shop's purchase list, the weather, sequences and signs, which the 3D program does not show.
    constexpr std::uint8_t kUnused[] = {0x3B, 0x65, 0x7B, 0x8B, 0xC3, 0xC6, 0xC9, 0xCA, 0xCB, 0xDE, 0xDF};
    for (const std::uint8_t id : kUnused)
        dispatcher.Register(static_cast<PacketId>(id), {});
}
