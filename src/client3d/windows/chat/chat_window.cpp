/*
 * Shows the conference chat and turns clicks and typed lines into chat commands. Building from the
 * definition hands the children to `OnChildAdded`, which keeps the output pane, the input line and
 * the two lists; `RefreshLists` then fills the lists from the state of the chat. What the user
 * does comes back through `Notify`, including what the command popup, the password box and the new
 * conference dialog pass on. A resize replaces the children, so texts, popup and lists are
 * restored after it.
 */
#include "client3d/windows/chat/chat_window.h"

#include <algorithm>

#include "client3d/ui/callbacks.h"
#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/lists.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/login/message_boxes.h"
#include "pixels/html/html_writer.h"

namespace {

/// The "chat" entries of the person commands, C0 to C10, then joining (C11) and creating (C12).
constexpr int kCommandEntries[] = {68, 71, 84, 83, 80, 72, 73, 75, 76, 85, 91, 65, 66};
// The command at this index is not sent but put into the input line, to be completed by typing.
constexpr std::size_t kStartLine = 0;
constexpr std::size_t kFirstWithName = 1;
constexpr std::size_t kLastAlone = 4;
constexpr int kPasswordLength = 30;
constexpr char16_t kEntryLayout[] = u"MessageBoxTextEntry";
constexpr std::uint32_t kInputFlags = TextFlag::kEditable | TextFlag::kPlainText | TextFlag::kSingleLine;

// Starts at the element itself and climbs to the nearest list line; null when there is none above
// it.
CChatListLine* LineOf(CElement* element)
{
    for (; element != nullptr; element = element->Parent())
        if (element->id == ChatId::kPersonLine || element->id == ChatId::kConferenceLine)
            return element->As<CChatListLine>();
    return nullptr;
}

void SubmitPassword(CElement* box)
{
    SubmitMessageBox(box);
}

} // namespace

// --- Lines ---

CChatListLine::CChatListLine(int lineId, std::u16string_view definition, CUnicodeString named, CUnicodeString shown)
    : lineName(std::move(named)), shownText(std::move(shown))
{
    description = lineId == ChatId::kPersonLine ? "interface : chat person line" : "interface : chat conference line";
    id = lineId;
    BuildFromInterfaceDef(this, definition, 0, BuildFlag::kNoAttach);
}

void CChatListLine::OnChildAdded(CElement* child)
{
    if (child->id == ElementId::kLabelText && child->Is<CTextElement>()) {
        // Names are the players' own: shown as typed, never as markup.
        child->SetDisplayText(EscapeAngles(shownText));
        return;
    }
    CInterfaceGump::OnChildAdded(child);
}

// The whole row takes the mouse, not just its drawn parts. A row 100 wide takes x from 0 to 99.
bool CChatListLine::HitTest(int px, int py, bool force)
{
    return CInterfaceGump::HitTest(px, py, force) || (visible && px >= 0 && py >= 0 && px < width && py < height);
}

// --- The commands for a person ---

CChatPersonCommands::CChatPersonCommands()
{
    description = "interface : chat person commands";
    id = ChatId::kCommands;
    BuildFromInterfaceDef(this, u"chatpersoncommands", 0, BuildFlag::kNoAttach);
    visible = false;
}

void CChatPersonCommands::ShowFor(CElement* line)
{
    // Asking again for the same line closes the popup, so a second click on a person toggles it.
    // Null closes it in any case.
    if (line == nullptr || line == shownFor.Get()) {
        Hide();
        shownFor = nullptr;
        return;
    }
    CElement* container = Parent();
    const Point lineAt = line->ScreenPosition();
    const Point origin = container != nullptr ? container->ScreenPosition() : Point{};
    // The popup is placed relative to its container, directly under the line. A line at (240, 100)
    // with height 16 in a container at (200, 60) gives (40, 56).
    x = lineAt.x - origin.x;
    y = lineAt.y - origin.y + line->height;
    shownFor = line;
    Show();
    BringToFront();
}

