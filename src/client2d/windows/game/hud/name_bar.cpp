/*
 * Draws an object's name in a framed bar and passes mouse input on to the object. An item's name
 * is known at once, while a mobile's is requested and arrives later through SetName. Each Update
 * and each scroll of the view places the bar again or closes it. The object is looked up by serial
 * at every action, so the bar holds no pointer to it.
 */
#include "client2d/windows/game/hud/name_bar.h"

#include "client2d/ui/gump_font.h"
#include "client2d/ui/gump_manager.h"
#include "client2d/ui/gump_registry.h"
#include "client2d/ui/name_bars.h"
#include "client2d/windows/window_kinds.h"
#include "net/requests/world_requests.h"
#include "pixels/gump_background.h"
#include "settings/game_window.h"
#include "world/objects/target_mode.h"
#include "world/objects/telling_hues.h"
#include "world/objects/world_objects.h"
#include "world/properties/item_props.h"
#include "world/properties/property_text.h"
#include "world/world_actions.h"

namespace {

constexpr Size kBarSize{142, 20};
constexpr GumpArtId kFrameArt = 9400;
constexpr int kTextMargin = 4;
constexpr GumpFont kFont = GumpFont::Unicode(1, kOpaqueBlack);

std::u16string GetItemName(const CItem& item)
{
    const std::u16string name = WithoutMarkup(BuildPropertyTooltip(item.GetSerial(), false, true));
    // Items without property text fall back to their plain name.
    return name.empty() ? UniStrFromAscii(item.GetPluralName()) : name;
}

} // namespace

CNameBarGump::CNameBarGump(CItem& object) : CWindowGump({}, kBarSize), hue_(GetNotorietyHue(AsMobile(&object)))
{
    movable = false;
    keptBelowMenuBar = false;
    hitShape = HitShape::Rectangle;
    // Until the answer comes, a mobile's bar is drawn with an empty name.
    if (object.IsMobile())
        SendPacket(BuildNameRequestPacket(object.GetSerial()));
    else
        name_ = GetItemName(object);
}

void CNameBarGump::SetName(std::u16string name)
{
    name_ = std::move(name);
    Redraw();
}

void CNameBarGump::Paint(Surface canvas)
{
    // The frame goes into a buffer of its own first, so that the hue colours the frame and not the
    // text or what lies below.
    const PixelBuffer frame(GetSize());
    DrawGumpArtFrame(frame.View(), kFrameArt);
    BlitPixels(canvas, {}, frame.View(), KeyedHueOp(hue_));
    // A name 60 wide starts at (142 - 60) / 2 = 41. One 150 wide would start at -4, so it starts
    // at 4 and is cut at the right margin.
    const int left = std::max((Width() - kFont.Width(name_)) / 2, kTextMargin);
    kFont.DrawCut(canvas.Clipped({0, 0, Width() - kTextMargin, Height()}), {left, 0}, name_);
}

void CNameBarGump::Update()
{
    CWindowGump::Update();
    RepositionNameBar();
}

void CNameBarGump::RepositionNameBar()
{
    // No place means the object can no longer be shown with a bar. This closes the bar even under
    // the mouse; hovering only stops it from moving.
    const std::optional<Point> place = PlaceNameBar(owner, GetSize());
    if (!place)
        Close();
    else if (GumpManager::Get().hovered != this)
        MoveTo(*place);
}

void CNameBarGump::OnMouseOver(Point at)
{
    CWindowGump::OnMouseOver(at);
    BeginItemPropsHover(owner);
}

void CNameBarGump::OnLButtonUp(Point at)
{
    CWindowGump::OnLButtonUp(at);
    if (!IsTargetMode())
        return;
    // The release has served as the choice of a target and must not count as a click as well.
    clicks_.Cancel();
    OnWorldObjectClick(FindObjectBySerial(owner));
}

void CNameBarGump::OnMouseDrag(Point at)
{
    // Small movements within a press stay a click; the drag starts once the mouse has left the
    // press point.
    if (!clicks_.IsPressed() || !clicks_.HasLeftPressPoint(at))
        return;
    // The press ends here, so later movement does not start a second drag and no click follows.
    clicks_.Cancel();
    clicks_.Release();
    BeginDragObject(FindObjectBySerial(owner));
}

void CNameBarGump::OnClick(Point)
{
    // Items take the ordinary world click; a mobile gets its status window and a status query
    // instead.
    if (FindMobile(owner) == nullptr)
        return OnWorldObjectClick(FindObjectBySerial(owner));
    OpenGumpByArt(owner, kStatusGumpArt, {.status = true});
    SendPacket(BuildMobileQueryPacket(MobileQuery::Status, owner));
}

void CNameBarGump::OnDoubleClick(Point)
{
    OnWorldObjectDoubleClick(FindObjectBySerial(owner));
}
