/*
 * Turns an art number or a kind into an open window, using the tables that the window families
 * fill in. By art, an open window is preferred, then a registered opener, then the container
 * opener, and at last a plain window showing the art. By kind, a factory makes the gump and
 * `AddGump` links it.
 */
#include "client2d/ui/gump_registry.h"

#include "client2d/ui/gump_manager.h"
#include "client2d/ui/window_gump.h"

namespace {

CGump* FindOpenGump(Serial owner, GumpArtId art, bool status)
{
    const GumpRegistry& registry = GumpRegistry::Get();
    if (registry.findOwned)
        if (CGump* open = registry.findOwned(owner, art, status))
            return open;
    // Reached when the finder is unset or finds nothing. The owner plays no part in this match.
    const auto single = registry.singles.find(art);
    return single != registry.singles.end() ? FindGumpOfKind(single->second) : nullptr;
}

} // namespace

CGump* FindMenuBarGump()
{
    // `Other` is also the kind of ordinary windows, so searching for it could take one of them for
    // the menu bar.
    const GumpKind kind = GumpRegistry::Get().menuBar;
    return kind != GumpKind::Other ? FindGumpOfKind(kind) : nullptr;
}

CGump* KeptBelowMenuBar(CGump* window)
{
    if (window != nullptr)
        window->KeepBelowMenuBar();
    return window;
}

Point TopRightPlace(GumpArtId art)
{
    return {GumpManager::Get().screenSize.width - GetGumpArtSize(art).width, 0};
}

CGump* OpenRegisteredGump(GumpKind kind, const GumpRequest& request, CGump* parent)
{
    const auto& factories = GumpRegistry::Get().factories;
    const auto factory = factories.find(kind);
    std::unique_ptr<CGump> gump = factory != factories.end() ? factory->second(request) : nullptr;
    if (!gump)
        return nullptr;
    // A kind or an owner that the factory set itself is kept.
    if (gump->kind == GumpKind::Other)
        gump->kind = kind;
    if (gump->owner == 0)
        gump->owner = request.owner;
    return &AddGump(std::move(gump), parent);
}

CGump* OpenGumpByArt(Serial owner, GumpArtId art, const OpenGumpOptions& options)
{
    if (CGump* open = FindOpenGump(owner, art, options.status)) {
        open->OnReopened();
        return open;
    }
    const GumpRegistry& registry = GumpRegistry::Get();
    // The opener's answer is final: its null is a refusal and does not lead on to the plain
    // window.
    if (const auto opener = registry.openers.find(art); opener != registry.openers.end())
        return opener->second(owner, art, options);
    if (options.container && registry.openContainer)
        return registry.openContainer(owner, art, options);
    CGump& plain = AddGump(std::make_unique<CWindowGump>(TopRightPlace(art), art), options.parent);
    plain.owner = owner;
    return &plain;
}
