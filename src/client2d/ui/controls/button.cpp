/*
 * Implements buttons that pick one of up to four pictures and call `onClick` as their kind
 * demands. The mouse handlers keep two states apart: `pressed_` lasts from press to release, while
 * `down_` is the pressed look, which a toggle keeps after the release. `OnIdle` repeats the action
 * of a held `Repeat` button, and `Update` counts frames for the blinking. The text button adds a
 * label and has its own blinking and painting.
 */
#include "client2d/ui/controls/button.h"

#include "client2d/ui/gump_font.h"
#include "data/cliloc.h"

namespace {

constexpr int kDisabledHueIndex = 960;
constexpr int kRepeatPause = 5; ///< In idle calls.

// In frames.
constexpr int kBlinkOff = 10;
constexpr int kArtBlinkOn = 1;
constexpr int kLabelBlinkOn = 5;

constexpr int kLabelFont = 1;
constexpr int kLabelHeight = 16;
constexpr int kPressedLabelDrop = 2;
constexpr Pixel kLitLabel = 0x7FE0;

} // namespace

CButtonGump::CButtonGump(Point at, ButtonArts arts, GumpAction action, ButtonKind buttonKind)
    : CButtonGump(at, Size{}, std::move(action), buttonKind)
{
    SetArts(arts);
}

// `arts_` stays all 0 here, so `Paint` draws nothing until `SetArts` is called.
CButtonGump::CButtonGump(Point at, Size size, GumpAction action, ButtonKind buttonKind)
    : CHoverGump(at, size), onClick(std::move(action)), buttonKind_(buttonKind)
{
}

void CButtonGump::SetArts(ButtonArts arts)
{
    arts_ = arts;
    SetArt(arts.up != 0 ? arts.up : kNoGumpArt);
    // A button that shows a picture only while down still needs an area to press, so it takes the
    // size of that picture.
    if (arts.up == 0 && arts.down != 0)
        SetSize(GetGumpArtSize(arts.down));
}

void CButtonGump::SetDisabled(bool disabled)
{
    disabled_ = disabled;
    // Lets go of a held `Click` or `Repeat` button, while a toggle keeps its position.
    SetDown(down_ && buttonKind_ == ButtonKind::Toggle);
}

void CButtonGump::SetDown(bool down)
{
    down_ = down;
    Redraw();
}

void CButtonGump::SetBlinkPhase(bool on)
{
    if (blinkPhase_ != on)
        Redraw();
    blinkPhase_ = on;
}

GumpArtId CButtonGump::ShownArt() const
{
    // Down goes before hover, hover before blinking. A button that is down but has no down art
    // shows nothing.
    if (down_)
        return arts_.down;
    if (hovered_ && arts_.over != 0 && !disabled_)
        return arts_.over;
    return blinkPhase_ && arts_.blink != 0 ? arts_.blink : arts_.up;
}

void CButtonGump::Paint(Surface canvas)
{
    if (const GumpArtId shown = ShownArt(); shown != 0)
        DrawGumpArt(canvas, {}, shown,
                    disabled_ ? HuePixelRowTransparent(kDisabledHueIndex) : CopyPixelRowTransparent());
}

bool CButtonGump::HitTest(Point at)
{
    // Without an up picture there are no pixels to test, so the whole rectangle counts.
    const bool isHotspot = hitShape == HitShape::Pixels && arts_.up == 0;
    return isHotspot ? LocalRect().Contains(at) : CGump::HitTest(at);
}

void CButtonGump::OnLButtonDown(Point)
{
    if (raisesParent)
        Window().BringToFront();
    pressed_ = true;
    // A toggle waits for the release. A disabled button has still brought its window to the front
    // by now.
    if (disabled_ || buttonKind_ == ButtonKind::Toggle)
        return;
    SetDown(true);
    if (buttonKind_ == ButtonKind::Repeat) {
        // The action runs at once, the next five idle calls only count down, and from the sixth on
        // each call runs it again.
        repeatCountdown_ = kRepeatPause;
        Notify(onClick);
    }
}

void CButtonGump::OnLButtonUp(Point)
{
    // A release without a press on this button does nothing.
    const bool wasPressed = pressed_;
    pressed_ = false;
    if (disabled_ || !wasPressed)
        return;
    // The look is settled before the action runs, so `onClick` sees the new `IsDown`.
    SetDown(buttonKind_ == ButtonKind::Toggle && !down_);
    if (buttonKind_ != ButtonKind::Repeat)
        Notify(onClick);
}

void CButtonGump::OnIdle()
{
    if (!pressed_ || disabled_ || buttonKind_ != ButtonKind::Repeat)
        return;
    if (repeatCountdown_ > 0)
        --repeatCountdown_;
    else
        Notify(onClick);
}

void CButtonGump::Update()
{
    if (arts_.blink == 0)
        return;
    // Calls 1 to 10 show the normal picture, 11 and 12 the blink picture, and then the count
    // restarts.
    SetBlinkPhase(++blinkCounter_ > kBlinkOff);
    if (blinkCounter_ > kBlinkOff + kArtBlinkOn)
        blinkCounter_ = 0;
}

CTextButtonGump::CTextButtonGump(Point at, ButtonArts arts, CUnicodeString label, GumpAction action,
                                 ButtonKind buttonKind)
    : CButtonGump(at, arts, std::move(action), buttonKind), label_(std::move(label))
{
}

void CTextButtonGump::SetLabel(CUnicodeString label)
{
    label_ = std::move(label);
    Redraw();
}

void CTextButtonGump::SetLabelFromMessage(MessageId message)
{
    SetLabel(GetClilocString(message));
}

void CTextButtonGump::SetLabelColour(Pixel colour)
{
    labelColour_ = colour;
    Redraw();
}

void CTextButtonGump::Update()
{
    if (!blinking) {
        SetBlinkPhase(false);
        // Keeps the count at its limit, so the first call after `blinking` is set lights the
        // button at once.
        blinkCounter_ = kBlinkOff;
    } else if (++blinkCounter_ > (blinkPhase_ ? kLabelBlinkOn : kBlinkOff)) {
        SetBlinkPhase(!blinkPhase_);
        blinkCounter_ = 0;
    }
}

void CTextButtonGump::Paint(Surface canvas)
{
    const bool pressed = IsDown() && arts_.down != 0;
    const bool hot = (hovered_ || blinkPhase_) && arts_.over != 0 && !IsDisabled();
    // Only the base class paints in the disabled hue.
    if (IsDisabled())
        CButtonGump::Paint(canvas);
    else
        DrawGumpArt(canvas, {}, pressed ? arts_.down : hot ? arts_.over : Art());

    const GumpFont font = GumpFont::Unicode(kLabelFont, pressed || hot ? kLitLabel : labelColour_);
    // The label is centred, but one wider than the button starts at the left edge. In a height of
    // 24 its top is (24 - 16) / 2 - 1 = 3.
    const Point at{std::max((Width() - font.Width(label_)) / 2, 0), std::max((Height() - kLabelHeight) / 2 - 1, 0)};
    font.Draw(canvas, at + Point{0, pressed ? kPressedLabelDrop : 0}, label_);
}
