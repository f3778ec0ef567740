/*
 * Shows an object's properties in a window, and an icon in its place when the mode calls for one.
 * The icon checks the mode in its own Update, while the window changes its content, size and
 * visibility in Refresh, which has to be called when the properties change. Refresh reads the
 * texts, lays them out, sizes the window from the result and only then places it. Window and icon
 * share one remembered place, which dragging writes and MoveHome reads.
 */
#include "client2d/windows/game/hud/item_prop_gump.h"

#include "client2d/ui/controls/button.h"
#include "client2d/ui/gump_font.h"
#include "client2d/ui/gump_manager.h"
#include "client2d/windows/window_kinds.h"
#include "pixels/gump_background.h"
#include "platform/input.h"
#include "settings/window_settings.h"
#include "world/objects/telling_hues.h"
#include "world/objects/world_objects.h"
#include "world/properties/item_props.h"
#include "world/properties/property_lists.h"
#include "world/properties/property_text.h"

namespace {

using enum ItemPropsDisplay;

constexpr GumpArtId kFirstModeArt = 9430; ///< One icon for each mode.
constexpr GumpArtId kFrameArt = 9440;
constexpr MessageId kModeTooltip = 1150400;

constexpr Point kPadding{10, 5};
constexpr int kWidestText = 400;
constexpr Size kAlwaysUpSize{270, 77};
constexpr Point kBesideMouse{30, 10};
constexpr Pixel kTitleColour = Rgb555(31, 31, 0);

/// Names come from other players, who must not be able to plant a link.
constexpr unsigned kTextFlags = HtmlFlag::ReadOnly | HtmlFlag::NoLinks;

GumpArtId GetModeArt(ItemPropsDisplay mode)
{
    // The mode's numeric value is the offset from the first icon: value 2 gives art 9432. The
    // order of the modes must therefore match the order of the arts.
    return kFirstModeArt + static_cast<int>(mode);
}

Pixel GetTitleColour(Serial object)
{
    // A notoriety hue of 0 means there is none to show, and the title falls back to yellow.
    const HueId hue = GetNotorietyHue(FindMobile(object));
    return hue != 0 ? GumpFont::UnicodeHued(1, hue).colour : kTitleColour;
}

bool IsIconWanted()
{
    switch (GetItemPropsMode()) {
    case AtIcon:
        // In this mode the window opens at the icon's own place, so the icon gives way while
        // something is shown.
        return ItemProps::Get().shown == 0;
    case AlwaysUp:
        return false;
    default:
        return WindowSettings::Get().itemPropsIcon;
    }
}

} // namespace

CItemPropsPart::CItemPropsPart()
{
    kind = WindowKind::ItemProperties;
    keptOnDeath = true;
    closable = closesOnRightClick = visible = false;
}

void CItemPropsPart::MoveHome()
{
    MoveTo(GetRememberedWindow(DesktopKind::ItemProperties).at);
    ClampToScreen();
}

void CItemPropsPart::OnDoubleClick(Point)
{
    CycleItemPropsMode();
}

void CItemPropsPart::OnDragged()
{
    // Without this, the next MoveHome would pull the part back to where it was before the drag.
    GetRememberedWindow(DesktopKind::ItemProperties).at = Position();
}

ItemPropertyIcon::ItemPropertyIcon()
{
    tooltip = kModeTooltip;
}

void ItemPropertyIcon::Update()
{
    CWindowGump::Update();
    visible = ArePropertyListsInUse() && IsIconWanted();
    // The art is set only when the mode has changed, not on every update.
    if (const GumpArtId art = GetModeArt(GetItemPropsMode()); art != Art())
        SetArt(art);
    MoveHome();
}

std::optional<DesktopRecord> ItemPropertyIcon::SaveToDesktop() const
{
    return GetRememberedWindow(DesktopKind::ItemProperties);
}

// The button is visible in the always-up mode alone, so it needs no other art than that mode's.
CItemPropGump::CItemPropGump()
    : modeButton_(Add<CButtonGump>({3, 3}, ButtonArts{GetModeArt(AlwaysUp), GetModeArt(AlwaysUp)}, CycleItemPropsMode))
{
    modeButton_.tooltip = kModeTooltip;
}

