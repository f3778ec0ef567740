// The 3D program's side of conference chat, the party and the staff's messages, as the core sees them.
#pragma once

#include "seam/chat_ui.h"

namespace ChatText {
/// The prompt for the chat alias; the program has no localized message for it.
constexpr char16_t kPickAlias[] = u"Pick a Chat Alias";
} // namespace ChatText

class KretdChatWindows : public ChatUi {
public:
    void OnPartyChanged() override;
    void AskForChatAlias() override;
    void OpenConferenceChat() override;
    void CloseConferenceChat() override;
    void ShowChatLine(const ChatLine& line) override;
    void OnConferenceChanged() override;
    void ShowStaffChatLine(std::u16string_view text) override;
    void ShowMessengerPage(std::u16string_view markup) override;
};
