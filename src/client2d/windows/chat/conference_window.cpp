/*
 * Shows the conference chat: a log of lines, a list of persons and an input line, with menus for
 * conferences and for commands on a person. Lines arrive through `AddText`, while `Refresh`
 * rereads the conference's name and its persons from `ConferenceChat`. Choices in the menus and
 * dialogs become chat text or requests to join or create, and the window changes when the core
 * reports the result. Menus and dialogs share `popup_`, so opening a menu closes whatever was
 * there.
 */
#include "client2d/windows/chat/conference_window.h"

#include <algorithm>

#include "chat/conference.h"
#include "chat/translation.h"
#include "client2d/ui/controls/list_control.h"
#include "client2d/ui/dialogs/framed_window.h"
#include "client2d/ui/gump_manager.h"
#include "client2d/ui/pieces/pictures.h"
#include "client2d/windows/chat/chat_input.h"
#include "client2d/windows/window_kinds.h"
#include "platform/input.h"
#include "settings/chat_settings.h"

namespace {

constexpr int kGap = 4;
constexpr int kNarrowestList = 80;
constexpr const char16_t* kNewConference = u"Create a New Conference";

void RequestTranslation(CTextLogControl& log, const ChatLine& line)
{
    LanguageTranslationServer& server = LanguageTranslationServer::Get();
    if (line.nameLength == 0 || !server.translatesAutomatically(line.language))
        return;
    // The log is held weakly, because the translation can arrive after the window has gone.
    server.requestTranslation(line.text, [handle = WeakHandle(&log), &server](const CUnicodeString& translation) {
        AppendChatTranslationLine(handle.Get(), {}, translation, server.userLanguageCode());
    });
}

} // namespace

// The controls are made without places; `Layout` gives them theirs.
CChatWindow::CChatWindow()
    : CRememberedWindow(DesktopKind::Chat, u"Conference chat", {320, 220}, kConferenceIcon),
      conferenceButton_(AddButton(*this, {}, kWideButtonArts, u"Conferences", [this] { ToggleConferenceMenu(); })),
      conferenceName_(Add<CLabelGump>({}, u"", GumpFont::Unicode(1), LabelLayout{.width = 185, .cut = true})),
      output_(Add<CBorderedLog>(
          {}, TextLogOptions{.wrap = true, .background = ChatSettings::Get().chatColorTextBackground})),
      persons_(Add<CBorderedLog>(
          {}, TextLogOptions{.listMode = true, .background = ChatSettings::Get().chatColorUserListBackground})),
      input_(Add<CChatInput>(SendChatText))
{
    kind = WindowKind::ConferenceChat;
    nominalSize = {300, 200};
    persons_.Log().onLineClicked = [this](const CUnicodeString& label) { OpenCommandMenu(label); };
}

void CChatWindow::OnOpened()
{
    CRememberedWindow::OnOpened();
    // The conference may have been set before this window existed, so its state is read at once.
    Refresh();
    if (!IsMinimized())
        input_.Focus();
}

void CChatWindow::OnClose()
{
    CRememberedWindow::OnClose();
    // Closing the window means leaving the chat, whoever closes it.
    LeaveConferenceChat();
}

void CChatWindow::Layout(const Rect& inside)
{
    // A popup was placed for the old layout, so it does not survive a new one.
    ClosePopup();
    conferenceButton_.MoveTo(inside.Origin());
    conferenceName_.MoveTo(inside.Origin() + Point{conferenceButton_.Width() + 2 * kGap, 2});

    Rect logs = input_.TakeFootOf(inside);
    logs.top += conferenceButton_.Height() + kGap;
    // In logs 300 wide, a remembered width of 200 becomes 150 and one of 20 becomes 80.
    // `std::clamp` needs the lower limit not above the upper, so the logs must be at least 160
    // wide.
    const int listWidth =
        std::clamp(GetRememberedWindow(DesktopKind::Chat).chatListWidth, kNarrowestList, logs.Width() / 2);
    persons_.MoveTo({logs.right - listWidth, logs.top});
    persons_.Resize({listWidth, logs.Height()});
    output_.ShowNewestIn({logs.left, logs.top, logs.right - listWidth - kGap, logs.bottom});
}

void CChatWindow::AddText(const ChatLine& line)
{
    const ChatColours colours = GetChatColours(line.type);
    const int first = static_cast<int>(line.nameStart);
    // The end of the name is inclusive: a start of 0 and a length of 4 colour characters 0 to 3.
    // Without a name the end falls before the start, which leaves the span empty.
    output_.Log().AddLine({line.text,
                           static_cast<Pixel>(colours.text),
                           {static_cast<Pixel>(colours.name), first, first + static_cast<int>(line.nameLength) - 1}});
    RequestTranslation(output_.Log(), line);
}

void CChatWindow::Refresh()
{
    const ConferenceChat& chat = ConferenceChat::Get();
    conferenceName_.SetText(chat.current);

    CTextLogControl& list = persons_.Log();
    // Taken before `Clear`, so that a person joining or leaving does not throw the reader back to
    // the top.
    const int offset = list.ScrollOffset();
    list.Clear();
    for (const ChatPerson& person : chat.persons)
        list.AddLine({person.GetLabel(), static_cast<Pixel>(GetChatColours(person.status).text)});
    // After the list has shrunk, an offset of 60 with an excess of 40 becomes 40. A list shorter
    // than its box goes to 0.
    list.SetScrollOffset(std::max(std::min(offset, list.Excess()), 0));
}

