// The state of the windows in which the player reads and writes, and their side of the seam.
#pragma once

#include "client2d/windows/chat/bark_gump.h"
#include "client2d/windows/chat/speech_input_line.h"
#include "client2d/windows/chat/system_text_ui.h"
#include "seam/chat_ui.h"

struct GumpRegistry;

/// Attaches the rules by which the family's windows open from their art numbers.
void RegisterChatOpeners(GumpRegistry& registry);

struct DesktopRecord;

class ChatWindows : public ChatUi, public MessengerListUi {
public:
    ChatWindows();

    void OnPartyChanged() override;
    void AskForChatAlias() override;
    void OpenConferenceChat() override;
    void CloseConferenceChat() override;
    void ShowChatLine(const ChatLine& line) override;
    void OnConferenceChanged() override;
    void ShowStaffChatLine(std::u16string_view text) override;
    void ShowMessengerPage(std::u16string_view markup) override;
    void OnMessagesChanged() override;

private:
    Barks barks_;
    SystemTextUi systemText_;
    CSpeechInputLine inputLine_;
};

/// For the desktop file's records of the journal, the conference chat and the messenger.
void RestoreChatWindow(const DesktopRecord& record);
