// An open map and the plotting of a course on it. Points are measured from the corner of the map's window.
#pragma once

#include <optional>
#include <span>

#include "base/geometry.h"
#include "base/ids.h"

enum class PinOperation;

/// Asked for as a map's art, it stands for a piece of the overview map. Higher numbers are pictures of their own.
constexpr GumpArtId kOverviewMapArt = 5021;

struct CourseDetails {
    Serial map = 0;
    GumpArtId art = kOverviewMapArt;
    Rect region; ///< In tiles.
    Size size;   ///< In pixels.
};

/// Each edit changes the map item's pins at once and tells the server. None does anything unless it is editable.
class Course {
public:
    static constexpr int kMaxPins = 50;

    explicit Course(const CourseDetails& details) : details_(details) {}

    const CourseDetails& Details() const { return details_; }
    Rect MapArea() const;
    std::span<const Point> Pins() const;

    /// The last pin within `reach` of the point.
    std::optional<int> FindPin(Point at, Size reach) const;
    /// The pin that ends the nearest leg of the course, when one is near enough to take a new pin.
    std::optional<int> FindLeg(Point at) const;

    /// Into the nearest leg, else at the end.
    void AddPin(Point at);
    /// Outside the map it is removed.
    void DropPin(int index, Point at);
    void Clear();
    /// Asks the server, whose answer sets `editable`.
    void RequestEditing(bool on) const;

    bool editable = false;

private:
    void Edit(PinOperation operation, int index, Point at);

    CourseDetails details_;
};
