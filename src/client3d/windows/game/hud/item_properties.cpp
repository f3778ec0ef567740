/*
 * Shows the properties of one object in a window that is kept and reused, with an icon standing in
 * for it. UpdateItemProperties is the way in: it brings the window to the current mode, then
 * either hides it as the mode says or has ShowFor measure the text, resize, place and fill the
 * window. A resize rebuilds the children, so texts are set only after it. Window and icon know
 * each other through weak handles, and each must allow for the other being gone.
 */
#include "client3d/windows/game/hud/item_properties.h"

#include <array>

#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/text_elements.h"
#include "pixels/gump_art.h"
#include "pixels/html/html_text.h"
#include "pixels/html/html_writer.h"
#include "settings/window_settings.h"
#include "world/objects/telling_hues.h"
#include "world/objects/world_objects.h"
#include "world/properties/item_props.h"
#include "world/properties/property_lists.h"
#include "world/properties/property_text.h"

namespace {

using enum ItemPropsDisplay;

constexpr GumpArtId kAtIconArt = 227;
constexpr GumpArtId kFollowMouseArt = 225;
constexpr GumpArtId kSingleClickArt = 236;
constexpr Pixel kItemTitleColour = 0x7FE0;
constexpr int kMeasureWidth = 640;
constexpr int kBodyPadding = 30;
constexpr int kTitlePadding = 20;
constexpr Point kMouseGap{30, 10};

// Indexed by the mode's number, so the names must stand in the order of the enumerators.
const char16_t* LayoutOf(ItemPropsDisplay mode)
{
    constexpr std::array<const char16_t*, 4> kLayouts = {u"itemproperties_aticon", u"itemproperties_alwaysup",
                                                         u"itemproperties_mouse", u"itemproperties_singleclick"};
    return kLayouts[static_cast<std::size_t>(mode)];
}

// Falls back to font 1 when the child is missing or is not a text.
int FontOf(const CElement* child)
{
    const auto* text = child != nullptr ? child->As<CTextElement>() : nullptr;
    return text != nullptr ? text->font : 1;
}

// Lays the text out off screen, at a fixed width of 640, just to learn its size.
Size LayOut(std::u16string_view text, int font)
{
    HtmlDocument document = ParseHtml(text, 0, 0x7FFF);
    ApplyFontSlot(document, font);
    return CHtmlText(std::move(document)).Layout(kMeasureWidth);
}

/// Beside the mouse, on the other side where it would pass the screen's edge.
int BesideMouse(int mouse, int gap, int length, int screen)
{
    // On a screen 800 wide, with a gap of 30 and a length of 270, a mouse at 400 gives 430; at 600
    // the sum is 900, so the window goes to 330, ending at the mouse without a gap.
    return screen < length + mouse + gap ? mouse - length : mouse + gap;
}

} // namespace

// The layout for the icon mode is built first whatever the setting is, and ApplyMode at the end
// brings in the real mode. The icon has to be open by then, because ApplyMode draws on it or takes
// its place.
CItemPropertiesGump::CItemPropertiesGump() : mode(GetItemPropsMode())
{
    description = "interface item properties gump";
    id = ItemPropsId::kWindow;
    BuildFromInterfaceDef(this, LayoutOf(AtIcon), 0, BuildFlag::kNoAttach);
    home = {x, y};
    // Bound to no object yet; ShowFor replaces this entry with the shown serial.
    ElementRefList::Add(this, 0);
    SetContainer(nullptr);
    closable = false;
    icon = OpenOnDesktop<CItemPropsIcon>(this);
    // Made with the first display: what was applied before it is applied here.
    mode = AtIcon;
    ApplyMode(GetItemPropsMode());
}

void CItemPropertiesGump::OnClosing()
{
    // The icon is a window of its own on the desktop and would stay behind.
    if (CItemPropsIcon* stand = icon.Get())
        CloseElement(stand);
    CInterfaceGump::OnClosing();
}

void CItemPropertiesGump::OnLeftDoubleClick(int /*px*/, int /*py*/)
{
    CycleItemPropsMode();
}

void CItemPropertiesGump::OnLeftDrag(int grabX, int grabY, int dx, int dy)
{
    CInterfaceGump::OnLeftDrag(grabX, grabY, dx, dy);
    // Where the player leaves the window is where the always-up mode brings it back to.
    home = {x, y};
}

// Runs again for the children of each new layout, so the two handles move on to the current title
// and body. Only direct children are taken.
void CItemPropertiesGump::OnChildAdded(CElement* child)
{
    if (child->id == ItemPropsId::kTitle)
        child->SetDisplayText(u"No Item");
    if (child->Parent() == this) {
        TakeChild(title_, child, ItemPropsId::kTitle);
        TakeChild(body_, child, ItemPropsId::kBody);
    }
}