void CItemPropGump::Refresh()
{
    const ItemProps& props = ItemProps::Get();
    const ItemPropsDisplay mode = GetItemPropsMode();
    const bool alwaysUp = mode == AlwaysUp;
    // The always-up window stays even with nothing to show; in the other modes an object of 0
    // hides it.
    visible = ArePropertyListsInUse() && (alwaysUp || props.shown != 0);
    hitShape = alwaysUp ? HitShape::Rectangle : HitShape::None;
    modeButton_.visible = alwaysUp;
    // A hidden window keeps its old texts and size, which the next visible Refresh replaces.
    if (!visible)
        return;

    ReadTexts(props.shown, props.withAmount);
    // Layout has to run before SetSize, since the wrapped texts decide the size.
    const Size title = title_ ? title_->Layout(kWidestText) : Size{};
    const Size body = body_ ? body_->Layout(kWidestText) : Size{};
    const Size least = alwaysUp ? kAlwaysUpSize : Size{};
    // The button's width is counted on both sides, because the title is centred and would
    // otherwise run into the button on the left.
    const int titleWidth = title.width + (alwaysUp ? 2 * modeButton_.Width() : 0);
    titleHeight_ = title.height;
    // In the always-up mode, a title 100 wide beside a button 20 wide needs 140, with padding 160,
    // and the least width of 270 wins.
    SetSize({std::max(std::max(titleWidth, body.width) + 2 * kPadding.x, least.width),
             std::max(title.height + body.height + 2 * kPadding.y, least.height)});
    Redraw();

    if (alwaysUp || mode == AtIcon)
        MoveHome();
    else
        MoveBesideMouse();
    BringToFront(true);
}

void CItemPropGump::ReadTexts(Serial object, bool withAmount)
{
    const bool quiet = GetItemPropsMode() == FollowMouse || GetItemPropsMode() == SingleClick;
    // Only the always-up mode gets here with object 0, as Refresh returns earlier in the others.
    const std::u16string name = object != 0 ? BuildPropertyTooltip(object, false, withAmount) : u"No Item";
    // A name still empty is replaced by a dot, so the title is never blank.
    title_.emplace(u"<CENTER>" + (name.empty() ? u"." : name) + u"</CENTER>", kTextFlags, GetTitleColour(object));
    // Cleared first, so that an object without further lines does not keep the body of the one
    // before.
    body_.reset();
    if (const std::u16string lines = BuildPropertyTooltipFull(object, true, quiet || object == 0); !lines.empty())
        body_.emplace(lines, kTextFlags, kWhite);
}

void CItemPropGump::MoveBesideMouse()
{
    const Point mouse = Input::Get().mouse;
    const Point beside = mouse + kBesideMouse;
    const Size screen = GumpManager::Get().screenSize;
    // Each axis flips on its own when the window would cross the edge. On a screen 800 wide, with
    // the mouse at 700 and a window 200 wide, 730 + 200 is too far, so it starts at 500.
    MoveTo({beside.x + Width() > screen.width ? mouse.x - Width() : beside.x,
            beside.y + Height() > screen.height ? mouse.y - Height() : beside.y});
    ClampToScreen();
}

void CItemPropGump::Update()
{
    CWindowGump::Update();
    if (GetItemPropsMode() == AlwaysUp)
        MoveHome();
}

void CItemPropGump::Paint(Surface canvas)
{
    DrawGumpArtFrame(canvas, kFrameArt);
    Rect area{kPadding.x / 2, kPadding.y, Width() - kPadding.x / 2, Height()};
    if (title_)
        title_->Render(canvas.Clipped(area));
    // The body begins right under the title, at the height that the last Refresh measured.
    area.top += titleHeight_;
    if (body_)
        body_->Render(canvas.Clipped(area));
}

void OpenItemProperties()
{
    // The window's presence answers for both parts, which are always opened together here.
    if (FindGump<CItemPropGump>() == nullptr) {
        OpenGump<ItemPropertyIcon>();
        OpenGump<CItemPropGump>();
    }
    // Runs even when both were already open, so nothing from before stays on show.
    ResetItemProps();
}
