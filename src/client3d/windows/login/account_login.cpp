/*
 * Carries the player from the account entry to the world. The account window stores name and
 * password and calls LoginConnect; the session's answers come back through the KretdLoginWindows
 * methods, which close or hide one window and open the next. Messages share one modal box, held in
 * `g_notice`, so showing a new one removes the last. The character windows share a base that
 * numbers the layout's buttons as they are added and writes the slot into each button's name,
 * where the click callbacks read it back with SlotOf. Character names come from LoginData, the
 * remembered slot from AccountSettings.
 */
#include "client3d/windows/login/account_login.h"

#include <charconv>

#include "audio/music/music.h"
#include "base/text.h"
#include "client3d/ui/buttons.h"
#include "client3d/ui/callbacks.h"
#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/chat/input_line.h"
#include "client3d/windows/intro/start_videos.h"
#include "client3d/windows/login/creation/char_appearance.h"
#include "client3d/windows/login/login_backdrop.h"
#include "client3d/windows/login/message_boxes.h"
#include "client3d/windows/login/shard_selection.h"
#include "data/cliloc.h"
#include "data/enabled_features.h"
#include "net/network.h"
#include "session/creation/creation.h"
#include "session/desktop/server_config_files.h"
#include "session/login/login_choices.h"
#include "session/login/login_steps.h"
#include "session/login/logout.h"
#include "settings/account_settings.h"
#include "settings/config_file.h"
#include "settings/display_settings.h"
#include "settings/server_settings.h"

namespace {

constexpr std::uint32_t kAccountFlags = TextFlag::kEditable | TextFlag::kPlainText | TextFlag::kSingleLine;
constexpr std::uint32_t kPasswordFlags = kAccountFlags | TextFlag::kPassword;
/// The key code of End, which puts a text area's cursor after its text.
constexpr int kEndKey = 0xE023;
/// What is read from an entry, whatever it holds.
constexpr std::size_t kLongestReadEntry = 100;

/// Of a character name, the creation record keeps this many characters.
constexpr std::size_t kLongestRecordedName = 39;

/// The one notice of the login at a time; a newer one replaces it.
WeakHandle<CElement> g_notice;

// The id is compared with the sender's, so a press counts whichever window the button sits in. A
// null sender is no press.
bool IsPress(const CElement* sender, const CElementValue& message, int id)
{
    return sender != nullptr && sender->id == id && message.kind == CElementValue::kSubmitted;
}

std::string ReadEntry(const WeakHandle<CElement>& entry)
{
    const CElement* shown = entry.Get();
    if (shown == nullptr)
        return {};
    // The cut is made before the conversion and counts UTF-16 units, so the UTF-8 result can be
    // longer than 100 bytes. An entry that is gone reads as empty text.
    return UniStrToUtf8(std::u16string_view(shown->GetText()).substr(0, kLongestReadEntry));
}

void CloseNotice()
{
    // The handle is weak: a box that the player has already closed gives null here, and nothing is
    // closed twice.
    if (CElement* notice = g_notice.Get())
        CloseElement(notice);
    g_notice = nullptr;
}

void ReturnToLoginAction(CElement* /*box*/)
{
    ReturnToLogin();
}

void CloseBox(CElement* box)
{
    CloseRootGump(box);
}

CInterfaceCharSelection* FindCharSelection()
{
    return FindTopLevelGumpAs<CInterfaceCharSelection>({LoginId::kCharSelection});
}

/// The deletion window shows the list that it was opened with; a new list closes it.
void CloseCharacterCreation()
{
    // The search starts again after each close, so that no sibling link of a closed element is
    // followed.
    for (CElement* open = FindTopLevelGumpById(nullptr, {AppearanceId::kAppearance, 60034}); open != nullptr;
         open = FindTopLevelGumpById(nullptr, {AppearanceId::kAppearance, 60034}))
        CloseElement(open);
}

void CloseCharDeletion()
{
    // Found by type, since the deletion window sets no id of its own. The windows are collected
    // first because closing one changes the list being walked.
    std::vector<CElement*> open;
    for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
        if (e->As<CInterfaceCharDeletion>() != nullptr)
            open.push_back(e);
    for (CElement* gump : open)
        CloseElement(gump);
}

CInterfaceAccountLogin* FindAccountLogin()
{
    return FindTopLevelGumpAs<CInterfaceAccountLogin>({LoginId::kAccountLogin});
}

/// The slot that a character button stands for, from its element name; -1 for a free slot.
int SlotOf(const CElement* button)
{
    const std::string digits = UniStrToUtf8(button->name);
    int slot = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), slot);
    // The whole name must be one number in range: "3" gives 3 if there are that many slots, while
    // "3a", an empty name and the "-1" of a free slot all give -1.
    if (error != std::errc{} || end != digits.data() + digits.size() || slot < 0 || slot >= kCharacterSlots)
        return -1;
    return slot;
}

