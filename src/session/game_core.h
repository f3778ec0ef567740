// Everything that the two programs share, brought up in order and taken down in reverse.
#pragma once

#include "audio/audio_module.h"
#include "data/data_module.h"
#include "net/net_module.h"
#include "pixels/pixels_module.h"
#include "platform/input.h"
#include "session/session_module.h"
#include "session/world_module.h"
#include "settings/settings_module.h"

/// Needs the program's `ProgramTraits`. The program makes its side of the seam afterwards, and calls
/// `ReleaseWorldObjects` before that goes.
struct GameCore {
    /// Reads the data folder and the settings; a missing required file is fatal. Opens no window, socket or sound
    /// device.
    explicit GameCore(std::string_view dataFolder, DataModule::StoreFactory openStore = OpenDataFiles,
                      const SettingsSchema& schema = {});

    Input input;
    DataModule data;
    PixelsModule pixels;
    SettingsModule settings;
    NetModule net;
    AudioModule audio;
    WorldModule world;
    SessionModule session;
};