bool CItemPropertiesGump::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    // The button does the same as a double click on the window.
    if (sender != nullptr && sender->id == ItemPropsId::kModeButton && message.kind == CElementValue::kSubmitted) {
        CycleItemPropsMode();
        return true;
    }
    return CInterfaceGump::Notify(sender, message, from);
}

bool CItemPropertiesGump::AcceptsEvent(ElementEvent event) const
{
    return event == ElementEvent::kLeftDoubleClick || event == ElementEvent::kLeftDrag;
}

bool CItemPropertiesGump::ResizeTo(int w, int h)
{
    // The name has to be set before the base class resizes, as that lays the window out again and
    // should use the current mode's layout.
    definitionName = LayoutOf(mode);
    const bool resized = CInterfaceGump::ResizeTo(w, h);
    ClampToScreen();
    return resized;
}

// Sets what is visible while no object is shown. Input is locked in every mode but the always-up
// one, the only one in which the window is there to be grabbed.
void CItemPropertiesGump::ApplyMode(ItemPropsDisplay shown)
{
    mode = shown;
    CItemPropsIcon* stand = icon.Get();
    const bool withIcon = WindowSettings::Get().itemPropsIcon;
    switch (mode) {
    case AtIcon:
        Hide();
        inputLocked = true;
        if (stand != nullptr)
            stand->ShowArt(kAtIconArt);
        break;
    case AlwaysUp:
        Show();
        inputLocked = false;
        if (stand != nullptr) {
            // The window takes over the icon's place before the icon goes.
            MoveBy(stand->x - x, stand->y - y);
            stand->Hide();
        }
        ResizeTo(kAlwaysUpSize.width, kAlwaysUpSize.height);
        // Read after the resize, which may have pushed the window back onto the screen.
        home = {x, y};
        break;
    case FollowMouse:
    case SingleClick:
        Hide();
        inputLocked = true;
        if (stand != nullptr)
            stand->ShowArt(withIcon ? (mode == FollowMouse ? kFollowMouseArt : kSingleClickArt) : 0);
        break;
    }
}

void CItemPropertiesGump::ShowFor(Serial serial, bool withAmount)
{
    Show();
    BringToFront();
    // The entry for the former object goes first, so the window is bound to one object at a time.
    ElementRefList::Remove(this);
    ElementRefList::Add(this, serial);

    const CElement* body = Body();
    const Size measured = MeasureItemProperties(serial, withAmount);
    Size size = measured;
    if (body != nullptr) {
        // The margins around the body are kept. In a window 270 wide with a body 250 wide at 10,
        // the right margin is 10, so a text 300 wide asks for 10 + 10 + 300 = 320.
        const int rightMargin = width - body->x - body->width;
        const int bottomMargin = height - body->y - body->height;
        size = {body->x + rightMargin + measured.width, body->y + bottomMargin + measured.height};
    }
    if (mode == AlwaysUp)
        size = {std::max(size.width, kAlwaysUpSize.width), std::max(size.height, kAlwaysUpSize.height)};
    ResizeTo(size.width, size.height);

    const Size screen = Host().ScreenSize();
    if (mode == AtIcon) {
        if (CItemPropsIcon* stand = icon.Get()) {
            MoveBy(stand->x - x, stand->y - y);
            // HideAsModeSays brings the icon back when the object is gone.
            stand->Hide();
        }
    } else if (mode == AlwaysUp) {
        // A large object may have been clamped away from home, so the window starts from home each
        // time.
        MoveBy(home.x - x, home.y - y);
    } else {
        const Point mouse = GetMousePosition();
        MoveBy(BesideMouse(mouse.x, kMouseGap.x, width, screen.width) - x,
               BesideMouse(mouse.y, kMouseGap.y, height, screen.height) - y);
    }
    ClampToScreen();

    // The resize has laid the window out again, with a new title and body.
    if (CElement* title = Title()) {
        const std::u16string line = BuildPropertyTooltip(serial, true, withAmount);
        // An object without a name line gets a dot, so the title is not left empty.
        title->SetDisplayText(line.empty() ? u"." : line);
        if (auto* letters = title->As<CTextElement>()) {
            const CMobile* mobile = FindMobile(serial);
            letters->SetColor(mobile != nullptr ? GetItemPropsTitleColour(GetNotorietyHue(mobile)) : kItemTitleColour);
        }
    }
    // Asked for anew, because the body pointer from above belongs to the layout before the resize.
    if (CElement* shown = Body())
        shown->SetDisplayText(BuildPropertyTooltipFull(serial, true, mode == FollowMouse || mode == SingleClick));
}

