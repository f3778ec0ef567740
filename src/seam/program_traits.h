// The small, named ways in which the two programs differ inside the core. Each program's entry owns one.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "base/singleton.h"

/// The defaults are those of `client`.
struct ProgramTraits : Singleton<ProgramTraits> {
    std::string_view windowTitle = "Kestral Online";

    /// Whether edge land is shown with the borders that the map files do not store.
    bool bordersEdgeLand = true;
    /// Whether a step that is barred still turns the player.
    bool turnsIntoBarredSteps = true;
    /// Where edge land is not bordered: the land shown for a cell that has none (graphic 1); 0 shows it as it is.
    std::uint16_t emptyLandGraphic = 0;
    /// Whether a step that would land at the lowest height there is, -128, is refused.
    bool refusesLowestLanding = false;
    /// Whether every human body chooses its way over the ground as the staff body does.
    bool humansStepAsStaff = false;
    /// The localized message that tells that a follow found no path; 0 says it in English.
    std::uint32_t followFailureMessage = 0;
    /// The localized messages over the player when a walk to a clicked place starts or finds no way; 0 says it in
    /// English.
    std::uint32_t pathFoundMessage = 0;
    std::uint32_t pathFailedMessage = 0;
    /// The localized questions before an action that may make the player a criminal, and before one that lowers
    /// the notoriety where the server counts it; 0 asks in English.
    std::uint32_t crimeQuestion = 0;
    std::uint32_t notorietyQuestion = 0;

    std::uint16_t designMessageHue = 946;
    /// What the macros say, such as "Always Run is now on.".
    std::uint16_t macroMessageHue = 0;
    /// The texts over the player as following starts and ends.
    std::uint16_t followMessageHue = 0;
    /// After the login confirmation, send 0xBB when the messenger is enabled.
    bool announcesMessenger = false;

    /// The attenuation of the faintest sound effect, in hundredths of a decibel.
    int soundFloor = -5000;
    /// What follows the sentence in the box that reports a failed sound call.
    std::string_view soundFailureEnding = " ";
    /// Whether every sound effect goes through sound.def.
    bool substitutesSounds = true;
    bool playsMusicAtStart = true;
    /// Whether the time of day picks a background song, in place of the random generator.
    bool picksSongByClock = true;
    /// Without the option, war mode always brings combat music.
    bool hasCombatMusicOption = true;

    /// How the system survey names the running program.
    std::uint8_t surveyClientNumber = 2;

    /// The last byte of every house design command (0xD7).
    std::uint8_t designCommandTerminator = 10;

    /// Whether a new status window asks the server for its mobile's status itself, so that pulling one out of the
    /// world asks nothing more.
    bool statusWindowsAskForStatus = false;

    /// Whether a change of strength, dexterity or intelligence is told to the player.
    bool reportsStatChanges = true;
    /// The darkest light level that the server may set. A darker one is ignored, or, where `clampsDarkerLight`,
    /// taken as the darkest.
    int darkestGlobalLight = 30;
    bool clampsDarkerLight = false;
    /// The sound effects from the server that are thunder, which the world view plays with a lightning; none in
    /// `client`.
    std::span<const std::uint16_t> thunderSounds;
    /// Whether an effect that has no picture, only particles, is shown.
    bool showsParticles = false;

    /// The player's macros, in the character's folder or the shared one.
    std::string_view macroFileName = "macros2d.txt";

    /// How often the objects' animations step, in milliseconds.
    std::uint32_t animationPeriod = 62;
    /// Whether every game tick draws and presents a frame, rather than the 33 ms group alone.
    bool drawsEveryTick = false;
    /// Whether the tick has a 500 ms group that updates the countdown timers; where it has none, the 33 ms group
    /// does it, before the interface update.
    bool runsTimerGroup = true;
    /// Whether the 33 ms group (clock, mouse, interface update) runs before the logic and animation groups, rather
    /// than after them.
    bool runsFrameGroupFirst = false;
    /// Whether the property-list requests go out on every tick, rather than with the 76 ms logic group.
    bool requestsPropertiesEveryTick = false;
};
