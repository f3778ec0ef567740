#include "client3d/gumps/documents/document_windows.h"

#include "client3d/ui/interface_manager.h"
#include "seam/text_ui.h"

void KretdDocumentWindows::OpenBook(const BookHeader& /*header*/)
{
    // The book window is not built yet: nothing opens.
}

void KretdDocumentWindows::ShowBookPage(Serial /*book*/, int /*page*/, std::span<const std::u16string> /*lines*/)
{
    // The book window is not built yet, so no book is open to take the page.
}

void KretdDocumentWindows::OpenBoard(Serial /*board*/, std::u16string_view /*name*/)
{
    // The board window is not built yet: nothing opens.
}

void KretdDocumentWindows::AddBoardSummary(Serial /*board*/, const BoardSummary& /*summary*/)
{
    // The board window is not built yet, so no board is open to list it.
}

void KretdDocumentWindows::OnBoardAnswered(Serial /*board*/)
{
    // The board window is not built yet, so nothing waits for an answer.
}

void KretdDocumentWindows::ShowBoardMessage(const BoardMessage& /*message*/)
{
    // The message window is not built yet: nothing opens.
}

void KretdDocumentWindows::OpenCourseMap(const CourseDetails& /*details*/)
{
    // The course map window is the speech line's family's, and not built yet: nothing opens.
}

bool KretdDocumentWindows::IsCourseMapOpen(Serial /*map*/) const
{
    return false;
}

void KretdDocumentWindows::OnCoursePinsChanged(Serial /*map*/)
{
    // No course map window is open to redraw.
}

void KretdDocumentWindows::SetCourseEditable(Serial /*map*/, bool /*editable*/)
{
    // No course map window is open to change.
}

void KretdDocumentWindows::ShowSign(const SignText& text)
{
    TextUi::Get().ShowSystemText(0, SpeechFont{}, text.first + "\n" + text.second);
}

void KretdDocumentWindows::ShowTip(std::string_view text, bool /*browsable*/)
{
    TextUi::Get().ShowSystemText(0, SpeechFont{}, text);
}

void KretdDocumentWindows::ShowObjectHelp(std::u16string_view text)
{
    TextUi::Get().ShowWideSystemText(0, SpeechFont{}, text);
}

void KretdDocumentWindows::ShowWebPage(std::string_view address)
{
    Host().OpenWebPage(address);
}