// Always up, the last object's texts stay on show. In the two mouse modes the icon needs no care,
// since ShowFor did not hide it.
void CItemPropertiesGump::HideAsModeSays()
{
    switch (mode) {
    case AtIcon:
        Hide();
        if (CItemPropsIcon* stand = icon.Get())
            stand->ShowArt(kAtIconArt);
        return;
    case AlwaysUp:
        return;
    case FollowMouse:
    case SingleClick:
        Hide();
        return;
    }
}

CItemPropsIcon::CItemPropsIcon(CItemPropertiesGump* owner) : window(owner)
{
    description = "interface item properties icon";
    id = ItemPropsId::kIcon;
    const Size screen = Host().ScreenSize();
    const Size size = GetGumpArtSize(kAtIconArt);
    width = size.width;
    height = size.height;
    // Puts the icon into the lower right corner: on a screen 800 wide, an icon of 40 comes to
    // stand at 760.
    MoveBy(screen.width - width - x, screen.height - height - y);
    ShowArt(kAtIconArt);
    ClampToScreen();
    SetContainer(nullptr);
    closable = false;
}

void CItemPropsIcon::OnLeftDoubleClick(int /*px*/, int /*py*/)
{
    CycleItemPropsMode();
}

bool CItemPropsIcon::AcceptsEvent(ElementEvent event) const
{
    return event == ElementEvent::kLeftDoubleClick || event == ElementEvent::kLeftDrag;
}

void CItemPropsIcon::ShowArt(GumpArtId art)
{
    if (art == 0) {
        Hide();
        return;
    }
    CreateBuffer();
    // Cleared first, or the former mode's picture would show through the transparent parts of the
    // new one.
    ClearBuffer();
    DrawGumpArt(art, 0, 0, false, 0, 0, 0);
    Show();
}

CItemPropertiesGump* FindItemPropertiesGump()
{
    return FindTopLevelGumpAs<CItemPropertiesGump>({ItemPropsId::kWindow});
}

void ReapplyItemPropsMode()
{
    // The mode itself does not change; applying it again makes the window read the icon setting
    // anew. Without a window there is nothing to apply, as its constructor does it later.
    const ItemPropsDisplay mode = GetItemPropsMode();
    SetItemPropsMode(mode);
    if (CItemPropertiesGump* window = FindItemPropertiesGump())
        window->ApplyMode(mode);
}

void UpdateItemProperties()
{
    const ItemProps& props = ItemProps::Get();
    CItemPropertiesGump* window = FindItemPropertiesGump();
    // The mode is settled before anything is shown or hidden, since both go by the window's own
    // copy of it.
    if (window != nullptr && window->mode != GetItemPropsMode())
        window->ApplyMode(GetItemPropsMode());
    // Nothing to show never creates the window; the first object does.
    if (props.shown == 0) {
        if (window != nullptr)
            window->HideAsModeSays();
        return;
    }
    if (window == nullptr)
        window = OpenOnDesktop<CItemPropertiesGump>();
    window->ShowFor(props.shown, props.withAmount);
}

Size MeasureItemProperties(Serial serial, bool withAmount)
{
    const CItemPropertiesGump* window = FindItemPropertiesGump();
    const int titleFont = FontOf(window != nullptr ? window->Title() : nullptr);
    const int bodyFont = FontOf(window != nullptr ? window->Body() : nullptr);
    const Size body = LayOut(BuildPropertyTooltipFull(serial, false, false), bodyFont);
    const Size title = LayOut(BuildPropertyTooltip(serial, false, withAmount), titleFont);
    // The wider of the two texts decides, each with its padding: a body of 200 by 60 and a title
    // of 240 give 260 by 60. The title's height is left out, because ShowFor adds the space above
    // the body itself.
    return {std::max(body.width + kBodyPadding, title.width + kTitlePadding), body.height};
}

// A hue that is not in the table gets the same colour as an item's title.
Pixel GetItemPropsTitleColour(HueId notorietyHue)
{
    constexpr std::pair<HueId, Pixel> kColours[] = {{34, 0x6800}, {53, 0x7FE0},  {63, 0x03E0},
                                                    {89, 0x02BF}, {144, 0x7DE0}, {946, 0x4A52}};
    for (const auto& [hue, colour] : kColours)
        if (hue == notorietyHue)
            return colour;
    return kItemTitleColour;
}
