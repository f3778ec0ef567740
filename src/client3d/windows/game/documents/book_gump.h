// The paged book windows, and the book: two pages side by side with a title page first, turned at their corners.
// A book that may be written in is typed into where it lies open; the text flows on from line to line and page to
// page, and title and author are asked for in boxes. What changed goes back when the pages turn or the book closes.
#pragma once

#include "client3d/windows/interface_gump.h"
#include "world/documents/book.h"

namespace BookId {
constexpr int kTitleButton = 140900;
constexpr int kTitleEntry = 140901;
constexpr int kAuthorButton = 140902;
constexpr int kAuthorEntry = 140903;
constexpr int kNextSpread = 140600;
constexpr int kPreviousSpread = 140601;
constexpr int kGoToPage = 140602;
} // namespace BookId

namespace BookText {
constexpr char16_t kEnterTitle[] = u"Enter New Title";
constexpr char16_t kEnterAuthor[] = u"Enter New Author";
} // namespace BookText

/// The family of windows that show two pages at a time: books, spellbooks and the book of weapon abilities.
class CInterfaceBookBase : public CInterfaceGump {
public:
    /// Books for reading are books too: only one that shows a spellbook closes as a spellbook.
    std::optional<ClosableWindow> ClosableKind() const override;
    /// To the spread that holds page `page`, as far as the book goes.
    virtual void GoToPage(int page);
    virtual void NextSpread() { GoToPage(spread + 2); }
    virtual void PreviousSpread() { GoToPage(spread - 2); }
    /// The element that shows a page, or none where the page is empty.
    virtual CElement* CreatePage(int /*page*/) { return nullptr; }
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;

    int spread = -1;
    int pageCount = 0;
    WeakHandle<CElement> leftPage;
    WeakHandle<CElement> rightPage;
};

class CInterfaceBookGump : public CInterfaceBookBase {
public:
    CInterfaceBookGump(Point at, GumpArtId art, const BookHeader& header);

    void NextSpread() override;
    void PreviousSpread() override;
    void OnLeftDown(int px, int py) override;
    void OnLeftClick(int px, int py) override;
    void OnLeftDoubleClick(int px, int py) override;
    bool OnKey(int code) override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    void OnFocusGained() override { RedrawPages(); }
    void OnFocusLost() override { RedrawPages(); }
    void OnClosing() override;
    bool AcceptsEvent(ElementEvent event) const override;

    virtual void RedrawPages();
    void ReceivePage(int page, std::span<const std::u16string> lines);

    Book& Model() { return book_; }
    Serial BookSerial() const { return book_.Header().book; }
    bool CanWrite() const { return editable_ && book_.Header().writable; }
    int LineHeight() const { return lineHeight_; }

private:
    void TurnTo(int page);
    void AskFor(int entryId);
    void FollowCursor();
    void ShowButtons();

    Book book_;
    bool editable_ = false;
    int lineHeight_ = 0;
    GumpArtId art_ = 0;
    WeakHandle<CElement> titleButton_;
    WeakHandle<CElement> authorButton_;
};

/// The edit that a key asks for in written pages: books and bulletin messages read keys alike.
std::optional<EditKey> GetPageEditKey(int code);

/// A new window for every header, as the server may show one book twice.
void OpenBookWindow(const BookHeader& header);
/// The first open window of that book.
CInterfaceBookGump* FindBookWindow(Serial book);
