/*
 * Stacks a message and a button in a frame whose height follows from the text. The button's
 * visibility doubles as the state: while it is hidden, Enter and Escape do nothing, and
 * `SetAction` brings it to life. `Dismiss` closes, hands the keyboard to the linked gump and runs
 * the action, whereas a plain `Close` does neither.
 */
#include "client2d/ui/dialogs/waiting_gump.h"

#include "client2d/ui/gump_manager.h"
#include "client2d/ui/pieces/pictures.h"

namespace {

constexpr GumpArtId kFrameArt = 3500;
constexpr int kWidth = 340;
constexpr int kMargin = 26;
constexpr int kButtonGap = 12;
constexpr GumpFont kFont = GumpFont::Unicode(1, kOpaqueBlack);

} // namespace

CWaitingGump::CWaitingGump(CUnicodeString message, WaitingOptions options)
    : message_(std::move(message)), linked_(options.linked), action_(std::move(options.action))
{
    hitShape = HitShape::Rectangle;
    closable = false;
    // Added first to lie behind the text and button, but sized last, when the height is known.
    auto& frame = Add<CPanelGump>({}, Size{}, kFrameArt);
    auto& text = Add<CLabelGump>({kMargin, kMargin}, message_, kFont,
                                 LabelLayout{.width = kWidth - 2 * kMargin, .centred = true});
    button_ = &Add<CButtonGump>({}, kOkayButtonArts, [this] { Dismiss(); });
    button_->visible = options.button;
    // Placed even while hidden, so that `SetAction` can show it without a new layout.
    button_->MoveTo({(kWidth - button_->Width()) / 2, kMargin + text.Height() + kButtonGap});
    SetSize({kWidth, button_->Position().y + button_->Height() + kMargin});
    frame.SetSize(GetSize());
}

void CWaitingGump::OnOpened()
{
    Centre();
    SetGumpFocus(*this);
}

void CWaitingGump::SetAction(GumpAction action)
{
    action_ = std::move(action);
    button_->visible = true;
}

void CWaitingGump::Dismiss()
{
    // Keeps a second dismissal from running the action again.
    if (IsClosed())
        return;
    Close();
    if (linked_) {
        linked_->visible = true;
        SetGumpFocus(*linked_);
    }
    // Comes last, so the action may move the focus or open another gump without being overruled
    // here.
    Notify(action_);
}

void CWaitingGump::OnEnter()
{
    if (HasButton())
        Dismiss();
}

void CWaitingGump::OnLButtonDown(Point)
{
    BringToFront(true);
    SetGumpFocus(*this);
}

CWaitingGump& OpenWaitingGump(CUnicodeString message, WaitingOptions options)
{
    auto& gump = OpenGump<CWaitingGump>(std::move(message), std::move(options));
    SetModalGump(gump);
    return gump;
}

CWaitingGump& OpenWaitingGump(std::string_view message, WaitingOptions options)
{
    return OpenWaitingGump(UniStrFromAscii(message), std::move(options));
}
