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
