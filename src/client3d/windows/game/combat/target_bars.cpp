/*
 * Draws health bars that follow their mobiles, with at most one open bar for each kind when opened
 * through OpenTargetBar. The element tree takes the bar, while Bars() keeps weak handles by which
 * the free functions find it. Hit points are pushed in by SetTargetBarHits; colour, poison and
 * place are read anew at each Draw, which also closes the bar once its mobile is gone.
 */
#include "client3d/windows/game/combat/target_bars.h"

#include <algorithm>
#include <vector>

#include "client3d/scene/world/game_view_3d.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/windows/game/status/status_gump.h"
#include "pixels/gump_art.h"
#include "seam/object_view.h"
#include "world/objects/telling_hues.h"
#include "world/objects/world_objects.h"

namespace {

constexpr int kBarLength = 34;
constexpr HueId kHealthyHue = 89;
constexpr HueId kPoisonedHue = 63;
constexpr std::uint8_t kPoisonedFlag = 0x04;
/// The bar hangs this far below the mobile's anchor.
constexpr int kBelowAnchor = 10;

/// The live bars, newest last.
std::vector<WeakHandle<CTargetGumpElement>>& Bars()
{
    static std::vector<WeakHandle<CTargetGumpElement>> bars;
    // Each call sweeps out dead and closed bars, so callers may use the handles unchecked. The
    // sweep can invalidate iterators: code inside a loop over the list must not call Bars() again.
    std::erase_if(bars, [](const auto& bar) { return bar.Get() == nullptr || bar->IsClosed(); });
    return bars;
}

/// Where the top of the mobile's figure is, in pixels of the game view before its zoom.
std::optional<Point> HeadInView(const CMobile& mobile)
{
    const ObjectView* picture = mobile.FindView();
    const CGameView3D* view = CGameView3D::Find();
    if (picture == nullptr || view == nullptr)
        return std::nullopt;
    const Rect rect = picture->GetScreenRect();
    // The middle of the picture across, the text anchor down, less the scroll: edges 100 and 140
    // with a scroll of 50 give x = 70.
    return Point{(rect.left + rect.right) / 2, picture->GetTextAnchor().y} - view->Scroll();
}

PixelOp HueOp(HueId hue)
{
    // Hue 0 means uncoloured; the others are passed on one lower, 89 as 88.
    return hue == 0 ? CopyPixelRowTransparent() : HuePixelRowTransparent(hue - 1);
}

} // namespace

CTargetGumpElement::CTargetGumpElement(TargetBarKind barKind, Serial mobile) : kind(barKind), serial(mobile)
{
    description = "element : target gump";
    const Size size = GetGumpArtSize(kTargetFrameArt);
    width = size.width;
    height = size.height;
    // The buffer must exist before Paint, which returns at once on an empty one.
    CreateBuffer();
    Paint();
    Bars().emplace_back(this);
    SubscribeStatus(serial, this);
}

void CTargetGumpElement::OnClosing()
{
    std::erase_if(Bars(), [this](const auto& bar) { return bar.Get() == this; });
}

void CTargetGumpElement::SetHits(int current, int maximum)
{
    currentHits = current;
    maximumHits = maximum;
}

void CTargetGumpElement::Paint()
{
    if (buffer_.IsEmpty())
        return;
    const Surface pixels = Pixels();
    // Wipes the last picture, or a shrinking bar would leave its old end behind.
    pixels.Fill(Rect::At({}, buffer_.GetSize()), 0);
    const CMobile* mobile = FindMobile(serial);
    ::DrawGumpArt(pixels, {}, kTargetFrameArt, HueOp(mobile != nullptr ? GetNotorietyHue(mobile) : 0));
    if (mobile != nullptr) {
        // A maximum of 0 counts as full, which also avoids the division by zero. With 50 of 100
        // the bar is 17 pixels long; with 1 of 100 it rounds down to 0 and only the frame shows.
        const bool full = currentHits > maximumHits || maximumHits == 0;
        const double ratio = full ? 1.0 : static_cast<double>(currentHits) / maximumHits;
        const int length = static_cast<int>(kBarLength * std::max(ratio, 0.0));
        const HueId hue = (mobile->flags & kPoisonedFlag) != 0 ? kPoisonedHue : kHealthyHue;
        if (length > 0)
            DrawGumpArtClipped(pixels, {0, 0, length, height}, {}, kTargetBarArt, HueOp(hue));
    }
    drawn = false;
    Invalidate();
}

void CTargetGumpElement::Draw(const std::optional<Rect>& clip)
{
    const CMobile* mobile = FindMobile(serial);
    if (mobile == nullptr) {
        CloseElement(this);
        return;
    }
    // Painted at every draw, so a new notoriety or poison shows without any message.
    Paint();
    const InterfaceHost& host = Host();
    // Without a picture or a view the bar stays where it last stood.
    if (const std::optional<Point> anchor = HeadInView(*mobile)) {
        // Over the mobile's head as the view shows it, zoomed with the view.
        Point at = *anchor + Point{-width / 2, kBelowAnchor};
        if (const CGameView3D* shown = CGameView3D::Find())
            shown->View().ViewToScreen(at.x, at.y);
        const Point origin = GetGameWindowScreenPos();
        at += origin;
        const Size view = host.GameViewSize().width > 0 ? host.GameViewSize() : host.ScreenSize();
        // Left and top first, then right and bottom: in a view smaller than the bar the latter
        // win.
        at.x = std::max(at.x, origin.x);
        at.y = std::max(at.y, origin.y);
        at.x = std::min(at.x, origin.x + view.width - width);
        at.y = std::min(at.y, origin.y + view.height - height);
        MoveBy(at.x - x, at.y - y);
    }
    CElement::Draw(clip);
}

CTargetGumpElement* FindTargetBar(TargetBarKind kind)
{
    for (const auto& bar : Bars())
        if (bar->kind == kind)
            return bar.Get();
    return nullptr;
}

void CloseTargetBar(TargetBarKind kind)
{
    if (CTargetGumpElement* bar = FindTargetBar(kind))
        CloseElement(bar);
}

CTargetGumpElement* OpenTargetBar(TargetBarKind kind, Serial mobile)
{
    // Closed before the serial is checked, so a failed call still leaves no bar of this kind.
    CloseTargetBar(kind);
    const CMobile* shown = FindMobile(mobile);
    if (shown == nullptr)
        return nullptr;
    auto bar = std::make_unique<CTargetGumpElement>(kind, mobile);
    bar->SetHits(shown->hits.current, shown->hits.maximum);
    bar->Paint();
    return CElement::Adopt(nullptr, std::move(bar));
}

void SetTargetBarHits(Serial mobile, int current, int maximum)
{
    // Does not stop at the first match, as one mobile can have both a last-target and an attack
    // bar.
    for (const auto& bar : Bars())
        if (bar->serial == mobile) {
            bar->SetHits(current, maximum);
            bar->Paint();
        }
}
