// What the server says about conference chat.
#include "chat/conference.h"

#include <algorithm>

#include "chat/incoming_speech.h"
#include "data/string_table.h"
#include "seam/chat_ui.h"
#include "settings/chat_settings.h"

namespace {

constexpr std::size_t kMaxFormattedLine = 2047;
// Code 37, for example, takes its format from entry 57.
constexpr int kFirstFormatEntry = 20; ///< Added to a message's code.

// Codes 1 to 41 show a line. Among them, 37 to 39 are speech, whose first parameter starts with a
// status digit, and 3 also takes a person off the list. The codes named from 1000 on act on the
// lists or the window and show no line.
enum ChatCode {
    kFirstNotice = 1,
    kPersonIsGone = 3,
    kFirstSpeech = 37,
    kLastSpeech = 39,
    kLastNotice = 41,
    kAddConference = 1000,
    kRemoveConference = 1001,
    kAskForAlias = 1003,
    kCloseChat = 1004,
    kOpenChat = 1005,
    kAddPerson = 1006,
    kRemovePerson = 1007,
    kRemoveAllPersons = 1008,
    kEnterConference = 1009,
};

/// Some parameters begin with a digit that says what kind of person they name.
int TakeStatusDigit(std::u16string_view& parameter)
{
    if (parameter.empty())
        return 0;
    // The first character goes whether it is a digit or not, so the number may lie outside 0 to 9.
    // `GetLabel` and `GetChatColours` have a fallback for numbers they don't know.
    const int status = parameter.front() - u'0';
    parameter.remove_prefix(1);
    return status;
}

ChatLine FormatChatLine(const ChatMessage& message)
{
    const bool isSpeech = message.code >= kFirstSpeech && message.code <= kLastSpeech;
    std::u16string_view first = message.first;
    // Taking the digit here shortens `first` before it is inserted below: "1Ann" gives type 1 and
    // the name "Ann".
    ChatLine line{.type = isSpeech ? TakeStatusDigit(first) : kNoticeLine, .language = message.language};

    const CUnicodeString format = GetChatString(message.code + kFirstFormatEntry);
    for (std::size_t i = 0; i < format.size(); ++i) {
        // "%1" stands for the first parameter and a % with any other character for the second; a %
        // at the very end is copied. "%1: %2" with "Ann" and "hi" becomes "Ann: hi", and in speech
        // the name starts at 0 and is 3 long.
        if (format[i] != u'%' || i + 1 == format.size()) {
            line.text += format[i];
        } else if (format[++i] != u'1') {
            line.text += message.second;
        } else {
            line.nameStart = line.text.size();
            line.nameLength = isSpeech ? first.size() : 0;
            line.text += first;
        }
    }
    line.text.resize(std::min(line.text.size(), kMaxFormattedLine));
    return line;
}

template <class Entry>
void RemoveNamed(std::vector<Entry>& list, std::u16string_view name)
{
    std::erase_if(list, [name](const Entry& entry) { return entry.name == name; });
}

void AddPerson(ConferenceChat& chat, std::u16string_view name)
{
    const int status = TakeStatusDigit(name);
    // Drops a leading part in angle brackets: "0<7>Ann" gives status 0 and the name "Ann". Without
    // a closing bracket the whole name goes, and nobody is added.
    if (name.starts_with(u'<'))
        name.remove_prefix(std::min(name.find(u'>'), name.size() - 1) + 1);
    if (name.empty())
        return;
    // A repeated message replaces the entry, with its new status, instead of listing the person
    // twice.
    RemoveNamed(chat.persons, name);
    chat.persons.push_back({CUnicodeString(name), status});
}

/// False when the message is not about the lists.
bool ChangeLists(ConferenceChat& chat, const ChatMessage& message)
{
    const CUnicodeString& name = message.first;
    switch (message.code) {
    case kAddConference:
        RemoveNamed(chat.conferences, name);
        chat.conferences.push_back({name, message.second.starts_with(u'1')});
        return true;
    case kRemoveConference:
        RemoveNamed(chat.conferences, name);
        // Otherwise `current` would go on naming a conference that is no longer listed.
        if (chat.current == name)
            chat.current.clear();
        return true;
    case kAddPerson:
        AddPerson(chat, name);
        return true;
    case kPersonIsGone:
    case kRemovePerson:
        RemoveNamed(chat.persons, name);
        return true;
    case kRemoveAllPersons:
        chat.persons.clear();
        return true;
    case kEnterConference:
        // Only a listed conference can be entered, so its kAddConference has to come first; with
        // an unknown name the player counts as outside.
        chat.current = std::ranges::count(chat.conferences, name, &ConferenceEntry::name) != 0 ? name : u"";
        return true;
    default:
        return false;
    }
}

} // namespace

ChatColours GetChatColours(int lineType)
{
    const ChatSettings& settings = ChatSettings::Get();
    switch (lineType) {
    case kOperatorLine:
    // An operator without a voice keeps the operator's colours, so that status wins over being
    // muted.
    case kMutedOperatorLine:
        return {settings.chatColorOpsName, settings.chatColorOpsText};
    case kMutedLine:
        return {settings.chatColorMutedName, settings.chatColorMutedText};
    case kOwnLine:
        return {settings.chatColorSelfName, settings.chatColorSelfText};
    case kNoticeLine:
        return {settings.chatColorSystemMessage, settings.chatColorSystemMessage};
    default:
        return {settings.chatColorName, settings.chatColorText};
    }
}

CUnicodeString ChatPerson::GetLabel() const
{
    constexpr const char16_t* kMarks[] = {u"", u"(+o)", u"(-v)", u"(-v +o)"};
    // Status 3 turns "Ann" into "Ann(-v +o)". The range is checked before the index is used, and
    // any status outside 0 to 3 leaves the bare name.
    return status >= 0 && status < std::ssize(kMarks) ? name + kMarks[status] : name;
}

CUnicodeString GetChatString(int index)
{
    return GetTableString("chat", index);
}

void ShowChatLine(ChatLine line)
{
    // Needed besides the check in `ApplyChatMessage`, because the refusals of `JoinConference` and
    // `CreateConference` come straight here.
    if (!ConferenceChat::Get().open)
        return;
    line.text = FilterObscenities(line.text);
    ChatUi::Get().ShowChatLine(line);
}

void ApplyChatMessage(const ChatMessage& message)
{
    ConferenceChat& chat = ConferenceChat::Get();
    if (message.code == kAskForAlias)
        return ChatUi::Get().AskForChatAlias();
    if (message.code == kOpenChat) {
        chat.open = true;
        return ChatUi::Get().OpenConferenceChat();
    }
    // While the chat is closed, only the alias question and the opening get past this point.
    // Messages that arrive after `LeaveConferenceChat` therefore can't refill the lists it has
    // emptied.
    if (!chat.open)
        return;
    if (message.code == kCloseChat)
        return ChatUi::Get().CloseConferenceChat();

    // The lists change before the interface is told, so that it finds the new state. A code that
    // is neither a notice nor a change to the lists ends as the line "Error".
    const bool changed = ChangeLists(chat, message);
    if (changed)
        ChatUi::Get().OnConferenceChanged();
    if (message.code >= kFirstNotice && message.code <= kLastNotice)
        ShowChatLine(FormatChatLine(message));
    else if (!changed)
        ShowChatLine({u"Error"});
}
