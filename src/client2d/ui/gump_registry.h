// How the window system opens windows that are written on top of it. They register here at start-up.
#pragma once

#include <map>

#include "base/singleton.h"
#include "client2d/ui/gump.h"
#include "seam/object_windows_ui.h"

struct GumpRequest {
    Serial owner = 0;
    GumpArtId art = kNoGumpArt;
    Point at; ///< Where that kind of window opens.
};

/// Makes the window without linking it; null to refuse. Its `kind` and `owner` are filled in afterwards.
using GumpFactory = std::function<std::unique_ptr<CGump>(const GumpRequest&)>;

struct GumpRegistry : Singleton<GumpRegistry> {
    /// For Journal, Status, Paperdoll, Shop, Stack, Options, Radar, CombatAbilityBook, Container, MenuBar and NameBar.
    std::map<GumpKind, GumpFactory> factories;

    Point cascade{16, 16}; ///< Where the last container window opened.
};

/// Opens a window through its factory; null when that refuses or there is none.
CGump* OpenRegisteredGump(GumpKind kind, const GumpRequest& request, CGump* parent = nullptr);

// The numbers that stand for a window in `OpenGumpByArt`.
constexpr GumpArtId kJournalGumpArt = 7;
constexpr GumpArtId kStatusGumpArt = 8;
constexpr GumpArtId kPaperdollGumpArt = 10;
constexpr GumpArtId kShopGumpArt = kShopWindow;
constexpr GumpArtId kStackGumpArt = 49;
constexpr GumpArtId kOptionsGumpArt = 5000;
constexpr GumpArtId kSmallRadarGumpArt = kSmallRadarWindow;
constexpr GumpArtId kLargeRadarGumpArt = kLargeRadarWindow;
constexpr GumpArtId kCombatAbilityBookGumpArt = 11010;

struct OpenGumpOptions {
    CGump* parent = nullptr;
    bool container = false; ///< Art without a window of its own is a container's.
    bool status = false;    ///< An open status window of the owner will do.
};

/// Opens the window that the art stands for, or raises the open one. An open radar changes its size instead; it must
/// show its art with `SetArt`. `owner` is 0 for none.
CGump* OpenGumpByArt(Serial owner, GumpArtId art, const OpenGumpOptions& options = {});