bool CChatPersonCommands::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    // A chosen command closes the popup and is passed up with its original sender, because the
    // window tells the commands apart by the sender's id.
    if (sender != nullptr && sender->IsDescendantOf(this)) {
        Hide();
        shownFor = nullptr;
        return Parent() != nullptr && Parent()->Notify(sender, message, this);
    }
    return CInterfaceGump::Notify(sender, message, from);
}

// --- The new conference ---

CChatNewConferenceDialog::CChatNewConferenceDialog(CElement* window) : chatWindow(window)
{
    description = "interface : new conference dialog";
    id = ChatId::kNewConference;
    BuildFromInterfaceDef(this, u"chatnewconf", 0, BuildFlag::kNoAttach);
    SetContainer(nullptr);
    // The build has already filled `name_` through `OnChildAdded`, so typing can start in the name
    // field at once.
    if (CElement* field = name_.Get())
        SetKeyboardFocus(field);
}

void CChatNewConferenceDialog::OnChildAdded(CElement* child)
{
    // Both fields are remembered and still passed on to the base class.
    TakeChild(name_, child, ChatId::kNewName, "text area");
    TakeChild(password_, child, ChatId::kNewPassword, "text area");
    CInterfaceGump::OnChildAdded(child);
}

bool CChatNewConferenceDialog::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    if (sender != nullptr && message.kind == CElementValue::kSubmitted) {
        if (sender->id == ElementId::kOk) {
            // The window reads the name and password from this dialog while it handles the
            // message, so the dialog may close only afterwards. If the window has gone, nothing is
            // created and the dialog just closes.
            if (CElement* window = chatWindow.Get()) {
                CElementValue chosen = CElementValue::Single(1);
                chosen.kind = CElementValue::kChanged;
                window->Notify(this, chosen, nullptr);
            }
            CloseElement(this);
            return true;
        }
        if (sender->id == ElementId::kCancel) {
            CloseElement(this);
            return true;
        }
    }
    return CInterfaceGump::Notify(sender, message, from);
}

// --- The window ---

CInterfaceChatWindow::CInterfaceChatWindow()
{
    description = "interface : main chat window";
    id = ChatId::kWindow;
    // `commandTexts` may be no longer than the 13 entries of `kCommandEntries`, since its size
    // drives the loop.
    for (std::size_t n = 0; n < commandTexts.size(); ++n)
        commandTexts[n] = GetChatString(kCommandEntries[n]);
    BuildFromInterfaceDef(this, u"chatwindow", 0, BuildFlag::kNoAttach);
    auto* popup = Adopt(std::make_unique<CChatPersonCommands>());
    commands = popup;
    SetContainer(nullptr);
    RefreshLists();
}

// A window without minimum sizes refuses to be resized. Otherwise the texts are copied out first,
// as the base class discards the elements that hold them.
bool CInterfaceChatWindow::ResizeTo(int w, int h)
{
    if (props.minWidth == 0 && props.minHeight == 0)
        return false;
    CUnicodeString said;
    int saidCapacity = 0;
    if (const CRolloverTextArea* pane = output.Get()) {
        said = pane->buffer;
        saidCapacity = pane->capacity;
    }
    const CUnicodeString typed = input ? input->GetText() : CUnicodeString{};
    CInterfaceGump::ResizeTo(w, h);
    if (CRolloverTextArea* pane = output.Get()) {
        // The old text is put back only into a pane that can hold at least as much as the one
        // before.
        if (pane->capacity >= saidCapacity) {
            pane->buffer = said;
            pane->SetText(said);
        }
    }
    if (CTextArea* line = input.Get()) {
        line->SetText(typed);
        line->MoveCursorToEnd();
    }
    // The commands went with the old children.
    auto* popup = Adopt(std::make_unique<CChatPersonCommands>());
    commands = popup;
    // The new lists are empty until they are filled here.
    RefreshLists();
    return true;
}

// Null when no chat window is open, so callers have to test the result.
CInterfaceChatWindow* FindChatWindow()
{
    CElement* window = FindTopLevelGumpById(nullptr, {ChatId::kWindow});
    return window != nullptr ? window->As<CInterfaceChatWindow>() : nullptr;
}