// The slot must lie within the character array and hold a character; neither is checked here, so
// the callers see to it. The button may be null when the game starts without a click, and then no
// label is set.
void PlayCharacterAt(int slot, CElement* button)
{
    const std::string& name = LoginData::Get().characters[static_cast<std::size_t>(slot)].name;
    if (button != nullptr)
        if (auto* labelled = button->As<CButtonBase>())
            labelled->SetLabel(UniStrFromAscii(name));
    ShowLoginNotice(LoginText::kPlaying, u"MessageBoxCancel", ReturnToLoginAction);
    // The creation record holds the chosen name too, in no more than its own room.
    CreationValues::Get().character.name = name.substr(0, kLongestRecordedName);
    // The full name goes to the settings and to the server; only the creation record gets the
    // shortened one. A name of 45 characters is recorded as its first 39.
    RememberCharacter(name, slot, slot);
    EnterWorld(name, slot);
    ShowLoginNotice(LoginText::kEnteringWorld, u"MessageBoxCancel", ReturnToLoginAction);
}

void CreateCharacterInFreeSlot(CInterfaceCharacterSlots& selection)
{
    const int slot = selection.FirstFreeSlot();
    // With every slot taken there is nothing to create, and the notice's button leads back to the
    // login.
    if (slot < 0) {
        ShowLoginNotice(LoginText::kAllSlotsUsed, u"MessageBoxOk", ReturnToLoginAction);
        return;
    }
    OpenCharacterCreation(slot);
}

void PlayCharacter(CElement* button)
{
    const int slot = SlotOf(button);
    if (slot < 0) {
        // A free slot's button does not know its number, so the window it belongs to is asked for
        // the first free slot. Clicking the third free button therefore creates in the first free
        // slot.
        if (auto* selection = button->GetRoot()->As<CInterfaceCharacterSlots>())
            CreateCharacterInFreeSlot(*selection);
        return;
    }
    PlayCharacterAt(slot, button);
}

void DeleteCharacter(CElement* box)
{
    // The slot is read from the box's name before the box is closed, as the name goes with it.
    const int slot = SlotOf(box);
    CloseRootGump(box);
    if (slot < 0)
        return;
    // The deletion window shows names from before the request, so it goes before the server is
    // asked.
    CloseCharDeletion();
    RequestCharacterDeletion(slot);
}

void AskDeleteCharacter(CElement* button)
{
    const int slot = SlotOf(button);
    if (slot < 0)
        return;
    auto* box =
        OpenOkCancelBox(GetClilocString(LoginText::kConfirmDeletion), DeleteCharacter, CloseBox, u"MessageBoxOkCancel");
    // The box carries the slot to DeleteCharacter in its name, since the callback receives nothing
    // but an element: "2" stands for slot 2.
    box->SetNameA(std::to_string(slot));
    // The deletion window is modal itself, so the question has to take the mouse over from it.
    box->MakeModal();
}

} // namespace

CInterfaceMessageBox* ShowLoginNotice(std::u16string_view text, std::u16string_view layout, BoxAction action)
{
    // The old box goes before the new one is opened, as `g_notice` can hold only one; a box no
    // longer held there could not be closed by CloseNotice.
    CloseNotice();
    // A null action gives a plain message box, used for waits that other code ends by closing or
    // replacing the notice.
    CInterfaceMessageBox* box = action == nullptr ? OpenMessageBox(text, layout, 0) : OpenOkBox(text, action, layout);
    g_notice = box;
    box->MakeModal();
    return box;
}

CInterfaceMessageBox* ShowLoginNotice(MessageId text, std::u16string_view layout, BoxAction action)
{
    return ShowLoginNotice(GetClilocString(text), layout, action);
}

CInterfaceAccountLogin::CInterfaceAccountLogin()
{
    description = "interface: account login";
    id = LoginId::kAccountLogin;
    PlayMusic(kLoginMusic, true);
    DeleteClosedGumps();
    BuildFromInterfaceDef(this, u"accountlogin", 0, 0);
}

