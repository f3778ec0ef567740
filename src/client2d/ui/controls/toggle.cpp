/*
 * Draws a check box with its label and flips it when the button is released over an enabled one.
 * The state is chosen by `SetChecked` or by a click, and `ShownArt` picks the matching picture at
 * each paint.
 */
#include "client2d/ui/controls/toggle.h"

namespace {

constexpr int kLabelGap = 4;
constexpr int kLabelDrop = 2;

} // namespace

ToggleControl::ToggleControl(Point at, ToggleArts arts, bool checked, CUnicodeString label, GumpFont font)
    : CHoverGump(at, arts.off), arts_(arts), label_(std::move(label)), font_(font), checked_(checked)
{
    hitShape = HitShape::Rectangle;
    const int width = Width() + kLabelGap + font_.Width(label_);
    // The width is rounded up to an even number: 55 becomes 56.
    SetSize({width + width % 2, Height()}); // A label taller than the box is cut.
}

void ToggleControl::SetChecked(bool checked)
{
    checked_ = checked;
    Redraw();
}

void ToggleControl::SetDisabled(bool disabled)
{
    disabled_ = disabled;
    Redraw();
}

GumpArtId ToggleControl::ShownArt() const
{
    // Hover pictures win over disabled ones. The "off" picture alone decides whether a pair
    // exists, so a pair has to be given whole.
    if (hovered_ && arts_.hoverOff != 0)
        return checked_ ? arts_.hoverOn : arts_.hoverOff;
    if (disabled_ && arts_.disabledOff != 0)
        return checked_ ? arts_.disabledOn : arts_.disabledOff;
    return checked_ ? arts_.on : arts_.off;
}

void ToggleControl::Paint(Surface canvas)
{
    DrawGumpArt(canvas, {}, ShownArt());
    if (label_.empty())
        return;
    // Centred by its own letters, so that a label without tall letters or feet is not lifted or dropped.
    const Size box = GetGumpArtSize(arts_.off);
    const TextExtent label = font_.Measure(label_);
    font_.DrawOnLine(canvas, {box.width + kLabelGap, (box.height - label.height) / 2 + label.top + kLabelDrop}, label_);
}

void ToggleControl::OnLButtonDown(Point)
{
    // A press just raises the window; the box changes on release.
    Window().BringToFront();
}

void ToggleControl::OnLButtonUp(Point)
{
    if (disabled_)
        return;
    // The state changes first, so a handler that asks `IsChecked` gets the new answer.
    SetChecked(!checked_);
    Notify(onChanged, checked_);
}

void ToggleControl::OnMouseOver(Point at)
{
    // A disabled box still counts as hovered, but skips the usual handling.
    if (disabled_)
        SetHovered(true);
    else
        CHoverGump::OnMouseOver(at);
}
