// Records what the core tells the interface about the party and the chats.
#pragma once

#include <vector>

#include "chat/conference.h"
#include "seam/chat_ui.h"

// Counts party changes, latches the request for an alias and keeps the chat lines in the order
// they came, so that a test can read them afterwards.
struct FakeChatUi : ChatUi {
    void OnPartyChanged() override { ++partyChanges; }
    void AskForChatAlias() override { askedForAlias = true; }
    void OpenConferenceChat() override {}
    // Calls straight back into the core, so `LeaveConferenceChat` has run by the time the closing
    // call returns.
    void CloseConferenceChat() override { LeaveConferenceChat(); }
    void ShowChatLine(const ChatLine& line) override { lines.push_back(line); }
    void OnConferenceChanged() override {}
    void ShowStaffChatLine(std::u16string_view) override {}
    void ShowMessengerPage(std::u16string_view) override {}

    int partyChanges = 0;
    bool askedForAlias = false;
    std::vector<ChatLine> lines;
};
