/*
 * Lets the player choose an amount with a number field and a slider that follow each other. A
 * change in the field moves the slider, and scrolling the slider writes the field. Enter or the
 * button closes the window and passes an amount above 0 to `OnAmountChosen`, which starts the pick
 * up.
 */
#include "client2d/windows/game/items/stack_gump.h"

#include "client2d/ui/controls/button.h"
#include "client2d/ui/controls/input_control.h"
#include "client2d/ui/controls/thumb.h"
#include "client2d/ui/gump_manager.h"
#include "client2d/ui/gump_registry.h"
#include "client2d/windows/window_kinds.h"
#include "platform/input.h"
#include "world/object_actions.h"
#include "world/objects/world_objects.h"

namespace {

constexpr GumpArtId kKnobArt = 2023;
constexpr Point kSliderStart{14, 13};
constexpr int kSliderEnd = 150;

} // namespace

CStackGump::CStackGump(Point at, const CItem& stack) : CStackGump(at, stack.amount, stack.amount)
{
    kind = WindowKind::Stack;
    owner = stack.GetSerial();
}

CStackGump::CStackGump(Point at, int amount, int available) : CWindowGump(at, kStackGumpArt), available_(available)
{
    amount_ = &Add<CFramedInputControl>(
        {14, 44}, Size{64, 22},
        InputOptions{.mode = InputMode::Number, .maximum = static_cast<std::uint32_t>(available)});
    amount_->SetNumber(amount);
    amount_->onChanged = [this] { MoveSlider(); };

    slider_ = &Add<CThumbGump>(kSliderStart, Axis::Horizontal, kSliderEnd, kKnobArt);
    slider_->onScroll = [this](int position, int range) {
        // Adding half the range rounds to the nearest amount. With 11 available, position 55 of
        // 100 gives (10 * 55 + 50) / 100 = 6, so 7 is shown. The ends give exactly 1 and
        // everything available. The product is taken in 64 bits so that large stacks do not
        // overflow.
        if (range > 0 && available_ > 0)
            amount_->SetNumber(1 + (std::int64_t{available_ - 1} * position + range / 2) / range);
    };
    MoveSlider();

    Add<CButtonGump>({86, 44}, kOkayButtonArts, [this] { OnEnter(); });
}

void CStackGump::OnOpened()
{
    SetGumpFocus(*this);
}

void CStackGump::PutUnderMouse()
{
    const Point mouse = GetCursorPosition();
    MoveTo(mouse - LocalRect().Center());
    ClampToScreen();
    // While the button is still down, the window takes the capture and is given a press of its
    // own, as the real one went to the item window.
    if (Input::Get().leftDown) {
        SetMouseCaptureGump(this);
        OnLButtonDown(ScreenToLocal(mouse));
    }
}

void CStackGump::OnLButtonDown(Point at)
{
    CWindowGump::OnLButtonDown(at);
    SetGumpFocus(*this);
}

void CStackGump::OnChar(char16_t code)
{
    const bool isDigit = code >= u'0' && code <= u'9';
    if (!isDigit && code != kGumpKeyBackspace)
        return CWindowGump::OnChar(code);
    if (isDigit)
        amount_->SetNumber(0);
    // The field has the focus from here on, so later digits reach it directly and no longer reset
    // the number.
    amount_->Focus();
    amount_->OnChar(code);
}

void CStackGump::MoveSlider()
{
    // Slider positions start at 0 and amounts at 1: amount 7 of 11 is position 6 of 10. An amount
    // of 0 also sits at the left end.
    slider_->SetPosition(std::max(static_cast<int>(amount_->Number()) - 1, 0), available_ - 1);
}

void CStackGump::OnEnter()
{
    // The amount is read after closing, so `Close` must leave the controls alive until this method
    // returns.
    Close();
    if (amount_->Number() > 0)
        OnAmountChosen(static_cast<int>(amount_->Number()));
}

void CStackGump::OnAmountChosen(int amount)
{
    // The stack may have shrunk or vanished while the window was open: a choice of 50 takes 30 if
    // only 30 are left.
    if (CItem* stack = FindObjectBySerial(owner); stack != nullptr && MayPickUp(*stack))
        BeginPickUp(*stack, std::min<int>(amount, stack->amount));
}
