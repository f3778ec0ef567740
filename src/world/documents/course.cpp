/*
 * Finds pins and legs of a plotted course under a point and turns the player's gestures into pin
 * edits. The pins belong to the map item, which is looked up by serial on each call, so an item
 * that has gone simply yields no pins. Edits pass through `Edit`, which checks the permission,
 * tells the server and changes the item.
 */
#include "world/documents/course.h"

#include <cmath>

#include "net/requests/window_requests.h"
#include "world/objects/course_map.h"
#include "world/objects/world_objects.h"

namespace {

constexpr double kLegReach = 9;

/// Nothing for a point that lies before the leg's start or beyond its end.
std::optional<double> DistanceToLeg(Point at, Point from, Point to)
{
    const Point leg = to - from;
    const Point offset = at - from;
    const double length = std::hypot(leg.x, leg.y);
    // The factor 1.0 makes the products doubles, so large offsets cannot overflow an int.
    const double along = 1.0 * offset.x * leg.x + 1.0 * offset.y * leg.y;
    // `along` is the distance along the leg times its length, hence the square. A leg between two
    // equal points gives 0 and leaves here, before the division by its length.
    if (along <= 0 || along >= length * length)
        return {};
    // For a leg from (0, 0) to (10, 0) and the point (4, 3), `along` is 40, within 0 to 100, and
    // the distance is 30 / 10 = 3.
    return std::abs(1.0 * offset.x * leg.y - 1.0 * offset.y * leg.x) / length;
}

} // namespace

Rect Course::MapArea() const
{
    return Rect::At(kCourseMapFrame, details_.size);
}

std::span<const Point> Course::Pins() const
{
    const CCourseMap* map = AsCourseMap(FindObjectBySerial(details_.map));
    return map != nullptr ? map->GetPins() : std::span<const Point>();
}

std::optional<int> Course::FindPin(Point at, Size reach) const
{
    const std::span<const Point> pins = Pins();
    // Going backwards lets the later pin win where two overlap.
    for (int index = static_cast<int>(pins.size()) - 1; index >= 0; --index) {
        if (std::abs(pins[index].x - at.x) <= reach.width && std::abs(pins[index].y - at.y) <= reach.height)
            return index;
    }
    return {};
}

std::optional<int> Course::FindLeg(Point at) const
{
    const std::span<const Point> pins = Pins();
    std::optional<int> nearest;
    double shortest = kLegReach;
    for (int end = 1; end < std::ssize(pins); ++end) {
        // The strict comparison keeps the earlier of two equally near legs and refuses a point
        // exactly `kLegReach` away.
        if (const auto distance = DistanceToLeg(at, pins[end - 1], pins[end]); distance && *distance < shortest) {
            shortest = *distance;
            nearest = end;
        }
    }
    return nearest;
}

void Course::AddPin(Point at)
{
    const int count = static_cast<int>(Pins().size());
    if (count >= kMaxPins || !MapArea().Contains(at))
        return;
    const std::optional<int> leg = FindLeg(at);
    Edit(leg ? PinOperation::Insert : PinOperation::Append, leg.value_or(count), at);
}

void Course::DropPin(int index, Point at)
{
    if (index >= std::ssize(Pins()))
        return;
    if (MapArea().Contains(at))
        Edit(PinOperation::Move, index, at);
    else
        Edit(PinOperation::Remove, index, kCourseMapFrame);
}

void Course::Clear()
{
    Edit(PinOperation::Clear, 0, kCourseMapFrame);
}

void Course::RequestEditing(bool on) const
{
    SendPacket(BuildCoursePinPacket(details_.map, CoursePinAction::ToggleEditing, on, kCourseMapFrame));
}

void Course::Edit(PinOperation operation, int index, Point at)
{
    CCourseMap* map = AsCourseMap(FindObjectBySerial(details_.map));
    if (!editable || map == nullptr)
        return;
    // The cast needs the values of `PinOperation` to match those of `CoursePinAction`.
    const auto action = static_cast<CoursePinAction>(operation);
    SendPacket(BuildCoursePinPacket(details_.map, action, static_cast<std::uint8_t>(index), at));
    map->EditPin(operation, index, at);
}
