/*
 * Moves a missile in a straight line through five coordinates at once, two on the screen and three
 * in the tiles, so that both ways end together. A flight to a place counts down a fixed number of
 * steps, while a homing one tests its distance before each move. Both add the same kind of step
 * vector, which SetStep takes as a share of what Remaining gives.
 */
#include "client2d/view/effects/flight.h"

#include <cmath>

#include "client2d/view/effects/rotated_art.h"

namespace {

constexpr int kHitDistance = 24;
/// A fast missile can jump over its target. It is given up once it is further away than any map is wide.
constexpr double kLostDistance = 1 << 19;

} // namespace

Flight::Flight(const Waypoint& from, const Waypoint& to, int speed, bool homing)
    : at_{1.0 * from.point.x, 1.0 * from.point.y, 1.0 * from.tile.x, 1.0 * from.tile.y, 1.0 * from.tile.z}, target_(to),
      homing_(homing), homingStep_(static_cast<std::uint8_t>((speed + 3) * 2))
{
    if (homing) {
        Redirect(to);
        return;
    }
    // Speed 5 over 210 pixels gives 210 / 20 = 10 steps of a tenth each. The counter starts at 11,
    // so the tenth step reaches the target and the eleventh ends the flight. With 0 steps the
    // first call ends it.
    const int steps = static_cast<int>(std::hypot(Remaining().x, Remaining().y)) / (speed * 2 + 10);
    SetStep(steps == 0 ? 0 : 1.0 / steps);
    stepsLeft_ = static_cast<std::uint8_t>(steps + 1);
}

void Flight::Redirect(const Waypoint& to)
{
    target_ = to;
    const double distance = std::hypot(Remaining().x, Remaining().y);
    // Speed 5 makes homingStep_ 16, so at 160 pixels each step covers a tenth. Below one pixel the
    // share is 0, which avoids dividing by zero.
    SetStep(distance < 1 ? 0 : homingStep_ / distance);
}

bool Flight::Step()
{
    if (homing_) {
        const Point gap = target_.point - Position().point;
        const int distance = std::max(std::abs(gap.x), std::abs(gap.y));
        if (distance <= kHitDistance || distance > kLostDistance)
            return false;
    }
    at_ = {at_.x + step_.x, at_.y + step_.y, at_.tileX + step_.tileX, at_.tileY + step_.tileY, at_.tileZ + step_.tileZ};
    return homing_ || --stepsLeft_ != 0;
}

Waypoint Flight::Position() const
{
    const auto whole = [](double value) { return static_cast<int>(value); };
    return {{whole(at_.tileX), whole(at_.tileY), whole(at_.tileZ)}, {whole(at_.x), whole(at_.y)}};
}

std::uint8_t Flight::Heading() const
{
    return AngleFromVector(step_.x, step_.y);
}

Flight::Vector Flight::Remaining() const
{
    return {target_.point.x - at_.x, target_.point.y - at_.y, target_.tile.x - at_.tileX, target_.tile.y - at_.tileY,
            target_.tile.z - at_.tileZ};
}

void Flight::SetStep(double share)
{
    const Vector way = Remaining();
    step_ = {way.x * share, way.y * share, way.tileX * share, way.tileY * share, way.tileZ * share};
}
