/*
 * Answers the core's calls about things over the world with the windows of this interface:
 * properties, item info, popup menu, damage numbers, quest arrow and names. Most calls go straight
 * on to the function that owns the window; naming an object and closing windows are worked out
 * here, by searching the open elements.
 */
#include "client3d/windows/game/hud/kretd_hud.h"

#include "client3d/ui/interface_manager.h"
#include "client3d/windows/chat/bark_gumps.h"
#include "client3d/windows/game/hud/damage_numbers_3d.h"
#include "client3d/windows/game/hud/item_properties.h"
#include "client3d/windows/game/hud/object_handles.h"
#include "client3d/windows/game/hud/popup_menu.h"
#include "client3d/windows/game/hud/quest_pointer.h"
#include "client3d/windows/interface_gump.h"
#include "seam/overhead_text_ui.h"
#include "settings/filter_lists.h"
#include "world/magic/spellbook.h"
#include "world/objects/world_objects.h"
#include "world/properties/equipment_info.h"

namespace {

constexpr int kQuestArrowKind = 1;
constexpr int kProfileId = 60035;
constexpr int kChatWindowId = 151300;
constexpr int kBuyingGumpId = 140013;
constexpr int kSellingGumpId = 140014;

} // namespace

// A change of the icon setting applies the properties mode again at once.
KretdHud::KretdHud() : itemPropsIcon_(ConfigKey::ItemPropsIcon, ReapplyItemPropsMode) {}

void KretdHud::OnItemPropsChanged()
{
    UpdateItemProperties();
}

void KretdHud::ShowEquipmentInfo(Serial object, std::u16string_view title, std::u16string_view details)
{
    CItem* item = FindObjectBySerial(object);
    // The item info needs this interface's own kind of overhead texts; with another kind, or an
    // unknown item, nothing is shown.
    auto* barks = dynamic_cast<KretdBarks*>(&OverheadTextUi::Get());
    if (item == nullptr || barks == nullptr)
        return;
    // The core has put both lines into the journal already.
    barks->ShowItemInfo(*item, {.text = std::u16string(title), .wide = true, .hue = EquipmentInfo::kHue}, details);
}

void KretdHud::OpenContextMenuFromServer()
{
    OpenPopupMenu();
}

void KretdHud::CloseContextMenu()
{
    ClosePopupMenu();
}

void KretdHud::ShowDamage(Serial mobile, int amount, HueId hue)
{
    // A hit of 0 raises no number.
    if (amount != 0)
        OpenOnDesktop<CDamageNumber>(mobile, amount, hue);
}

void KretdHud::SetQuestArrow(TilePoint tile, bool active)
{
    // Kind 0 stands for no arrow.
    ShowPointer(tile, active ? kQuestArrowKind : 0);
}

void KretdHud::OnObjectNamed(Serial object, std::string_view name)
{
    // A player put on the ignore list by targeting waits for his name.
    bool named = false;
    // Only entries that still lack a name are filled, each cut to the list's maximum length, and
    // the list is saved once after the loop and only when something changed.
    for (IgnoredPlayer& player : IgnoreList::Get().players)
        if (player.serial == object && player.name.empty()) {
            player.name = name.substr(0, kMaxFilterEntryLength);
            named = true;
        }
    if (named)
        SaveIgnoreList(FilterList::Players);
    NameObjectHandles(object, UniStrFromAscii(name));
    // Each search goes on from the element found last, so every window bound to the object is
    // refreshed.
    for (CElement* shown = FindBoundElement(nullptr, {object}); shown != nullptr;
         shown = FindBoundElement(shown, {object}))
        shown->Refresh();
}

void KretdHud::CloseWindows(ClosableWindow kind, Serial owner)
{
    DeleteTopLevelWhere([kind, owner](const CElement& window) {
        // Owner 0 closes the windows of the kind whoever they belong to.
        return (owner == 0 || GetElementSerial(&window) == owner) && IsClosableWindowOfKind(window, kind);
    });
}

// Profile, chat and shop windows are known by their ids, the shop by either of two; for other
// kinds the window itself says what it is. An element that is no interface gump never matches.
bool IsClosableWindowOfKind(const CElement& window, ClosableWindow kind)
{
    const auto* gump = window.As<CInterfaceGump>();
    if (gump == nullptr)
        return false;
    switch (kind) {
    case ClosableWindow::Profile:
        return gump->id == kProfileId;
    case ClosableWindow::Chat:
        return gump->id == kChatWindowId;
    case ClosableWindow::Shop:
        return gump->id == kBuyingGumpId || gump->id == kSellingGumpId;
    default:
        return gump->ClosableKind() == kind;
    }
}
