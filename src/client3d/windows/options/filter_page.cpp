/*
 * Shows the filter settings and writes the player's changes back through the settings' own
 * functions. Controls are hooked up in `OnChildAdded` as the interface definitions build each
 * gump, and their submitted messages are acted on in `Notify`. The ignore list is changed on a
 * copy and handed to `SetIgnoredPlayers`; only then does `RefreshFilterPages` have the registered
 * pages rebuild their rows from the stored list. Words are handled differently: edits stay in the
 * `CProfanityLine` rows until the dialog's OK button collects and saves them.
 */
#include "client3d/windows/options/filter_page.h"

#include <algorithm>

#include "client3d/ui/callbacks.h"
#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/lists.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/login/message_boxes.h"
#include "data/cliloc.h"
#include "data/obscenities.h"
#include "net/packet_buffer.h"
#include "net/requests/world_requests.h"
#include "settings/config_file.h"
#include "settings/filter_lists.h"
#include "settings/options.h"
#include "settings/speech_settings.h"
#include "world/objects/item.h"
#include "world/objects/mobile.h"
#include "world/objects/target_mode.h"

namespace {

using namespace FilterId;

constexpr MessageId kWrongPassword = 3000007;
constexpr int kLongestPassword = 20;
constexpr std::uint32_t kPasswordEntryFlags = 0xB5;
constexpr std::uint32_t kWordEntryFlags = TextFlag::kEditable | TextFlag::kPlainText | TextFlag::kSingleLine;

bool IsAtMaximum(const CElementValue& message)
{
    // `SetToggle` runs a toggle from 0 to 1, so a value equal to the maximum of 1 means it is
    // switched on.
    return message.value == message.max;
}

void SetToggle(CElement* toggle, bool on)
{
    if (toggle != nullptr)
        toggle->SetAll(0, on ? 1 : 0, 1);
}

// Each search resumes after the page found before it, so several open pages are all refreshed, and
// a page has to outlive its own `Refresh` to serve as the starting point.
void RefreshFilterPages()
{
    for (CElement* page = FindRegisteredElementById(nullptr, kPage); page != nullptr;
         page = FindRegisteredElementById(page, kPage))
        page->Refresh();
}

/// A new password from its box: in memory at once, and into the settings file as that file keeps passwords.
void TakeNewPassword(CElement* box)
{
    // Narrowed the same way as the typed text in `CheckPassword`, so that the two can compare
    // equal. After an empty text is stored, `CheckPassword` lets every change through.
    SpeechSettings::Get().filterPassword = UniStrToAscii(box->GetText());
    SaveFilterSettings();
    CloseRootGump(box);
}

} // namespace

// --- The page ---

CInterfaceFilterPage::CInterfaceFilterPage()
{
    description = "interface : filter";
    BuildFromInterfaceDef(this, u"filtersetup", 0, BuildFlag::kNoAttach);
    id = kPage;
    RegisterReference(0);
}

void CInterfaceFilterPage::FillPlayers(CBaseList& list)
{
    // Rows are added without a layout and laid out once at the end, rather than once per player.
    for (const IgnoredPlayer& player : IgnoreList::Get().players)
        list.AddItem(std::make_unique<CIgnorePlayerLine>(player.serial, UniStrFromAscii(player.name)), false);
    list.Layout();
}

void CInterfaceFilterPage::TakePlayerList(CElement* child)
{
    WeakHandle<CBaseList> list;
    if (!TakeChild(list, child, kPlayers, "list"))
        return;
    FillPlayers(*list);
    // The page fills its own lists again as the ignore list changes.
    if (child->Parent() == this)
        playerLists_.push_back(list);
}

void CInterfaceFilterPage::OnChildAdded(CElement* child)
{
    const SpeechSettings& settings = SpeechSettings::Get();
    if (child->id == kPlayers)
        TakePlayerList(child);
    else if (TakeChild(passwordEntry_, child, kPassword))
        if (auto* entry = child->As<CTextElement>())
            entry->textFlags |= kPasswordEntryFlags;
    if (child->id == kPasswordOn)
        SetToggle(child, settings.filterPwOn);
    else if (child->id == kFilterOn)
        SetToggle(child, settings.obscenityFilter);
    CInterfaceGump::OnChildAdded(child);
}

void CInterfaceFilterPage::Refresh()
{
    for (const WeakHandle<CBaseList>& list : playerLists_) {
        CBaseList* rows = list.Get();
        if (rows == nullptr)
            continue;
        for (CElement* row : rows->Items())
            rows->RemoveItem(row, true, false);
        // Builds new rows from the stored list, so added, removed and newly named players all
        // show, and does the layout that the removals skipped.
        FillPlayers(*rows);
    }
    CInterfaceGump::Refresh();
}

