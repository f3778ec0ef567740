/*
 * Shows a sea or land course as a map with numbered pins joined by lines, and lets the mouse add,
 * move and clear them. The map is painted once into the window's own buffer, while pins and lines
 * go on a child overlay that `DrawPins` repaints whole after each change. `course` holds the pins
 * and the editing state; `grabbed`, `grabbedAt` and `previewLeg` only describe what the mouse is
 * doing. A pin is taken in `OnLeftDown`, follows the mouse, and reaches `course` in `OnLeftUp`.
 */
#include "client3d/windows/game/documents/course_map.h"

#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "net/requests/window_requests.h"
#include "net/session_state.h"
#include "pixels/ascii_text.h"
#include "pixels/gump_art.h"
#include "pixels/primitives.h"
#include "world/documents/overview_map.h"

namespace {

constexpr GumpArtId kPinArt = 5020;
constexpr GumpArtId kCornerArt = 5021;
/// Art ids from here on are pictures of their own, sized as they are.
constexpr GumpArtId kFirstPictureArt = 5022;
constexpr Size kFrame{44, 61};
constexpr Point kCornerInset{26, 34};
constexpr Pixel kLineColour = 0xFFFF;
constexpr HueId kNumberHue = 945;
constexpr int kNumberFont = 3;
constexpr int kDigitWidth = 16;

// The pin's art is centred on its point, with halves rounded down.
void DrawPin(Surface target, Point at, const PixelOp& op)
{
    const Size pin = GetGumpArtSize(kPinArt);
    ::DrawGumpArt(target, at - Point{pin.width / 2, pin.height / 2}, kPinArt, op);
}

} // namespace

CCourseMapElement::CCourseMapElement(const CourseDetails& details) : CInterfaceGump(details.map), course(details)
{
    description = "element : course (map)";
    id = CourseId::kGump;
    // A framed map is larger than its chart by the frame: 200 by 200 gives a window of 244 by 261.
    // The size must be settled before the buffer and the overlay are made from it.
    if (details.art < kFirstPictureArt) {
        width = details.size.width + kFrame.width;
        height = details.size.height + kFrame.height;
    } else {
        const Size art = GetGumpArtSize(details.art);
        width = art.width;
        height = art.height;
    }
    CreateBuffer();
    auto* overlay = Adopt(std::make_unique<CDecorationBlank>(0, 0, width, height));
    pinOverlay = overlay;
    // Building the controls may end with this window gone, so a weak handle is taken before and
    // nothing of the window is touched if it has emptied. The flags keep the size computed above.
    WeakHandle<CElement> self = this;
    BuildFromInterfaceDef(this, u"coursegump", details.map, BuildFlag::kKeepWidth | BuildFlag::kKeepHeight);
    if (!self)
        return;
    RegisterReference(details.map);
    // Editing starts switched off, and the clear button appears only through `SetEditable`.
    if (CElement* clear = clearButton.Get())
        clear->Hide();
    DrawMap();
    DrawPins();
}

void CCourseMapElement::OnChildAdded(CElement* child)
{
    // The buttons come from the interface definition, so they are recognised by id as they are
    // added.
    if (child->id == CourseId::kEdit)
        editButton = child;
    else if (child->id == CourseId::kClear)
        clearButton = child;
    CInterfaceGump::OnChildAdded(child);
}

void CCourseMapElement::DrawMap()
{
    const CourseDetails& details = course.Details();
    if (details.art != kOverviewMapArt) {
        CElement::DrawGumpArt(details.art, 0, 0, false, 0, 0, 0);
        return;
    }
    const PixelBuffer map = DrawOverviewMap(details.region, details.size);
    const Surface target = Pixels();
    const Surface picture = map.View();
    // The picture is moved by the frame's offset and cut to the target, so that both addresses in
    // the loop stay inside their buffers.
    const Rect area = Rect::At(kCourseMapFrame, map.GetSize()).Intersect(target.Clip());
    // Pixels of value 0 are left out and keep what the window has there. The others get their top
    // bit set: 0x1234 is written as 0x9234.
    for (int row = area.top; row < area.bottom; ++row)
        for (int column = area.left; column < area.right; ++column)
            if (const Pixel pixel = *picture.Address(Point{column, row} - kCourseMapFrame); pixel != 0)
                *target.Address({column, row}) = static_cast<Pixel>(pixel | 0x8000);
    drawn = false;
    Invalidate();
}

void CCourseMapElement::DrawPins()
{
    CDecorationBlank* overlay = pinOverlay.Get();
    if (overlay == nullptr)
        return;
    overlay->ClearBuffer();
    if (overlay->Buffer().IsEmpty())
        overlay->CreateBuffer();
    const Surface target = overlay->Pixels();
    // The pins are copied so that a dragged one can be drawn under the mouse while `course` keeps
    // its old place. The index is checked against the count, as the list may have become shorter
    // during the drag.
    std::vector<Point> pins(course.Pins().begin(), course.Pins().end());
    const int count = static_cast<int>(pins.size());
    if (grabbed && *grabbed < count)
        pins[static_cast<std::size_t>(*grabbed)] = grabbedAt;
    // Lines come before pins so that the pins cover their ends. Each joins a pin to the one before
    // it, and the last isn't joined back to the first.
    for (int end = 1; end < count; ++end)
        DrawLine16(target, pins[end - 1], pins[end], kLineColour);
    for (int index = 0; index < count; ++index) {
        const bool highlighted = course.editable && grabbed == index;
        DrawPin(target, pins[index], highlighted ? BlendPixelRow75Transparent() : CopyPixelRowTransparent());
        const std::string number = std::to_string(index + 1);
        // The number stands to the left of its pin, 16 pixels for each digit: for pin 12 at (100,
        // 50) it starts at (68, 45).
        DrawAsciiText(target, pins[index] - Point{kDigitWidth * static_cast<int>(number.size()), 5}, kNumberFont,
                      kNumberHue, number);
    }
    // Leg n joins pins n - 1 and n, counted from 0, so it is at least 1. A pale pin marks its
    // middle: between (10, 20) and (31, 40) that is (20, 30).
    if (course.editable && previewLeg && *previewLeg < count) {
        const Point sum = pins[*previewLeg - 1] + pins[*previewLeg];
        DrawPin(target, {sum.x / 2, sum.y / 2}, BlendPixelRow75Transparent());
    }
    const Size corner = GetGumpArtSize(kCornerArt);
    ::DrawGumpArt(target, Point{width, height} - kCornerInset - Point{corner.width, corner.height}, kCornerArt);
    overlay->drawn = false;
    overlay->Invalidate();
}

