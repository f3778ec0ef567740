/*
 * Draws a mobile's body and worn items as layers, with the backpack beside them, and finds the
 * object under the mouse from the same list. Paint goes from the bottom layer up and ObjectAtPoint
 * from the top down, so a click meets what is seen, hair apart. The mobile is looked up through
 * owner each time, and may be gone. The player's own paperdoll has a column of buttons and a saved
 * place; a stranger's has just status and profile.
 */
#include "client2d/windows/game/paperdoll/paperdoll_gump.h"

#include <ranges>
#include <utility>

#include "client2d/ui/controls/button.h"
#include "client2d/ui/gump_manager.h"
#include "client2d/ui/gump_registry.h"
#include "client2d/ui/pieces/pictures.h"
#include "client2d/windows/login/yes_no_gumps.h"
#include "client2d/windows/window_kinds.h"
#include "data/def_tables.h"
#include "data/equip_conv.h"
#include "net/requests/text_requests.h"
#include "net/requests/world_requests.h"
#include "session/login/logout.h"
#include "session/macros/macro_actions.h"
#include "world/appearance/outfit.h"
#include "world/appearance/paperdoll.h"
#include "world/items/item_picture.h"
#include "world/object_actions.h"
#include "world/objects/world_objects.h"
#include "world/war_mode.h"

namespace {

constexpr GumpArtId kStrangerArt = 11;
constexpr GumpArtId kMinimizedArt = 2024;
constexpr Point kFigure{12, 14};
constexpr Point kBackpackFoot{164, 252};
constexpr Point kTitle{18, 267};
constexpr int kTitleHeight = 34;
constexpr Point kButtonColumn{200, 14};
constexpr int kButtonStep = 24;
constexpr int kStrangerButtonRow = 310;

/// Each has three pictures: normal, hovered and pressed.
enum ButtonArt : GumpArtId {
    kHelpButton = 2200,
    kOptionsButton = 2203,
    kLogOutButton = 2206,
    kJournalButton = 2209,
    kSkillsButton = 2212,
    kQuestsButton = 2215,
    kGuildButton = 2218,
    kPeaceButton = 2221,
    kWarButton = 2224,
    kStatusButton = 2227,
    kProfileButton = 2230,
};

// The pictures lie in the order up, over, down: 2200 gives up 2200, over 2201 and down 2202.
constexpr ButtonArts GetArts(ButtonArt first)
{
    return {.up = first, .down = first + 2, .over = first + 1};
}

struct FigureLayer {
    Serial object;
    GumpArtId art;
    HueId hue;
};

// The art follows the body's distance from the first of its group: kManBody + 1 gives 13, and
// kElfManBody + 1 gives 15.
GumpArtId GetFigureArt(BodyId body)
{
    constexpr GumpArtId kManArt = 12;
    constexpr GumpArtId kElfManArt = 14;
    return body >= kElfManBody ? kElfManArt + body - kElfManBody : kManArt + body - kManBody;
}

/// Bottom first.
std::vector<FigureLayer> ListLayers(const CMobile& mobile)
{
    const BodyId body = GetPaperdollBody(mobile);
    std::vector<FigureLayer> layers{{mobile.GetSerial(), GetFigureArt(body), mobile.displayHue}};
    for (const CItem* item : ListPaperdollItems(mobile)) {
        FigureLayer layer{item->GetSerial(), GetEquipConvGump(body, GetTileAnimId(item)), GetHueInWindow(*item)};
        const CDefTable& substitutes = CDefTables::Get().gump;
        // A substitute is used only where the item's own art has no picture. A hue on the item
        // wins over the table's; the table's value colours an item whose hue is 0.
        if (const DefEntry* substitute = substitutes.Find(layer.art);
            substitute && GetGumpArtSize(layer.art).IsEmpty()) {
            layer.art = substitutes.Resolve(layer.art);
            layer.hue = item->hue != 0 ? layer.hue : static_cast<HueId>(substitute->value);
        }
        layers.push_back(layer);
    }
    return layers;
}

/// The backpack stands beside the figure, where nothing covers it.
Point GetBackpackPlace(const ItemPicture& backpack)
{
    // Places the middle of the picture's visible foot on kBackpackFoot, whatever empty border it
    // has. With a visible centre x of 22 and a bottom of 40, the picture is drawn at (142, 212).
    // Paint and ObjectAtPoint both use this place, so that clicks match the picture.
    const Rect visible = backpack.VisibleRect();
    return kBackpackFoot - Point{visible.Center().x, visible.bottom};
}

} // namespace

