/*
 * Derives the flight of a damage number from its start time and the clock alone: with age the
 * offset rises, the opacity falls and the number ends.
 */
#include "world/status/damage.h"

#include <algorithm>

#include "platform/clock.h"

namespace {

constexpr Ticks kLifetime = 1500;
constexpr Ticks kFadeTime = 750;
constexpr Ticks kTimePerPixel = 30;
constexpr int kSpacing = 30;
constexpr int kMaxStagger = 100;

int KeptStagger(int pixels)
{
    return pixels > 0 && pixels <= kMaxStagger ? pixels : 0;
}

} // namespace

// If the previous number has no stagger and is 300 ms old, it stands at -10 and this one starts at
// 20; at 900 ms the sum is 0, the head itself.
DamageMotion::DamageMotion(const DamageMotion* previous)
    : start_(GetTimeMs()), stagger_(KeptStagger(previous != nullptr ? previous->Offset() + kSpacing : 0))
{
}

DamageMotion DamageMotion::Staggered(int pixels)
{
    DamageMotion motion;
    motion.stagger_ = KeptStagger(pixels);
    return motion;
}

Ticks DamageMotion::Age() const
{
    return GetTimeMs() - start_;
}

bool DamageMotion::IsOver() const
{
    return Age() > kLifetime;
}

int DamageMotion::Offset() const
{
    return stagger_ - static_cast<int>(Age() / kTimePerPixel);
}

float DamageMotion::Opacity() const
{
    return std::clamp((kLifetime - (Age() + 1.f)) / kFadeTime, 0.f, 1.f);
}
