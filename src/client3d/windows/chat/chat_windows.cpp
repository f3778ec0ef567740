/*
 * Turns the core's chat and party notices into work on the 3D windows. The conference window is
 * looked up anew on each call through FindChatWindow, so no pointer to it is kept here; chat lines
 * and list changes that arrive while none is open are dropped. The answer to the alias prompt is
 * sent as a request to open the chat, unless the chat is open by then. Staff and messenger texts
 * become system messages.
 */
#include "client3d/windows/chat/chat_windows.h"

#include "chat/conference.h"
#include "client3d/ui/callbacks.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/windows/chat/chat_window.h"
#include "client3d/windows/login/message_boxes.h"
#include "seam/text_ui.h"

namespace {

constexpr int kAliasLength = 30;
constexpr char16_t kEntryLayout[] = u"MessageBoxTextEntry";
constexpr HueId kStaffLineHue = 0x35;

void SendChatAlias(CElement* box)
{
    // The alias is copied out before the box that holds it is closed.
    const CUnicodeString alias = box->GetText();
    CloseRootGump(box);
    if (!ConferenceChat::Get().open)
        SendOpenChatRequest(alias);
}

template <class Test, class Action>
void ForEachTopLevel(Test test, Action action)
{
    // Two passes, because an action may close or reorder windows and so upset a walk along the
    // live sibling links. A window that an earlier action closed is passed over.
    std::vector<CElement*> shown;
    for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
        if (test(*e))
            shown.push_back(e);
    for (CElement* e : shown)
        if (!e->IsClosed())
            action(*e);
}

} // namespace

void KretdChatWindows::OnPartyChanged()
{
    ForEachTopLevel(
        [](CElement& e) {
            const auto* gump = e.As<CInterfaceGump>();
            return gump != nullptr && gump->ClosableKind() == ClosableWindow::Party;
        },
        [](CElement& e) { e.Refresh(); });
}

void KretdChatWindows::AskForChatAlias()
{
    OpenTextEntryBox(ChatText::kPickAlias, u"", SendChatAlias, CloseRootGump, kAliasLength, kEntryLayout);
}

void KretdChatWindows::OpenConferenceChat()
{
    // One chat window: a second opening raises the first.
    if (CInterfaceChatWindow* window = FindChatWindow())
        window->BringToFront();
    else
        OpenOnDesktop<CInterfaceChatWindow>();
}

void KretdChatWindows::CloseConferenceChat()
{
    CloseElement(FindChatWindow());
}

void KretdChatWindows::ShowChatLine(const ChatLine& line)
{
    if (CInterfaceChatWindow* window = FindChatWindow())
        window->AddText(line);
}

void KretdChatWindows::OnConferenceChanged()
{
    if (CInterfaceChatWindow* window = FindChatWindow())
        window->RefreshLists();
}

void KretdChatWindows::ShowStaffChatLine(std::u16string_view text)
{
    // This program has no staff chat window: the staff's lines are system messages.
    TextUi::Get().ShowWideSystemText(kStaffLineHue, SpeechFont{}, text);
}

void KretdChatWindows::ShowMessengerPage(std::u16string_view markup)
{
    // Nor a messenger window: the page is shown as a system message.
    TextUi::Get().ShowWideSystemText(kStaffLineHue, SpeechFont{}, markup);
}
