// How the player's input acts in the world.
// A part of `Settings` (settings.h): include this alone where no other part is needed.
#pragma once

/// The initial values are the defaults. Colours are 5-5-5 unless they are marked as hues.
struct PlaySettings {
    /// The one program-wide copy, which `Settings` holds.
    static PlaySettings& Get();

    bool allowPathfind = true;
    bool alwaysRun = false;
    bool holdTabForCombat = true;
    bool notorietyQuery = true;
    bool autoCastSpellTarget = false;
    bool assumePlayAsGhost = false;
    bool showIncomingNames = true;
    bool objectHandles = true;
    bool shiftForContext = false;
    bool statReport = true;
    int skillReportDiff = 10;
    int altKeyModNum = -1;
    int questionFlags = 0;
};
