// The windows on the way into the world: waiting notices, refusals, and the lists of shards and characters.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "base/ids.h"
#include "base/singleton.h"

struct LoginData;

enum class LoginScreen { None, AccountLogin, CharacterSelection };

/// A localized message or a fixed text.
struct LoginMessage {
    MessageId number = 0;
    std::string text;
    /// Hidden while the message is up, and shown again when the player dismisses it.
    LoginScreen returnTo = LoginScreen::None;

    bool operator==(const LoginMessage&) const = default;
};

struct ShardMenuItem {
    std::string label;
    bool enabled = true;
};

class LoginUi : public Singleton<LoginUi> {
public:
    virtual ~LoginUi() = default;

    /// Opens the login window; when it is open already, closes its sub-window and refreshes it.
    virtual void OpenLoginGump() = 0;
    /// The server has sent the player back: the transient windows close and the main menu opens.
    virtual void ShowMainMenu() = 0;

    // There is one waiting notice at a time; each of these replaces or removes it.
    /// A modal notice without a button, while the server is being asked.
    virtual void ShowWaiting(std::string_view text) = 0;
    /// A modal notice with an OK button.
    virtual void ShowMessage(const LoginMessage& message) = 0;
    virtual void CloseWaiting() = 0;

    /// Drops the item on the mouse and says "Connection lost", unless that is being said already.
    virtual void ShowConnectionLost() = 0;
    /// A box of the system's, for a refusal that ends the program.
    virtual void ShowAccessDenied(MessageId message) = 0;

    /// Replaces the waiting notice, the account screen and the character selection. The pinger is running.
    virtual void ShowShardList(const LoginData& lists) = 0;
    /// The same as a plain choice, for a combined list, which has neither addresses nor loads.
    virtual void ShowShardChoice(const LoginData& lists) = 0;

    /// Replaces the waiting notice, the account screen and an earlier selection. Without characters it goes straight
    /// on to character creation.
    virtual void ShowCharacterSelection(const LoginData& lists) = 0;
    /// After a deletion: removes the waiting notice, refills the open selection and shows it again.
    virtual void UpdateCharacterSelection(const LoginData& lists) = 0;
    /// Hidden counts as open.
    virtual bool IsCharacterSelectionOpen() const = 0;
    /// The server does not know the selected character. The selection moves one slot back.
    virtual void RemoveSelectedCharacter() = 0;
    /// As the play button does.
    virtual void PlaySelectedCharacter() = 0;

    /// After a login error: closes the notices, the shard list and every step of character creation.
    virtual void CloseLoginSteps() = 0;
    /// Closes the waiting notice, the character selection and character creation. A message with a button stays.
    virtual void OnLoginConfirmed() = 0;
    /// Runs `enterWorld` now, or when the player has dismissed the message that is up.
    virtual void OnLoginComplete(std::function<void()> enterWorld) = 0;
    /// Replaces the windows with a modal message, until the server has taken the settings.
    virtual void ShowSavingSettings(MessageId message) = 0;
    /// The server has agreed to the logout: quits, or else returns to the login screen.
    virtual void OnLogoutConfirmed(bool quit) = 0;

    /// Asks a character in the world for the looks that go with a new race. Replaces an earlier request.
    virtual void ShowRaceChange(bool female, bool elf) = 0;
    /// Without an answer to the server.
    virtual void CloseRaceChange() = 0;
};

/// A program that offers the missing part of a partial installation once the player is in the world. A program that
/// does not owns none, and is then not asked.
class InstallationQuestionUi : public Singleton<InstallationQuestionUi> {
public:
    virtual ~InstallationQuestionUi() = default;

    /// Asks about the missing part of a partial installation.
    virtual void ShowPartialInstallation(MessageId question) = 0;
};

/// A program that lets the player switch between the shards it is connected to. A program without that choice owns
/// none, and the core then offers no menu.
class ShardMenuUi : public Singleton<ShardMenuUi> {
public:
    virtual ~ShardMenuUi() = default;

    /// A popup menu at the mouse. `chosen` gets the item's index later, or is never called.
    virtual void ShowShardMenu(std::span<const ShardMenuItem> items, std::function<void(int)> chosen) = 0;
};
