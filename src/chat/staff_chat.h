// Staff chat and the messenger, which share the staff connection. That never opens, so nothing queued here is sent.
// A line, in either direction, is a decimal command, a space and a text whose fields are separated by tabs.
#pragma once

#include <map>
#include <vector>

#include "base/singleton.h"
#include "base/text.h"

enum class StaffCommand { Link = 1, ListMessages = 9, JoinChat = 10, StartPage = 11, Mail = 12, Say = 13 };

struct StaffMessage {
    CUnicodeString senderAddress;
    CUnicodeString subject;
};

struct StaffChat : Singleton<StaffChat> {
    int gmChatState = 0; ///< 0 outside a session; the server moves it through 1 to 3.
    CUnicodeString chatName;
    std::vector<StaffMessage> messages;
    std::map<CUnicodeString, CUnicodeString> addressBook; ///< Names by address.
};

/// Whether the staff connection has a socket.
bool IsStaffConnected();
void SendGMChatCommand(StaffCommand command, std::u16string_view text = {});
void SendGMChatText(std::u16string_view text);
void HandleGMChatLine(std::u16string_view line);

/// Does nothing while `EnableMessenger` is off.
void DeliverMessengerMail(std::u16string_view address, std::u16string_view name, std::u16string_view subject,
                          std::u16string_view body);
/// "sender: subject", with the sender's name when the address book has it.
CUnicodeString DescribeMessage(const StaffMessage& message);
void ClearMessageStore();
void ClearAddressBook();
