/*
 * Fills the pages of a reference book with the spells of one spellbook: the index pages come
 * first, then a page for each spell in the order of spells_. A change in the book sets a flag,
 * Update reads the spells again, and the base class, which is updated last, then writes the pages.
 * The index links and WritePage both count the spell pages from IndexPageCount(), so the two must
 * stay in step.
 */
#include "client2d/windows/game/magic/spellbook_gump.h"

#include <utility>

#include "client2d/ui/gump_manager.h"
#include "client2d/windows/game/magic/icons.h"
#include "client2d/windows/window_kinds.h"
#include "world/magic/spellbook.h"
#include "world/objects/world_objects.h"

namespace {

constexpr Point kFirstPlace{120, 90};
/// Each school has two pictures: the open book and the closed one.
constexpr GumpArtId kFirstCoverArt = 41100;
constexpr ButtonArts kCastArts{41070, 41072, 41071};

std::string DescribeCosts(int spell)
{
    std::string costs = Format("Mana %d", GetSpellManaCost(spell));
    if (const int skill = GetSpellRequiredSkill(spell); skill != 0)
        costs += Format(", skill %d", skill);
    if (const int tithe = GetSpellTithingCost(spell); tithe != 0)
        costs += Format("\nTithing %d", tithe);
    return costs;
}

} // namespace

// Type 1 opens with art 41102, and the base class takes 41103 for the minimized book.
CSpellbookGump::CSpellbookGump(const CSpellbook& book)
    : CReferenceBookGump(kFirstPlace, kFirstCoverArt + 2 * static_cast<int>(book.GetType()), DesktopKind::Spellbook),
      type_(book.GetType())
{
    kind = WindowKind::Book;
    closesWithWorld = true;
    owner = book.GetSerial();
}

void CSpellbookGump::ReadSpells()
{
    spells_.clear();
    // The book is looked up by its serial at each reading, as it may be gone. The list is then
    // empty and only the index pages remain.
    const CSpellbook* book = AsSpellbook(FindObjectBySerial(owner));
    for (int i = 0; book != nullptr && i < book->GetSpellCount(); ++i)
        if (const int spell = book->GetSpellAt(i); GetSpellSchool(spell) == type_)
            spells_.push_back(spell);
    // An older server sends them as items, in any order.
    std::ranges::sort(spells_);
    // unique drops equal neighbours only, so the sort must come first.
    spells_.erase(std::ranges::unique(spells_).begin(), spells_.end());
    Refresh();
}

void CSpellbookGump::Update()
{
    if (std::exchange(spellsChanged_, false))
        ReadSpells();
    // The marked link and the tithing line show these values, so the pages are written again when
    // either differs from what they were written with.
    if (lastSpell_ != SpellState::Get().lastSpell || tithingPoints_ != GetPlayer().tithingPoints) {
        lastSpell_ = SpellState::Get().lastSpell;
        tithingPoints_ = GetPlayer().tithingPoints;
        Refresh();
    }
    CReferenceBookGump::Update();
}

int CSpellbookGump::PageCount() const
{
    return IndexPageCount() + static_cast<int>(spells_.size());
}

void CSpellbookGump::WritePage(int number, CGump& sheet)
{
    if (number < IndexPageCount())
        WriteIndex(number + 1, sheet);
    else
        WriteSpell(spells_.at(number - IndexPageCount()), sheet);
}

void CSpellbookGump::WriteIndex(int circle, CGump& sheet)
{
    constexpr std::u16string_view kOrdinals[] = {u"First", u"Second", u"Third",   u"Fourth",
                                                 u"Fifth", u"Sixth",  u"Seventh", u"Eighth"};
    AddHeading(sheet, type_ == SpellbookType::Arcane ? CUnicodeString(kOrdinals[circle - 1]) + u" Circle" : u"Index");
    int line = 0;
    for (int i = 0; i < std::ssize(spells_); ++i) {
        const int spell = spells_[i];
        // The link leads to the spell's place in the whole list, not to its line here: with 8
        // index pages, the spell at i = 10 is on page 18.
        if (GetSpellCircle(spell) == circle)
            AddLink(sheet, line++, UniStrFromAscii(GetSpellName(spell)), IndexPageCount() + i, spell == lastSpell_);
    }
    if (type_ == SpellbookType::Holy && circle == 1) {
        const std::string points = Format("Tithing points: %d", tithingPoints_);
        AddText(sheet, sheet.Height() - 2 * kLineHeight, UniStrFromAscii(points), kNoteFont);
    }
}

void CSpellbookGump::WriteSpell(int spell, CGump& sheet)
{
    constexpr int kGap = 6;
    AddHeading(sheet, UniStrFromAscii(GetSpellName(spell)));
    const CGump& icon = sheet.Add<CSpellIconGump>({20, kFirstLine}, spell, owner);
    sheet.Add<CButtonGump>({78, kFirstLine + 11}, kCastArts, [spell, book = owner] { CastSpellIfAlive(spell, book); });
    // AddText gives y back unchanged for an empty text, but the gaps still count: without words
    // the costs stand 12 below the icon.
    int y = AddText(sheet, kFirstLine + icon.Height() + kGap, UniStrFromAscii(GetSpellWords(spell)), kNoteFont);
    y = AddText(sheet, y + kGap, UniStrFromAscii(DescribeCosts(spell)));
    AddText(sheet, y + kGap, UniStrFromAscii(GetSpellReagents(spell)));
}

void OpenSpellbookGump(Serial book)
{
    if (auto* open = FindGump<CSpellbookGump>(book))
        return open->OnReopened();
    const CSpellbook* item = AsSpellbook(FindObjectBySerial(book));
    if (item == nullptr || item->GetType() == SpellbookType::None)
        return;
    auto& window = OpenGump<CSpellbookGump>(*item);
    // The saved page may be past the end by now; WritePages brings it back to the last pair.
    if (const std::optional<DesktopRecord> place = ApplyPendingPlaces(window, DesktopKind::Spellbook))
        window.GoToPage(place->page);
}