void CChatWindow::ClosePopup()
{
    if (popup_)
        popup_->Close();
}

CListControl& CChatWindow::OpenMenu(Point at, std::span<const CUnicodeString> labels, int background)
{
    ClosePopup();
    auto& menu = Add<CListControl>(at, labels, background);
    menu.KeepInsideParent();
    popup_ = &menu;
    return menu;
}

void CChatWindow::ToggleConferenceMenu()
{
    // A second press of the button closes the menu, or any other popup.
    if (popup_)
        return ClosePopup();
    std::vector<CUnicodeString> labels{kNewConference};
    // A copy, because the handler keeps it: the server may change the list while the menu is open.
    const std::vector<ConferenceEntry> conferences = ConferenceChat::Get().conferences;
    for (const ConferenceEntry& conference : conferences)
        labels.push_back(conference.name);

    const Point at = conferenceButton_.ToParent({0, conferenceButton_.Height()});
    CListControl& menu = OpenMenu(at, labels, ChatSettings::Get().chatColorConferenceMenuBackground);
    menu.onChosen = [this, conferences](const CUnicodeString& label) {
        ClosePopup();
        // The menu reports only the label, so the entry is found again by name. The first label
        // stands for no entry, so it is tested before `chosen` is dereferenced.
        const auto chosen = std::ranges::find(conferences, label, &ConferenceEntry::name);
        label == kNewConference ? AskForNewConference() : Join(*chosen);
    };
}

void CChatWindow::OpenCommandMenu(const CUnicodeString& personLabel)
{
    const std::vector<ChatPerson>& persons = ConferenceChat::Get().persons;
    // The list reports only the text of the clicked line, so the person is found by building the
    // same label again.
    const auto person = std::ranges::find(persons, personLabel, &ChatPerson::GetLabel);
    // A click while a popup is open only closes it, and so does one on a person who has left
    // since.
    if (popup_ || person == persons.end())
        return ClosePopup();
    const std::vector<PersonCommand> commands = GetPersonCommands();
    std::vector<CUnicodeString> labels;
    labels.reserve(commands.size());
    for (const PersonCommand& command : commands)
        labels.push_back(command.word);

    const Point at{persons_.Position().x, ScreenToLocal(Input::Get().mouse).y + CTextLogControl::kLineHeight / 2};
    CListControl& menu = OpenMenu(at, labels, ChatSettings::Get().chatColorCommandMenuBackground);
    // The name is copied, since `person` points into a list that can change before a command is
    // chosen. The commands are kept as well, so the chosen word is found among those offered.
    menu.onChosen = [this, commands, name = person->name](const CUnicodeString& word) {
        ClosePopup();
        const PersonCommand::Use use = std::ranges::find(commands, word, &PersonCommand::word)->use;
        // For a word W and the person Ann, `BeginLine` leaves "WAnn " in the input line to be
        // finished, `SendAlone` sends "W", and any other use sends "WAnn" at once.
        if (use == PersonCommand::Use::BeginLine)
            input_.BeginLine(word + name + u' ');
        else
            SendChatText(use == PersonCommand::Use::SendAlone ? word : word + name);
    };
}

/// Its last input is a password.
CFramedWindow& CChatWindow::OpenDialog(std::unique_ptr<CFramedWindow> dialog)
{
    dialog->MaskLastInput();
    // The dialog may close as part of the window's own end, so the window is held weakly.
    dialog->onClosed = [window = WeakHandle(this)] {
        if (window)
            window->input_.Focus();
    };
    // Taken before the move, which leaves `dialog` empty.
    CFramedWindow& made = *dialog;
    popup_ = &made;
    Adopt(std::move(dialog));
    return made;
}

void CChatWindow::Join(const ConferenceEntry& conference)
{
    if (!conference.hasPassword) {
        input_.Focus();
        return JoinConference(conference.name);
    }
    OpenDialog(std::make_unique<CFramedWindow>(u"Enter Password", u"Password:")).onConfirmed =
        [name = conference.name](const CUnicodeString& password, const CUnicodeString&) {
            JoinConference(name, password);
        };
}

void CChatWindow::AskForNewConference()
{
    // Both inputs go straight to `CreateConference`, the name first and then the password.
    OpenDialog(std::make_unique<CFramedWindow>(kNewConference, u"Name:", u"Password:")).onConfirmed = CreateConference;
}

void OpenChatWindow()
{
    if (CChatWindow* window = FindGump<CChatWindow>())
        window->OnReopened();
    SendOpenChatRequest();
}

void OpenChatAliasPrompt()
{
    // Leaves a single prompt when the alias is asked for again.
    CloseGumps<CFramedWindow>();
    OpenGump<CFramedWindow>(u"Pick a Chat Alias", u"Alias:").onConfirmed = [](const CUnicodeString& alias,
                                                                              const CUnicodeString&) {
        // Tested on confirming and not on opening, since the chat may have opened in the meantime.
        if (!ConferenceChat::Get().open)
            SendOpenChatRequest(alias);
    };
}