void CCourseMapElement::SetEditable(bool editable)
{
    // Any drag or preview is dropped when the mode changes; a pin in hand returns to its place in
    // `course`.
    if (grabbed)
        grabbed.reset();
    previewLeg.reset();
    course.editable = editable;
    if (CElement* clear = clearButton.Get()) {
        if (editable)
            clear->Show();
        else
            clear->Hide();
    }
    DrawPins();
}

bool CCourseMapElement::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    if (message.kind == CElementValue::kSubmitted && sender != nullptr && sender->Parent() == this) {
        if (sender->id == CourseId::kEdit) {
            grabbed.reset();
            // The button counts as switched on when its value equals its maximum. The drag was
            // given up before the request, without dropping the pin.
            course.RequestEditing(message.value == message.max);
            DrawPins();
            return true;
        }
        if (sender->id == CourseId::kClear) {
            course.Clear();
            DrawPins();
            return true;
        }
    }
    return CInterfaceGump::Notify(sender, message, from);
}

void CCourseMapElement::OnLeftDown(int px, int py)
{
    if (course.editable) {
        const Size pin = GetGumpArtSize(kPinArt);
        // A press on a pin isn't passed to the base class. The pin is drawn centred on the pressed
        // point at once, before the mouse moves.
        if (const auto found = course.FindPin({px, py}, {pin.width / 2, pin.height})) {
            grabbed = found;
            grabbedAt = {px, py};
            DrawPins();
            return;
        }
    }
    CInterfaceGump::OnLeftDown(px, py);
}

void CCourseMapElement::OnLeftDrag(int grabX, int grabY, int dx, int dy)
{
    if (!grabbed)
        return CInterfaceGump::OnLeftDrag(grabX, grabY, dx, dy);
    // The place is taken from the mouse itself and not summed from the steps: with the mouse at
    // (300, 200) and the window at (250, 120), the pin is at (50, 80).
    grabbedAt = GetMousePosition() - ScreenPosition();
    DrawPins();
}

void CCourseMapElement::OnMouseMove(int px, int py, int dx, int dy)
{
    if (grabbed) {
        grabbedAt = {px, py};
        DrawPins();
    } else if (course.editable) {
        // Without a pin in hand, the leg under the mouse is looked for, and the overlay is
        // repainted only when that leg changes.
        const std::optional<int> leg = course.FindLeg({px, py});
        if (leg != previewLeg) {
            previewLeg = leg;
            DrawPins();
        }
    }
    CInterfaceGump::OnMouseMove(px, py, dx, dy);
}

void CCourseMapElement::OnLeftUp(int px, int py)
{
    if (!grabbed)
        return CInterfaceGump::OnLeftUp(px, py);
    // The index is saved and `grabbed` cleared first, so that the repaint shows the pin where
    // `course` has put it and not where the mouse let go.
    const int index = *grabbed;
    grabbed.reset();
    course.DropPin(index, {px, py});
    DrawPins();
}

void CCourseMapElement::OnLeftClick(int px, int py)
{
    // A click where a pin already stands adds no second one. The preview is cleared after adding,
    // as its leg was counted among the old pins.
    if (course.editable && course.MapArea().Contains({px, py}) && !course.FindPin({px, py}, {1, 1})) {
        course.AddPin({px, py});
        previewLeg.reset();
        DrawPins();
        return;
    }
    CInterfaceGump::OnLeftClick(px, py);
}

bool CCourseMapElement::AcceptsEvent(ElementEvent event) const
{
    return event == ElementEvent::kLeftDrag || CInterfaceGump::AcceptsEvent(event);
}

void CCourseMapElement::OnClosing()
{
    // Closing during editing asks for it to end, but only while still in the world.
    if (course.editable && IsInWorld())
        course.RequestEditing(false);
    CInterfaceGump::OnClosing();
}

CCourseMapElement* FindCourseMap(Serial map)
{
    for (CElement* top = Interface().topFront; top != nullptr; top = top->NextSibling())
        if (auto* shown = top->As<CCourseMapElement>();
            shown != nullptr && !top->IsClosed() && top->id == CourseId::kGump && GetElementSerial(top) == map)
            return shown;
    return nullptr;
}

void OpenCourseMap3D(const CourseDetails& details)
{
    // An already open map is left as it is, and the new details are not used.
    if (details.art <= kPinArt || FindCourseMap(details.map) != nullptr)
        return;
    OpenOnDesktop<CCourseMapElement>(details);
}

bool RaiseCourseMap3D(Serial map)
{
    CCourseMapElement* window = FindCourseMap(map);
    if (window != nullptr)
        window->BringToFront();
    return window != nullptr;
}
