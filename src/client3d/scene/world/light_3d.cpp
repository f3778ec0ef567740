/*
 * Keeps the clock-driven effects of the 3D view: the darkness, the lightning's zoom shake and the
 * table by which sprites lean. SetLightLevel only sets a target; repeated Update calls move the
 * current level towards it, and Apply turns that level into the frame's darkness and tints the
 * overlay quad. StartLightning saves the zoom, which Update disturbs and finally puts back. Light
 * and sway measure elapsed time, so their speed does not hang on how often Update runs.
 */
#include "client3d/scene/world/light_3d.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "audio/sound/sound_effects.h"
#include "client3d/scene/scene_view.h"
#include "particles/ps_random.h"
#include "platform/clock.h"

namespace {

constexpr double kLightStepSeconds = 0.04;
constexpr float kLevelsPerSecond = 1.25F;
constexpr float kJumpDifference = 8.0F;
constexpr float kSettledDifference = 0.1F;
constexpr float kSwaySpeed = 5.3F;
constexpr float kSwayCycle = 8.0F;
constexpr float kOverlayWidth = 28.0F;
constexpr int kDarkNightLevel = 12;
constexpr int kDarkNightDarkness = 28;
constexpr int kNoSound = 0xFFFF;

float Fraction(DeviceColor colour, int shift)
{
    return static_cast<float>((colour >> shift) & 0xFF) / 255.0F;
}

} // namespace

Light3D::Light3D(DeviceTexture* overlay) : lastLightStep_(Now()), lastSwayStep_(Now())
{
    if (overlay != nullptr) {
        CTexturedQuadNode::Cells cells;
        cells.frameWidth = 32;
        cells.frameHeight = 24;
        overlay_ = std::make_unique<CTexturedQuadNode>(overlay, cells);
        overlay_->flags = (overlay_->flags & ~SceneFlag::kBlendAlpha) | SceneFlag::kBlendMultiplyFlat;
    }
}

double Light3D::Now()
{
    return static_cast<double>(GetTimeMs()) / 1000.0;
}

void Light3D::SetLightLevel(int level)
{
    target_ = std::clamp(level, 0, kDarkestLight);
}

void Light3D::Update(const ZoomAccess& zoom)
{
    StepSway();
    const double now = Now();
    if (lightning_) {
        if (zoom.set) {
            // A float in [0, 1) from the top bits of the generator, alternately below and above the saved zoom.
            const auto bits = (static_cast<std::uint32_t>(PsLibraryRandom().Next()) >> 8) | 0x3F800000U;
            float unit = 0.0F;
            std::memcpy(&unit, &bits, sizeof unit);
            const float offset = shakeToggle_ == 0 ? -(unit - 1.0F) : unit - 1.0F;
            shakeToggle_ ^= 1;
            zoom.set(savedZoom_ + offset);
        }
        // The saved zoom is set after this step's random one, so no shaken zoom remains when the
        // lightning ends.
        if (now - lightningStart_ > kLightningSeconds) {
            lightning_ = false;
            if (zoom.set)
                zoom.set(savedZoom_);
            if (thunder_ != kNoSound)
                StopSoundEffect(thunder_);
        }
    }
    // A call that comes too early leaves lastLightStep_ alone, so its time still counts in the
    // next step.
    if (now - lastLightStep_ < kLightStepSeconds)
        return;
    const auto elapsed = static_cast<float>(now - lastLightStep_);
    lastLightStep_ = now;
    const float difference = static_cast<float>(target_) - current_;
    const float step = elapsed * kLevelsPerSecond;
    // Differences over 8 levels are taken at once, and small ones are closed exactly so that the
    // level never swings past its target. From 4 towards 10, 0.076 s give a step of 0.095 and the
    // level 4.095.
    if (std::abs(difference) > kJumpDifference || std::abs(difference) <= kSettledDifference ||
        std::abs(difference) <= step)
        current_ = static_cast<float>(target_);
    else
        current_ += difference > 0 ? step : -step;
}

void Light3D::StartLightning(int soundId, const LightOptions& options, const ZoomAccess& zoom)
{
    shakeToggle_ = 0;
    // A further thunder during a shake is not played, and savedZoom_ keeps the undisturbed zoom
    // rather than a shaken one.
    if (lightning_)
        return;
    if (options.screenShake) {
        lightning_ = true;
        lightningStart_ = Now();
        if (zoom.get)
            savedZoom_ = zoom.get();
    }
    thunder_ = soundId;
    if (soundId != kNoSound)
        PlaySoundEffect(soundId, 0, 0, {.allowDuplicate = true});
}

