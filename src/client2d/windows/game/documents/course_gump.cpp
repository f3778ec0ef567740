/*
 * Shows a map with the numbered pins of a course and lets them be plotted while editing is
 * allowed. A press on the map or a pin starts a gesture, a drag moves its point, and the release
 * hands the result to the Course. Until then the course is unchanged, and PaintPins draws the
 * grabbed pin at the mouse from a copy. Without a gesture, the leg under the mouse shows a faint
 * pin at its middle. The edit button only makes a request; SetEditable applies the state.
 */
#include "client2d/windows/game/documents/course_gump.h"

#include <utility>

#include "client2d/windows/game/documents/parchment_window.h"
#include "client2d/windows/window_kinds.h"
#include "data/strings.h"
#include "net/session_state.h"
#include "pixels/gump_background.h"
#include "pixels/primitives.h"
#include "world/documents/overview_map.h"

namespace {

constexpr GumpArtId kPinArt = 5020;
constexpr GumpArtId kCompassArt = 5021;

constexpr Point kPlace{20, 30};
constexpr Size kFrame{44, 61};
constexpr Point kCompassInset{26, 34};
constexpr int kButtonInset = 7;
constexpr GumpFont kNumberFont = GumpFont::Ascii(3, 945);

void DrawPin(Surface canvas, Point at, const PixelOp& op)
{
    DrawGumpArt(canvas, at - Rect::At({}, GetGumpArtSize(kPinArt)).Center(), kPinArt, op);
}

} // namespace

CCourseGump::CCourseGump(const CourseDetails& details) : CWindowGump(kPlace), course_(details)
{
    kind = WindowKind::Course;
    owner = details.map;
    if (details.art != kOverviewMapArt)
        SetArt(details.art);
    else
        overview_ = DrawOverviewMap(details.region, details.size);
    // True for a drawn overview, and also when the given art has no size. The window is then the
    // map plus its frame: a map of 200 by 200 makes it 244 by 261.
    if (GetSize().IsEmpty()) {
        SetArt(kNoGumpArt);
        SetSize({details.size.width + kFrame.width, details.size.height + kFrame.height});
    }

    edit_ = &Add<CButtonGump>({}, kPlotCourseArts, [this] { course_.RequestEditing(!course_.editable); });
    clear_ = &Add<CButtonGump>({}, kClearCourseArts, [this] {
        course_.Clear();
        Redraw();
    });
    clear_->MoveTo({(Width() - clear_->Width()) / 2, Height() - clear_->Height() - kButtonInset});
    // Needs both buttons, so it comes last; it also places the edit button for the first time.
    SetEditable(false);
}

void CCourseGump::SetEditable(bool editable)
{
    course_.editable = editable;
    // A press begun under the old state must not set or move a pin when it is released under the
    // new one.
    gesture_.reset();
    hoveredLeg_.reset();
    edit_->SetArts(editable ? kStopPlottingArts : kPlotCourseArts);
    // Centred anew each time, as the two sets of art may differ in width.
    edit_->MoveTo({(Width() - edit_->Width()) / 2, kButtonInset});
    clear_->visible = editable;
    Redraw();
}

void CCourseGump::OnLButtonDown(Point at)
{
    const Size pinSize = GetGumpArtSize(kPinArt);
    const std::optional<int> pin = course_.FindPin(at, {pinSize.width / 2, pinSize.height});
    // A pin can be grabbed even where it reaches beyond the map. Other presses, and all of them
    // while editing is off, keep the usual behaviour of a window.
    if (!course_.editable || (!pin && !course_.MapArea().Contains(at)))
        return CWindowGump::OnLButtonDown(at);
    BringToFront();
    // A gesture without a pin stands for a new one, which is added where the button is released,
    // not where it was pressed.
    gesture_ = {pin, at};
    Redraw();
}

void CCourseGump::OnMouseDrag(Point at)
{
    if (!gesture_)
        return CWindowGump::OnMouseDrag(at);
    if (std::exchange(gesture_->at, at) != at)
        Redraw();
}

void CCourseGump::OnLButtonUp(Point at)
{
    if (!gesture_)
        return CWindowGump::OnLButtonUp(at);
    if (gesture_->pin)
        course_.DropPin(*gesture_->pin, at);
    else
        course_.AddPin(at);
    gesture_.reset();
    hoveredLeg_.reset();
    Redraw();
}

void CCourseGump::OnMouseOver(Point at)
{
    // No leg is marked during a gesture, when the pins on screen may differ from those in the
    // course.
    ShowLeg(course_.editable && !gesture_ ? course_.FindLeg(at) : std::nullopt);
}

void CCourseGump::ShowLeg(std::optional<int> leg)
{
    if (std::exchange(hoveredLeg_, leg) != leg)
        Redraw();
}

void CCourseGump::OnClose()
{
    // Gives up editing when the window closes, but sends nothing once the world has been left.
    if (course_.editable && IsInWorld())
        course_.RequestEditing(false);
}

void CCourseGump::Paint(Surface canvas)
{
    if (Art() != kNoGumpArt) {
        CWindowGump::Paint(canvas);
    } else {
        DrawGumpArtFrame(canvas, kParchmentFrameArt, FrameDecorations::None);
        canvas.CopyTransparent(course_.MapArea().Origin(), overview_.View());
    }
    const Size compass = GetGumpArtSize(kCompassArt);
    DrawGumpArt(canvas, Point{Width() - compass.width, Height() - compass.height} - kCompassInset, kCompassArt);
    PaintPins(canvas);
}

void CCourseGump::PaintPins(Surface canvas) const
{
    std::vector<Point> pins(course_.Pins().begin(), course_.Pins().end());
    const int count = static_cast<int>(pins.size());
    // The count itself means that no pin is grabbed. With 4 pins the indexes end at 3, so a 4
    // matches none of them below.
    const int grabbed = gesture_ ? gesture_->pin.value_or(count) : count;
    if (gesture_ && grabbed < count)
        pins[grabbed] = gesture_->at;

    for (int end = 1; end < count; ++end) {
        DrawLine16(canvas, pins[end - 1], pins[end], kWhite);
        // A leg goes by the index of its later pin, so the first is 1, as the value from FindLeg
        // must be too. An empty hoveredLeg_ equals no number.
        if (end == hoveredLeg_) {
            const Point sum = pins[end - 1] + pins[end];
            DrawPin(canvas, {sum.x / 2, sum.y / 2}, BlendPixelRow75Transparent());
        }
    }
    // Pins come after all the lines, so that no line crosses over a pin or its number.
    for (int index = 0; index < count; ++index) {
        DrawPin(canvas, pins[index], index == grabbed ? BlendPixelRow75Transparent() : CopyPixelRowTransparent());
        const CUnicodeString number = IntToUniStr(index + 1);
        const Point offset{kNumberFont.Width(number) + GetGumpArtSize(kPinArt).width / 2, kNumberFont.LineHeight()};
        kNumberFont.Draw(canvas, pins[index] - offset, number);
    }
}
