/*
 * Carries out the login's requests by closing, hiding and opening windows. Most requests first
 * remove the current notice, then put the other screens away and show the one wanted. The account
 * screen belongs to the main menu, so it is hidden where the other screens can be closed.
 * `notice_` follows the latest waiting box or message, and whether that has a button decides if
 * the program or the player ends it. A message that names a screen continues in `GoOnAfterMessage`
 * when its button is pressed.
 */
#include "client2d/windows/login/login_windows.h"

#include "client2d/ui/controls/choice_list.h"
#include "client2d/ui/cursor.h"
#include "client2d/ui/server_gump_positions.h"
#include "client2d/windows/desktop/desktop_gumps.h"
#include "client2d/windows/game/items/drag_gump.h"
#include "client2d/windows/login/character_list_gump.h"
#include "client2d/windows/login/character_questions.h"
#include "client2d/windows/login/creation/race_change_gump.h"
#include "client2d/windows/login/main_menu_gump.h"
#include "client2d/windows/login/server_list_gump.h"
#include "client2d/windows/login/yes_no_gumps.h"
#include "data/cliloc.h"
#include "net/network.h"
#include "net/session_state.h"
#include "platform/window.h"
#include "session/login/login_steps.h"
#include "session/login/logout.h"

namespace {

constexpr std::u16string_view kConnectionLost = u"Connection lost";
constexpr GumpArtId kShardMenuFrameArt = 3500;
constexpr Size kShardMenuSize{260, 140};
constexpr HueId kDisabledHue = 946;

/// Every screen but the account screen, which is part of the main menu.
void CloseScreens(const CGump* except = nullptr)
{
    // Open questions go even when `except` spares the screen they were asked over.
    CloseGumps<CCharacterQuestionGump>();
    ForEachGump<CLoginStepGump>([except](CLoginStepGump& screen) {
        if (&screen != except)
            screen.Close();
    });
}

void HideScreens()
{
    CloseGumps<CCharacterQuestionGump>();
    ForEachGump<CLoginStepGump>([](CLoginStepGump& screen) { screen.Hide(); });
    if (CAcctLoginGump* account = FindAccountScreen())
        account->Hide();
}

// An account without characters goes straight to creation, as an empty list would offer nothing to
// choose.
void ShowListOrCreation(CLoginGump& characters)
{
    if (characters.GetCharacterCount() > 0)
        characters.Show();
    else
        characters.CreateNewCharacter();
}

/// The screen that a message names may be gone, or useless without its server: then the player starts over.
void GoOnAfterMessage(LoginScreen screen)
{
    // Nothing changes for a message that names no screen, or while the player is logged in over an
    // open game connection.
    if (screen == LoginScreen::None || (IsLoggedIn() && IsGameConnectionOpen()))
        return;
    CLoginGump* characters = FindGump<CLoginGump>();
    // The character list is of use only with its connection. If either is gone, the player falls
    // back to the account screen, and without a main menu to hold that, to `ReturnToLoginScreen`.
    if (screen == LoginScreen::CharacterSelection && characters != nullptr && IsGameConnectionOpen()) {
        CloseScreens(characters);
        ShowListOrCreation(*characters);
    } else if (CAcctLoginGump* account = FindAccountScreen()) {
        // The old session ends before the account screen shows, so the next login does not build
        // on it.
        EndSession();
        CloseScreens();
        account->Show();
    } else {
        ReturnToLoginScreen();
    }
}

} // namespace

void LoginWindows::OpenLoginGump()
{
    if (CAcctLoginGump* account = FindAccountScreen())
        account->Show();
    else
        OpenGump<CMainMenuGump>();
}

void LoginWindows::ShowMainMenu()
{
    CloseTransientGumps();
    ClearServerGumpPositions();
    OpenGump<CMainMenuGump>();
}

// The old notice is closed before the handle moves to the new one; otherwise it would stay open
// with nothing here to close it.
void LoginWindows::ReplaceNotice(CUnicodeString text, WaitingOptions options)
{
    CloseWaiting();
    notice_ = &OpenWaitingGump(std::move(text), std::move(options));
}

void LoginWindows::ShowWaiting(std::string_view text)
{
    // Without a button the player cannot confirm it away, so a later call has to close or replace
    // it. `OnLoginConfirmed` also knows a waiting box by the missing button.
    ReplaceNotice(UniStrFromAscii(text), {.button = false});
}

void LoginWindows::ShowMessage(const LoginMessage& message)
{
    // A message without a screen to return to leaves the present ones visible, since
    // `GoOnAfterMessage` would not show them again.
    if (message.returnTo != LoginScreen::None)
        HideScreens();
    // A nonzero number takes precedence over the text. The action copies the screen, because
    // `message` is only a reference and the button is pressed later.
    ReplaceNotice(message.number != 0 ? GetClilocString(message.number) : UniStrFromAscii(message.text),
                  {.action = [screen = message.returnTo] { GoOnAfterMessage(screen); }});
}

