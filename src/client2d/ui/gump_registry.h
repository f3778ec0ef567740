// How the window system opens windows that are written on top of it. Their families register here at start-up, with
// the rules that the manager applies to them.
#pragma once

#include <map>

#include "base/singleton.h"
#include "client2d/ui/gump.h"

struct GumpRequest {
    Serial owner = 0;
    GumpArtId art = kNoGumpArt;
    Point at; ///< Where that kind of window opens.
};

/// Makes the window without linking it; null to refuse. Its `kind` and `owner` are filled in afterwards.
using GumpFactory = std::function<std::unique_ptr<CGump>(const GumpRequest&)>;

struct OpenGumpOptions {
    CGump* parent = nullptr;
    bool container = false; ///< Art without a window of its own is a container's.
    bool status = false;    ///< An open status window of the owner will do.
};

/// Opens the window that an art number stands for, once no open one will do; null to refuse.
using GumpOpener = std::function<CGump*(Serial owner, GumpArtId art, const OpenGumpOptions&)>;
/// The open window of the owner that will do for the art, or null.
using OwnedGumpFinder = std::function<CGump*(Serial owner, GumpArtId art, bool status)>;

struct GumpRegistry : Singleton<GumpRegistry> {
    /// Each family registers the kinds of window that are opened by their kind.
    std::map<GumpKind, GumpFactory> factories;
    /// The art numbers that stand for a family's window.
    std::map<GumpArtId, GumpOpener> openers;
    /// The art numbers of windows of which one is enough, with their kind: the open one is raised instead.
    std::map<GumpArtId, GumpKind> singles;
    /// For art without a window of its own, when a container asks for it.
    GumpOpener openContainer;
    /// Asked first whether an open window of the owner will do.
    OwnedGumpFinder findOwned;
    /// The bar across the top that other windows keep below. It is opened at every draw unless the settings turn it
    /// off; `Other` for none.
    GumpKind menuBar = GumpKind::Other;
    /// The kind of the bars that name the objects in view while Ctrl and Shift are held; `Other` for none.
    GumpKind nameBar = GumpKind::Other;

    Point cascade{16, 16}; ///< Where the last container window opened.
};

/// The menu bar that is open, or null.
CGump* FindMenuBarGump();
/// For the windows that open at the top of the game area. Passes null through.
CGump* KeptBelowMenuBar(CGump* window);
/// Where a window of that art opens when it has no place of its own: at the top right of the screen.
Point TopRightPlace(GumpArtId art);

/// Opens a window through its factory; null when that refuses or there is none.
CGump* OpenRegisteredGump(GumpKind kind, const GumpRequest& request, CGump* parent = nullptr);

/// Opens the window that the art stands for, or raises the open one. `owner` is 0 for none.
CGump* OpenGumpByArt(Serial owner, GumpArtId art, const OpenGumpOptions& options = {});
