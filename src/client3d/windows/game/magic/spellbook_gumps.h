// The spellbooks, one window class for each school: index pages that list the spells the book holds by section,
// then a page for each spell with its name, icon, reagents, words of power and costs, cast with its button. The
// window keeps the book's serial and looks the book up whenever it needs it.
#pragma once

#include "client3d/windows/desktop/desktop_window.h"
#include "client3d/windows/game/documents/book_gump.h"
#include "world/magic/spell_table.h"

struct InterfaceRegistry;

namespace SpellbookId {
constexpr int kSpellName = 140613;
constexpr int kReagents = 140614;
constexpr int kWords = 140615;
constexpr int kChivalryValue = 140617;
constexpr int kManaCost = 140618;
constexpr int kRequiredValue = 140619;
constexpr int kCast = 10063;
/// The index list of section n is 140604 + n.
constexpr int kSectionListBase = 140604;
constexpr int kFirstSectionList = 140605;
constexpr int kLastSectionList = 140612;
} // namespace SpellbookId

/// What tells the schools' windows apart.
struct SpellbookLook {
    const char* description;
    int windowId;
    std::u16string_view definition;
    int indexPages;
    /// Followed by the index page's number from 1.
    std::u16string_view indexPage;
    std::u16string_view leftPage;
    std::u16string_view rightPage;
};

class CInterfaceSpellbookGump : public CInterfaceBookBase, public KretdDesktopWindow {
public:
    explicit CInterfaceSpellbookGump(Serial book);

    CElement* CreatePage(int page) override;
    /// The spell that a page shows; -1 for an index page, a page beyond the spells, or a book that has gone.
    virtual int GetSpellAtPage(int page) const;
    /// The book's spells have changed: the pages are made again for the spread that is open, or the one waited for.
    void Refresh() override;
    /// Turns there, or, while the book's spells are not known yet, once they are.
    void OpenAtSpread(int page);
    /// The page buttons work from anywhere in the book, also from the rows of an index.
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    std::optional<DesktopRecord> SaveToDesktop() const override;

    Serial BookSerial() const { return book_; }

    int indexPages = 0;

protected:
    CInterfaceSpellbookGump(Serial book, const SpellbookLook& look);

private:
    void CountPages();

    const SpellbookLook& look_;
    Serial book_ = 0;
    int wantedSpread_ = -1;
};

class CNecroSpellbookGump : public CInterfaceSpellbookGump {
public:
    explicit CNecroSpellbookGump(Serial book);
};

class CChivalrySpellbookGump : public CInterfaceSpellbookGump {
public:
    explicit CChivalrySpellbookGump(Serial book);
};

class CBushidoSpellbookGump : public CInterfaceSpellbookGump {
public:
    explicit CBushidoSpellbookGump(Serial book);
};

class CNinjitsuSpellbookGump : public CInterfaceSpellbookGump {
public:
    explicit CNinjitsuSpellbookGump(Serial book);
};

class CSpellweavingSpellbookGump : public CInterfaceSpellbookGump {
public:
    explicit CSpellweavingSpellbookGump(Serial book);
};

/// One spell's page of a book, or its row in an index list.
class CSpellPageGump : public CInterfaceGump {
public:
    /// Built from the definition, with the book's serial.
    CSpellPageGump(int spell, int page, std::u16string_view definition, Serial book);

    void OnChildAdded(CElement* child) override;
    void OnLeftDoubleClick(int px, int py) override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    bool AcceptsEvent(ElementEvent event) const override;
    /// A row of an index takes the mouse all over, also where it draws nothing.
    bool HitTest(int px, int py, bool force) override;
    void Refresh() override {}

    int spellId;
    int page;
    WeakHandle<CElement> nameElement;

private:
    bool isRow_ = false;
};

/// The page buttons of a book work from anywhere in it, also from the rows of an index: true when the sender was one.
bool TurnPagesByButton(CInterfaceBookBase& book, const CElement* sender);
/// Makes the window of the book's school; none for an object that is no spellbook.
CInterfaceSpellbookGump* OpenInterfaceSpellbookGump(Serial book);
/// The open window of the book, if any.
CInterfaceSpellbookGump* FindSpellbookGump(Serial book);
/// Opens the book's window where and at the spread the player left it, or makes the open one show the book as it is
/// now.
void ShowSpellbook(Serial book);
/// Every open spellbook window is made again from its book.
void RefreshSpellbookGumps();
/// Fills an index list of a book's window with the spells of the list's section.
void FillSpellList(CElement* list, Serial book);
void RegisterSpellbooks(InterfaceRegistry& registry);
