// What `kretd` reads of the settings file, and where it places its window.
#pragma once

#include "settings/settings_tables.h"

/// The keys and options of `kretd`: those of `client` that it knows, and its own.
SettingsSchema KretdSettingsSchema();

/// `client`'s keys that `kretd` does not know; the shared file may hold them, and they are ignored.
std::span<const std::string_view> KeysUnknownToKretd();

/// The display-mode state: the window's inside, its place, and the size of the full screen.
struct WindowPlacement {
    Size clientSize{640, 480};
    Size fullScreenSize{640, 480};
    Point position;
    bool maximized = false;
};

/// The smallest inside that the window may have.
constexpr Size kSmallestClientSize{640, 480};

/// Each side at least that of 640 x 480 and at most the screen's.
Size ClampClientSize(Size wanted, Size screen);
/// At least 640 x 480 and at most the screen; stored as the client size and the full-screen size, and the window is
/// centred on the screen. The desktop draws its frame around the inside, so only the inside is counted.
void ClampWindowSize(WindowPlacement& placement, Size wanted, Size screen);

/// "800x..." gives 800 x 600, "1024x..." 1024 x 768, anything else 640 x 480.
Size ParseFullScreenResolution(std::string_view text);
