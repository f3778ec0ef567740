/*
 * Writes the commands of staff chat and mail as text lines and reads the lines that come back.
 * HandleGMChatLine takes the number off a line and, by it, either changes the StaffChat state or
 * hands the text straight to ChatUi. The messages and names kept in that state are what
 * DescribeMessage joins later.
 */
#include "chat/staff_chat.h"

#include <algorithm>

#include "data/strings.h"
#include "net/staff_chat_socket.h"
#include "seam/chat_ui.h"
#include "settings/chat_settings.h"

namespace {

enum ServerCommand { kFirstState = 1, kLastState = 3, kChatLine = 4, kPage = 5, kMessage = 6, kAddress = 7 };

/// A tab inside a field would begin the next one.
CUnicodeString AsField(std::u16string_view text)
{
    CUnicodeString field(text);
    std::ranges::replace(field, u'\t', u' ');
    return field;
}

} // namespace

bool IsStaffConnected()
{
    return CGMSSock::Get().IsOpen();
}

void SendGMChatCommand(StaffCommand command, std::u16string_view text)
{
    CGMSSock::Get().QueueText(IntToUniStr(static_cast<int>(command)).append(u" ").append(text));
}

void SendGMChatText(std::u16string_view text)
{
    SendGMChatCommand(StaffCommand::Say, text);
}

void HandleGMChatLine(std::u16string_view line)
{
    StaffChat& staff = StaffChat::Get();
    const int command = UniStrToInt(TakeToken(line, u" "));
    // The number itself becomes the state: "2 Lobby" sets state 2 and the name "Lobby". A command
    // outside 1 to 7 changes nothing.
    if (command >= kFirstState && command <= kLastState) {
        staff.gmChatState = command;
        staff.chatName = line;
    } else if (command == kChatLine) {
        ChatUi::Get().ShowStaffChatLine(line);
    } else if (command == kPage) {
        ChatUi::Get().ShowMessengerPage(line);
    } else if (command == kMessage || command == kAddress) {
        // TakeToken leaves the rest in the line, so "6 ab", a tab and "Hello" files the subject
        // "Hello" under the address "ab". A message is appended even if it repeats, while a second
        // name for an address replaces the first.
        const CUnicodeString address(TakeToken(line, u"\t"));
        if (command == kMessage)
            staff.messages.push_back({address, CUnicodeString(line)});
        else
            staff.addressBook[address] = line;
        if (MessengerListUi* list = MessengerListUi::Find())
            list->OnMessagesChanged();
    }
}

void DeliverMessengerMail(std::u16string_view address, std::u16string_view name, std::u16string_view subject,
                          std::u16string_view body)
{
    if (ChatSettings::Get().enableMessenger)
        SendGMChatCommand(StaffCommand::Mail,
                          AsField(address) + u'\t' + AsField(name) + u'\t' + AsField(subject) + u'\t' + AsField(body));
}

CUnicodeString DescribeMessage(const StaffMessage& message)
{
    // The name is looked up at each call, so a message that came before its sender's entry shows
    // the name once that has arrived.
    const auto& names = StaffChat::Get().addressBook;
    const auto known = names.find(message.senderAddress);
    return (known != names.end() ? known->second : message.senderAddress) + u": " + message.subject;
}

void ClearMessageStore()
{
    StaffChat::Get().messages.clear();
}

void ClearAddressBook()
{
    StaffChat::Get().addressBook.clear();
}
