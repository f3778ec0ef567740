// Answers the login's calls with the login screens.
#pragma once

#include "base/weak_handle.h"
#include "client2d/ui/dialogs/waiting_gump.h"
#include "seam/login_ui.h"

// One object answers three interfaces. Its only state is the handle to the current notice; the
// screens are looked up afresh in each call, so one that has closed in the meantime is simply not
// found.
class LoginWindows : public LoginUi, public InstallationQuestionUi, public ShardMenuUi {
public:
    void OpenLoginGump() override;
    void ShowMainMenu() override;
    void ShowWaiting(std::string_view text) override;
    void ShowMessage(const LoginMessage& message) override;
    void CloseWaiting() override;
    void ShowConnectionLost() override;
    void ShowAccessDenied(MessageId message) override;
    void ShowPartialInstallation(MessageId question) override;
    void ShowShardList(const LoginData& lists) override;
    void ShowShardChoice(const LoginData& lists) override;
    void ShowCharacterSelection(const LoginData& lists) override;
    void UpdateCharacterSelection(const LoginData& lists) override;
    bool IsCharacterSelectionOpen() const override;
    void RemoveSelectedCharacter() override;
    void PlaySelectedCharacter() override;
    void CloseLoginSteps() override;
    void OnLoginConfirmed() override;
    void OnLoginComplete(std::function<void()> enterWorld) override;
    void ShowSavingSettings(MessageId message) override;
    void OnLogoutConfirmed(bool quit) override;
    void ShowShardMenu(std::span<const ShardMenuItem> items, std::function<void(int)> chosen) override;
    void ShowRaceChange(bool female, bool elf) override;
    void CloseRaceChange() override;

private:
    void ReplaceNotice(CUnicodeString text, WaitingOptions options);

    // The latest notice opened through `ReplaceNotice`. The handle does not own it, and the box
    // can close by itself, so test the handle before each use. Boxes opened by a screen's
    // `ShowNotice` are not recorded here.
    WeakHandle<CWaitingGump> notice_;
};
