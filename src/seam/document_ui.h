// Things to read and to write in: books, bulletin boards, maps, signs, tips and the server's help texts.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/ids.h"
#include "base/singleton.h"

struct BoardMessage;
struct BoardSummary;
struct BookHeader;
struct CourseDetails;

struct SignText {
    Serial sign = 0;
    GumpArtId art = 0;
    std::string first;
    std::string second;
};

class DocumentUi : public Singleton<DocumentUi> {
public:
    virtual ~DocumentUi() = default;

    /// A book that is open already takes the new title and author.
    virtual void OpenBook(const BookHeader& header) = 0;
    /// Dropped unless the book is open.
    virtual void ShowBookPage(Serial book, int page, std::span<const std::u16string> lines) = 0;

    /// Only raises a board that is open already.
    virtual void OpenBoard(Serial board, std::u16string_view name) = 0;
    /// Dropped unless the board is open.
    virtual void AddBoardSummary(Serial board, const BoardSummary& summary) = 0;
    /// The server has answered the request for a message, whether or not there is one to show.
    virtual void OnBoardAnswered(Serial board) = 0;
    virtual void ShowBoardMessage(const BoardMessage& message) = 0;

    virtual void OpenCourseMap(const CourseDetails& details) = 0;
    virtual bool IsCourseMapOpen(Serial map) const = 0;
    virtual void OnCoursePinsChanged(Serial map) = 0;
    virtual void SetCourseEditable(Serial map, bool editable) = 0;

    /// Does nothing while that sign is being shown. A program that passes over the sign packet never hears this.
    virtual void ShowSign(const SignText& /*text*/) {}
    /// The text as the server sent it, with its line ends. With `browsable` the player can ask for the tip before and
    /// the one after.
    virtual void ShowTip(std::string_view text, bool browsable) = 0;
    /// The server's help for that object, which the mouse may have left since it was asked for.
    virtual void ShowObjectHelp(Serial object, std::u16string_view text) = 0;
    virtual void ShowWebPage(std::string_view address) = 0;
};
