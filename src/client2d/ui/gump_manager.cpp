/*
 * Runs the frame for the open windows and answers which gump a point, the focus or a modal state
 * belongs to. The window list runs from back to front, so searches walk it in reverse. Closed
 * gumps stay in memory until `UpdateGumps` frees them at its start, which lets the frame's walk
 * hold raw pointers. Walks that call arbitrary code hold weak handles instead.
 */
#include "client2d/ui/gump_manager.h"

#include "base/ticks.h"
#include "client2d/ui/gump_registry.h"
#include "client2d/ui/name_bars.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "settings/play_settings.h"

namespace {

/// One at a time, so that a destructor finds the list in order.
void FreeAll(GumpList& gumps)
{
    while (!gumps.empty()) {
        // The gump leaves the list before it dies at the end of this scope, so its destructor
        // never meets an empty entry there.
        const std::unique_ptr<CGump> last = std::move(gumps.back());
        gumps.pop_back();
    }
}

// Puts a parent before its children. Windows A and B, where B has children b1 and b2, give B, b2,
// b1, A.
void AppendFrontFirst(const GumpList& gumps, std::vector<CGump*>& order)
{
    for (auto it = gumps.rbegin(); it != gumps.rend(); ++it) {
        order.push_back(it->get());
        AppendFrontFirst((*it)->Children(), order);
    }
}

/// Text over a mobile or a corpse takes clicks.
bool IsOverheadTextClickable(const CGump& text)
{
    // Text without an owner, or whose object is unknown, gets all-false facts and so does not take
    // clicks.
    const ObjectFacts anchor = text.owner != 0 ? GetObjectFacts(text.owner) : ObjectFacts{};
    return anchor.mobile || anchor.corpse;
}

// `All` lets nothing through, `EquipmentInfo` lets all overhead text through, and `Clickable` lets
// it through unless it hangs over a mobile or a corpse.
bool LetsThrough(const CGump& window, BarkHits barks)
{
    if (!window.overheadText || barks == BarkHits::All)
        return false;
    return barks == BarkHits::EquipmentInfo || !IsOverheadTextClickable(window);
}

bool AreNameBarsWanted()
{
    const KeyModifiers& held = Input::Get().modifiers;
    return PlaySettings::Get().objectHandles && IsWorldShown() && held.ctrl && held.shift;
}

} // namespace

ObjectFacts GetObjectFacts(Serial object)
{
    const GumpManager* manager = GumpManager::Find();
    if (manager == nullptr || !manager->host.objectFacts)
        return {};
    return manager->host.objectFacts(object);
}

GumpManager::GumpManager() = default;

GumpManager::~GumpManager()
{
    FreeAll(windows_);
    FreeClosedGumps();
}

void GumpManager::FreeClosedGumps()
{
    FreeAll(closed_);
}

void ForEachWindow(const std::function<void(CGump&)>& visit)
{
    // The handles are gathered before the first visit, since a visit may change the list. Windows
    // opened meanwhile are not visited, and a handle that has become null is skipped.
    std::vector<WeakHandle<CGump>> windows;
    for (const auto& window : GumpManager::Get().Windows())
        windows.emplace_back(window.get());
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (CGump* window = it->Get())
            visit(*window);
}

CGump* GumpAtPoint(Point screen, const CGump* excluded, BarkHits barks)
{
    if (CGump* modal = GetModalGump())
        return modal->ChildAtPoint(modal->ScreenToLocal(screen), excluded);
    const GumpList& windows = GumpManager::Get().Windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        CGump& window = **it;
        if (&window == excluded || !window.visible || LetsThrough(window, barks))
            continue;
        if (CGump* hit = window.ChildAtPoint(window.ScreenToLocal(screen), excluded))
            return hit;
    }
    return nullptr;
}

void SetGumpFocus(CGump& gump)
{
    if (gump.HasFocus())
        return;
    // The old focus is dropped before the new one is stored, and listeners are told last, when the
    // new focus is in place.
    KillGumpFocus();
    GumpManager& manager = GumpManager::Get();
    manager.focus = &gump;
    gump.Redraw();
    Notify(manager.onFocusChanged);
}

void SetModalGump(CGump& gump)
{
    auto& modals = GumpManager::Get().modals;
    // Drops dead handles and any earlier entry of this gump, so it stands in the list once, as the
    // newest: [A, B] with A set again becomes [B, A].
    std::erase_if(modals, [&](const WeakHandle<CGump>& modal) { return !modal || modal == &gump; });
    modals.emplace_back(&gump);
}

CGump* GetModalGump()
{
    const auto& modals = GumpManager::Get().modals;
    // A hidden modal gump keeps its place in the list but blocks nothing until it is visible
    // again.
    for (auto it = modals.rbegin(); it != modals.rend(); ++it)
        if (*it && (*it)->visible)
            return it->Get();
    return nullptr;
}

void SetMouseCaptureGump(CGump* gump)
{
    GumpManager::Get().capture = gump;
}

void UpdateGumps()
{
    GumpManager& manager = GumpManager::Get();
    manager.FreeClosedGumps();
    ExpireTimedGumps();

    // A gump that closes during the walk stays in memory until the next one.
    manager.updateOrder_.clear();
    // The order is fixed before any update, so a gump opened by an `Update` gets its own first one
    // in the next frame.
    AppendFrontFirst(manager.windows_, manager.updateOrder_);
    for (CGump* gump : manager.updateOrder_)
        if (!gump->IsClosed())
            gump->Update();

    Notify(manager.host.afterUpdate);
    UpdateNameBars(AreNameBarsWanted());
}

void ExpireTimedGumps()
{
    // The limit itself is still alive: with a length of 1000, a window stays at 1000 elapsed and
    // goes at 1001.
    const auto hasExpired = [now = GetTimeMs()](const CGump& window) {
        return window.lifetime_ && GetElapsedTicks(now, window.lifetime_->since) > window.lifetime_->length;
    };
    // Searches from the front again after each close, because closing changes the list. The loop
    // ends only because `Close` takes the window out of that list.
    while (CGump* window = FindGumpIf<CGump>(hasExpired))
        window->Close();
}

void RepositionOverheadGumps()
{
    ForEachWindow([](CGump& window) { window.OnViewScrolled(); });
}

void CloseAllClosableGumps()
{
    ForEachWindow([](CGump& window) {
        if (window.closable)
            window.Close();
    });
}

void CloseWorldGumps()
{
    ForEachWindow([](CGump& window) {
        if (window.closable && window.closesWithWorld)
            window.Close();
    });
}

void CloseGumpsOnDeath()
{
    ForEachWindow([](CGump& window) {
        // Death does not close the window here; its `OnPlayerDeath` decides what happens.
        if (window.closable && !window.keptOnDeath)
            window.OnPlayerDeath();
    });
}
