// The backdrop of the whole login, and the account screen on it.
#pragma once

#include "client2d/windows/login/login_step.h"

class InputControl;

constexpr GumpArtId kMainMenuArt = 5500;

class CAcctLoginGump : public CLoginStepGump {
public:
    CAcctLoginGump();

    void SubmitAccountLogin();

    void OnTab() override;
    void OnEnter() override { SubmitAccountLogin(); }
    void OnEscape() override;
    void Update() override;

protected:
    void Paint(Surface canvas) override;
    void TakeKeyboard() override;

private:
    /// `textTop` is the margin above the text.
    InputControl& AddEntry(int y, std::string_view label, int tooltipNumber, int textTop);

    InputControl* account_;
    InputControl* password_;
    CButtonGump* arrow_;
    int blinkFrame_ = 0;
    bool arrowLit_ = false;
};

/// Opening it brings the window back to the size of the login screens.
class CMainMenuGump : public CGump {
public:
    CMainMenuGump();

    CAcctLoginGump& Account() const { return *account_; }

protected:
    void Paint(Surface canvas) override;
    void OnOpened() override;

private:
    CAcctLoginGump* account_;
};

/// For the window and the game view. The character's own size is read again on entering the world.
void UseLoginScreenSize();

/// Null in the world.
CAcctLoginGump* FindAccountScreen();

/// Ends the session and replaces every window with a fresh main menu.
void ReturnToMainMenu();
/// The same, after telling the server.
void DisconnectToMainMenu();
/// Logs in again with the same account, which brings back the shard list. When no login server answers, the player
/// is told so and gets the account screen.
void ReloginForShardList(CLoginStepGump& caller);
