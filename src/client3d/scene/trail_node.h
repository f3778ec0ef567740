// The ribbon that a swung weapon leaves: pairs of blade base and tip, smoothed between frames, fading at the end.
#pragma once

#include <array>

#include "client3d/scene/scene_controllers.h"

class CTrailNode : public CTransformNode {
public:
    static constexpr int kMaxVertices = 200;
    /// Pairs stop being added here, so that the last one always fits.
    static constexpr int kLastPairStart = 198;

    void Begin();
    void Stop() { active_ = false; }
    bool IsActive() const { return active_; }
    /// Adds the blade's base and tip of this frame, with smoothed pairs for the time since the last one.
    void AddSegment(SceneContext& context, Vector3 base, Vector3 tip);
    void SetTexture(DeviceTexture* texture) { texture_ = texture; }
    void Render(SceneContext& context) override;

    int VertexCount() const { return count_; }
    const LitVertex& VertexAt(int i) const { return vertices_[static_cast<std::size_t>(i)]; }

    /// How far from the base the tip is drawn, as a share of the blade.
    float widthScale = 1.0F;

private:
    void PushPair(Vector3 base, Vector3 tip);
    Vector3 BaseAt(int pair) const;
    Vector3 TipAt(int pair) const;

    bool active_ = false;
    double lastSegment_ = 0.0;
    std::array<LitVertex, kMaxVertices> vertices_{};
    int count_ = 0;
    DeviceTexture* texture_ = nullptr;
};

/// Shows a trail for the part of an attack between its lead-in and its end, then fades it out.
class CTrailFadeController : public CSceneController {
public:
    enum class State { Idle, Waiting, LeadIn, Growing, Fading };

    CTrailFadeController(CTrailNode* trail, const CTransformNode* model) : trail_(trail), model_(model) {}
    void Start(double modelClock);
    void Update(SceneContext& context) override;
    State GetState() const { return state_; }

    float leadIn = 0.0F;
    float end = 0.0F;

private:
    CTrailNode* trail_;
    const CTransformNode* model_;
    double start_ = 0.0;
    State state_ = State::Idle;
};