CBaseList* CInterfaceChatWindow::Conferences() const
{
    return conferences.Get();
}

CBaseList* CInterfaceChatWindow::Persons() const
{
    return persons.Get();
}

void CInterfaceChatWindow::OnChildAdded(CElement* child)
{
    // A child is taken over only if both id and type fit. With the right id but another type it
    // goes to the base class, and the handle stays empty.
    switch (child->id) {
    case ChatId::kOutput:
        if (auto* pane = child->As<CRolloverTextArea>()) {
            output = pane;
            return;
        }
        break;
    case ChatId::kInput:
        if (auto* line = child->As<CTextArea>()) {
            // The flags are added to those of the definition, which stay in force.
            line->SetTextFlags(line->textFlags | kInputFlags);
            input = line;
            SetKeyboardFocus(line);
            line->MoveCursorToEnd();
            return;
        }
        break;
    case ChatId::kConferences:
        if (auto* list = child->As<CBaseList>()) {
            conferences = list;
            return;
        }
        break;
    case ChatId::kPersons:
        if (auto* list = child->As<CBaseList>()) {
            persons = list;
            return;
        }
        break;
    default:
        break;
    }
    CInterfaceGump::OnChildAdded(child);
}

void CInterfaceChatWindow::RefreshLists()
{
    const ConferenceChat& chat = ConferenceChat::Get();
    if (CBaseList* list = Conferences()) {
        // Setting the list's value may come back through `Notify` as if the user had chosen a row.
        // `busy_` makes that be ignored; otherwise a refresh could join a conference or open a
        // dialog.
        busy_ = true;
        list->Clear();
        list->AddItem(std::make_unique<CChatListLine>(ChatId::kConferenceLine, u"chatconferenceline", CUnicodeString{},
                                                      ChatText::kCreateConference),
                      false);
        // Row 0 is the one for creating, so conferences start at row 1. With A and B listed and B
        // current, the list holds three rows when B is added and `current` becomes 2. Without a
        // match, row 0 stays selected.
        int current = 0;
        for (const ConferenceEntry& entry : chat.conferences) {
            auto line =
                std::make_unique<CChatListLine>(ChatId::kConferenceLine, u"chatconferenceline", entry.name, entry.name);
            line->hasPassword = entry.hasPassword;
            list->AddItem(std::move(line), false);
            if (!chat.current.empty() && entry.name == chat.current && current == 0)
                current = list->GetItemCount() - 1;
        }
        list->Layout();
        list->SetValueClamped(current);
        busy_ = false;
    }
    if (CBaseList* list = Persons()) {
        // The popup hangs under a line that is about to be removed, so it is closed before the
        // list is cleared.
        if (CChatPersonCommands* popup = commands.Get())
            popup->ShowFor(nullptr);
        list->Clear();
        for (const ChatPerson& person : chat.persons) {
            auto line =
                std::make_unique<CChatListLine>(ChatId::kPersonLine, u"chatpersonline", person.name, person.GetLabel());
            line->status = person.status;
            list->AddItem(std::move(line), false);
        }
        list->Layout();
    }
}

void CInterfaceChatWindow::AddText(const ChatLine& line)
{
    CRolloverTextArea* area = output.Get();
    if (area == nullptr)
        return;
    const ChatColours colours = GetChatColours(line.type);
    const std::u16string_view said = line.text;
    // The server's positions are only its word: the name part never runs past the text.
    const std::size_t nameEnd = std::min(line.nameStart + line.nameLength, said.size());
    // Without a name the line has one colour. For "Bob: hi" with start 0 and length 3, "Bob" takes
    // the name colour and ": hi" the text colour; anything before the start is coloured with the
    // name.
    if (line.nameLength == 0 || nameEnd == 0) {
        area->AppendColorTag(static_cast<HueId>(colours.text));
        area->AppendText(said, true, false);
        return;
    }
    area->AppendColorTag(static_cast<HueId>(colours.name));
    area->AppendText(said.substr(0, nameEnd), false, false);
    area->AppendColorTag(static_cast<HueId>(colours.text));
    area->AppendText(said.substr(nameEnd), true, false);
}

