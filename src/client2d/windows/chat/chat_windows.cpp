/*
 * Connects the core's chat calls to the open windows of the family. Most calls go to whichever
 * windows of a type are open and do nothing when there is none, while staff lines and messenger
 * pages open their window first. The constructor registers how the journal is made and opened, and
 * `RestoreChatWindow` brings windows back from desktop records.
 */
#include "client2d/windows/chat/chat_windows.h"

#include "chat/conference.h"
#include "chat/staff_chat.h"
#include "client2d/ui/gump_manager.h"
#include "client2d/ui/gump_registry.h"
#include "client2d/windows/chat/conference_window.h"
#include "client2d/windows/chat/journal_gump.h"
#include "client2d/windows/chat/party_gumps.h"
#include "client2d/windows/chat/staff_windows.h"
#include "client2d/windows/window_kinds.h"

void RegisterChatOpeners(GumpRegistry& registry)
{
    registry.openers[kJournalGumpArt] = [](Serial owner, GumpArtId art, const OpenGumpOptions& options) {
        return OpenRegisteredGump(WindowKind::Journal, {owner, art}, options.parent);
    };
    registry.singles[kJournalGumpArt] = WindowKind::Journal;
}

ChatWindows::ChatWindows()
{
    GumpRegistry& registry = GumpRegistry::Get();
    registry.factories[WindowKind::Journal] = [](const GumpRequest&) { return std::make_unique<CTextGump>(); };
    RegisterChatOpeners(registry);
}

void ChatWindows::OnPartyChanged()
{
    ForEachGump<PartyGump>([](PartyGump& window) { window.Rebuild(); });
}

void ChatWindows::AskForChatAlias()
{
    OpenChatAliasPrompt();
}

void ChatWindows::OpenConferenceChat()
{
    RaiseOrOpenGump<CChatWindow>();
}

void ChatWindows::CloseConferenceChat()
{
    // Closing the window also leaves the chat, through `CChatWindow::OnClose`.
    CloseGumps<CChatWindow>();
}

void ChatWindows::ShowChatLine(const ChatLine& line)
{
    ForEachGump<CChatWindow>([&line](CChatWindow& window) { window.AddText(line); });
}

void ChatWindows::OnConferenceChanged()
{
    ForEachGump<CChatWindow>([](CChatWindow& window) { window.Refresh(); });
}

void ChatWindows::ShowStaffChatLine(std::u16string_view text)
{
    CGMChatWindow* window = FindGump<CGMChatWindow>();
    if (window == nullptr)
        window = OpenGMChatWindow();
    // Opening may yield no window, and then the line is dropped.
    if (window != nullptr)
        window->AddText(text);
}

void ChatWindows::ShowMessengerPage(std::u16string_view markup)
{
    OpenMessengerPageWindow();
    // Looks for the window anew instead of relying on the call above to have opened one.
    ForEachGump<CMessengerWindow>([markup](CMessengerWindow& window) { window.ShowPage(markup); });
}

void ChatWindows::OnMessagesChanged()
{
    ForEachGump<CMessageListWindow>([](CMessageListWindow& window) { window.Refresh(); });
}

void RestoreChatWindow(const DesktopRecord& record)
{
    // The journal is handled before the test of `record.open`, so it is opened whatever that says.
    // Its size is set before its place.
    if (record.kind == DesktopKind::Journal) {
        auto& journal = RaiseOrOpenGump<CTextGump>();
        journal.Resize(record.size);
        return ApplyPlace(journal, record);
    }
    if (!record.open || FindDesktopWindow(record.kind) != nullptr)
        return;
    if (record.kind == DesktopKind::Chat)
        SendOpenChatRequest();
    else if (IsStaffConnected())
        record.kind == DesktopKind::MessengerPage ? OpenMessengerPageWindow() : OpenMessengerListWindow();
}
