// The window of a map item: its piece of the world, cut from the overview map or a picture of its own, with the pins
// of the course plotted on it. While the server allows it, a click adds a pin, a drag moves one and a drag off the map
// removes it; each change goes to the server at once.
#pragma once

#include <optional>

#include "client3d/ui/decorations.h"
#include "client3d/windows/interface_gump.h"
#include "world/documents/course.h"

struct InterfaceRegistry;

namespace CourseId {
constexpr int kGump = 60038;
constexpr int kEdit = 140500;
constexpr int kClear = 140501;
} // namespace CourseId

class CCourseMapElement : public CInterfaceGump {
public:
    explicit CCourseMapElement(const CourseDetails& details);

    void OnChildAdded(CElement* child) override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    void OnLeftDown(int px, int py) override;
    void OnLeftUp(int px, int py) override;
    void OnLeftClick(int px, int py) override;
    void OnLeftDrag(int grabX, int grabY, int dx, int dy) override;
    void OnMouseMove(int px, int py, int dx, int dy) override;
    bool AcceptsEvent(ElementEvent event) const override;
    void OnClosing() override;

    void SetEditable(bool editable);
    /// Draws the pins again, after they changed.
    void DrawPins();

    Course course;
    /// The pin being dragged and where it is now.
    std::optional<int> grabbed;
    Point grabbedAt;
    /// The leg that a click would put a new pin into, with the place of that pin.
    std::optional<int> previewLeg;
    WeakHandle<CDecorationBlank> pinOverlay;
    WeakHandle<CElement> editButton;
    WeakHandle<CElement> clearButton;

private:
    void DrawMap();
};

CCourseMapElement* FindCourseMap(Serial map);
/// A map that has a window already keeps it.
void OpenCourseMap3D(const CourseDetails& details);
/// Brings the map's window to the front. False when it has none.
bool RaiseCourseMap3D(Serial map);