// Passes when the guard is off, the page has no password entry, nothing is stored or the text
// matches. Otherwise it opens a modal message before returning false, so call it once per action
// and not as a plain query.
bool CInterfaceFilterPage::CheckPassword()
{
    const SpeechSettings& settings = SpeechSettings::Get();
    const CElement* entry = passwordEntry_.Get();
    // With no password stored, nothing is guarded.
    if (!settings.filterPwOn || entry == nullptr || settings.filterPassword.empty() ||
        UniStrToAscii(entry->GetText()) == settings.filterPassword)
        return true;
    OpenOkBox(GetClilocString(kWrongPassword), CloseRootGump, u"MessageBoxOk")->MakeModal();
    return false;
}

bool CInterfaceFilterPage::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    if (sender == nullptr || message.kind != CElementValue::kSubmitted)
        return CInterfaceGump::Notify(sender, message, from);
    SpeechSettings& settings = SpeechSettings::Get();
    switch (sender->id) {
    case kPasswordOn:
    case kFilterOn: {
        const char* option = sender->id == kPasswordOn ? "FilterPWOn" : "ObscenityFilter";
        if (CheckPassword())
            SetOnOffOption(option, IsAtMaximum(message));
        // Set from the setting in both cases: a click refused by `CheckPassword` springs back, and
        // an accepted one shows what the setting now holds.
        SetToggle(sender, sender->id == kPasswordOn ? settings.filterPwOn : settings.obscenityFilter);
        return true;
    }
    case kChangePassword:
        if (CheckPassword()) {
            auto* box = OpenTextEntryBox(u"Enter New Password", u"", TakeNewPassword, CloseRootGump, kLongestPassword,
                                         u"MessageBoxTextEntry", true);
            box->id = kNewPasswordBox;
            if (CTextArea* field = box->entry.Get())
                field->SetTextFlags(field->textFlags | TextFlag::kNameOnly);
            box->MakeModal();
            // Being made modal takes the keys from whatever had them, the box's own entry too.
            SetKeyboardFocus(box->entry.Get());
        }
        return true;
    case kEditWords:
        if (CheckPassword())
            OpenOnDesktop<CProfanityFilterDialog>();
        return true;
    case kAddPlayer:
        EnterTargetMode(AddIgnoredPlayerByTarget);
        return true;
    default:
        return CInterfaceGump::Notify(sender, message, from);
    }
}

// Leaves target mode whatever was picked. An object that is not a mobile, or a list already
// holding `kMaxIgnoredPlayers`, adds nothing.
void AddIgnoredPlayerByTarget(CDrawable& object)
{
    const CMobile* mobile = AsMobile(&object);
    std::vector<IgnoredPlayer> players = IgnoreList::Get().players;
    if (mobile != nullptr && players.size() < kMaxIgnoredPlayers) {
        // The name is empty for now; once the stored list has it, `CIgnorePlayerLine::Refresh`
        // picks it up by serial.
        players.push_back({"", mobile->GetSerial()});
        SetIgnoredPlayers(std::move(players));
        SendPacket(BuildNameRequestPacket(mobile->GetSerial()));
        RefreshFilterPages();
    }
    LeaveTargetMode();
}

// --- The lines of the ignore list ---

CIgnorePlayerLine::CIgnorePlayerLine(Serial player, std::u16string_view shownName)
    : serial(player), playerName(shownName)
{
    description = "interface : ignore player line";
    BuildFromInterfaceDef(this, u"ignoreplayerline", 0, BuildFlag::kNoAttach);
    id = kPlayerLine;
    RegisterReference(serial);
}

void CIgnorePlayerLine::Refresh()
{
    for (const IgnoredPlayer& player : IgnoreList::Get().players)
        if (player.serial == serial) {
            playerName = UniStrFromAscii(player.name);
            if (CElement* shown = nameText_.Get())
                shown->SetDisplayText(playerName);
            break;
        }
    CInterfaceGump::Refresh();
}

void CIgnorePlayerLine::OnChildAdded(CElement* child)
{
    if (child->id == kPlayerName)
        child->SetDisplayText(playerName);
    if (child->Parent() == this)
        TakeChild(nameText_, child, kPlayerName);
    CInterfaceGump::OnChildAdded(child);
}

