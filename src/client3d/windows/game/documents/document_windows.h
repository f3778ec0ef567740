// The 3D program's books and bulletin boards, and the other things to read that the core hands it.
#pragma once

#include "seam/document_ui.h"

// The core calls these through `DocumentUi` and never sees a window type. The class has no fields:
// the open windows hold the state and are found by serial. An update for a window that is not open
// does nothing, and `IsCourseMapOpen` answers false for it.
class KretdDocumentWindows : public DocumentUi {
public:
    void OpenBook(const BookHeader& header) override;
    void ShowBookPage(Serial book, int page, std::span<const std::u16string> lines) override;

    void OpenBoard(Serial board, std::u16string_view name) override;
    void AddBoardSummary(Serial board, const BoardSummary& summary) override;
    void OnBoardAnswered(Serial board) override;
    void ShowBoardMessage(const BoardMessage& message) override;

    void OpenCourseMap(const CourseDetails& details) override;
    bool IsCourseMapOpen(Serial map) const override;
    void OnCoursePinsChanged(Serial map) override;
    void SetCourseEditable(Serial map, bool editable) override;

    void ShowTip(std::string_view text, bool browsable) override;
    void ShowObjectHelp(Serial object, std::u16string_view text) override;
    void ShowWebPage(std::string_view address) override;
};
