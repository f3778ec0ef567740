/*
 * Shows the weapon abilities as a book whose pages are made on demand. CreatePage makes four index
 * pages first and then two pages for each ability; as an index list arrives, OnChildAdded fills it
 * with rows. A row and a page are the same type built from different definitions, and PageOf gives
 * both the page to jump to. The book is found again by its fixed id, so that the menu button
 * raises an open one, while a desktop record replaces it.
 */
#include "client3d/windows/game/combat/ability_book.h"

#include "client3d/ui/buttons.h"
#include "client3d/ui/callbacks.h"
#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/lists.h"
#include "client3d/windows/game/magic/spellbook_gumps.h"
#include "world/combat/weapon_abilities.h"

namespace {

// The index pages and two pages for each ability: 4 + 2 * 29 = 62. The last page, 61, thus shows
// ability 29.
constexpr int kPageCount = 62;
constexpr int kIndexPages = 4;
/// Each index spread lists this many abilities: nine on its left page, four on its right.
constexpr int kAbilitiesPerIndex = 13;
constexpr int kLeftRows = 9;
constexpr int kRightRows = 4;
// Ends the first weapon text and starts the second in OnChildAdded, so a change here moves both.
constexpr int kFirstWeaponsShown = 5;
constexpr int kMoreWeaponsShown = 9;

constexpr char16_t kDefinition[] = u"weaponabilitiesbook";
constexpr char16_t kIndexRow[] = u"weaponabilitiesbook_indexitem";
constexpr char16_t kLeftPage[] = u"weaponabilitiesbook_leftpage";
constexpr char16_t kRightPage[] = u"weaponabilitiesbook_rightpage";

CUnicodeString Decimal(int number)
{
    return UniStrFromAscii(std::to_string(number));
}

/// The first page of the ability's spread.
int PageOf(int ability)
{
    // Abilities count from 1, so ability 1 starts at page 4, just after the index, and ability 5
    // at page 12. CreatePage holds the inverse, and the two must change together with kIndexPages.
    return 2 * ability + 2;
}

void FillIndexList(CBaseList& list, int first, int rows)
{
    // Stops at the last ability even when the list has room for more rows.
    for (int ability = first; ability < first + rows && ability <= kWeaponAbilityCount; ++ability) {
        auto row = std::make_unique<CWeaponAbilityPageGump>(ability);
        row->Build(kIndexRow);
        list.AddItem(std::move(row), false);
    }
    list.Layout();
}

CWeaponAbilitiesBook* FindAbilityBook()
{
    return FindTopLevelGumpAs<CWeaponAbilitiesBook>({AbilityBookId::kBook});
}

void OpenBookButton(CElement* /*button*/)
{
    OpenWeaponAbilitiesBook();
}

/// Every book open before gives way to the one that the desktop brings back.
void RestoreAbilityBook(const DesktopRecord& record)
{
    // Goes on until none is found, so it also copes with several open books.
    while (CWeaponAbilitiesBook* open = FindAbilityBook())
        CloseElement(open);
    auto* book = OpenOnDesktop<CWeaponAbilitiesBook>();
    ApplyPlace3D(*book, record);
    // The constructor has already turned to page 1; the kept page replaces it.
    book->GoToPage(record.page);
    if (record.minimized)
        book->Minimize();
}

} // namespace

CWeaponAbilitiesBook::CWeaponAbilitiesBook()
{
    description = "Book - weapon abilities";
    // Set before GoToPage, since CreatePage refuses every page from pageCount on.
    pageCount = kPageCount;
    id = AbilityBookId::kBook;
    BuildFromInterfaceDef(this, kDefinition, 0, BuildFlag::kNoAttach);
    // Set again so that the book has this id whatever the build made of it: FindAbilityBook and
    // the macros' window table look for it.
    id = AbilityBookId::kBook;
    SetContainer(nullptr);
    GoToPage(1);
}

CElement* CWeaponAbilitiesBook::CreatePage(int page)
{
    if (page < 0 || page >= pageCount)
        return nullptr;
    // Attached before they are built, so that the index lists reach this book as they are made.
    if (page < kIndexPages) {
        auto* index = Adopt(std::make_unique<CInterfaceGump>());
        BuildFromInterfaceDef(index, page % 2 == 0 ? u"weaponabilitiesbook_index1" : u"weaponabilitiesbook_index2", 0,
                              BuildFlag::kNoAttach);
        return index;
    }
    // Both pages of a spread give the same ability through the integer division: pages 12 and 13
    // give 8 / 2 + 1 and 9 / 2 + 1, both 5.
    auto* sheet = Adopt(std::make_unique<CWeaponAbilityPageGump>((page - kIndexPages) / 2 + 1));
    sheet->Build(page % 2 == 0 ? kLeftPage : kRightPage);
    return sheet;
}