// The `::` selects the free function; without it the method would call itself endlessly.
void CInterfaceChatWindow::SendChatText(std::u16string_view typed)
{
    ::SendChatText(typed);
}

void CInterfaceChatWindow::OnClosing()
{
    // The dialog is a window of its own and would otherwise stay open without the chat it belongs
    // to.
    CloseElement(openDialog.Get());
    // At the program's end the chat may be gone before the windows.
    if (ConferenceChat::Find() != nullptr)
        LeaveConferenceChat();
    CInterfaceGump::OnClosing();
}

void CInterfaceChatWindow::OnConferenceChosen(int entry)
{
    CBaseList* list = Conferences();
    CChatListLine* line = list != nullptr ? LineOf(list->ItemAt(entry)) : nullptr;
    if (line == nullptr)
        return;
    // Closing the last dialog first keeps at most one open, whichever row is chosen next.
    CloseElement(openDialog.Get());
    if (entry == 0) {
        openDialog = OpenOnDesktop<CChatNewConferenceDialog>(this);
        return;
    }
    if (!line->hasPassword) {
        JoinConference(line->lineName);
        return;
    }
    auto* prompt = OpenTextEntryBox(ChatText::kEnterPassword, u"", SubmitPassword, CloseRootGump, kPasswordLength,
                                    kEntryLayout, true);
    prompt->id = ChatId::kPassword;
    // The box carries the conference's name in its own name. When the password is submitted,
    // `Notify` recognises the box by its id and takes the conference from there.
    prompt->SetName(line->lineName);
    prompt->target = this;
    openDialog = prompt;
}

void CInterfaceChatWindow::OnPersonCommand(int commandId)
{
    // The caller has checked that the id lies between the first and last command, so the
    // subtraction cannot go below 0.
    const auto index = static_cast<std::size_t>(commandId - ChatId::kFirstCommand);
    const CUnicodeString& word = commandTexts[index];
    if (index == kStartLine) {
        if (CTextArea* line = input.Get()) {
            line->SetText(word + selectedPerson + u" ");
            SetKeyboardFocus(line);
            line->MoveCursorToEnd();
        }
        return;
    }
    const bool alone = index > kFirstWithName + 1 && index <= kLastAlone;
    SendChatText(alone ? word : word + selectedPerson);
}

bool CInterfaceChatWindow::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    if (sender == nullptr)
        return CInterfaceGump::Notify(sender, message, from);
    if (CTextArea* line = input.Get(); line != nullptr && sender == line && sender->id == ChatId::kInput &&
                                       message.kind == CElementValue::kSubmitted) {
        SendChatText(line->PlainText());
        SetKeyboardFocus(line);
        line->MoveCursorToEnd();
        return true;
    }
    // Choices made by `RefreshLists` itself are swallowed here, and still count as handled.
    if (sender == conferences.Get()) {
        if (!busy_)
            OnConferenceChosen(sender->GetValue());
        return true;
    }
    if (sender->id == ChatId::kPassword && message.kind == CElementValue::kSubmitted) {
        JoinConference(sender->name, message.text);
        CloseElement(sender);
        return true;
    }
    if (const auto* dialog = sender->As<CChatNewConferenceDialog>();
        dialog != nullptr && sender->id == ChatId::kNewConference) {
        CreateConference(dialog->Name(), dialog->Password());
        return true;
    }
    if (sender->id == ChatId::kPersonButton) {
        if (CChatListLine* line = LineOf(sender->Parent())) {
            // The name is kept in the window because the popup forgets its line before it passes a
            // command on.
            selectedPerson = line->lineName;
            if (CChatPersonCommands* popup = commands.Get())
                popup->ShowFor(line);
        }
        return true;
    }
    if (sender->id >= ChatId::kFirstCommand && sender->id <= ChatId::kLastCommand &&
        message.kind == CElementValue::kSubmitted) {
        OnPersonCommand(sender->id);
        return true;
    }
    return CInterfaceGump::Notify(sender, message, from);
}
