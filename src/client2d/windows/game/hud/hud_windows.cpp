/*
 * Carries out the core's requests to the floating windows and teaches the gump registry how to
 * make some of them. Constructing HudWindows fills the registry with factories by window kind and
 * with openers by radar art. Later calls find an open window by type, owner or kind and refresh,
 * replace or close it, so the class itself keeps no state. The field that waits for an object's
 * name is held by GumpManager.
 */
#include "client2d/windows/game/hud/hud_windows.h"

#include "client2d/ui/controls/input_control.h"
#include "client2d/ui/gump_manager.h"
#include "client2d/ui/gump_registry.h"
#include "client2d/ui/name_bars.h"
#include "client2d/windows/game/hud/context_menu_gump.h"
#include "client2d/windows/game/hud/damage_numbers.h"
#include "client2d/windows/game/hud/equipment_info_gump.h"
#include "client2d/windows/game/hud/item_prop_gump.h"
#include "client2d/windows/game/hud/menu_bar.h"
#include "client2d/windows/game/hud/name_bar.h"
#include "client2d/windows/game/hud/pointer_gump.h"
#include "client2d/windows/game/hud/radar_gump.h"
#include "client2d/windows/window_kinds.h"
#include "world/magic/spellbook.h"
#include "world/objects/world_objects.h"

namespace {

constexpr std::pair<ClosableWindow, GumpKind> kClosableKinds[] = {
    {ClosableWindow::Paperdoll, WindowKind::Paperdoll}, {ClosableWindow::Status, WindowKind::Status},
    {ClosableWindow::Journal, WindowKind::Journal},     {ClosableWindow::Skills, WindowKind::Skills},
    {ClosableWindow::Spellbook, WindowKind::Book},      {ClosableWindow::Options, WindowKind::Options},
    {ClosableWindow::Radar, WindowKind::Radar},         {ClosableWindow::Profile, WindowKind::Profile},
    {ClosableWindow::Party, WindowKind::Party},         {ClosableWindow::Chat, WindowKind::ConferenceChat},
    {ClosableWindow::Shop, WindowKind::Shop},           {ClosableWindow::Container, WindowKind::Container},
};

bool IsOfKind(const CGump& window, ClosableWindow kind)
{
    // Books for reading share their kind with spellbooks.
    if (kind == ClosableWindow::Spellbook && AsSpellbook(FindObjectBySerial(window.owner)) == nullptr)
        return false;
    // A pair that is not in the table matches nothing, so a kind without an entry closes no
    // window.
    return std::ranges::count(kClosableKinds, std::pair(kind, window.kind)) != 0;
}

/// An open radar changes its size instead, where it is.
CGump* OpenRadar(Serial /*owner*/, GumpArtId art, const OpenGumpOptions& options)
{
    // With a radar open, the art asked for is ignored: the call only switches to the other size.
    CGump* open = FindGumpOfKind(WindowKind::Radar);
    if (open == nullptr)
        return OpenRegisteredGump(WindowKind::Radar, {.art = art}, options.parent);
    // Place and art are read before Close, while the old window is certainly still there.
    const Point at = open->Position();
    const GumpArtId otherSize = open->Art() == kLargeRadarGumpArt ? kSmallRadarGumpArt : kLargeRadarGumpArt;
    open->Close();
    CGump* radar = OpenRegisteredGump(WindowKind::Radar, {.art = otherSize});
    if (radar != nullptr) {
        // The factory adds the menu bar's height to the requested place, so the old place is set
        // afterwards; otherwise each switch would lose it.
        radar->MoveTo(at);
        radar->ClampToScreen();
    }
    return radar;
}

} // namespace

void RegisterHudOpeners(GumpRegistry& registry)
{
    registry.menuBar = WindowKind::MenuBar;
    registry.nameBar = WindowKind::NameBar;
    // Both arts lead to the same opener, so a request for either size can switch a radar that is
    // already open.
    registry.openers[kSmallRadarGumpArt] = OpenRadar;
    registry.openers[kLargeRadarGumpArt] = OpenRadar;
}

HudWindows::HudWindows()
{
    GumpRegistry& registry = GumpRegistry::Get();
    RegisterHudOpeners(registry);
    registry.factories[WindowKind::MenuBar] = [](const GumpRequest&) { return std::make_unique<CMenubarGump>(); };
    registry.factories[WindowKind::Radar] = [](const GumpRequest& request) {
        // A request at (0, 0) puts the radar at (0, 24), just under the menu bar.
        return std::make_unique<CRadarGump>(request.at + Point{0, CMenubarGump::kHeight}, request.art);
    };
    registry.factories[WindowKind::NameBar] = [](const GumpRequest& request) {
        CItem* object = FindObjectBySerial(request.owner);
        // The object may be gone by the time its bar is requested; the factory then returns null
        // instead of a window.
        return object != nullptr ? std::make_unique<CNameBarGump>(*object) : nullptr;
    };
}

void HudWindows::OnItemPropsChanged()
{
    // Does nothing while the window is not open.
    if (auto* window = FindGump<CItemPropGump>())
        window->Refresh();
}

void HudWindows::ShowEquipmentInfo(Serial object, std::u16string_view title, std::u16string_view details)
{
    // One object has at most one description: a new one replaces the earlier, which is closed even
    // if the object no longer exists.
    if (auto* earlier = FindGump<CEquipmentInfoGump>(object))
        earlier->Close();
    if (CItem* item = FindObjectBySerial(object))
        OpenGump<CEquipmentInfoGump>(*item, title, details);
}

void HudWindows::OpenContextMenuFromServer()
{
    OpenContextMenu(CContextMenuGump::Form::Short);
}

void HudWindows::CloseContextMenu()
{
    ::CloseContextMenu();
}

void HudWindows::ShowDamage(Serial mobile, int amount, HueId hue)
{
    OpenGump<CDamageNumbersGump>(mobile, amount, hue);
}

void HudWindows::SetQuestArrow(TilePoint tile, bool active)
{
    // The old arrow goes in either case, so a new tile never leaves two arrows and an inactive one
    // leaves none.
    CloseGumps<CPointerGump>();
    if (active)
        OpenGump<CPointerGump>(tile);
}

void HudWindows::OnObjectNamed(Serial object, std::string_view name)
{
    // One answer can serve two places: the input field that waits for a name and the name bar over
    // the object. Either may be absent.
    CGump* answer = GumpManager::Get().nameAnswerGump.Get();
    if (auto* field = answer != nullptr ? answer->As<InputControl>() : nullptr)
        field->SetText(name);
    // Must follow the reading of nameAnswerGump above. It ends the wait, so that the name of a
    // later object does not overwrite the field.
    StopAwaitingName();
    CGump* shown = GetNameBar(object);
    if (auto* bar = shown != nullptr ? shown->As<CNameBarGump>() : nullptr)
        bar->SetName(UniStrFromAscii(name));
}

void HudWindows::StopAwaitingName()
{
    GumpManager::Get().nameAnswerGump = nullptr;
}

void HudWindows::CloseWindows(ClosableWindow kind, Serial owner)
{
    ForEachWindow([kind, owner](CGump& window) {
        // Owner 0 stands for every owner; any other value limits the closing to windows of that
        // object.
        if ((owner == 0 || window.owner == owner) && IsOfKind(window, kind))
            window.Close();
    });
}
