// Records what the login steps tell the interface.
#pragma once

#include "seam/login_ui.h"
#include "support/call_log.h"

// Follows the login through a log of its steps, plus state for what a test needs to read or act
// on: the waiting text, the messages, the character selection and the shard menu. The core reads
// the selection flag back through `IsCharacterSelectionOpen`, so showing the selection changes
// later answers. Completing the login runs the core's callback at once, whereas the choice from
// the shard menu waits for the test.
struct FakeLoginUi : LoginUi, InstallationQuestionUi, ShardMenuUi, CallLog {
    void OpenLoginGump() override { Log("OpenLoginGump"); }
    void ShowMainMenu() override { Log("ShowMainMenu"); }
    void ShowWaiting(std::string_view text) override { waiting = text; }
    void ShowMessage(const LoginMessage& message) override { messages.push_back(message); }
    // An empty `waiting` stands for no waiting window.
    void CloseWaiting() override { waiting.clear(); }
    void ShowConnectionLost() override { Log("ShowConnectionLost"); }
    void ShowAccessDenied(MessageId message) override { Log("ShowAccessDenied", message); }
    void ShowPartialInstallation(MessageId question) override { Log("ShowPartialInstallation", question); }
    void ShowShardList(const LoginData&) override { Log("ShowShardList"); }
    void ShowShardChoice(const LoginData&) override { Log("ShowShardChoice"); }
    void ShowCharacterSelection(const LoginData&) override { selectionOpen = true; }
    void UpdateCharacterSelection(const LoginData&) override { Log("UpdateCharacterSelection"); }
    bool IsCharacterSelectionOpen() const override { return selectionOpen; }
    void RemoveSelectedCharacter() override { Log("RemoveSelectedCharacter"); }
    void PlaySelectedCharacter() override { Log("PlaySelectedCharacter"); }
    void CloseLoginSteps() override { Log("CloseLoginSteps"); }
    // This is the call that clears the flag; `CloseLoginSteps` is logged but leaves the selection
    // open.
    void OnLoginConfirmed() override { selectionOpen = false; }
    // Runs the callback inside the call, with no animation or delay, so the world has been entered
    // when this returns. The function must not be empty, or calling it throws.
    void OnLoginComplete(std::function<void()> enterWorld) override { enterWorld(); }
    void ShowSavingSettings(MessageId message) override { Log("ShowSavingSettings", message); }
    void ShowRaceChange(bool female, bool elf) override { Log("ShowRaceChange", female, elf); }
    void CloseRaceChange() override { Log("CloseRaceChange"); }
    void OnLogoutConfirmed(bool quit) override { Log("OnLogoutConfirmed", quit); }
    void ShowShardMenu(std::span<const ShardMenuItem> items, std::function<void(int)> chosen) override
    {
        // The items are copied because the span does not own them.
        menu.assign(items.begin(), items.end());
        chooseFromMenu = std::move(chosen);
    }

    std::string waiting;
    std::vector<LoginMessage> messages;
    bool selectionOpen = false;
    std::vector<ShardMenuItem> menu;
    // Empty until `ShowShardMenu` has been called; a test calls it to answer in the player's
    // place.
    std::function<void(int)> chooseFromMenu;
};
