// Sound effects and music.
// A part of `Settings` (settings.h): include this alone where no other part is needed.
#pragma once

/// The initial values are the defaults. Colours are 5-5-5 unless they are marked as hues.
struct SoundSettings {
    /// The one program-wide copy, which `Settings` holds.
    static SoundSettings& Get();

    bool sound = true;
    int soundVol = 255;
    bool music = true;
    int musicVol = 255;
    bool combatMusic = true;
    bool footsteps = true;
    bool sound8Bit = false;
    bool reverseSpeakers = false;
};
