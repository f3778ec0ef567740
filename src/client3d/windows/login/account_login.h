// The way from the start screen into the world: the account login, the character selection and deletion, the
// notices of the connection, and the way back to the account screen from anywhere. The steps themselves are the
// core's; these windows only decide what is shown when.
#pragma once

#include <array>

#include "client3d/windows/login/message_boxes.h"
#include "seam/login_ui.h"
#include "settings/setting_values.h"

class CButtonBase;

struct InterfaceRegistry;

namespace LoginId {
constexpr int kAccountLogin = 60027;
constexpr int kShardSelection = 60028;
constexpr int kCharSelection = 60029;
constexpr int kAccountEntry = 30005;
constexpr int kPasswordEntry = 30006;
constexpr int kBack = 10019;
constexpr int kLogin = 10020;
constexpr int kCharacterButton = 10021;
constexpr int kDeletionButton = 10065;
constexpr int kDelete = 10066;
constexpr int kKeepSettingsText = 30024;
constexpr int kKeepSettingsBox = 40009;
constexpr int kPlayIntro = 10031;
} // namespace LoginId

/// The localized texts of the login windows, so that the sample tables can be checked for each.
namespace LoginText {
constexpr MessageId kKeepSettings = 1043323;
constexpr MessageId kSavingSettings = 1043327;
constexpr MessageId kEnteringWorld = 3000001;
constexpr MessageId kConnecting = 3000002;
constexpr MessageId kVerifyingAccount = 3000003;
constexpr MessageId kNoLoginServer = 3000016;
constexpr MessageId kAllSlotsUsed = 3000024;
constexpr MessageId kLoggingIn = 3000051;
constexpr MessageId kPlaying = 3000052;
constexpr MessageId kConnectingToShard = 3000053;
constexpr MessageId kConfirmDeletion = 3001033;
constexpr MessageId kNewCharacter = 3002001;
constexpr MessageId kDeleteLabel = 3002002;
} // namespace LoginText

/// The song of the account screen.
constexpr int kLoginMusic = 0;
/// Enter, as a key code.
constexpr int kEnterKey = 13;
/// The entry keeps at most this many characters.
constexpr int kLoginEntryLength = 16;

class CInterfaceAccountLogin : public CInterfaceGump {
public:
    CInterfaceAccountLogin();
    void OnChildAdded(CElement* child) override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;

    WeakHandle<CElement> account;
    WeakHandle<CElement> password;

private:
    void SubmitLogin();
    static void MoveFocusTo(CElement* entry);
};

/// The character buttons of the selection and of the deletion window, by slot.
class CInterfaceCharacterSlots : public CInterfaceGump {
public:
    void OnChildAdded(CElement* child) override;

    int usedSlots = 0;
    std::array<int, kCharacterSlots> slotMap{-1, -1, -1, -1, -1, -1};
    std::array<WeakHandle<CElement>, kCharacterSlots> slotButtons{};
    int nextButton = 0;

    /// The lowest slot that shows no character, or -1 when every slot the account allows is used.
    int FirstFreeSlot() const;

protected:
    CInterfaceCharacterSlots(int buttonId, UiCallback action, bool labelFreeSlots);
    /// `clearScreen` deletes the other gumps first.
    void Construct(std::u16string_view layout, bool clearScreen);

private:
    void TakeSlot(CButtonBase* button);

    int buttonId_;
    UiCallback action_;
    bool labelFreeSlots_;
};

class CInterfaceCharSelection : public CInterfaceCharacterSlots {
public:
    CInterfaceCharSelection();
    void OnChildAdded(CElement* child) override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    /// Enter plays the character of the last login, or the first one shown.
    bool OnKey(int code) override;
};

class CInterfaceCharDeletion : public CInterfaceCharacterSlots {
public:
    CInterfaceCharDeletion();
    /// Its OK button closes it.
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
};

/// Back to the account screen: the session and the world end, every window goes, the account login opens again.
void ReturnToLogin(CElement* element = nullptr);
/// Closes a game connection, connects to a login server and sends the account.
void LoginConnect();
/// Shows a localized notice in a box of that layout; it replaces the notice before it and takes the mouse alone.
CInterfaceMessageBox* ShowLoginNotice(MessageId text, std::u16string_view layout, BoxAction action);
CInterfaceMessageBox* ShowLoginNotice(std::u16string_view text, std::u16string_view layout, BoxAction action);

/// The login windows as the core sees them.
class KretdLoginWindows : public LoginUi {
public:
    void OpenLoginGump() override;
    void ShowMainMenu() override;
    void ShowWaiting(std::string_view text) override;
    void ShowMessage(const LoginMessage& message) override;
    void CloseWaiting() override;
    void ShowConnectionLost() override;
    void ShowAccessDenied(MessageId message) override;
    void ShowShardList(const LoginData& lists) override;
    void ShowShardChoice(const LoginData& lists) override { ShowShardList(lists); }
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
    void ShowRaceChange(bool female, bool elf) override;
    void CloseRaceChange() override;

    /// What the program does to leave, for a logout that quits.
    std::function<void()> quit;
};

/// The login windows' keywords and callbacks, into the registry.
void RegisterLoginGumps(InterfaceRegistry& registry);
