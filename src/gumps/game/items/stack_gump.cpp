/*
 * Lets the player choose an amount with a number field and a slider that follow each other, then
 * picks up that many. The stack is remembered by serial and looked up again on confirming.
 * Keyboard focus begins on the window, which lets it treat the first digit differently from later
 * ones.
 */
#include "gumps/game/items/stack_gump.h"

#include "gump/controls/button.h"
#include "gump/controls/input_control.h"
#include "gump/controls/thumb.h"
#include "gump/gump_manager.h"
#include "gump/gump_registry.h"
#include "world/object_actions.h"
#include "world/objects/world_objects.h"

namespace {

constexpr GumpArtId kKnobArt = 2023;
constexpr ButtonArts kOkArts{.up = 1153, .down = 1155, .over = 1154};
constexpr Point kSliderStart{14, 13};
constexpr int kSliderEnd = 150;

} // namespace

CStackGump::CStackGump(Point at, const CItem& stack) : CWindowGump(at, kStackGumpArt), available_(stack.amount)
{
    kind = GumpKind::Stack;
    owner = stack.GetSerial();

    amount_ = &Add<CFramedInputControl>({14, 44}, Size{64, 22},
                                        InputOptions{.mode = InputMode::Number, .maximum = stack.amount});
    amount_->SetNumber(stack.amount);
    // Set after the first `SetNumber`, because `MoveSlider` uses `slider_`, which has no value
    // until the thumb is made below.
    amount_->onChanged = [this] { MoveSlider(); };

    slider_ = &Add<CThumbGump>(kSliderStart, Axis::Horizontal, kSliderEnd, kKnobArt);
    slider_->onScroll = [this](int position, int range) {
        if (range > 0)
            amount_->SetNumber(1 + ((available_ - 1) * position + range / 2) / range);
    };
    MoveSlider();

    Add<CButtonGump>({86, 44}, kOkArts, [this] { OnEnter(); });
}

void CStackGump::OnOpened()
{
    SetGumpFocus(*this);
}

void CStackGump::OnLButtonDown(Point at)
{
    CWindowGump::OnLButtonDown(at);
    // Takes the focus back from the field, so the next digit starts a new number.
    SetGumpFocus(*this);
}

void CStackGump::OnChar(char16_t code)
{
    const bool isDigit = code >= u'0' && code <= u'9';
    if (!isDigit && code != kGumpKeyBackspace)
        return CWindowGump::OnChar(code);
    if (isDigit)
        amount_->SetNumber(0);
    // From here on the field has the focus, so further digits are added to the number instead of
    // replacing it.
    amount_->Focus();
    amount_->OnChar(code);
}

void CStackGump::MoveSlider()
{
    // The slider counts from 0 and the amount from 1; an emptied field, which reads as 0, also
    // rests at the left end.
    slider_->SetPosition(std::max(static_cast<int>(amount_->Number()) - 1, 0), available_ - 1);
}

void CStackGump::OnEnter()
{
    Close();
    CItem* stack = FindObjectBySerial(owner);
    const int wanted = static_cast<int>(amount_->Number());
    // The stack may have vanished or shrunk while the window was open, so it is checked again and
    // the amount is limited to what is there now.
    if (stack != nullptr && wanted > 0 && MayPickUp(*stack))
        BeginPickUp(*stack, std::min<int>(wanted, stack->amount));
}
