// One short-lived picture in the world: a missile, a lightning bolt, or an animation on a spot or on a mobile.
#pragma once

#include <optional>

#include "client2d/view/effects/effect_images.h"
#include "client2d/view/effects/flight.h"
#include "pixels/surface.h"
#include "world/grid/drawable.h"

/// It stands in the grid, unless it sits on a mobile: then the mobile's view draws it.
class CEffectDrawable : public CDrawable {
public:
    /// An end without a mobile is the request's position. An attached effect needs its source.
    CEffectDrawable(const EffectRequest& request, CMobile* source, CMobile* target);
    ~CEffectDrawable() override { RemoveFromGrid(); }

    /// Queues the present picture. For an attached effect that has just come or gone, too.
    void Show();
    /// One step. False when the effect is over.
    bool Update();
    /// What follows the effect when it is over.
    std::optional<EffectRequest> GetExplosion() const;

    /// The mobile that it sits on or homes in on.
    const CMobile* GetMobile() const { return mobile_; }
    bool IsAttached() const { return request_.kind == EffectKind::Attached; }

    Size GetImageSize() const;
    /// `at` is the top left corner of the picture before it is turned.
    void DrawImage(Surface target, Point at) const;
    std::unique_ptr<ObjectView> CreateView() const;

    bool IsEffect() const override { return true; }
    bool DeleteOnGridPurge() const override { return false; }
    std::uint32_t GetTileFlags() const override;

private:
    class EffectView;

    std::uint8_t GetHeading() const { return flight_ && !request_.fixedDirection ? flight_->Heading() : 0; }

    EffectRequest request_;
    EffectImages images_;
    CMobile* mobile_ = nullptr; ///< The effect ends before its mobile does.
    std::optional<Flight> flight_;
    Waypoint place_;
    std::uint8_t updatesLeft_; ///< Of an effect that does not fly. 0 stands for 256.
};