void CInterfaceAccountLogin::OnChildAdded(CElement* child)
{
    auto* entry = child->As<CTextArea>();
    if (entry != nullptr && child->id == LoginId::kAccountEntry) {
        account = child;
        entry->SetTextFlags(kAccountFlags);
        entry->SetMaxLength(kLoginEntryLength);
        entry->SetValueFromText(UniStrFromAscii(AccountSettings::Get().acctId));
        SetKeyboardFocus(child);
        return;
    }
    if (entry != nullptr && child->id == LoginId::kPasswordEntry) {
        password = child;
        entry->SetTextFlags(kPasswordFlags);
        entry->SetMaxLength(kLoginEntryLength);
        entry->SetValueFromText(u"");
        // The focus goes to the password when a remembered account name is already filled in, and
        // stays on the account entry when that is blank. This counts on the layout listing the
        // account entry first; a missing account entry also gives the focus to the password.
        if (account.Get() == nullptr || account->GetTextLength() > 0)
            SetKeyboardFocus(child);
        return;
    }
    CInterfaceGump::OnChildAdded(child);
}

bool CInterfaceAccountLogin::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    // The null test matters: without it a null sender would equal the empty handle of an entry
    // that is not there.
    const bool fromPassword = sender != nullptr && sender == password.Get();
    const bool fromAccount = sender != nullptr && sender == account.Get();
    if (IsPress(sender, message, LoginId::kLogin) || (fromPassword && message.kind == CElementValue::kSubmitted)) {
        SubmitLogin();
        return true;
    }
    // Enter in the account entry only moves on to the password; Enter there, or the login button,
    // submits.
    if (fromAccount && message.kind == CElementValue::kSubmitted) {
        MoveFocusTo(password.Get());
        return true;
    }
    if ((fromAccount || fromPassword) && message.kind == CElementValue::kTab) {
        MoveFocusTo(fromAccount ? password.Get() : account.Get());
        return true;
    }
    return CInterfaceGump::Notify(sender, message, from);
}

void CInterfaceAccountLogin::SubmitLogin()
{
    // Stored before connecting, because LoginConnect takes no arguments. That also lets the
    // character selection's Back button connect again without asking for the password.
    SetAccount(ReadEntry(account), ReadEntry(password));
    LoginConnect();
}

void CInterfaceAccountLogin::MoveFocusTo(CElement* entry)
{
    if (entry == nullptr)
        return;
    SetKeyboardFocus(entry);
    entry->OnKey(kEndKey);
}

CInterfaceCharacterSlots::CInterfaceCharacterSlots(int buttonId, UiCallback action, bool labelFreeSlots)
    : buttonId_(buttonId), action_(action), labelFreeSlots_(labelFreeSlots)
{
}

// Called from the derived constructors, not from this class's own: during a base constructor C++
// does not dispatch to the derived class's overrides, so its OnChildAdded would miss the children.
void CInterfaceCharacterSlots::Construct(std::u16string_view layout, bool clearScreen)
{
    if (clearScreen)
        DeleteClosedGumps();
    BuildFromInterfaceDef(this, CUnicodeString(layout), 0, 0);
}

void CInterfaceCharacterSlots::OnChildAdded(CElement* child)
{
    if (auto* button = child->As<CButtonBase>(); button != nullptr && child->id == buttonId_) {
        TakeSlot(button);
        return;
    }
    CInterfaceGump::OnChildAdded(child);
}

// The order in which buttons arrive decides their slots. With the names "Ann", "" and "Bo" and at
// least three slots allowed, the buttons are named "0", "-1" and "2", the map gets 0 and 2 at
// those places, and `usedSlots` becomes 3: the highest used slot plus one, not the number of
// characters.
void CInterfaceCharacterSlots::TakeSlot(CButtonBase* button)
{
    button->callback = action_;
    // A layout with more buttons than slots gets the extra ones hidden, never stored past the end.
    const int n = nextButton++;
    if (n >= kCharacterSlots) {
        button->Hide();
        return;
    }
    if (slotButtons[static_cast<std::size_t>(n)].Get() == nullptr)
        slotButtons[static_cast<std::size_t>(n)] = button;
    // The number of slots granted may exceed the arrays, so it is capped at their size.
    const int slotCount = std::min(GetCharacterSlotCount(), kCharacterSlots);
    const std::string& character = LoginData::Get().characters[static_cast<std::size_t>(n)].name;
    if (n < slotCount && !character.empty()) {
        button->SetLabel(UniStrFromAscii(character));
        button->SetNameA(std::to_string(n));
        button->Show();
        button->Refresh();
        slotMap[static_cast<std::size_t>(n)] = n;
        usedSlots = std::max(usedSlots, n + 1);
        return;
    }
    button->SetLabel(labelFreeSlots_ ? std::u16string_view(GetClilocString(LoginText::kNewCharacter)) : u"");
    button->SetNameA("-1");
    // Free slots stay visible only in the selection, where they offer a new character, and only up
    // to the granted number: with 5 slots, button 5 and later ones are hidden.
    if (n >= slotCount || !labelFreeSlots_)
        button->Hide();
}

