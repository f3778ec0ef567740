/*
 * Passes what the core sends to read on to the windows that show it. No window pointer is kept
 * here: books, boards and maps are looked up by serial at each call, so data for a window that has
 * gone is dropped. A window must therefore be opened before its pages, summaries or pins arrive.
 * Tips, object help and web pages need no such lookup.
 */
#include "client3d/windows/game/documents/document_windows.h"

#include "client3d/ui/interface_manager.h"
#include "client3d/windows/game/documents/board_gumps.h"
#include "client3d/windows/game/documents/book_gump.h"
#include "client3d/windows/game/documents/course_map.h"
#include "client3d/windows/help/popup_help.h"
#include "seam/text_ui.h"

void KretdDocumentWindows::OpenBook(const BookHeader& header)
{
    OpenBookWindow(header);
}

void KretdDocumentWindows::ShowBookPage(Serial book, int page, std::span<const std::u16string> lines)
{
    if (CInterfaceBookGump* window = FindBookWindow(book))
        window->ReceivePage(page, lines);
}

// The test looks at the id alone, so an open board of another serial goes as well.
void KretdDocumentWindows::OpenBoard(Serial board, std::u16string_view /*name*/)
{
    // A board opened again starts afresh, so no request from before is left waiting.
    DeleteTopLevelWhere([](const CElement& e) { return e.id == BoardId::kBoard; });
    OpenOnDesktop<CInterfaceBulletinBoardGump>(board);
}

void KretdDocumentWindows::AddBoardSummary(Serial board, const BoardSummary& summary)
{
    if (CInterfaceBulletinBoardGump* window = FindBoardWindow(board))
        window->AddMessageLine(summary);
}

void KretdDocumentWindows::OnBoardAnswered(Serial board)
{
    if (CInterfaceBulletinBoardGump* window = FindBoardWindow(board))
        window->Board().OnAnswered();
}

void KretdDocumentWindows::ShowBoardMessage(const BoardMessage& message)
{
    CInterfaceBulletinBoardGump* board = FindBoardWindow(message.board);
    // The open board knows which message a reply should go under; without a board window the
    // message itself is the target.
    const Serial replyTo = board != nullptr ? board->Board().GetReplyTarget(message.message) : message.message;
    auto* window = OpenOnDesktop<CInterfaceBBMessageGump>(message.message, replyTo, message.heading, false);
    window->SetBody(message.lines);
}

void KretdDocumentWindows::OpenCourseMap(const CourseDetails& details)
{
    OpenCourseMap3D(details);
}

bool KretdDocumentWindows::IsCourseMapOpen(Serial map) const
{
    return FindCourseMap(map) != nullptr;
}

void KretdDocumentWindows::OnCoursePinsChanged(Serial map)
{
    // The pins are not passed along; the window draws them again from what it holds.
    if (CCourseMapElement* window = FindCourseMap(map))
        window->DrawPins();
}

void KretdDocumentWindows::SetCourseEditable(Serial map, bool editable)
{
    if (CCourseMapElement* window = FindCourseMap(map))
        window->SetEditable(editable);
}

// The 3D program has no window for tips: their texts are system messages.
void KretdDocumentWindows::ShowTip(std::string_view text, bool /*browsable*/)
{
    // Serial 0 names no speaker, and the font is left at its defaults.
    TextUi::Get().ShowSystemText(0, SpeechFont{}, text);
}

void KretdDocumentWindows::ShowObjectHelp(Serial object, std::u16string_view text)
{
    ShowAnsweredPopupHelp(text, object);
}

void KretdDocumentWindows::ShowWebPage(std::string_view address)
{
    Host().OpenWebPage(address);
}