float Light3D::Apply(CSceneView* view, int personalLevel, bool playerDead, const LightOptions& options)
{
    constexpr auto kDarkest = static_cast<float>(kDarkestLight);
    if (view == nullptr)
        return kDarkest;
    float darkness = current_ - static_cast<float>(personalLevel);
    // At level 20 a personal level of 5 leaves 15, which becomes 28; a personal level of 10 leaves
    // 10, which stays.
    if (options.darkNights && current_ >= kDarkNightLevel && darkness > kDarkNightLevel)
        darkness = kDarkNightDarkness;
    darkness = std::clamp(darkness, 0.0F, kDarkest);
    if (playerDead)
        darkness = 0.0F;
    if (overlay_) {
        const Size size = view->GetViewportSize();
        overlay_->position = {static_cast<float>(size.width) * 0.5F, static_cast<float>(size.height) * 0.5F, 0.0F};
        overlay_->scale = static_cast<float>(size.width) / kOverlayWidth;
        overlay_->color = OverlayColor(darkness);
        view->AttachObject(overlay_.get());
    }
    return darkness;
}

DeviceColor Light3D::OverlayColor(float darkness)
{
    constexpr auto kDarkest = static_cast<float>(kDarkestLight);
    // This is 1 in full light and 0 at level 31. At 15.5, red and green come to 127 + 0.5 x 128 =
    // 191 and blue stays 255, giving 0xFFBFBFFF.
    const float t = (kDarkest - std::clamp(darkness, 0.0F, kDarkest)) / kDarkest;
    DeviceColor colour = 0xFF000000;
    for (const int shift : {16, 8, 0}) {
        const float dark = Fraction(kDarkColor, shift);
        const float value = dark + t * (1.0F - dark);
        colour |= static_cast<DeviceColor>(std::lround(value * 255.0F)) << shift;
    }
    return colour;
}

float Light3D::GetSwayValue(std::uint16_t offset) const
{
    // The sum wraps at 16 bits before the modulo, so the index stays within 0 to 999: offset 900
    // at phase 250 reads entry 150.
    int index = static_cast<std::uint16_t>(offset + phase_);
    if (index >= kSwayEntries)
        index %= kSwayEntries;
    return sway_[static_cast<std::size_t>(index)];
}

// Moves the strength towards its target, refilling the table only while they differ noticeably,
// then takes the phase from the clock. From 0, steps of 0.076 s reach about 0.403, 0.806 and then
// 1.1.
void Light3D::StepSway()
{
    const double now = Now();
    const auto elapsed = static_cast<float>(now - lastSwayStep_);
    lastSwayStep_ = now;
    const float difference = swayTarget_ - swayCurrent_;
    if (std::abs(difference) > kSettledDifference) {
        const float step = elapsed * kSwaySpeed;
        swayCurrent_ = step < std::abs(difference) ? swayCurrent_ + (difference > 0 ? step : -step) : swayTarget_;
        swayPeriod_ = swayCurrent_ > 0.0F ? kSwayCycle / swayCurrent_ : 1.0F;
        for (int i = 0; i < kSwayEntries; ++i) {
            const float wave = std::sin(static_cast<float>(i) * 0.001F * 6.2831855F);
            // The sine has only 0.8 of the strength, so the lean never changes sides: at strength
            // 1.1 it runs from 0.88 to 7.92.
            sway_[static_cast<std::size_t>(i)] = (wave * (swayCurrent_ * 0.8F) + swayCurrent_) * 4.0F;
        }
    } else {
        swayCurrent_ = swayTarget_;
    }
    if (swayCurrent_ < kSettledDifference) {
        phase_ = 0;
        return;
    }
    const double within = now - std::trunc(now / swayPeriod_) * swayPeriod_;
    // The share of the period that has passed picks the entry: 1.8 s into a period of 7.27 s gives
    // 247. The minimum keeps rounding from yielding 1000, which is outside the table.
    phase_ =
        static_cast<std::uint16_t>(std::min(static_cast<int>(within / swayPeriod_ * kSwayEntries), kSwayEntries - 1));
}