void LoginWindows::CloseWaiting()
{
    if (notice_)
        notice_->Close();
}

void LoginWindows::ShowConnectionLost()
{
    // A loss reported twice keeps the box that is already open.
    if (notice_ && notice_->Message() == kConnectionLost)
        return;
    CloseGumps<CDragGump>();
    // Closes every waiting box, including those that screens opened through `ShowNotice` and that
    // `notice_` does not follow.
    CloseGumps<CWaitingGump>();
    HideScreens();
    ReplaceNotice(CUnicodeString(kConnectionLost), {.action = ReturnToLoginScreen});
}

void LoginWindows::ShowAccessDenied(MessageId message)
{
    ShowMessageBox(UniStrToUtf8(GetClilocString(message)), "Access Denied!");
}

void LoginWindows::ShowPartialInstallation(MessageId question)
{
    OpenGump<CYesNoMessageGump>(GetClilocString(question));
}

void LoginWindows::ShowShardList(const LoginData&)
{
    // An open list is kept, because closing it would stop the pinger that has just been started.
    CServerListGump* list = FindGump<CServerListGump>();
    CloseWaiting();
    HideScreens();
    // With no list open, `list` is null and every step screen closes.
    CloseScreens(list);
    if (list != nullptr) {
        list->Reload();
        list->Show();
    } else {
        OpenGump<CServerListGump>();
    }
}

void LoginWindows::ShowShardChoice(const LoginData& lists)
{
    // The pinger stops before the list is shown, whereas `ShowShardList` alone leaves it running.
    StopShardPinger();
    ShowShardList(lists);
}

void LoginWindows::ShowCharacterSelection(const LoginData&)
{
    CloseWaiting();
    HideScreens();
    CloseScreens();
    ShowListOrCreation(OpenGump<CLoginGump>());
}

void LoginWindows::UpdateCharacterSelection(const LoginData&)
{
    CloseWaiting();
    // If the list is not open, only the notice is closed; this call does not open one.
    if (CLoginGump* characters = FindGump<CLoginGump>()) {
        CloseScreens(characters);
        characters->Refill();
        characters->Show();
    }
}

bool LoginWindows::IsCharacterSelectionOpen() const
{
    return FindGump<CLoginGump>() != nullptr;
}

void LoginWindows::RemoveSelectedCharacter()
{
    if (CLoginGump* characters = FindGump<CLoginGump>())
        characters->RemoveSelectedCharacter();
}

void LoginWindows::PlaySelectedCharacter()
{
    // A hidden list, for example one behind a message, does not start a character.
    if (CLoginGump* characters = FindGump<CLoginGump>(); characters != nullptr && characters->visible)
        characters->PlayCharacter();
}

void LoginWindows::CloseLoginSteps()
{
    CloseGumps<CWaitingGump>();
    // The character list is spared here; `OnLoginConfirmed` closes that as well.
    CloseScreens(FindGump<CLoginGump>());
}

void LoginWindows::OnLoginConfirmed()
{
    // Only a plain waiting box goes. A message with a button stays until the player has read it,
    // and `OnLoginComplete` lets it delay the entry.
    if (notice_ && !notice_->HasButton())
        CloseWaiting();
    CloseScreens();
}

void LoginWindows::OnLoginComplete(std::function<void()> enterWorld)
{
    // With an unread message open, entering the world becomes its button's action; otherwise it
    // happens at once.
    if (notice_ && notice_->HasButton())
        notice_->SetAction(std::move(enterWorld));
    else
        enterWorld();
}

void LoginWindows::ShowSavingSettings(MessageId message)
{
    CloseTransientGumps();
    OpenGump<CSaveSettingsGump>(GetClilocString(message));
}

void LoginWindows::OnLogoutConfirmed(bool quit)
{
    quit ? QuitClient() : ReturnToLoginScreen();
}

void LoginWindows::ShowShardMenu(std::span<const ShardMenuItem> items, std::function<void(int)> chosen)
{
    auto& menu = OpenGump<CScrollChoiceGump>(GetCursorPosition(), kShardMenuSize, kShardMenuFrameArt);
    menu.inGameArea = false;
    menu.ClampToScreen();
    // The id is the item's position in `items`, so choosing the third one reports 2.
    for (std::uint32_t index = 0; const ShardMenuItem& item : items)
        menu.AddChoice({index++, UniStrFromAscii(item.label), item.enabled ? HueId{0} : kDisabledHue});
    menu.onChosen = [&menu, chosen = std::move(chosen)](const Choice& choice) {
        // The hue doubles as the disabled mark: a click on such a row does nothing and leaves the
        // menu open.
        if (choice.hue == kDisabledHue)
            return;
        menu.Close();
        chosen(static_cast<int>(choice.id));
    };
}

void LoginWindows::ShowRaceChange(bool female, bool elf)
{
    // Keeps at most one race change window open.
    CloseRaceChange();
    OpenGump<CRaceChangeGump>(female, elf);
}

void LoginWindows::CloseRaceChange()
{
    CloseGumps<CRaceChangeGump>();
}
