/*
 * Asks the player to confirm a deletion or to type a character's password, then runs the action
 * given by the caller. The buttons and the Enter key share OnEnter, which closes the window before
 * it runs the action, while cancelling only closes it. The caller can therefore react to the
 * closing itself through onClosed, whichever answer was given.
 */
#include "client2d/windows/login/character_questions.h"

#include "client2d/ui/controls/button.h"
#include "client2d/ui/controls/input_control.h"
#include "client2d/ui/pieces/pictures.h"
#include "client2d/windows/login/login_step.h"

namespace {

constexpr GumpFont kQuestionFont = GumpFont::Ascii(2);
constexpr Point kQuestionPlace{60, 50};

constexpr GumpArtId kPlayQuestionArt = 1140;
constexpr InputArts kPasswordArts{.normal = 1141, .disabled = 1142, .empty = 1143};
constexpr ButtonArts kPlayArts{1147, 1148, 1149};
constexpr ButtonArts kDoNotPlayArts{1144, 1145, 1146};

Size GetDeleteQuestionSize()
{
    const Size corner = GetGumpArtSize(kLoginFrameArt);
    // The frame's corners on both sides are added to an inner area of 268 by 124, so the window
    // grows with the corner art.
    return {2 * corner.width + 268, 2 * corner.height + 124};
}

} // namespace

CCharacterQuestionGump::CCharacterQuestionGump(Point at, Size size) : CWindowGump(at, size)
{
    hitShape = HitShape::Rectangle;
    closable = false;
}

CDeleteCharGump::CDeleteCharGump(const std::string& name, GumpAction confirm)
    : CCharacterQuestionGump({}, GetDeleteQuestionSize()), confirm_(std::move(confirm))
{
    Add<CPanelGump>({}, GetSize(), kLoginFrameArt);
    Add<CLabelGump>(kQuestionPlace, "Permanently delete " + name + "?", kQuestionFont,
                    LabelLayout{.width = Width() - 2 * kQuestionPlace.x, .centred = true});
    const Size button = GetGumpArtSize(kCancelButtonArts.up);
    // The two buttons and a gap of two button widths make a row four widths long, centred in the
    // window. At a width of 400 with 60 pixel buttons, okay starts at 80 and cancel at 260, which
    // ends at 320 and leaves 80 on the right as well.
    const Point okay{(Width() - 4 * button.width) / 2, Height() - 2 * button.height};
    Add<CButtonGump>(okay, kOkayButtonArts, [this] { OnEnter(); });
    Add<CButtonGump>(okay + Point{3 * button.width, 0}, kCancelButtonArts, [this] { Close(); });
}

void CDeleteCharGump::OnEnter()
{
    Close();
    // Runs after Close(), so anything that onClosed does, such as showing the character list, has
    // to be undone by the action if it is unwanted.
    confirm_();
}

void CDeleteCharGump::OnOpened()
{
    Centre();
    SetGumpFocus(*this);
}

void CDeleteCharGump::OnRaised()
{
    SetGumpFocus(*this);
}

CPlayCharGump::CPlayCharGump(const std::string& name, std::function<void(std::string_view)> confirm)
    : CCharacterQuestionGump({121, 102}, GetGumpArtSize(kPlayQuestionArt)), confirm_(std::move(confirm))
{
    SetArt(kPlayQuestionArt);
    Add<CLabelGump>(kQuestionPlace, "Play as " + name + "?", kQuestionFont,
                    LabelLayout{.width = Width() - 2 * kQuestionPlace.x});
    Add<CLabelGump>({60, 112}, "Password", kQuestionFont);
    password_ = &Add<InputControl>({60, 130}, kPasswordArts, InputOptions{.password = true, .margin = {12, 5}});
    Add<CButtonGump>({117, 190}, kPlayArts, [this] { OnEnter(); });
    Add<CButtonGump>({204, 190}, kDoNotPlayArts, [this] { Close(); });
}

void CPlayCharGump::OnEnter()
{
    Close();
    confirm_(password_->Text());
}

void CPlayCharGump::OnOpened()
{
    // The focus goes to the field and not to the window, so the player can type at once.
    password_->Focus();
}
