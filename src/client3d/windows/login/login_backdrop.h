// The picture behind the login screens: a dawn sky that scrolls slowly to the left, the castle on its hill, the sun
// that climbs behind the near hills on a wide arc, and a flare as it clears them. It is composed into the element's
// own 640 x 480 picture in the middle of the screen.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client3d/device/texel_formats.h"
#include "client3d/ui/decorations.h"

struct InterfaceRegistry;

class CSkyBackdrop : public CDecorationBase {
public:
    static constexpr Size kPicture{640, 480};
    static constexpr float kSkySpeed = 8.192F;    ///< Pixels a second.
    static constexpr double kSunSpeed = 0.025128; ///< Radians a second.
    static constexpr int kSunCentreX = 700;
    static constexpr int kSunCentreY = 390;
    static constexpr int kSunRadius = 500;

    /// Reads its pictures from "models\maps"; one that is missing is left out.
    explicit CSkyBackdrop(Size screen);
    void Animate() override;

    /// The state of the animation at a time in seconds, without drawing.
    void Advance(float now);

    std::optional<ArgbImage> sky, castle, sun, horizon, flare;
    double sunAngle = 0.0;
    float sunStart = -1.0F;
    float skyStart = -1.0F;
    int sunX = 200;
    int sunY = 390;
    int skyOffset = 0;
    int skyWrap = 0;
    int flareBrightness = -1; ///< 0 to 255 while the flare shows.

    /// Brings the picture up to the state of the animation. Only what moved is redrawn: the sky under the castle
    /// when the sky has scrolled, else the places the sun and flare left and reached.
    void Compose();

private:
    void ComposeSky();
    Rect SunPlace() const;
    Rect FlarePlace() const;

    std::vector<std::uint32_t> skyUnderCastle_; ///< 0x00RRGGBB, for the sky's drawn place.
    Rect sunInk_, flareInk_;                    ///< Where each adds anything, in its own picture.
    Rect drawnSunPlace_, drawnFlarePlace_;
    bool composed_ = false;
    int drawnSky_ = -1;
    int drawnSunX_ = -1;
    int drawnSunY_ = -1;
    int drawnFlare_ = -2;
};

void RegisterLoginBackdrop(InterfaceRegistry& registry);