bool CIgnorePlayerLine::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    if (sender == nullptr || sender->id != kRemovePlayer || message.kind != CElementValue::kSubmitted)
        return CInterfaceGump::Notify(sender, message, from);
    std::vector<IgnoredPlayer> players = IgnoreList::Get().players;
    bool removed = false;
    // The last one takes the place of each that goes.
    for (std::size_t i = 0; i < players.size();) {
        // The index moves on only past an entry that stays, because the one moved in from the end
        // is still unchecked. For serial 5 in 5, 7, 5: slot 0 takes the last 5, giving 5, 7; it
        // matches again and takes 7, leaving 7.
        if (players[i].serial != serial) {
            ++i;
            continue;
        }
        players[i] = players.back();
        players[i].name = players[i].name.substr(0, kMaxFilterEntryLength);
        players.pop_back();
        removed = true;
    }
    if (removed) {
        SetIgnoredPlayers(std::move(players));
        // The rebuild removes the rows of the page's lists, and this line can be among them, so
        // nothing of the line may be used afterwards.
        RefreshFilterPages();
    }
    return true;
}

// --- The word list ---

CProfanityFilterDialog::CProfanityFilterDialog()
{
    description = "interface : profanity filter";
    BuildFromInterfaceDef(this, u"obscentiysetup", 0, 0);
    id = kDialog;
}

void CProfanityFilterDialog::OnChildAdded(CElement* child)
{
    if (auto* list = child->As<CBaseList>(); list != nullptr && child->id == kWords) {
        if (child->Parent() == this)
            words_ = list;
        for (const CUnicodeString& word : ObsceneWords::Get().words)
            list->AddItem(std::make_unique<CProfanityLine>(word), false);
        // An empty line at the end gives the player a place to type a new word.
        list->AddItem(std::make_unique<CProfanityLine>(u""), false);
        list->Layout();
    }
    CInterfaceGump::OnChildAdded(child);
}

bool CProfanityFilterDialog::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    if (sender != nullptr && message.kind == CElementValue::kSubmitted && sender->Parent() == this) {
        if (sender->id == ElementId::kOk) {
            std::vector<CUnicodeString> words;
            // Empty lines are left out, which drops the blank last line and makes clearing a line
            // the way to delete its word. Longer words are cut to `kMaxFilterEntryLength`.
            if (const CBaseList* list = words_.Get())
                for (const CElement* item : list->Items())
                    if (const auto* line = item->As<CProfanityLine>(); line && !line->word.empty())
                        words.emplace_back(std::u16string_view(line->word).substr(0, kMaxFilterEntryLength));
            // Words past the limit are dropped from the end, so the first `kMaxObsceneWords` lines
            // with text are kept.
            if (words.size() > kMaxObsceneWords)
                words.resize(kMaxObsceneWords);
            // `SaveIgnoreList` is told only which list to write, so the new words have to be in
            // place first.
            SetObsceneWords(std::move(words));
            SaveIgnoreList(FilterList::Words);
            CloseElement(this);
            return true;
        }
        if (sender->id == ElementId::kCancel) {
            // Closing without a call to `SetObsceneWords` discards the edits, which lived only in
            // the lines.
            CloseElement(this);
            return true;
        }
    }
    return CInterfaceGump::Notify(sender, message, from);
}

CProfanityLine::CProfanityLine(std::u16string_view shownWord) : word(shownWord)
{
    description = "interface : profanity line";
    BuildFromInterfaceDef(this, u"profanityline", 0, BuildFlag::kNoAttach);
    id = kWordLine;
}

void CProfanityLine::OnChildAdded(CElement* child)
{
    if (child->id == kWordEntry) {
        if (auto* entry = child->As<CTextArea>()) {
            entry->textFlags |= kWordEntryFlags;
            entry->SetMaxLength(kLongestEntry);
        }
        child->SetDisplayText(word);
    }
    CInterfaceGump::OnChildAdded(child);
}

bool CProfanityLine::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    if (sender == nullptr || sender->id != kWordEntry ||
        (message.kind != CElementValue::kChanged && message.kind != CElementValue::kSubmitted))
        return CInterfaceGump::Notify(sender, message, from);
    // Followed on each change, not just on submission, so that OK also collects a word whose entry
    // was never submitted.
    word = sender->GetText();
    auto* list = ParentAs<CBaseList>();
    // Submitting text in the last line adds a new blank one below it. An empty last line adds
    // none, so blank lines do not pile up; earlier lines add none either.
    if (message.kind == CElementValue::kSubmitted && !word.empty() && list != nullptr && !list->Items().empty() &&
        list->Items().back() == this) {
        list->AddItem(std::make_unique<CProfanityLine>(u""));
    }
    return true;
}
