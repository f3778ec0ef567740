// A map with the pins of a course. While the server allows it, a click sets a pin and a drag moves or removes one.
#pragma once

#include "client2d/ui/controls/button.h"
#include "client2d/ui/window_gump.h"
#include "world/documents/course.h"

constexpr ButtonArts kPlotCourseArts{27120, 27122, 27121};
constexpr ButtonArts kStopPlottingArts{27123, 27125, 27124};
constexpr ButtonArts kClearCourseArts{27126, 27128, 27127};

class CCourseGump : public CWindowGump {
public:
    explicit CCourseGump(const CourseDetails& details);

    void SetEditable(bool editable);

    void OnLButtonDown(Point at) override;
    void OnLButtonUp(Point at) override;
    void OnMouseDrag(Point at) override;
    void OnMouseOver(Point at) override;
    void OnMouseLeave() override { ShowLeg({}); }

protected:
    void Paint(Surface canvas) override;
    void OnClose() override;

private:
    /// A press on the map while it is editable.
    struct Gesture {
        std::optional<int> pin;
        Point at;
    };

    void ShowLeg(std::optional<int> leg);
    void PaintPins(Surface canvas) const;

    Course course_;
    PixelBuffer overview_;
    CButtonGump* edit_;
    CButtonGump* clear_;
    std::optional<Gesture> gesture_;
    std::optional<int> hoveredLeg_;
};
