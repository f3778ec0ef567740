/*
 * Grows a triangle strip from successive base and tip positions, and runs the timing that starts,
 * stops and fades it. Begin empties the strip, AddSegment appends pairs while the trail is active,
 * and Render draws what has gathered. The controller moves through its states by the model clock,
 * switching the trail with Begin and Stop and fading it through the alpha of its colour. Vertices
 * lie in pairs, base at even and tip at odd indexes, and the smoothing and texture steps rely on
 * that.
 */
#include "client3d/scene/trail_node.h"

#include <cmath>

namespace {

constexpr double kMinSegmentTime = 0.008333334;
constexpr double kSegmentsPerSecond = 119.99999;
constexpr float kLeadInLength = 0.1F;
constexpr float kFadeLength = 0.5F;

/// The quadratic through p0, p1 and p2 at 0, 0.5 and 1.
Vector3 ThroughThree(Vector3 p0, Vector3 p1, Vector3 p2, float u)
{
    return p0 * ((2 * u - 1) * (u - 1)) + p1 * (4 * u * (1 - u)) + p2 * (u * (2 * u - 1));
}

} // namespace

void CTrailNode::Begin()
{
    active_ = true;
    count_ = 0;
}

Vector3 CTrailNode::BaseAt(int pair) const
{
    const LitVertex& v = vertices_[static_cast<std::size_t>(pair) * 2];
    return {v.x, v.y, v.z};
}

Vector3 CTrailNode::TipAt(int pair) const
{
    const LitVertex& v = vertices_[static_cast<std::size_t>(pair) * 2 + 1];
    return {v.x, v.y, v.z};
}

void CTrailNode::PushPair(Vector3 base, Vector3 tip)
{
    if (count_ >= kLastPairStart)
        return;
    vertices_[static_cast<std::size_t>(count_++)] = {base.x, base.y, base.z, 0, 1, 0, 0, 0};
    vertices_[static_cast<std::size_t>(count_++)] = {tip.x, tip.y, tip.z, 0, 1, 0, 0, 1};
}

void CTrailNode::AddSegment(SceneContext& context, Vector3 base, Vector3 tip)
{
    if (!active_)
        return;
    tip = base + (tip - base) * widthScale;
    if (count_ == 0)
        flags &= ~SceneFlag::kVisible;
    const double dt = context.modelClock - lastSegment_;
    if (dt < kMinSegmentTime)
        return;
    // The product is cut to a whole number: 0.05 gives 5.9999995 and so n = 5. Just at the minimum
    // time it falls below 1, hence the lower bound. With fewer than two stored pairs n goes
    // unused, so a long pause before the first pair adds nothing.
    const int n = std::max(1, static_cast<int>(dt * kSegmentsPerSecond));

    if (count_ > 3) {
        const int pairs = count_ / 2;
        const Vector3 base0 = BaseAt(pairs - 2);
        const Vector3 tip0 = TipAt(pairs - 2);
        const Vector3 base1 = BaseAt(pairs - 1);
        const Vector3 tip1 = TipAt(pairs - 1);
        const auto between = [&](float u) {
            PushPair(ThroughThree(base0, base1, base, u), ThroughThree(tip0, tip1, tip, u));
        };
        const float stepU = 0.5F / static_cast<float>(std::max(n - 1, 1));
        // The first two pairs were joined by a straight line for want of a third point. The second
        // is taken off and put back behind smoothed pairs on the curve's first half. With n = 5
        // the step is 0.125: u runs 0.125, 0.25, 0.375, then the old pair at 0.5. The four points
        // were copied above, so overwriting the vertices does no harm.
        if (count_ == 4) {
            count_ -= 2;
            for (int k = 1; k <= n - 2; ++k)
                between(static_cast<float>(k) * stepU);
            PushPair(base1, tip1);
        }
        for (int k = 1; k <= n - 2; ++k)
            between(0.5F + static_cast<float>(k) * stepU);
    }
    PushPair(base, tip);
    lastSegment_ = context.modelClock;
    if (count_ == 4)
        flags |= SceneFlag::kVisible;

    const int pairs = count_ / 2;
    if (pairs > 1)
        for (int k = 0; k < pairs; ++k) {
            // The texture is spread anew over the whole ribbon after each addition, from 0.01 at
            // the oldest pair to 0.99 at the newest; three pairs get 0.01, 0.5 and 0.99.
            const float u = 0.01F + static_cast<float>(k) * 0.98F / static_cast<float>(pairs - 1);
            vertices_[static_cast<std::size_t>(k) * 2].u = u;
            vertices_[static_cast<std::size_t>(k) * 2 + 1].u = u;
        }
}

void CTrailNode::Render(SceneContext& context)
{
    if (!Has(SceneFlag::kVisible) || count_ < 3)
        return;
    RenderDevice& device = context.Device();
    SetLightingEnabled(false);
    DisableMipFilter();
    EnableLinearFiltering();
    SetZEnable(true);
    SetBlendModeAlpha();
    SetDeviceTexture(texture_);
    SetTextureTintAlphaTintMode(color);
    // The ribbon is tested against depth but writes none, so that its transparent parts don't hide
    // what is drawn later. Culling is off because a swing can show either side.
    SetZWriteEnable(false);
    device.SetRenderState(RenderState::CullMode, static_cast<std::uint32_t>(CullMode::None));
    device.Draw(Primitive::TriangleStrip,
                std::span<const LitVertex>(vertices_.data(), static_cast<std::size_t>(count_)));
    SetZWriteEnable(true);
    device.SetRenderState(RenderState::CullMode, static_cast<std::uint32_t>(CullMode::CounterClockwise));
    DisableMipFilter();
    SetLightingEnabled(context.options.lighting);
}

void CTrailFadeController::Start(double modelClock)
{
    state_ = State::Waiting;
    start_ = modelClock;
}

void CTrailFadeController::Update(SceneContext& context)
{
    if (state_ == State::Idle || trail_ == nullptr || model_ == nullptr)
        return;
    // Done in each running state, fading included, so that the ribbon stays with the model after
    // it stops growing.
    trail_->SetMatrix(model_->GetMatrix());
    const auto t = static_cast<float>(context.modelClock - start_);
    // One call moves on by one state at most, so a long gap between updates still passes through
    // Begin and Stop.
    switch (state_) {
    case State::Waiting:
        if (t > leadIn) {
            trail_->flags |= SceneFlag::kVisible;
            trail_->Begin();
            state_ = State::LeadIn;
        }
        break;
    case State::LeadIn:
        if (t > leadIn + kLeadInLength)
            state_ = State::Growing;
        break;
    case State::Growing:
        if (t > end) {
            trail_->Stop();
            state_ = State::Fading;
        }
        break;
    case State::Fading: {
        // At 0.25 past `end`, f is 0.25 and the alpha 64; at 0.5 past it, f reaches 0 and the
        // trail is hidden.
        const float f = kFadeLength - (t - end);
        const auto alphaByte = static_cast<DeviceColor>(std::clamp(static_cast<int>(f * 256.0F), 0, 255));
        trail_->color = (trail_->color & 0x00FFFFFF) | (alphaByte << 24);
        if (f <= 0.0F) {
            state_ = State::Idle;
            trail_->flags &= ~SceneFlag::kVisible;
        }
        break;
    }
    case State::Idle:
        break;
    }
}
