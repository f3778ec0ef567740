/*
 * Builds the options page for the ignored players and the obscene words, and guards parts of it
 * with a password. The switches change their settings as soon as they are clicked, while the lists
 * stay in their gumps until Apply reads them back. CheckPassword compares the field's present text
 * on each call, so no unlocked state is kept. The new password is entered on a second page of the
 * same window, reached by changing shownPage.
 */
#include "client2d/windows/options/filter_page.h"

#include "client2d/ui/dialogs/waiting_gump.h"
#include "client2d/ui/pieces/pictures.h"
#include "data/obscenities.h"
#include "settings/filter_lists.h"
#include "settings/speech_settings.h"

namespace {

constexpr int kPasswordChangePage = 50;
constexpr std::size_t kMainCaptions = 4;

InputControl& AddPasswordField(const PageBuilder& page, Point at)
{
    return page.Add<InputControl>(at, InputArts{2440}, InputOptions{.maximum = 16, .password = true, .margin = {8, 5}});
}

} // namespace

FilterPage::FilterPage(CGump& window, const OptionsScript& script) : page_{window, kPage}
{
    const std::vector<CUnicodeString> labels = GetPageLabels(script, kPage);
    page_.AddCaptions(labels, {{162, 115}, {312, 115}, {162, 247}, {332, 247}});
    password_ = &AddPasswordField(page_, {132, 270});
    BuildLists();
    BuildSwitch({128, 110}, SpeechSettings::Get().obscenityFilter);
    BuildSwitch({128, 242}, SpeechSettings::Get().filterPwOn);
    // The captions after the first four belong to the password change page. The min keeps subspan
    // in range: with only three labels it starts at 3 and yields an empty span.
    BuildPasswordChange(std::span(labels).subspan(std::min(labels.size(), kMainCaptions)));
}

void FilterPage::BuildLists()
{
    std::vector<CEditListGump::Entry> entries;
    for (const IgnoredPlayer& player : IgnoreList::Get().players)
        entries.push_back({UniStrFromAscii(player.name), player.serial});
    players_ = &page_.Add<CEditListGump>(
        {291, 141},
        EditListOptions{
            .art = 2433, .maximumEntries = kMaxIgnoredPlayers, .pickPlayers = true, .entryLeft = 4, .arrowShift = -6});
    // The players need no password, unlike the words below.
    players_->SetEntries(entries);

    entries.clear();
    for (const CUnicodeString& word : ObsceneWords::Get().words)
        entries.push_back({word});
    words_ = &page_.Add<CUnicodeEditListGump>({122, 141},
                                              EditListOptions{.art = 2431,
                                                              .maximumEntries = kMaxObsceneWords,
                                                              .font = GumpFont::UnicodeHued(1, kDefaultTextHue)});
    // Filled although still hidden, because Apply stores whatever this list holds. Left empty, it
    // would wipe the words of a player who never revealed them.
    words_->SetEntries(entries);
    words_->visible = false;

    prompt_ = &page_.Add<CLabelGump>({132, 160}, "Click to edit Profanity List", GumpFont::Ascii(1),
                                     LabelLayout{.width = 152});
    // Lies over the prompt and takes the click meant for it. RevealWords hides the two together.
    promptArea_ = &page_.Add<CButtonGump>({122, 141}, Size{88, 70}, [this] { RevealWords(); });
}

void FilterPage::BuildSwitch(Point at, bool& setting)
{
    auto& toggle = page_.Add<CButtonGump>(at, ButtonArts{2151, 2153, 2152}, nullptr, ButtonKind::Toggle);
    toggle.SetDown(setting);
    // The setting is captured by reference, so it must outlive the button. The constructor passes
    // fields of SpeechSettings.
    toggle.onClick = [this, &toggle, &setting] {
        if (CheckPassword())
            setting = !setting;
        // Sets the button from the setting whatever the click did to it, so a wrong password
        // leaves it showing the old state.
        toggle.SetDown(setting);
    };
}

void FilterPage::BuildPasswordChange(std::span<const CUnicodeString> labels)
{
    page_.Add<CButtonGump>({300, 242}, ButtonArts{2472, 2473, 2474}, [this] { BeginPasswordChange(); });

    const PageBuilder change{page_.window, kPasswordChangePage};
    change.AddCaptions(labels, {{213, 125}, {212, 173}});
    newPassword_ = &AddPasswordField(change, {213, 145});
    confirmation_ = &AddPasswordField(change, {212, 193});
    // Goes back without reading the two fields, so the password stays as it was.
    change.Add<CButtonGump>({234, 227}, ButtonArts{2455, 2454, 2453}, [this] { page_.window.shownPage = kPage; });
    change.Add<CButtonGump>({305, 226}, ButtonArts{2450, 2451, 2452}, [this] { FinishPasswordChange(); });
}

bool FilterPage::CheckPassword() const
{
    const bool unlocked = IsFilterPassword(password_->Text());
    if (!unlocked)
        OpenWaitingGump("Password incorrect!");
    return unlocked;
}

void FilterPage::RevealWords()
{
    if (!CheckPassword())
        return;
    prompt_->visible = promptArea_->visible = false;
    // Nothing on this page hides the words again, so they stay in view after the password field
    // changes.
    words_->visible = true;
}

void FilterPage::ClearWords()
{
    // Leaves just the free entry in the gump. The stored words remain until Apply.
    if (CheckPassword())
        words_->SetEntries({});
}

void FilterPage::BeginPasswordChange()
{
    if (!CheckPassword())
        return;
    // Text from an earlier attempt would otherwise still be in the fields, which live as long as
    // the window.
    newPassword_->SetText("");
    confirmation_->SetText("");
    page_.window.shownPage = kPasswordChangePage;
    newPassword_->Focus();
}

void FilterPage::FinishPasswordChange()
{
    if (newPassword_->Text() != confirmation_->Text()) {
        OpenWaitingGump("Passwords did not match!");
        // The change page stays up with both texts in place for another try.
        return;
    }
    // This changes the settings in memory. Saving them is left to Apply.
    SpeechSettings::Get().filterPassword = newPassword_->Text();
    page_.window.shownPage = kPage;
}

void FilterPage::Apply() const
{
    SaveFilterSettings();

    std::vector<CUnicodeString> words;
    for (const CEditListGump::Entry& entry : words_->Entries())
        words.push_back(entry.text);
    // SaveIgnoreList is told only which list to save, so the new words have to be stored before it
    // is called. The same order holds for the players below.
    SetObsceneWords(std::move(words));
    SaveIgnoreList(FilterList::Words);

    std::vector<IgnoredPlayer> players;
    // Entries() leaves out the free entry, so no nameless player is stored. The number carries the
    // serial that BuildLists put there.
    for (const CEditListGump::Entry& entry : players_->Entries())
        players.push_back({UniStrToAscii(entry.text), entry.number});
    SetIgnoredPlayers(std::move(players));
    SaveIgnoreList(FilterList::Players);
}
