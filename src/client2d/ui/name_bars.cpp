/*
 * Opens bars for the candidate objects in view when `show` turns true, and closes them when it
 * turns false. The map holds weak handles, so a bar closed elsewhere reads as null.
 */
#include "client2d/ui/name_bars.h"

#include <utility>

#include "client2d/ui/gump_registry.h"
#include "settings/game_window.h"

namespace {

constexpr std::size_t kMaxNameBars = 100;

void OpenNameBars(NameBars& state)
{
    for (const Serial serial : state.candidates()) {
        if (state.bars.size() == kMaxNameBars)
            return;
        // An empty size only asks whether the object is in view; the real place needs the size of
        // the opened bar.
        if (!PlaceNameBar(serial, {}))
            continue;
        if (CGump* bar = OpenRegisteredGump(GumpRegistry::Get().nameBar, {.owner = serial})) {
            if (const std::optional<Point> at = PlaceNameBar(serial, bar->GetSize()))
                bar->MoveTo(*at);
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
    // The map is emptied first, so a lookup made while a bar closes finds none.
    for (const auto& [serial, bar] : std::exchange(state.bars, {}))
        if (bar)
            bar->Close();
    if (show && state.objectRect && state.candidates)
        OpenNameBars(state);
}

CGump* GetNameBar(Serial object)
{
    const auto& bars = NameBars::Get().bars;
    const auto entry = bars.find(object);
    return entry != bars.end() ? entry->second.Get() : nullptr;
}

std::optional<Point> PlaceNameBar(Serial object, Size bar)
{
    const Rect shown = NameBars::Get().objectRect(object);
    if (!shown.Overlaps(Rect::At({}, GetGameWindowSize())))
        return std::nullopt;
    // Centred above the object: a centre at 200 and a width of 60 give 170, before the view's
    // offset is added.
    return GetGameWindowOffset() + Point{shown.Center().x - bar.width / 2, shown.top - bar.height};
}
