/*
 * Builds a window for a spellbook object and fills its pages from the spells that the book holds.
 * ShowSpellbook finds the book's open window or has OpenInterfaceSpellbookGump make one. The
 * window then makes its pages on demand: numbered index pages first, after them one CSpellPageGump
 * for each spell. Index lists get their rows from FillSpellList, which is registered by list id.
 * Page numbers tie the parts together: buttons carry them as decimal names, TurnPagesByButton
 * reads them back, and a page less the index pages is the spell's place in the book.
 */
#include "client3d/windows/game/magic/spellbook_gumps.h"

#include <utility>

#include "client3d/ui/buttons.h"
#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/lists.h"
#include "client3d/windows/game/magic/icons.h"
#include "world/magic/spellbook.h"
#include "world/object_actions.h"
#include "world/objects/world_objects.h"

namespace {

// A window keeps a reference to its look, so the looks have to outlive it, as constants at
// namespace scope do. Their index page counts are even, so the first spell stands on a left page:
// after index pages 0 to 7 it is page 8.
constexpr SpellbookLook kMagery{
    "Interface Gump : spellbook", 60009, u"spellbook", 8, u"spellindex", u"spellpageleft", u"spellpageright"};
constexpr SpellbookLook kNecromancy{"Interface Gump : spellbook necro",
                                    1605980,
                                    u"necrospellbook",
                                    4,
                                    u"necrospellindex",
                                    u"necrospellpageleft",
                                    u"necrospellpageright"};
constexpr SpellbookLook kChivalry{"Interface Gump : spellbook paladin",
                                  1605990,
                                  u"chivalryspellbook",
                                  2,
                                  u"chivalryspellindex",
                                  u"chivalryspellpageleft",
                                  u"chivalryspellpageright"};
constexpr SpellbookLook kBushido{"Interface Gump : spellbook samurai",
                                 1606010,
                                 u"bushidospellbook",
                                 2,
                                 u"bushidospellindex",
                                 u"bushidospellpageleft",
                                 u"bushidospellpageright"};
constexpr SpellbookLook kNinjitsu{"Interface Gump : spellbook ninjitsu",
                                  1606020,
                                  u"ninjaspellbook",
                                  2,
                                  u"ninjaspellindex",
                                  u"ninjaspellpageleft",
                                  u"ninjaspellpageright"};
constexpr SpellbookLook kSpellweaving{"Interface Gump : spellbook spellweaving",
                                      1606030,
                                      u"spellweavingspellbook",
                                      2,
                                      u"spellweavingspellindex",
                                      u"spellweavingspellpageleft",
                                      u"spellweavingspellpageright"};

constexpr char16_t kIndexRow[] = u"spellitem";

CUnicodeString Decimal(int number)
{
    return UniStrFromAscii(std::to_string(number));
}

// Null for serial 0 and for a book that has gone, so callers look the book up afresh and check the
// result.
const CSpellbook* FindBook(Serial book)
{
    return book != 0 ? AsSpellbook(FindObjectBySerial(book)) : nullptr;
}

/// A value shown by an element of its own, whichever element that is: the page's elements share ids with the other
/// pages', and linked they would show each other's values.
void ShowValue(CElement& element, int value)
{
    // Detached first, as a value set while the element is still linked would reach others with its
    // id.
    element.SetDetached(true);
    element.SetAll(value, value, value);
}

std::vector<CInterfaceSpellbookGump*> OpenInterfaceSpellbookGumps()
{
    // Gathered before the caller acts on a window, so that a refresh that changes the chain of top
    // windows cannot disturb the walk.
    std::vector<CInterfaceSpellbookGump*> found;
    for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
        if (auto* gump = e->As<CInterfaceSpellbookGump>(); gump != nullptr && !e->IsClosed())
            found.push_back(gump);
    return found;
}

} // namespace

// --- The book ---

CInterfaceSpellbookGump::CInterfaceSpellbookGump(Serial book) : CInterfaceSpellbookGump(book, kMagery) {}

