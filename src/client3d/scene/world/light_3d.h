// The light of the 3D view: a darkness level that follows the server's in small steps and is drawn as one quad that
// multiplies the frame with a colour between white and dark blue; the lightning of thunder, which shakes the zoom;
// and the sway table with which trees lean. Stepped in the 76 ms group; drawn once a frame by the game view.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "client3d/scene/textured_quad_node.h"

class CSceneView;

constexpr int kDarkestLight = 31;

struct LightOptions {
    bool darkNights = false;
    bool screenShake = true;
};

/// What the light asks of the game view while the lightning shakes it.
struct ZoomAccess {
    std::function<float()> get;
    std::function<void(float)> set;
};

class Light3D {
public:
    static constexpr float kLightningSeconds = 1.2F;
    static constexpr DeviceColor kDarkColor = 0xFF7F7FFF;
    static constexpr int kSwayEntries = 1000;

    /// `overlay` is the white texture that the night quad multiplies with; without one no overlay is drawn.
    explicit Light3D(DeviceTexture* overlay);

    /// Clamped to 0 to 31.
    void SetLightLevel(int level);
    int TargetLevel() const { return target_; }
    float CurrentLevel() const { return current_; }
    void SetCurrentLevel(float level) { current_ = level; }

    /// The 76 ms step, while the player is in the world.
    void Update(const ZoomAccess& zoom);
    /// A thunder sound: plays it, and shakes the zoom unless the option forbids it.
    void StartLightning(int soundId, const LightOptions& options, const ZoomAccess& zoom);
    bool IsLightningActive() const { return lightning_; }

    /// The darkness for this frame, 0 to 31, with the fraction of the level still on its way, so that the night
    /// quad darkens as smoothly as the level moves; attaches the night quad to the view.
    float Apply(CSceneView* view, int personalLevel, bool playerDead, const LightOptions& options);
    /// How far sprites of that phase lean.
    float GetSwayValue(std::uint16_t offset) const;
    float SwayStrength() const { return swayCurrent_; }
    /// The overlay colour of a darkness.
    static DeviceColor OverlayColor(float darkness);

private:
    static double Now();
    void StepSway();

    int target_ = 0;
    float current_ = 0.0F;
    double lastLightStep_;
    bool lightning_ = false;
    double lightningStart_ = 0.0;
    float savedZoom_ = 0.0F;
    int shakeToggle_ = 0;
    int thunder_ = 0xFFFF;
    std::unique_ptr<CTexturedQuadNode> overlay_;

    float swayTarget_ = 1.1F;
    float swayCurrent_ = 0.0F;
    float swayPeriod_ = 1.0F;
    double lastSwayStep_;
    std::uint16_t phase_ = 0;
    std::array<float, kSwayEntries> sway_{};
};
