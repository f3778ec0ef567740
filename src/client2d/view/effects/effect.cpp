/*
 * Runs one effect from request to end. The constructor picks its starting place, mobile and flight
 * by kind; `Update` moves it or counts down its time and steps its pictures, and `Show` passes the
 * new state to the grid or to the mobile's view. `EffectView` measures with the same size and
 * heading that `DrawImage` draws with. After a flight, `GetExplosion` can supply the request for a
 * follow-up.
 */
#include "client2d/view/effects/effect.h"

#include "client2d/view/effects/rotated_art.h"
#include "client2d/view/views/mobile_view.h"
#include "data/hues.h"
#include "data/tile_data.h"
#include "pixels/blend_table.h"
#include "pixels/gump_art.h"
#include "world/map/projection.h"

namespace {

constexpr std::uint8_t kLightningUpdates = 6;

struct Explosion {
    GraphicId graphic;
    std::uint8_t duration;
    int lift;
};

constexpr Explosion kOnGround{14001, 13, 0};
constexpr Explosion kOnMobile{14027, 9, 1}; ///< Lifted, so that it sorts in front of whoever was hit.
constexpr std::uint8_t kExplosionSpeed = 10;

Waypoint WaypointOf(CMobile& mobile)
{
    // One that the grid does not hold has never been measured.
    return {mobile.Position(),
            mobile.IsPlaced() ? mobile.View().GetScreenRect().Center() : GetTileBottom(mobile.Position())};
}

Waypoint WaypointOf(CMobile* mobile, TilePos otherwise)
{
    return mobile ? WaypointOf(*mobile) : Waypoint{otherwise, GetTileBottom(otherwise)};
}

PixelOp ChooseOperation(const EffectRequest& request, bool rotated)
{
    // An effect's hue is an index into the hue table as it stands, not an id counted from 1.
    const int hueIndex = request.hue < kHueCount ? static_cast<int>(request.hue) : 0;
    const int level = static_cast<int>(request.renderMode & 0xF);
    // Tests the request's hue, not the index: a hue past the table becomes index 0 above but still
    // takes the hued paths below.
    if (request.hue == 0)
        return IsNoBlendLevel(level) ? CopyPixelRow() : TableBlendPixelRow(level);
    if (!IsNoBlendLevel(level))
        return HueTableBlendPixelRow(hueIndex, level);
    return rotated ? HuePixelRowByGreyLevel(hueIndex) : HuePixelRowByGreen(hueIndex);
}

} // namespace

class CEffectDrawable::EffectView : public DrawableView {
public:
    explicit EffectView(const CEffectDrawable& effect) : effect_(effect) {}

    void UpdateScreenRect() override
    {
        const Rect upright = StandingOn(effect_.place_.point, effect_.GetImageSize());
        // Kept apart from the rectangle, because `DrawImage` wants the corner before turning,
        // while the rectangle covers the turned picture.
        corner_ = upright.Origin();
        SetRect(effect_.GetHeading() == 0 ? upright : GetRotatedBounds(effect_.GetHeading(), upright));
    }

    void Draw(Surface target, const SceneLook&) const override { effect_.DrawImage(target, corner_); }
    bool IsPickable(const SceneLook&) const override { return false; }

private:
    // Refers to the effect without owning it, so the view must not outlive it.
    const CEffectDrawable& effect_;
    Point corner_;
};

CEffectDrawable::CEffectDrawable(const EffectRequest& request, CMobile* source, CMobile* target)
    : request_(request), images_(request), place_(WaypointOf(nullptr, request.source.position)),
      updatesLeft_(request.duration)
{
    switch (request.kind) {
    case EffectKind::Moving:
        mobile_ = target;
        place_ = WaypointOf(source, request.source.position);
        // The flight starts from `place_`, which therefore has to be set first.
        flight_.emplace(place_, WaypointOf(target, request.target.position), request.speed, target != nullptr);
        break;
    case EffectKind::Lightning:
        place_.tile = source ? source->Position() : request.source.position;
        // Lightning is placed by the top of its tile, and the requested duration is replaced
        // below.
        place_.point = GetTileTop(place_.tile);
        updatesLeft_ = kLightningUpdates;
        break;
    case EffectKind::Attached:
        mobile_ = source;
        break;
    case EffectKind::Fixed:
        break;
    }
}

void CEffectDrawable::Show()
{
    // An attached effect skips the grid and has its mobile's view refreshed instead, so `mobile_`
    // must not be null here.
    if (IsAttached())
        return static_cast<MobileView&>(mobile_->View()).Refresh();
    SetPosition(place_.tile);
    AddToGrid();
}

bool CEffectDrawable::Update()
{
    // A target that has changed its tile is followed before the step, so that this very step
    // already heads for the new place.
    if (flight_ && mobile_ && mobile_->Position() != flight_->Target().tile)
        flight_->Redirect(WaypointOf(*mobile_));
    // A flight ends when its `Step` returns false. Otherwise the count drops first: a duration of
    // 3 returns true twice and false on the third update.
    if (flight_ ? !flight_->Step() : --updatesLeft_ == 0)
        return false;
    if (flight_)
        place_ = flight_->Position();
    // `Step` has to come first: with the operands swapped, a flying effect would never change its
    // picture.
    if (images_.Step() || flight_)
        Show();
    return true;
}

std::optional<EffectRequest> CEffectDrawable::GetExplosion() const
{
    if (!flight_ || !request_.explodes)
        return std::nullopt;
    const Explosion& explosion = mobile_ ? kOnMobile : kOnGround;
    // With a lift of 1, a target at height 5 gives an explosion at 6. The result is of kind
    // `Fixed`, which has no flight and so leads to no further explosion.
    return EffectRequest{.kind = EffectKind::Fixed,
                         .source = {.position = flight_->Target().tile + TilePos{0, 0, explosion.lift}},
                         .graphic = explosion.graphic,
                         .speed = kExplosionSpeed,
                         .duration = explosion.duration,
                         .hue = request_.hue,
                         .renderMode = request_.renderMode};
}

Size CEffectDrawable::GetImageSize() const
{
    return request_.kind == EffectKind::Lightning ? GetGumpArtSize(images_.Current())
                                                  : GetArtImage(images_.Current()).GetSize();
}

void CEffectDrawable::DrawImage(Surface target, Point at) const
{
    if (request_.kind == EffectKind::Lightning)
        DrawGumpArt(target, at, images_.Current());
    else if (GetHeading() == 0)
        BlitArt(target, at, GetArtImage(images_.Current()), ChooseOperation(request_, false));
    else
        DrawArtRotated(target, at, GetArtImage(images_.Current()), GetHeading(), ChooseOperation(request_, true));
}

std::unique_ptr<ObjectView> CEffectDrawable::CreateView() const
{
    return std::make_unique<EffectView>(*this);
}

std::uint32_t CEffectDrawable::GetTileFlags() const
{
    return static_cast<std::uint32_t>(TileFlag::PassesLight);
}
