/*
 * Shows one target at a time, with a mark inside the game view and, if the target system is on, a
 * window with its name and health. TargetGumps creates and removes these and passes names and hits
 * on to whichever exist. They keep the target's serial, not a pointer, and look the object up
 * again on every Update, so it may vanish in between.
 */
#include "client2d/windows/game/combat/target_gumps.h"

#include "client2d/ui/gump_manager.h"
#include "client2d/ui/pieces/pictures.h"
#include "client2d/view/frame/viewport.h"
#include "client2d/windows/game/view/game_view.h"
#include "net/requests/world_requests.h"
#include "world/combat/target_cycling.h"
#include "world/objects/target_mode.h"
#include "world/objects/telling_hues.h"
#include "world/objects/world_objects.h"
#include "world/world_actions.h"

namespace {

constexpr GumpArtId kTargetStatusArt = 41003;
constexpr GumpArtId kLeftBracketArt = 41004;
constexpr GumpArtId kRightBracketArt = 41005;

constexpr Size kSmallGauge{38, 7};
constexpr int kReticleWidth = 64;
constexpr int kNameLeft = 34;
constexpr int kNameWidth = 136;

/// Until the player has put it somewhere, its saved place is the corner, which the menu bar covers.
Point GetTargetStatusPlace()
{
    constexpr Point kFirstPlace{230, 34};
    const Point saved = GetRememberedWindow(DesktopKind::TargetStatus).at;
    // A saved place of exactly (0, 0) counts as none, so the window then opens at (230, 34).
    return saved == Point{} ? kFirstPlace : saved;
}

} // namespace

CTargetMarkGump::CTargetMarkGump(Serial target) : target_(target), health_(Add<CGaugeGump>({0, 0}, kSmallGauge))
{
    // The mark takes no mouse hits and stays hidden until an Update finds its object placed and
    // with a view.
    hitShape = HitShape::None;
    visible = false;
}

void CTargetMarkGump::Update()
{
    CItem* target = FindObjectBySerial(target_);
    const ObjectView* view = target != nullptr && target->IsPlaced() ? target->FindView() : nullptr;
    visible = view != nullptr;
    if (view == nullptr)
        return;
    // The anchor holds still while the frames of an animation change their width.
    const Point top = view->GetTextAnchor();
    // The rectangle has no width: both sides lie on the anchor's x, from its y down to the bottom
    // of the picture. Taking off the scroll turns it into a place within the view.
    Follow(Rect{top.x, top.y, top.x, view->GetScreenRect().bottom}.Moved(-GetViewScroll()));
    health_.visible = target->IsMobile();
    health_.SetColour(GetHealthColour(AsMobile(target)));
}

void CTargetGump::Follow(const Rect& figure)
{
    // Centres the 38 wide gauge on the figure: with left at 200 and bottom at 150 it goes to (181,
    // 152).
    MoveTo({figure.left - kSmallGauge.width / 2, figure.bottom + 2});
}

void CReticleController::Follow(const Rect& figure)
{
    const Size size{kReticleWidth, GetGumpArtSize(kLeftBracketArt).height};
    // Redraws only for a new hue or size, as following happens on each Update. The size must be
    // set before the move below, which centres by LocalRect.
    if (const HueId hue = GetNotorietyHue(FindMobile(target_)); hue != hue_ || size != GetSize()) {
        hue_ = hue;
        SetSize(size);
        Redraw();
    }
    MoveTo(figure.Center() - LocalRect().Center());
    health_.MoveTo({(size.width - kSmallGauge.width) / 2, size.height});
}

void CReticleController::Paint(Surface canvas)
{
    DrawGumpArt(canvas, {}, kLeftBracketArt, KeyedHueOp(hue_));
    DrawGumpArt(canvas, {Width() - GetGumpArtSize(kRightBracketArt).width, 0}, kRightBracketArt, KeyedHueOp(hue_));
}

CTargetStatusGump::CTargetStatusGump(const CItem& target)
    : CWindowGump(GetTargetStatusPlace(), kTargetStatusArt), target_(target.GetSerial()),
      name_(Add<CLabelGump>({kNameLeft, 4}, "", GumpFont::Ascii(3, 0), LabelLayout{.width = kNameWidth, .cut = true})),
      health_(Add<CGaugeGump>({kNameLeft, 26}, Size{kNameWidth, 12}))
{
    health_.visible = target.IsMobile();
    // A mobile's name stays empty until SetName is called; other objects are named at once.
    if (!target.IsMobile())
        SetName(target.GetPluralName());
}

void CTargetStatusGump::SetName(std::string_view name)
{
    name_.SetText(name);
}

void CTargetStatusGump::Update()
{
    CWindowGump::Update();
    const CMobile* mobile = FindMobile(target_);
    health_.SetColour(GetHealthColour(mobile));
    if (const HueId hue = GetNotorietyHue(mobile); hue != nameHue_) {
        nameHue_ = hue;
        name_.SetFont(GumpFont::Ascii(3, hue));
    }
}

void CTargetStatusGump::OnLButtonUp(Point at)
{
    if (IsTargetMode()) {
        clicks_.Cancel();
        TargetSelectedObject();
    }
    CWindowGump::OnLButtonUp(at);
}

void CTargetStatusGump::OnDoubleClick(Point)
{
    OnWorldObjectDoubleClick(FindObjectBySerial(target_));
}

std::optional<DesktopRecord> CTargetStatusGump::SaveToDesktop() const
{
    return DescribePlace(DesktopKind::TargetStatus, *this);
}

void CTargetStatusGump::OnClose()
{
    GetRememberedWindow(DesktopKind::TargetStatus).at = Position();
    // If the selection has already moved to another target, closing this window leaves that
    // target's gumps alone.
    if (TargetCycling::Get().selectedTargetSerial == target_)
        CloseTargetGumps();
}

void TargetGumps::Show(const CItem& target)
{
    if (Shows(target.GetSerial()))
        return;
    // Hide resets target_, so the new serial has to be stored after it.
    Hide();
    target_ = target.GetSerial();
    if (IsTargetSystemOn())
        OpenGump<CTargetStatusGump>(target).ClampToScreen();
    if (auto* view = FindGump<CGameViewGump>()) {
        // Clipping keeps a mark near the edge from being drawn outside the view.
        view->clipsChildren = true;
        if (IsTargetSystemOn())
            mark_ = &view->Add<CReticleController>(target_);
        else
            mark_ = &view->Add<CTargetGump>(target_);
    }
    // Comes last because SetHits reaches only gumps that exist. The known hits are shown at once,
    // and the packet asks the server for the mobile's status.
    if (const CMobile* mobile = FindMobile(target_)) {
        SetHits(mobile->hits);
        SendPacket(BuildMobileQueryPacket(MobileQuery::Status, target_));
    }
}

void TargetGumps::Hide()
{
    // Cleared first, so that Shows already answers false while the gumps close.
    target_ = 0;
    if (mark_)
        mark_->Close();
    CloseGumps<CTargetStatusGump>();
}

void TargetGumps::SetName(std::string_view name)
{
    if (auto* window = FindGump<CTargetStatusGump>())
        window->SetName(name);
}

void TargetGumps::SetHits(Vital hits)
{
    if (mark_)
        mark_->SetHits(hits);
    if (auto* window = FindGump<CTargetStatusGump>())
        window->SetHits(hits);
}
