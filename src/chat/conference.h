// Conference chat: the server's lists and messages, and the commands that go back. The words of both are entries of
// the string table "chat".
#pragma once

#include <vector>

#include "base/ids.h"
#include "base/singleton.h"
#include "base/text.h"

constexpr std::size_t kMaxChatText = 1023;

/// Chooses a line's colours. Any other number is an ordinary speaker.
enum ChatLineType {
    kPlainChatLine = 0,
    kOperatorLine = 1,
    kMutedLine = 2,
    kMutedOperatorLine = 3,
    kOwnLine = 4,
    kNoticeLine = 5
};

struct ChatLine {
    CUnicodeString text;
    int type = kPlainChatLine;
    std::size_t nameStart = 0; ///< The speaker's name within the text.
    std::size_t nameLength = 0;
    std::string language;
};

struct ChatColours {
    int name = 0;
    int text = 0;
};
ChatColours GetChatColours(int lineType);

struct ConferenceEntry {
    CUnicodeString name;
    bool hasPassword = false;
};

struct ChatPerson {
    CUnicodeString name;
    int status = 0; ///< Bit 0: an operator. Bit 1: has no voice.

    /// The name with the marks of the status.
    CUnicodeString GetLabel() const;
};

/// The lists last only while the chat is open.
struct ConferenceChat : Singleton<ConferenceChat> {
    bool open = false;
    std::vector<ConferenceEntry> conferences;
    std::vector<ChatPerson> persons;
    CUnicodeString current; ///< Empty outside every conference.
};

/// Packet 0xB2.
struct ChatMessage {
    int code = 0;
    std::string language;
    CUnicodeString first;
    CUnicodeString second;
};
void ApplyChatMessage(const ChatMessage& message);
/// Through the word filter, and only while the chat is open.
void ShowChatLine(ChatLine line);

/// Empty when the table lacks the entry.
CUnicodeString GetChatString(int index);

/// An empty alias leaves it to the server to remember one, or to ask.
void SendOpenChatRequest(std::u16string_view alias = {});
void LeaveConferenceChat();
/// A text that begins with a command word goes out as that command.
void SendChatText(std::u16string_view text);

// These two refuse, with a line that says so, a name or a password with a character that would end it early.
void JoinConference(std::u16string_view name, std::u16string_view password = {});
void CreateConference(std::u16string_view name, std::u16string_view password);

/// What can be done about a person in the conference.
struct PersonCommand {
    enum class Use {
        BeginLine, ///< The player writes on after the word and the name.
        SendWithName,
        SendAlone,
    };

    CUnicodeString word; ///< With the space that follows it.
    Use use = Use::SendWithName;
};
std::vector<PersonCommand> GetPersonCommands();