// indexPages and book_ must be set before CountPages, which adds them up, and pageCount before
// GoToPage opens the first spread.
CInterfaceSpellbookGump::CInterfaceSpellbookGump(Serial book, const SpellbookLook& look) : look_(look)
{
    description = look.description;
    id = look.windowId;
    indexPages = look.indexPages;
    // For an object that is no spellbook book_ stays 0: the window has just its index pages, and
    // SaveToDesktop leaves it out.
    if (FindBook(book) != nullptr)
        book_ = book;
    CountPages();
    BuildFromInterfaceDef(this, look.definition, 0, BuildFlag::kNoAttach);
    id = look.windowId;
    RegisterReference(book_);
    SetContainer(nullptr);
    GoToPage(0);
}

CNecroSpellbookGump::CNecroSpellbookGump(Serial book) : CInterfaceSpellbookGump(book, kNecromancy) {}
CChivalrySpellbookGump::CChivalrySpellbookGump(Serial book) : CInterfaceSpellbookGump(book, kChivalry) {}
CBushidoSpellbookGump::CBushidoSpellbookGump(Serial book) : CInterfaceSpellbookGump(book, kBushido) {}
CNinjitsuSpellbookGump::CNinjitsuSpellbookGump(Serial book) : CInterfaceSpellbookGump(book, kNinjitsu) {}
CSpellweavingSpellbookGump::CSpellweavingSpellbookGump(Serial book) : CInterfaceSpellbookGump(book, kSpellweaving) {}

void CInterfaceSpellbookGump::CountPages()
{
    const CSpellbook* book = FindBook(book_);
    pageCount = (book != nullptr ? book->GetSpellCount() : 0) + indexPages;
}

int CInterfaceSpellbookGump::GetSpellAtPage(int page) const
{
    const CSpellbook* book = FindBook(book_);
    // With 8 index pages, page 11 is the spell at place 3. Index page 5 gives place -3, which
    // GetSpellAt has to answer with a negative number.
    return book != nullptr ? book->GetSpellAt(page - indexPages) : -1;
}

CElement* CInterfaceSpellbookGump::CreatePage(int page)
{
    if (page < 0)
        return nullptr;
    // The definitions count from 1: page 0 of a book with the look kMagery is built from
    // spellindex1.
    if (page < indexPages)
        return Adopt(
            MakeInterfaceGump(CUnicodeString(look_.indexPage) + Decimal(page + 1), book_, BuildFlag::kNoAttach));
    const int spell = GetSpellAtPage(page);
    if (spell < 0)
        return nullptr;
    return Adopt(
        std::make_unique<CSpellPageGump>(spell, page, page % 2 == 0 ? look_.leftPage : look_.rightPage, book_));
}

void CInterfaceSpellbookGump::Refresh()
{
    CountPages();
    // The further of the awaited and the open spread is taken, and the exchange ends the wait.
    // With 0 open and 10 awaited, 10 is opened.
    const int open = std::max(std::exchange(wantedSpread_, -1), std::max(spread, 0));
    // With no spread counted as open, GoToPage cannot take the wanted one for the one already
    // shown.
    spread = -1;
    GoToPage(open);
}

// Whether the turn worked is judged by the spread's even first page: for page 11, 11 / 2 * 2 = 10
// must be open, or the page is kept for Refresh.
void CInterfaceSpellbookGump::OpenAtSpread(int page)
{
    GoToPage(page);
    // The server tells what the book holds after it opens it: the spread waits for the pages that it needs.
    if (spread != page / 2 * 2)
        wantedSpread_ = page;
}

bool CInterfaceSpellbookGump::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    return TurnPagesByButton(*this, sender) || CInterfaceBookBase::Notify(sender, message, from);
}