// The order matters: IsOwn reads owner, the art is set before Width() is used, and SetDetails
// needs title_.
CPaperdollGump::CPaperdollGump(const Paperdoll& paperdoll)
{
    kind = WindowKind::Paperdoll;
    closesWithWorld = true;
    keptOnDeath = true;
    owner = paperdoll.mobile;
    SetArt(IsOwn() ? kPaperdollGumpArt : kStrangerArt);
    MoveTo({GumpManager::Get().screenSize.width - Width(), 0});

    CControl& plate = Add<CControl>(kTitle, Size{Width() - 2 * kTitle.x, kTitleHeight});
    plate.opaque = false;
    plate.clipsChildren = true;
    title_ = &plate.Add<CLabelGump>({}, "", GumpFont::Ascii(1), LabelLayout{.width = plate.Width(), .centred = true});
    SetDetails(paperdoll);
    IsOwn() ? AddOwnButtons() : AddStrangerButtons();
}

void CPaperdollGump::SetDetails(const Paperdoll& paperdoll)
{
    mayTake_ = paperdoll.mayTake;
    title_->SetText(paperdoll.title);
    // A title 18 high starts at 8. One higher than the plate starts at 0, so that its first lines
    // show and the plate clips the rest.
    title_->MoveTo({0, std::max((kTitleHeight - title_->Height()) / 2, 0)});
}

bool CPaperdollGump::IsOwn() const
{
    return owner == GetPlayer().GetSerial();
}

void CPaperdollGump::AddOwnButtons()
{
    Point at = kButtonColumn;
    const auto add = [&](ButtonArt art, GumpAction action) -> CButtonGump& {
        // exchange hands out the present place and moves `at` one step down, so the buttons stand
        // at y 14, 38, 62 and so on.
        return Add<CButtonGump>(std::exchange(at, at + Point{0, kButtonStep}), GetArts(art), std::move(action));
    };
    const auto opening = [](MacroWindow window) { return [window] { OpenWindowByIndex(window); }; };

    add(kHelpButton, [] { SendPacket(BuildHelpRequestPacket("")); });
    add(kOptionsButton, opening(MacroWindow::Configuration));
    add(kLogOutButton, [] { AskOnce("Log out?", ReturnToLoginScreen); });
    add(kJournalButton, opening(MacroWindow::Journal));
    add(kSkillsButton, opening(MacroWindow::Skills));
    add(kQuestsButton, opening(MacroWindow::QuestLog));
    add(kGuildButton, opening(MacroWindow::Guild));
    // Added without moving `at`, so the peace button that follows takes the same place, at y 182.
    // Update shows one of the two: each pictures the present state, and a click changes to the
    // other.
    warButton_ = &Add<CButtonGump>(at, GetArts(kWarButton), [] { ToggleWarMode(false); });
    peaceButton_ = &add(kPeaceButton, [] { ToggleWarMode(true); });
    add(kStatusButton, [this] { OpenStatus(); });
    add(kProfileButton, [this] { RequestProfile(); });
    AddMinimizeButton(kFigure + Point{4, 4}, kMinimizedArt);
}

void CPaperdollGump::AddStrangerButtons()
{
    const int middle = Width() / 2;
    // The two buttons stand on either side of the middle, 8 pixels apart.
    Add<CButtonGump>({middle - GetGumpArtSize(kStatusButton).width - 4, kStrangerButtonRow}, GetArts(kStatusButton),
                     [this] { OpenStatus(); });
    Add<CButtonGump>({middle + 4, kStrangerButtonRow}, GetArts(kProfileButton), [this] { RequestProfile(); });
}

