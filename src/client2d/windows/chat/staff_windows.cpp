/*
 * Shows the staff chat, the messenger's page and its message list in three windows that remember
 * their place. Typed text and clicked links go out over the staff connection, while AddText,
 * ShowPage and Refresh fill the windows. The open functions send their request before they open a
 * window.
 */
#include "client2d/windows/chat/staff_windows.h"

#include "chat/staff_chat.h"
#include "client2d/ui/controls/list_control.h"
#include "client2d/ui/gump_manager.h"
#include "client2d/ui/html/html_view.h"
#include "client2d/windows/chat/chat_input.h"
#include "settings/chat_settings.h"

namespace {

constexpr Size kSmallest{260, 160};

TextLogOptions GetLogOptions()
{
    return {.wrap = true, .background = ChatSettings::Get().chatColorTextBackground};
}

void AddPlainLine(CBorderedLog& log, CUnicodeString text)
{
    // The text colour is read for each line as it is added, but the background only when the log
    // is built. A changed text colour therefore reaches only the lines added after it.
    log.Log().AddLine({std::move(text), static_cast<Pixel>(ChatSettings::Get().chatColorText)});
}

} // namespace

CGMChatWindow::CGMChatWindow(const CUnicodeString& chatName)
    : CRememberedWindow(DesktopKind::StaffChat, u"Staff chat " + chatName, kSmallest, kStaffChatIcon),
      output_(Add<CBorderedLog>({}, GetLogOptions())), input_(Add<CChatInput>(SendGMChatText))
{
}

void CGMChatWindow::AddText(std::u16string_view text)
{
    AddPlainLine(output_, CUnicodeString(text));
}

void CGMChatWindow::Layout(const Rect& inside)
{
    // The input line is placed first; the log gets what is left of the inside.
    output_.ShowNewestIn(input_.TakeFootOf(inside));
}

CMessengerWindow::CMessengerWindow()
    : CRememberedWindow(DesktopKind::MessengerPage, u"Messenger", kSmallest, kMessengerIcon),
      page_(Add<CHtmlView>({}, kSmallest, HtmlFlag::ReadOnly))
{
    // A link within the page is not followed here but sent on as a command.
    page_.onInternalLink = [](const CUnicodeString& link) { SendGMChatCommand(StaffCommand::Link, link); };
}

void CMessengerWindow::ShowPage(std::u16string_view markup)
{
    page_.SetText(markup);
}

void CMessengerWindow::Layout(const Rect& inside)
{
    page_.SetBounds(inside.Origin(), inside.GetSize());
}

CMessageListWindow::CMessageListWindow()
    : CRememberedWindow(DesktopKind::MessengerList, u"Messages", kSmallest, kMessengerIcon),
      list_(Add<CBorderedLog>({}, GetLogOptions()))
{
}

void CMessageListWindow::Refresh()
{
    // The log is filled from nothing, so a second call does not double the messages, and an
    // earlier "no messages" line goes too.
    list_.Log().Clear();
    for (const StaffMessage& message : StaffChat::Get().messages)
        AddPlainLine(list_, DescribeMessage(message));
    if (list_.Log().Lines().empty())
        AddPlainLine(list_, u"There are no messages.");
    list_.Log().SetScrollOffset(0);
}

void CMessageListWindow::Layout(const Rect& inside)
{
    list_.MoveTo(inside.Origin());
    list_.Resize(inside.GetSize());
    // Each resize fills the list again and sets its scroll offset back to 0.
    Refresh();
}

CGMChatWindow* OpenGMChatWindow()
{
    // Looked for before the connection is checked, so a window that is already open is still
    // returned after the connection has ended.
    if (CGMChatWindow* window = FindGump<CGMChatWindow>()) {
        window->BringToFront();
        return window;
    }
    if (!IsStaffConnected())
        return nullptr;
    // Sent only when the window is opened anew; raising it does not join again.
    SendGMChatCommand(StaffCommand::JoinChat, StaffChat::Get().chatName);
    return &OpenGump<CGMChatWindow>(StaffChat::Get().chatName);
}

void OpenMessengerPageWindow()
{
    if (!ChatSettings::Get().enableMessenger)
        return;
    // The start page is asked for only with a new window, so one that is open keeps the page it
    // shows.
    if (FindGump<CMessengerWindow>() == nullptr)
        SendGMChatCommand(StaffCommand::StartPage);
    RaiseOrOpenGump<CMessengerWindow>();
}

void OpenMessengerListWindow()
{
    if (!ChatSettings::Get().enableMessenger)
        return;
    // Sent each time, unlike the start page, so raising the window also asks for the list anew.
    SendGMChatCommand(StaffCommand::ListMessages);
    RaiseOrOpenGump<CMessageListWindow>();
}