std::optional<DesktopRecord> CInterfaceSpellbookGump::SaveToDesktop() const
{
    if (book_ == 0)
        return std::nullopt;
    DesktopRecord record = DescribePlace3D(DesktopKind::Spellbook, *this);
    record.serial = book_;
    // Kept within 0 to 255, so a window without an open spread, -1, is saved as 0.
    record.page = std::clamp(spread, 0, 255);
    return record;
}

// --- A spell's page or row ---

CSpellPageGump::CSpellPageGump(int spell, int bookPage, std::u16string_view definition, Serial book)
    : CInterfaceGump(book), spellId(spell), page(bookPage), isRow_(definition == kIndexRow)
{
    // The members are set by now, as OnChildAdded reads them for the children that this build
    // adds.
    BuildFromInterfaceDef(this, definition, book, BuildFlag::kNoAttach);
}

// Fills in what the layout leaves open, going by the child's id. The cases that return keep the
// child from the base's handling; the number cases go on to it.
void CSpellPageGump::OnChildAdded(CElement* child)
{
    switch (child->id) {
    case BookId::kGoToPage:
        child->SetName(Decimal(page));
        return;
    case SpellbookId::kSpellName:
        if (auto* button = child->As<CButtonBase>()) {
            // A name that is a button becomes a page button: with the id kGoToPage and the page as
            // its name, TurnPagesByButton turns to the spell.
            button->SetLabel(GetSpellDisplayName(spellId));
            child->id = BookId::kGoToPage;
            child->SetName(Decimal(page));
        } else {
            child->SetDisplayText(GetSpellDisplayName(spellId));
            if (child->Parent() == this)
                nameElement = child;
        }
        return;
    case SpellbookId::kReagents:
        child->SetDisplayText(UniStrFromAscii(GetSpellReagents(spellId)));
        return;
    case SpellbookId::kWords:
        child->SetDisplayText(UniStrFromAscii(GetSpellWords(spellId)));
        return;
    case SpellbookId::kChivalryValue:
        ShowValue(*child, GetSpellTithingCost(spellId));
        break;
    case SpellbookId::kManaCost:
        if (GetSpellManaCost(spellId) == 0)
            ShowValue(*child, 1);
        ShowValue(*child, GetSpellManaCost(spellId));
        break;
    case SpellbookId::kRequiredValue:
        if (GetSpellRequiredSkill(spellId) == 0)
            ShowValue(*child, 1);
        ShowValue(*child, GetSpellRequiredSkill(spellId));
        break;
    default:
        break;
    }
    if (child->Is<CSpellIcon>())
        child->SetName(Decimal(spellId));
    else
        CElement::OnChildAdded(child);
}

void CSpellPageGump::OnLeftDoubleClick(int /*px*/, int /*py*/)
{
    if (page < 0)
        return;
    // A row lies deep inside the book's window, so the book is found from the root. Under another
    // kind of window the double click does nothing.
    CElement* root = GetRoot();
    if (auto* book = root != nullptr ? root->As<CInterfaceSpellbookGump>() : nullptr)
        book->GoToPage(page);
}

bool CSpellPageGump::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    if (sender != nullptr && sender->id == SpellbookId::kCast && sender->IsDescendantOf(this) &&
        message.kind == CElementValue::kSubmitted) {
        // The refusal of a ghost ends the message here; after a cast it still goes on to the base.
        if (RefuseGhost())
            return true;
        CastSpell(spellId, 0, true);
    }
    return CInterfaceGump::Notify(sender, message, from);
}

bool CSpellPageGump::AcceptsEvent(ElementEvent event) const
{
    return event == ElementEvent::kLeftDoubleClick || CInterfaceGump::AcceptsEvent(event);
}

bool CSpellPageGump::HitTest(int px, int py, bool force)
{
    if (isRow_ && visible && px >= 0 && py >= 0 && px < width && py < height)
        return true;
    return CInterfaceGump::HitTest(px, py, force);
}

// --- Opening ---