void CPaperdollGump::OpenStatus() const
{
    // The window opens at once with what is known, while the query asks the server for the
    // mobile's status.
    OpenGumpByArt(owner, kStatusGumpArt, {.status = true});
    SendPacket(BuildMobileQueryPacket(MobileQuery::Status, owner));
}

void CPaperdollGump::RequestProfile() const
{
    SendPacket(BuildProfilePacket(owner));
}

void CPaperdollGump::OnOpened()
{
    if (IsOwn())
        ApplyPendingPlaces(*this, DesktopKind::Paperdoll);
    // Settles which of the war and peace buttons shows without waiting for the next regular
    // Update.
    Update();
}

std::optional<DesktopRecord> CPaperdollGump::SaveToDesktop() const
{
    return IsOwn() ? std::optional(DescribePlace(DesktopKind::Paperdoll, *this)) : std::nullopt;
}

void CPaperdollGump::Update()
{
    CItemWindow::Update();
    const CMobile* mobile = FindMobile(owner);
    if (mobile == nullptr)
        return;
    // exchange stores the new look and gives back the old one, so a change of body or hue asks for
    // one redraw and not one at each Update.
    if (const std::pair look{GetPaperdollBody(*mobile), mobile->displayHue}; std::exchange(shownLook_, look) != look)
        Redraw();
    // Both buttons are set together in AddOwnButtons and stay null for a stranger, so one test
    // covers the pair.
    if (warButton_ != nullptr) {
        warButton_->visible = mobile->warMode;
        peaceButton_->visible = !mobile->warMode;
    }
}

void CPaperdollGump::Paint(Surface canvas)
{
    CItemWindow::Paint(canvas);
    const CMobile* mobile = FindMobile(owner);
    if (mobile == nullptr)
        return;
    for (const FigureLayer& layer : ListLayers(*mobile))
        DrawGumpArt(canvas, kFigure, layer.art, KeyedHueOp(layer.hue));
    if (const CItem* backpack = mobile->GetEquipment(kLayerBackpack)) {
        const ItemPicture picture(*backpack);
        picture.Draw(canvas, GetBackpackPlace(picture), backpack->GetSerial() == HoveredItem());
    }
}

Serial CPaperdollGump::ObjectAtPoint(Point at)
{
    const CMobile* mobile = IsMinimized() ? nullptr : FindMobile(owner);
    if (mobile == nullptr)
        return 0;
    // Tested before the layers because Paint draws it after them, on top.
    if (const CItem* backpack = mobile->GetEquipment(kLayerBackpack)) {
        if (const ItemPicture picture(*backpack); picture.HitTest(at - GetBackpackPlace(picture)))
            return backpack->GetSerial();
    }
    const std::vector<FigureLayer> layers = ListLayers(*mobile);
    for (const FigureLayer& layer : layers | std::views::reverse) {
        // Hair is passed over, so a click on it reaches what lies beneath. The bottom layer
        // carries the owner's serial and is the mobile itself, so it is not tested for hair.
        const bool isHair = layer.object != owner && IsHairItem(FindObjectBySerial(layer.object));
        if (!isHair && GetGumpArtPixel(layer.art, at - kFigure) != kTransparent)
            return layer.object;
    }
    return 0;
}

DropPlan CPaperdollGump::PlanDrop(Point mouse, const Rect&)
{
    const CMobile* mobile = FindMobile(owner);
    const CItem* hit = ItemAt(mouse);
    // A hit on the figure itself is no worn item, so it is passed on as null.
    return mobile != nullptr ? PlanDropOnPaperdoll(*mobile, hit != mobile ? hit : nullptr) : std::nullopt;
}

bool CPaperdollGump::LetsTake(const CItem& item) const
{
    // The player's whole belongings are not to be put down by a slip of the hand.
    return (IsOwn() || mayTake_) && item.GetLayer() != kLayerBackpack;
}

void CPaperdollGump::Use(CItem& item)
{
    constexpr GraphicId kUsableByGhosts = 51;
    // The graphic is compared first, so for this one item RefuseGhost is not called at all.
    if (item.graphic == kUsableByGhosts || !RefuseGhost())
        CItemWindow::Use(item);
}
