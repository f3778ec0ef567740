/*
 * Builds the main menu with the account screen inside it, and runs the step from typed account
 * details to the login server. Enter or the arrow stores the account and goes to
 * `ConnectAndLogIn`, which hides the calling screen, connects and logs in. A failed connection
 * ends the session and leads back to the account screen through a message. Opening the menu also
 * resets the session flags and the window size, so each way back to it starts from the same state.
 */
#include "client2d/windows/login/main_menu_gump.h"

#include "base/version.h"
#include "client2d/ui/controls/input_control.h"
#include "client2d/ui/gump_screen.h"
#include "client2d/ui/main_window.h"
#include "client2d/ui/pieces/pictures.h"
#include "net/network.h"
#include "net/session_state.h"
#include "pixels/gump_background.h"
#include "seam/login_ui.h"
#include "session/login/login_choices.h"
#include "session/login/login_steps.h"
#include "session/login/logout.h"
#include "settings/account_settings.h"
#include "settings/display_settings.h"
#include "settings/game_window.h"

namespace {

constexpr GumpArtId kEmblemArt = 5536;
constexpr Point kEmblemPlace{0, 4};
constexpr GumpArtId kAccountScreenArt = 9001;
constexpr GumpArtId kAccountFrameArt = 5054;
// Limits both the account name and the password.
constexpr std::uint32_t kLongestEntry = 16;
constexpr std::string_view kLegalNotice = "Kestral Online. By logging in you accept the rules of the world you enter.";

// The arrow's blinking, in frames.
constexpr int kDarkFrames = 12;
// One cycle is 18 frames: the arrow is dark in frames 0 to 11 and lit in 12 to 17.
constexpr int kLitFrames = 6;

std::string GetVersionLabel()
{
    // A build of -1 is shown as "Unknown".
    const int build = ReadVerinfoBuild();
    return Format("KR Version %s (Patch %s)", GetClientVersionString().c_str(),
                  build == -1 ? "Unknown" : std::to_string(build).c_str());
}

// Shared by the first login and by `ReloginForShardList`. The caller is hidden first and is not
// shown again here: what follows comes from the login's answer or from the failure message.
void ConnectAndLogIn(CLoginStepGump& caller)
{
    caller.Hide();
    // The waiting box is needed only when a connection must still be made. It has to be drawn by
    // hand, or it would not appear until the blocking call had returned.
    if (!IsGameConnectionOpen()) {
        LoginUi::Get().ShowWaiting("Connecting... ");
        DrawAllGumps(); // Connecting blocks.
    }
    if (ConnectToLoginServer()) {
        LogInWithAccount();
    } else {
        // The session ends before the message opens, and the message's button then brings back the
        // account screen.
        EndSession();
        LoginUi::Get().ShowMessage({.text = kNoLoginServerText, .returnTo = LoginScreen::AccountLogin});
    }
}

} // namespace

CAcctLoginGump::CAcctLoginGump()
{
    inGameArea = false;
    Add<CLabelGump>({250, 303}, "Log in to Kestral Online", kLoginHeadingFont);
    Add<CLabelGump>({180, 419}, GetVersionLabel(), GumpFont::Ascii(9, kLoginHeadingFont.colour));
    Add<CLabelGump>({200, 453}, kLegalNotice, GumpFont::Ascii(6, kLoginLabelHue), LabelLayout{.width = 380});
    account_ = &AddEntry(343, "Account Name", 100009, 0);
    password_ = &AddEntry(383, "Password", 100010, 2);
    password_->Edit().password = true;
    arrow_ = &AddNextArrow([this] { SubmitAccountLogin(); }, 100008);
    AddLoginScreenButtons(*this, true);

    const AccountSettings& settings = AccountSettings::Get();
    account_->SetText(settings.acctId);
    // With remembering switched off, the stored password is not filled in but dropped.
    if (settings.rememberAcctPw)
        password_->SetText(settings.acctPassword);
    else
        ForgetStoredPassword();
}

