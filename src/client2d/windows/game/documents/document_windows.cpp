/*
 * Passes book, board, course and notice events to their windows, found by the serial of the object
 * they show. Opening calls create a window or reuse the one already there, while updates for a
 * window that is not open are dropped. It keeps no state of its own here: the windows hold it.
 */
#include "client2d/windows/game/documents/document_windows.h"

#include "client2d/ui/gump_manager.h"
#include "client2d/ui/web_page.h"
#include "client2d/windows/game/documents/board_gumps.h"
#include "client2d/windows/game/documents/book_gump.h"
#include "client2d/windows/game/documents/course_gump.h"
#include "client2d/windows/game/documents/notice_gumps.h"
#include "client2d/windows/help/popup_help.h"

void DocumentWindows::OpenBook(const BookHeader& header)
{
    // A second header for an open book refreshes the window, which keeps its place and its spread.
    if (auto* window = FindGump<CBookGump>(header.book))
        window->SetHeader(header);
    else
        OpenGump<CBookGump>(header);
}

void DocumentWindows::ShowBookPage(Serial book, int page, std::span<const std::u16string> lines)
{
    if (auto* window = FindGump<CBookGump>(book))
        window->SetPage(page, lines);
}

void DocumentWindows::OpenBoard(Serial board, std::u16string_view name)
{
    if (auto* window = FindGump<CBulletinBoardGump>(board))
        window->OnReopened();
    else
        OpenGump<CBulletinBoardGump>(board, CUnicodeString(name));
}

void DocumentWindows::AddBoardSummary(Serial board, const BoardSummary& summary)
{
    if (auto* window = FindGump<CBulletinBoardGump>(board))
        window->AddSummary(summary);
}

void DocumentWindows::OnBoardAnswered(Serial board)
{
    if (auto* window = FindGump<CBulletinBoardGump>(board))
        window->Board().OnAnswered();
}

void DocumentWindows::ShowBoardMessage(const BoardMessage& message)
{
    auto* window = FindGump<CBulletinBoardGump>(message.board);
    // The open board decides what a reply should answer. If the board has been closed, the reply
    // answers the message itself.
    OpenGump<CBBMsgGump>(message, window ? window->Board().GetReplyTarget(message.message) : message.message);
}

void DocumentWindows::OpenCourseMap(const CourseDetails& details)
{
    // Replaced rather than updated, because a course window takes its map and size only when it is
    // built. Closing one that is being edited also sends the request to stop editing.
    if (auto* earlier = FindGump<CCourseGump>(details.map))
        earlier->Close();
    OpenGump<CCourseGump>(details);
}

bool DocumentWindows::IsCourseMapOpen(Serial map) const
{
    return FindGump<CCourseGump>(map) != nullptr;
}

void DocumentWindows::OnCoursePinsChanged(Serial map)
{
    // Only a repaint is needed, since painting reads the pins from the course each time.
    if (auto* window = FindGump<CCourseGump>(map))
        window->Redraw();
}

void DocumentWindows::SetCourseEditable(Serial map, bool editable)
{
    if (auto* window = FindGump<CCourseGump>(map))
        window->SetEditable(editable);
}

void DocumentWindows::ShowSign(const SignText& text)
{
    // A sign that is already open is left as it is. Texts with serial 0 cannot be told apart, so
    // each opens its own window.
    if (text.sign == 0 || FindGump<CSignGump>(text.sign) == nullptr)
        OpenGump<CSignGump>(text);
}

void DocumentWindows::ShowTip(std::string_view text, bool browsable)
{
    OpenGump<CTipsGump>(text, browsable);
}

void DocumentWindows::ShowObjectHelp(Serial /*object*/, std::u16string_view text)
{
    ShowPopupHelp(CUnicodeString(text));
}

void DocumentWindows::ShowWebPage(std::string_view address)
{
    OpenWebPage(address);
}
