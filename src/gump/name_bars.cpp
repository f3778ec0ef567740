/*
 * Opens a name bar above each suitable object in the game window, up to a limit, and keeps the
 * bars by serial. `UpdateNameBars` acts only when the shown state changes: it closes the old bars,
 * then opens new ones if asked to.
 */
#include "gump/name_bars.h"

#include <utility>

#include "gump/gump_registry.h"
#include "settings/game_window.h"
#include "world/objects/graphic_sets.h"
#include "world/objects/world_objects.h"

namespace {

constexpr std::size_t kMaxNameBars = 100;

bool HasNameBar(const CItem& object)
{
    if (object.IsHidden() || object.GetParent() != nullptr)
        return false;
    if (object.IsMobile())
        return true;
    return (object.IsMovable() || object.IsContainer()) && object.graphic != 0 && !IsNamelessGraphic(object.graphic);
}

void OpenNameBars(NameBars& state)
{
    const Rect view = Rect::At({}, GetGameWindowSize());
    for (const WeakHandle<CItem>& object : WorldObjects::Get().objects.Snapshot()) {
        if (state.bars.size() == kMaxNameBars)
            return;
        if (!object || !HasNameBar(*object))
            continue;
        const Serial serial = object->GetSerial();
        const Rect shown = state.objectRect(serial);
        if (!shown.Overlaps(view))
            continue;
        if (CGump* bar = OpenRegisteredGump(GumpKind::NameBar, {.owner = serial})) {
            // Centres the bar right above the object: a 60 by 20 bar over a rectangle centred at x
            // 200 with its top at 150 goes to (170, 130), plus the window's offset.
            const Point at =
                GetGameWindowOffset() + Point{shown.Center().x - bar->Width() / 2, shown.top - bar->Height()};
            bar->MoveBy(at - bar->LocalToScreen({}));
            state.bars.emplace(serial, bar);
        }
    }
}

} // namespace

void UpdateNameBars(bool show)
{
    NameBars& state = NameBars::Get();
    if (std::exchange(state.shown, show) == show)
        return;
    // The map is emptied before the bars close, so an `UnregisterNameBar` call during `Close`
    // can't disturb this loop.
    for (const auto& [serial, bar] : std::exchange(state.bars, {}))
        if (bar)
            bar->Close();
    if (show && state.objectRect)
        OpenNameBars(state);
}

CGump* GetNameBar(Serial object)
{
    const auto& bars = NameBars::Get().bars;
    const auto entry = bars.find(object);
    return entry != bars.end() ? entry->second.Get() : nullptr;
}

void UnregisterNameBar(Serial object, const CGump& bar)
{
    // The comparison keeps an old bar from removing the entry of a newer one for the same object.
    if (GetNameBar(object) == &bar)
        NameBars::Get().bars.erase(object);
}
