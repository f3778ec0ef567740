// Record what the core says about books, boards, maps, notices and questions.
#pragma once

#include <map>

#include "seam/document_ui.h"
#include "seam/question_ui.h"
#include "support/call_log.h"
#include "world/documents/book.h"
#include "world/documents/bulletin_board.h"
#include "world/documents/course.h"

// Keeps what the core shows in documents, so that a test can read the contents, and logs the calls
// where a serial is enough. Books, summaries, messages and tips pile up in order, while pages and
// course maps are keyed, so a later one replaces an earlier one with the same key. The question
// fake at the end only logs.
struct FakeDocumentUi : DocumentUi, CallLog {
    void OpenBook(const BookHeader& header) override { books.push_back(header); }
    void ShowBookPage(Serial, int page, std::span<const std::u16string> lines) override
    {
        // Copies the lines, since a span does not own them. The key is the page number without the
        // book, so page 1 of a second book replaces page 1 of the first.
        pages[page].assign(lines.begin(), lines.end());
    }

    void OpenBoard(Serial board, std::u16string_view) override { Log("OpenBoard", board); }
    void AddBoardSummary(Serial, const BoardSummary& summary) override { summaries.push_back(summary); }
    void OnBoardAnswered(Serial board) override { Log("OnBoardAnswered", board); }
    void ShowBoardMessage(const BoardMessage& message) override { messages.push_back(message); }

    void OpenCourseMap(const CourseDetails& details) override { maps[details.map] = details; }
    // True from the first `OpenCourseMap` for that serial on, as nothing in this fake takes a map
    // out again.
    bool IsCourseMapOpen(Serial map) const override { return maps.contains(map); }
    void OnCoursePinsChanged(Serial map) override { Log("OnCoursePinsChanged", map); }
    void SetCourseEditable(Serial map, bool editable) override { Log("SetCourseEditable", map, editable); }

    void ShowSign(const SignText& text) override { Log("ShowSign", text.sign); }
    void ShowTip(std::string_view text, bool) override { tips.emplace_back(text); }
    void ShowObjectHelp(Serial /*object*/, std::u16string_view text) override { objectHelp = text; }
    void ShowWebPage(std::string_view address) override { webPage = address; }

    std::vector<BookHeader> books;
    std::map<int, TextLines> pages;
    std::vector<BoardSummary> summaries;
    std::vector<BoardMessage> messages;
    std::map<Serial, CourseDetails> maps;
    std::vector<std::string> tips;
    std::u16string objectHelp;
    std::string webPage;
};

// Pickers are logged with the number of their options, so a menu of three gives "OpenObjectPicker
// 3"; the hue and text questions are logged with their serial. No answer is sent from here.
struct FakeQuestionUi : QuestionUi, CallLog {
    void OpenObjectPicker(const PickerMenu& menu) override { Log("OpenObjectPicker", menu.options.size()); }
    void OpenStringPicker(const PickerMenu& menu) override { Log("OpenStringPicker", menu.options.size()); }
    void OpenHuePicker(const HueQuestion& question) override { Log("OpenHuePicker", question.serial); }
    void OpenTextQuery(const TextQuestion& question) override { Log("OpenTextQuery", question.serial); }
};
