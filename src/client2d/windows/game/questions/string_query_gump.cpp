/*
 * Builds a page with a description, one input field and its buttons, and turns its closing into
 * the reply packet. Okay and Enter set `accepted_` before they close the window, while the other
 * ways out leave it false. `OnClose` alone sends the reply, so the field has to live until its
 * text has been read there.
 */
#include "client2d/windows/game/questions/string_query_gump.h"

#include <limits>

#include "client2d/ui/controls/input_control.h"
#include "client2d/ui/pieces/pictures.h"
#include "net/requests/text_requests.h"

namespace {

constexpr int kWidth = 320;
constexpr int kFieldHeight = 24;
constexpr int kFieldGap = 6;
constexpr std::uint32_t kLongestAnswer = 255;

/// The style is the field's mode, and the limit its maximum: characters, or the largest number. 0 sets none.
InputOptions MakeFieldOptions(const TextQuestion& question)
{
    const bool number = question.style == static_cast<int>(InputMode::Number);
    // A text is capped at 255 even if the server allows more: a limit of 1000 gives 255, 30 stays
    // 30, and 0 gives the cap itself.
    const std::uint32_t most = number ? std::numeric_limits<std::int32_t>::max() : kLongestAnswer;
    return {.mode = number ? InputMode::Number : InputMode::Text,
            .maximum = question.limit != 0 ? std::min(question.limit, most) : most};
}

} // namespace

CStringQueryGump::CStringQueryGump(const TextQuestion& question)
    : CParchmentWindow({}, kWidth, UniStrFromAscii(question.title)), question_(question)
{
    const CGump& description =
        Add<CLabelGump>({kMargin, ContentTop()}, question.description, kInkFont, LabelLayout{.width = ContentWidth()});
    const int fieldTop = ContentTop() + description.Height() + kFieldGap;
    field_ =
        &Add<CFramedInputControl>({kMargin, fieldTop}, Size{ContentWidth(), kFieldHeight}, MakeFieldOptions(question));

    std::vector<std::pair<ButtonArts, GumpAction>> buttons{{kOkayButtonArts, [this] { OnEnter(); }}};
    if (question.mayCancel)
        buttons.emplace_back(kCancelButtonArts, [this] { Close(); });
    // Without leave to cancel, a right click must not close the window either, as `OnEscape`
    // doesn't.
    closesOnRightClick = question.mayCancel;
    EndAt(fieldTop + kFieldHeight, buttons);
}

void CStringQueryGump::OnOpened()
{
    Centre();
    field_->Focus();
}

void CStringQueryGump::OnEnter()
{
    accepted_ = true;
    Close();
}

void CStringQueryGump::OnEscape()
{
    if (question_.mayCancel)
        Close();
}

void CStringQueryGump::OnClose()
{
    SendPacket(BuildTextEntryReplyPacket(question_.serial, question_.queryId, accepted_, field_->Text()));
}