int CInterfaceCharacterSlots::FirstFreeSlot() const
{
    const int slotCount = std::min(GetCharacterSlotCount(), kCharacterSlots);
    // With characters in slots 0 and 2 this gives 1. It relies on TakeSlot leaving -1 in the map
    // for a free slot, so the layout must have been built before.
    for (int slot = 0; slot < slotCount; ++slot)
        if (slotMap[static_cast<std::size_t>(slot)] == -1)
            return slot;
    return -1;
}

CInterfaceCharSelection::CInterfaceCharSelection()
    : CInterfaceCharacterSlots(LoginId::kCharacterButton, PlayCharacter, true)
{
    description = "interface: character selection";
    id = LoginId::kCharSelection;
    Construct(u"charselection", true);
    // The window takes the keyboard itself so that Enter reaches OnKey.
    SetKeyboardFocus(this);
}

bool CInterfaceCharSelection::OnKey(int code)
{
    if (code != kEnterKey)
        return CInterfaceCharacterSlots::OnKey(code);
    const int remembered = AccountSettings::Get().CharacterSlot();
    // Enter plays the remembered character, or the first one in the list if that slot is empty:
    // with slot 3 remembered but only 1 and 2 used, slot 1 is played. With no characters Enter
    // does nothing, yet still returns true.
    int slot = slotMap[static_cast<std::size_t>(remembered)];
    for (std::size_t n = 0; slot < 0 && n < slotMap.size(); ++n)
        slot = slotMap[n];
    if (slot >= 0)
        PlayCharacterAt(slot, slotButtons[static_cast<std::size_t>(slot)].Get());
    return true;
}

void CInterfaceCharSelection::OnChildAdded(CElement* child)
{
    // The text and the box for keeping settings mean something only in server config mode, and are
    // hidden otherwise.
    const bool keepsSettings = CServerConfigFiles::IsServerConfigMode();
    if (child->id == LoginId::kKeepSettingsText) {
        child->SetValueFromText(GetClilocString(LoginText::kKeepSettings));
        if (!keepsSettings)
            child->Hide();
    } else if (child->id == LoginId::kKeepSettingsBox && !keepsSettings) {
        child->Hide();
    } else if (auto* button = child->As<CButtonBase>(); button != nullptr && child->id == LoginId::kDelete) {
        button->SetLabel(GetClilocString(LoginText::kDeleteLabel));
    }
    CInterfaceCharacterSlots::OnChildAdded(child);
}

bool CInterfaceCharSelection::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    if (IsPress(sender, message, LoginId::kBack)) {
        // Only hidden here; ShowCharacterSelection closes an old selection when it opens the new
        // one.
        Hide();
        // With an editable server the player gets the login window back; otherwise the stored
        // account logs in again at once on a new connection.
        if (ServerSettings::Get().HasEditServer())
            ReturnToLogin();
        else
            LoginConnect();
        return true;
    }
    if (IsPress(sender, message, LoginId::kDelete)) {
        OpenOnDesktop<CInterfaceCharDeletion>();
        return true;
    }
    if (sender != nullptr && sender->id == LoginId::kKeepSettingsBox) {
        // The box counts as ticked when its value is at its maximum.
        CServerConfigFiles::Get().SetCharacterUsesServerConfig(sender->GetValue() == sender->GetMax());
        return true;
    }
    return CInterfaceGump::Notify(sender, message, from);
}

CInterfaceCharDeletion::CInterfaceCharDeletion()
    : CInterfaceCharacterSlots(LoginId::kDeletionButton, AskDeleteCharacter, false)
{
    description = "interface: character deletion";
    // The selection stays behind it, for the server's new list to refill.
    Construct(u"chardeletion", false);
    // Opened by a click on the selection, which comes to the front after it: the question keeps the mouse.
    MakeModal();
}