void CWeaponAbilitiesBook::OnChildAdded(CElement* child)
{
    if (auto* index = child->As<CBaseList>(); index != nullptr && (child->id == AbilityBookId::kFirstIndexList ||
                                                                   child->id == AbilityBookId::kSecondIndexList)) {
        // Reads the book's current spread, which must therefore be set before the index pages are
        // built. Spread 0 starts at ability 1, with 1 to 9 on the left and 10 to 13 on the right;
        // spread 2 starts at 14.
        const int first = spread / 2 * kAbilitiesPerIndex + 1;
        auto& list = *index;
        if (child->id == AbilityBookId::kFirstIndexList)
            FillIndexList(list, first, kLeftRows);
        else
            FillIndexList(list, first + kLeftRows, kRightRows);
        return;
    }
    CInterfaceBookBase::OnChildAdded(child);
}

bool CWeaponAbilitiesBook::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    // The base class hears of the message only if the sender turned no page.
    return TurnPagesByButton(*this, sender) || CInterfaceBookBase::Notify(sender, message, from);
}

std::optional<DesktopRecord> CWeaponAbilitiesBook::SaveToDesktop() const
{
    DesktopRecord record = DescribePlace3D(DesktopKind::CombatBook, *this);
    // Keeps the page within 0 to 61, the range that CreatePage accepts when the record is
    // restored.
    record.page = std::clamp(spread, 0, kPageCount - 1);
    return record;
}

CWeaponAbilityPageGump::CWeaponAbilityPageGump(int abilityNumber) : ability(abilityNumber)
{
    description = "Book - weapon abilities";
    id = AbilityBookId::kPage;
}

void CWeaponAbilityPageGump::OnChildAdded(CElement* child)
{
    switch (child->id) {
    case AbilityBookId::kName:
        // In a row the name is a button and becomes a jump: its id turns into the book's page
        // button and its name into the page number, "12" for ability 5. On a page it is plain
        // text, which becomes the area that takes the mouse.
        if (auto* button = child->As<CButtonBase>()) {
            button->SetLabel(GetWeaponAbilityName(ability));
            child->id = BookId::kGoToPage;
            child->SetName(Decimal(PageOf(ability)));
        } else {
            hitElement = child;
            child->SetDisplayText(GetWeaponAbilityName(ability));
        }
        return;
    case AbilityBookId::kLeftAlone:
        // Returns without the base class's handling, unlike the default case.
        return;
    case AbilityBookId::kIcon:
        ShowIcon(*child);
        return;
    case AbilityBookId::kFirstWeapons:
        child->SetDisplayText(BuildAbilityWeaponText(ability, 0, kFirstWeaponsShown));
        return;
    case AbilityBookId::kMoreWeapons:
        child->SetDisplayText(BuildAbilityWeaponText(ability, kFirstWeaponsShown, kMoreWeaponsShown));
        return;
    default:
        CElement::OnChildAdded(child);
        return;
    }
}

void CWeaponAbilityPageGump::ShowIcon(CElement& decoration) const
{
    // Cleared first because the icon can be drawn twice, once as the child is added and once at
    // the end of Build.
    decoration.ClearBuffer();
    decoration.DrawGumpArt(GetWeaponAbilityIcon(ability), 0, 0, false, 0, 0, 0);
    decoration.toolTipNumber = static_cast<int>(GetWeaponAbilityDescriptionNumber(ability));
}

void CWeaponAbilityPageGump::Build(std::u16string_view definition)
{
    BuildFromInterfaceDef(this, definition, 0, BuildFlag::kNoAttach);
    // A decoration takes its id only once it is in place, after this page has heard of it.
    if (auto* icon = FindDescendantAs<CElement>(AbilityBookId::kIcon))
        ShowIcon(*icon);
}

void CWeaponAbilityPageGump::OnLeftDoubleClick(int /*px*/, int /*py*/)
{
    if (auto* book = GetRoot()->As<CInterfaceBookBase>())
        book->GoToPage(PageOf(ability));
}

bool CWeaponAbilityPageGump::AcceptsEvent(ElementEvent event) const
{
    return event == ElementEvent::kLeftDoubleClick || CInterfaceGump::AcceptsEvent(event);
}

bool CWeaponAbilityPageGump::HitTest(int px, int py, bool /*force*/)
{
    // Without a hit element the page takes no mouse at all. The right and bottom edges lie outside
    // the rectangle.
    const CElement* hit = hitElement.Get();
    if (hit == nullptr || !visible)
        return false;
    return px >= hit->x && px < hit->x + hit->width && py >= hit->y && py < hit->y + hit->height;
}

CWeaponAbilitiesBook* OpenWeaponAbilitiesBook()
{
    if (CWeaponAbilitiesBook* open = FindAbilityBook()) {
        open->BringToFront();
        return open;
    }
    return OpenOnDesktop<CWeaponAbilitiesBook>();
}

void RegisterAbilityBook(InterfaceRegistry& registry)
{
    // The macro for the combat book looks up this same callback by its button number.
    registry.AddCallback(AbilityBookId::kOpenButton, CallbackKind::kButton, OpenBookButton);
    AddDesktopOpener(DesktopKind::CombatBook, RestoreAbilityBook);
}
