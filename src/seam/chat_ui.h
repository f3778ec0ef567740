// What the core tells the interface about the party, conference chat, staff chat and the messenger.
#pragma once

#include <string_view>

#include "base/singleton.h"

struct ChatLine;

class ChatUi : public Singleton<ChatUi> {
public:
    virtual ~ChatUi() = default;

    /// Members, their names or the leader. What members say reaches the interface through the journal.
    virtual void OnPartyChanged() = 0;

    /// The answer goes to `SendOpenChatRequest`.
    virtual void AskForChatAlias() = 0;
    /// However the window closes, it calls `LeaveConferenceChat`.
    virtual void OpenConferenceChat() = 0;
    virtual void CloseConferenceChat() = 0;
    virtual void ShowChatLine(const ChatLine& line) = 0;
    /// The conferences, the current one, or the persons in it.
    virtual void OnConferenceChanged() = 0;

    /// These two open their window when it is closed.
    virtual void ShowStaffChatLine(std::u16string_view text) = 0;
    virtual void ShowMessengerPage(std::u16string_view markup) = 0;
};

/// The list of the staff's messages and addresses, in a program that shows one. A program without it owns none.
class MessengerListUi : public Singleton<MessengerListUi> {
public:
    virtual ~MessengerListUi() = default;

    virtual void OnMessagesChanged() = 0;
};