bool CInterfaceCharDeletion::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    // OK only closes the window; deleting starts from a character's button.
    if (IsPress(sender, message, ElementId::kOk)) {
        CloseElement(this);
        return true;
    }
    return CInterfaceCharacterSlots::Notify(sender, message, from);
}

void ReturnToLogin(CElement* /*element*/)
{
    ReturnToLoginScreen();
}

void LoginConnect()
{
    // A new login starts on a new connection, also when the player comes back from the character list.
    if (IsGameConnectionOpen())
        EndSession();
    ShowLoginNotice(LoginText::kLoggingIn, u"MessageBoxCancel", ReturnToLoginAction);
    ShowLoginNotice(LoginText::kConnecting, u"MessageBoxBase", nullptr);
    // Connecting blocks: the notice is drawn first.
    DrawInterface();
    // A failed connection ends the session before the notice is shown, so that the next attempt
    // starts afresh.
    if (!ConnectToLoginServer()) {
        EndSession();
        ShowLoginNotice(LoginText::kNoLoginServer, u"MessageBoxOk", ReturnToLoginAction);
        return;
    }
    // Stays up until an answer replaces or closes it; Cancel goes back to the login.
    ShowLoginNotice(LoginText::kVerifyingAccount, u"MessageBoxCancel", ReturnToLoginAction);
    LogInWithAccount();
}

void KretdLoginWindows::OpenLoginGump()
{
    // A login window that was hidden by a later step is shown again rather than rebuilt, since its
    // constructor would restart the music, clear closed gumps and reset both entries.
    if (CInterfaceAccountLogin* login = FindAccountLogin()) {
        login->Show();
        login->BringToFront();
        return;
    }
    OpenOnDesktop<CInterfaceAccountLogin>();
}

void KretdLoginWindows::ShowWaiting(std::string_view text)
{
    ShowLoginNotice(UniStrFromAscii(text), u"MessageBoxBase", nullptr);
}

void KretdLoginWindows::ShowMessage(const LoginMessage& message)
{
    // Number 0 means that the message brings its own text instead of a string table entry.
    const CUnicodeString text = message.number != 0 ? GetClilocString(message.number) : UniStrFromAscii(message.text);
    // Going back to the characters needs their window to be open. If it is not, the message takes
    // the next branch and its button leads to the login.
    if (message.returnTo == LoginScreen::CharacterSelection && FindCharSelection() != nullptr) {
        ShowLoginNotice(text, u"LoginFailureMessageBoxOk", CloseBox);
        return;
    }
    if (message.returnTo != LoginScreen::None) {
        if (CInterfaceAccountLogin* login = FindAccountLogin())
            login->Hide();
        ShowLoginNotice(text, u"LoginFailureMessageBoxOk", ReturnToLoginAction);
        return;
    }
    ShowLoginNotice(text, u"MessageBoxOk", CloseBox);
}

void KretdLoginWindows::CloseWaiting()
{
    CloseNotice();
}

void KretdLoginWindows::ShowConnectionLost()
{
    ShowLoginNotice(u"Connection lost", u"MessageBoxOk", ReturnToLoginAction);
}

void KretdLoginWindows::ShowAccessDenied(MessageId message)
{
    Host().ReportProblem(GetClilocString(message));
}

void KretdLoginWindows::ShowShardList(const LoginData& /*lists*/)
{
    CloseNotice();
    if (CInterfaceAccountLogin* login = FindAccountLogin())
        login->Hide();
    OpenShardSelection();
}

void KretdLoginWindows::ShowCharacterSelection(const LoginData& /*lists*/)
{
    CloseNotice();
    if (CInterfaceAccountLogin* login = FindAccountLogin())
        login->Hide();
    CloseShardSelection();
    CloseCharDeletion();
    // The selection is replaced, not refreshed: TakeSlot only counts upwards and fills the slot
    // map while the layout is built, so a new list needs a new window.
    if (CInterfaceCharSelection* old = FindCharSelection())
        CloseElement(old);
    OpenOnDesktop<CInterfaceCharSelection>();
}

void KretdLoginWindows::UpdateCharacterSelection(const LoginData& lists)
{
    // A list that arrives while no selection is open must not open one; it only ends the waiting
    // notice.
    if (FindCharSelection() != nullptr)
        ShowCharacterSelection(lists);
    else
        CloseNotice();
}

