/*
 * Puts a question or a message before the player and runs the caller's action when a button is
 * pressed. The constructors add the children on top of a shared base that fixes the size and the
 * ways to close, and CloseThen ties a button's action to its window. AskOnce compares the texts of
 * the open questions before it opens another.
 */
#include "client2d/windows/login/yes_no_gumps.h"

#include "client2d/ui/controls/button.h"
#include "client2d/ui/gump_manager.h"
#include "client2d/ui/html/html_view.h"
#include "client2d/ui/pieces/pictures.h"
#include "pixels/gump_art.h"

namespace {

constexpr GumpArtId kQuestionArt = 2070;
constexpr ButtonArts kCancelArts{2071, 2072, 2073};
constexpr ButtonArts kOkayArts{2074, 2075, 2076};
// Left, top, right and bottom, so 115 wide and 33 high; Paint clips the text to it.
constexpr Rect kQuestionArea{33, 30, 148, 63};

constexpr Size kMessageSize{400, 300};
constexpr GumpArtId kOuterFrameArt = 5054;
constexpr GumpArtId kInnerFrameArt = 3500;
constexpr unsigned kMessageViewFlags = 8322;

GumpAction CloseThen(CGump& window, GumpAction action)
{
    // The lambda owns the action but merely refers to the window, which holds the button that
    // keeps the lambda.
    return [&window, action = std::move(action)] {
        window.Close();
        Notify(action);
    };
}

} // namespace

CNoticeGump::CNoticeGump(Size size) : CWindowGump({}, size)
{
    hitShape = HitShape::Rectangle;
    closable = false;
    closesOnRightClick = false;
}

CYesNoGump::CYesNoGump(std::string_view question, GumpAction okay, GumpAction cancel)
    : CNoticeGump(GetGumpArtSize(kQuestionArt)), question_(question)
{
    Add<CButtonGump>({100, 75}, kOkayArts, CloseThen(*this, std::move(okay)));
    Add<CButtonGump>({37, 75}, kCancelArts, CloseThen(*this, std::move(cancel)));
    SetModalGump(*this);
}

void CYesNoGump::Paint(Surface canvas)
{
    DrawGumpArt(canvas, {}, kQuestionArt);
    GumpFont::Ascii(1).DrawWrapped(canvas.Clipped(kQuestionArea), kQuestionArea.Origin(), UniStrFromAscii(question_),
                                   kQuestionArea.Width());
}

CYesNoMessageGump::CYesNoMessageGump(std::u16string_view message, GumpAction okay) : CNoticeGump(kMessageSize)
{
    Add<CPanelGump>({}, kMessageSize, kOuterFrameArt);
    Add<CPanelGump>({10, 10}, Size{380, 250}, kInnerFrameArt);
    Add<CHtmlView>({25, 30}, Size{350, 200}, kMessageViewFlags).SetText(message);
    const Size button = GetGumpArtSize(kOkayArts.up);
    // A button 60 wide would start at (400 - 60) / 2 = 170, and its foot stays 10 above the
    // window's.
    Add<CButtonGump>({(Width() - button.width) / 2, Height() - button.height - 10}, kOkayArts,
                     CloseThen(*this, std::move(okay)));
}

CSaveSettingsGump::CSaveSettingsGump(CUnicodeString message) : CNoticeGump(GetGumpArtSize(kQuestionArt))
{
    SetArt(kQuestionArt);
    Add<CLabelGump>(kQuestionArea.Origin(), std::move(message), GumpFont::Unicode(1, kOpaqueBlack),
                    LabelLayout{.width = Width() - 2 * kQuestionArea.left});
    SetModalGump(*this);
}

void AskOnce(std::string_view question, GumpAction okay)
{
    // While the question is open, the new action is dropped and the first one stands.
    if (!FindGumpIf<CYesNoGump>([question](const CYesNoGump& open) { return open.Question() == question; }))
        OpenGump<CYesNoGump>(question, std::move(okay));
}