bool TurnPagesByButton(CInterfaceBookBase& book, const CElement* sender)
{
    if (sender == nullptr || sender == &book || !sender->IsDescendantOf(&book))
        return false;
    switch (sender->id) {
    case BookId::kNextSpread:
        book.NextSpread();
        return true;
    case BookId::kPreviousSpread:
        book.PreviousSpread();
        return true;
    case BookId::kGoToPage:
        book.GoToPage(UniStrToIntAfterSpaces(sender->name));
        return true;
    default:
        return false;
    }
}

CInterfaceSpellbookGump* OpenInterfaceSpellbookGump(Serial book)
{
    const CSpellbook* spellbook = FindBook(book);
    if (spellbook == nullptr)
        return nullptr;
    // The type picks the class, which brings its look along: Death opens the necromancy window,
    // Sword the samurai one, Shadow the ninjitsu one.
    switch (spellbook->GetType()) {
    case SpellbookType::Arcane:
        return OpenOnDesktop<CInterfaceSpellbookGump>(book);
    case SpellbookType::Death:
        return OpenOnDesktop<CNecroSpellbookGump>(book);
    case SpellbookType::Holy:
        return OpenOnDesktop<CChivalrySpellbookGump>(book);
    case SpellbookType::Sword:
        return OpenOnDesktop<CBushidoSpellbookGump>(book);
    case SpellbookType::Shadow:
        return OpenOnDesktop<CNinjitsuSpellbookGump>(book);
    case SpellbookType::Nature:
        return OpenOnDesktop<CSpellweavingSpellbookGump>(book);
    default:
        return nullptr;
    }
}

CInterfaceSpellbookGump* FindSpellbookGump(Serial book)
{
    for (CInterfaceSpellbookGump* gump : OpenInterfaceSpellbookGumps())
        if (gump->BookSerial() == book)
            return gump;
    return nullptr;
}

void ShowSpellbook(Serial book)
{
    if (CInterfaceSpellbookGump* open = FindSpellbookGump(book)) {
        open->Refresh();
        open->BringToFront();
        return;
    }
    CInterfaceSpellbookGump* shown = OpenInterfaceSpellbookGump(book);
    if (shown == nullptr)
        return;
    // A book that the player closed, or that the desktop file asked for, opens where and at the spread it was.
    if (const std::optional<DesktopRecord> kept = RestoreGumpDesktopState3D(*shown);
        kept && kept->page != shown->spread)
        shown->OpenAtSpread(kept->page);
}

void RefreshSpellbookGumps()
{
    for (CInterfaceSpellbookGump* gump : OpenInterfaceSpellbookGumps())
        gump->Refresh();
}

void FillSpellList(CElement* element, Serial book)
{
    auto* list = element != nullptr ? element->As<CBaseList>() : nullptr;
    const CSpellbook* spellbook = FindBook(book);
    if (list == nullptr || spellbook == nullptr)
        return;
    // A row's page is the reverse of GetSpellAtPage, so this offset has to equal the window's
    // indexPages, or the row would turn to another spell. With 8, the spell at place 3 gets page
    // 11.
    const int indexPages = GetSpellsPerSection(spellbook->GetType());
    for (int i = 0; i < spellbook->GetSpellCount(); ++i) {
        const int spell = spellbook->GetSpellAt(i);
        // A call fills one list and takes one section from the whole book: a spell of circle 3
        // belongs to list 140607.
        if (list->id != SpellbookId::kSectionListBase + GetSpellCircle(spell))
            continue;
        list->AddItem(std::make_unique<CSpellPageGump>(spell, i + indexPages, kIndexRow, 0), true);
    }
}

// One filler serves the lists 140605 to 140612, as it tells the section from the list's id. A book
// window built before this has run would find no filler for its index.
void RegisterSpellbooks(InterfaceRegistry& registry)
{
    for (int list = SpellbookId::kFirstSectionList; list <= SpellbookId::kLastSectionList; ++list)
        registry.listFillers[list] = FillSpellList;
}