bool KretdLoginWindows::IsCharacterSelectionOpen() const
{
    return FindCharSelection() != nullptr;
}

void KretdLoginWindows::RemoveSelectedCharacter()
{
    AccountSettings& settings = AccountSettings::Get();
    // Moves the remembered slot down by one, 3 to 2, and keeps 0 at 0; the character list is not
    // touched.
    settings.defaultChar = std::max(0, settings.defaultChar - 1);
}

void KretdLoginWindows::PlaySelectedCharacter()
{
    const int slot = AccountSettings::Get().CharacterSlot();
    // An empty remembered slot is ignored, which keeps PlayCharacterAt's condition.
    if (!LoginData::Get().characters[static_cast<std::size_t>(slot)].name.empty())
        PlayCharacterAt(slot, nullptr);
}

void KretdLoginWindows::CloseLoginSteps()
{
    // Leaves the account window and the character selection open; OnLoginConfirmed is the one that
    // closes the selection.
    CloseNotice();
    CloseShardSelection();
    CloseCharacterCreation();
}

void KretdLoginWindows::OnLoginConfirmed()
{
    CloseNotice();
    CloseCharacterCreation();
    if (CInterfaceCharSelection* selection = FindCharSelection())
        CloseElement(selection);
}

void KretdLoginWindows::OnLoginComplete(std::function<void()> enterWorld)
{
    CloseNotice();
    // Everything is cleared before `enterWorld` runs, so that windows opened by it survive. The
    // menu was deleted too and is made anew.
    DeleteAllTopLevel();
    CreateInterfaceGump(u"loginmenu", 0, 0);
    enterWorld();
    OpenInputLine(Host().ScreenSize());
}

void KretdLoginWindows::ShowSavingSettings(MessageId message)
{
    ShowLoginNotice(message, u"MessageBoxBase", nullptr);
}

void KretdLoginWindows::OnLogoutConfirmed(bool leave)
{
    // With no `quit` set, the player returns to the login even when leaving was asked for.
    if (leave && quit)
        quit();
    else
        ReturnToLoginScreen();
}

void KretdLoginWindows::ShowRaceChange(bool female, bool elf)
{
    CloseRaceChange();
    OpenOnDesktop<CInterfaceRaceChangeGump>(female, elf);
}

void KretdLoginWindows::CloseRaceChange()
{
    if (CInterfaceRaceChangeGump* open = FindRaceChange())
        CloseElement(open);
}

void KretdLoginWindows::ShowMainMenu()
{
    g_notice = nullptr;
    // The size is settled before any window is made, as the intro works out its position from the
    // screen size in its constructor.
    Host().SetWindowClientSize3D(640, 480);
    Host().SetWindowMaximizable3D(false);
    Host().PlaceWindow3D();
    DeleteAllTopLevel();
    if (CElement* menu = CreateInterfaceGump(u"loginmenu", 0, 0))
        if (GumpProperties* props = menu->GetGumpProperties())
            props->flags |= GumpProperties::kKeepOpen;
    // Behind every window of the way in; the windows that clear the screen leave it, entering the world does not.
    if (CElement* backdrop = CreateInterfaceGump(u"loginbackdrop", 0, 0)) {
        backdrop->closable = false;
        backdrop->SendToBack();
    }
    AccountSettings& account = AccountSettings::Get();
    const bool firstLaunch = account.clientFirstLaunch;
    // The first launch plays the intro even when the setting is off. The login then opens through
    // the video's next step, so only the other branch opens it directly.
    if (DisplaySettings::Get().showIntroAnim || firstLaunch)
        OpenOnDesktop<CIntroVideo>(StartStep::kLogin, true);
    else
        OpenOnDesktop<CInterfaceAccountLogin>();
    if (firstLaunch) {
        // Cleared in memory and in the file as soon as the intro has been opened, so skipping it
        // or quitting during it does not bring it back as a first launch.
        account.clientFirstLaunch = false;
        WriteConfigValue(ConfigKey::ClientFirstLaunch, "no");
    }
}

void RegisterLoginGumps(InterfaceRegistry& registry)
{
    RegisterLoginBackdrop(registry);
    // Replayed from the menu, the intro has no next step: when it closes, the windows that were
    // open before are still there.
    registry.AddCallback(LoginId::kPlayIntro, CallbackKind::kButton,
                         [](CElement*) { OpenOnDesktop<CIntroVideo>(StartStep::kNothing, true); });
}