InputControl& CAcctLoginGump::AddEntry(int y, std::string_view label, int tooltipNumber, int textTop)
{
    // The label is a field of its own, whose text starts at a field's margins.
    constexpr Point kLabelMargins{3, 2};
    // For y = 343 the label lands at (183, 345), while the entry beside it starts at (328, 343).
    Add<CLabelGump>(Point{180, y} + kLabelMargins, label, kLoginHeadingFont);
    auto& entry = Add<CFramedInputControl>({328, y}, Size{210, 30},
                                           InputOptions{.maximum = kLongestEntry,
                                                        .font = GumpFont::Ascii(5, kLoginHeadingFont.colour),
                                                        .margin = {7, textTop}});
    entry.tooltip = tooltipNumber;
    return entry;
}

void CAcctLoginGump::SubmitAccountLogin()
{
    SetAccount(account_->Text(), password_->Text());
    ConnectAndLogIn(*this);
}

// Switches between the two entries. When neither has the focus, the password gets it.
void CAcctLoginGump::OnTab()
{
    (password_->HasFocus() ? account_ : password_)->Focus();
}

void CAcctLoginGump::OnEscape()
{
    ReturnToMainMenu();
}

void CAcctLoginGump::Update()
{
    CLoginStepGump::Update();
    const bool ready = !account_->WideText().empty() && !password_->WideText().empty();
    // Counts only while both entries hold text. Emptying either one resets the count to 0, which
    // darkens the arrow in the same update.
    blinkFrame_ = ready ? (blinkFrame_ + 1) % (kDarkFrames + kLitFrames) : 0;
    // The art is set only when the state changes, not on each frame.
    if (const bool lit = blinkFrame_ >= kDarkFrames; lit != arrowLit_) {
        arrowLit_ = lit;
        // Lit means that the hover art stands in for the normal one; the pressed and hover arts
        // stay as they were.
        arrow_->SetArts({lit ? kNextArrowArts.over : kNextArrowArts.up, kNextArrowArts.down, kNextArrowArts.over});
    }
}

void CAcctLoginGump::Paint(Surface canvas)
{
    DrawGumpArt(canvas, {}, kAccountScreenArt);
    DrawGumpArt(canvas, kEmblemPlace, kEmblemArt);
    DrawGumpArtFrameRect(canvas, Rect::At({128, 288}, {451, 157}), kAccountFrameArt);
}

// Overrides the base so that typing goes into an entry rather than to the screen itself. It picks
// the password, as the account name is already filled in from the settings when one is stored.
void CAcctLoginGump::TakeKeyboard()
{
    password_->Focus();
}

CMainMenuGump::CMainMenuGump() : CGump({}, GumpManager::kLoginScreen)
{
    hitShape = HitShape::Rectangle;
    closable = false;
    inGameArea = true;
    AddLoginScreenButtons(*this);
    account_ = &Add<CAcctLoginGump>();
}

void CMainMenuGump::OnOpened()
{
    // Cleared here rather than by the callers, so opening the menu by any route leaves the session
    // marked as logged out and outside the world.
    SessionState::Get().inWorld = false;
    SessionState::Get().loggedIn = false;
    UseLoginScreenSize();
    account_->Show();
}

void CMainMenuGump::Paint(Surface canvas)
{
    TileGumpArt(canvas, kDarkTileArt);
    DrawGumpArt(canvas, {}, kMainMenuArt);
    DrawGumpArt(canvas, kEmblemPlace, kEmblemArt);
}

void UseLoginScreenSize()
{
    SetGameWindowOffset({});
    SetGameWindowSize(kSmallGameWindow);
    // The game view is set even when there is no main window yet; only the resizing is skipped
    // then.
    if (MainWindow* window = MainWindow::Find()) {
        window->Resize(GumpManager::kLoginScreen);
        window->ApplyDisplayMode();
    }
}

CAcctLoginGump* FindAccountScreen()
{
    const CMainMenuGump* menu = FindGump<CMainMenuGump>();
    return menu != nullptr ? &menu->Account() : nullptr;
}

void ReturnToMainMenu()
{
    EndSession();
    ReturnToFirstScreen();
}

void DisconnectToMainMenu()
{
    DisconnectFromServers();
    ReturnToFirstScreen();
}

void ReloginForShardList(CLoginStepGump& caller)
{
    // With the game connection closed first, `ConnectAndLogIn` shows its waiting box and connects
    // anew instead of finding the old connection open.
    CloseGameConnection();
    ConnectAndLogIn(caller);
}
