/*
 * Fills a book with weapon abilities: page 0 shows the two wielded ones, pages 1 to 3 are an
 * index, and from page 4 on each ability takes two pages. PageOf fixes that numbering; the page
 * count, the index links and the page writer rest on it. Update keeps a copy of the wielded pair,
 * from which the pages are written, and refreshes the book when the pair changes.
 */
#include "client2d/windows/game/combat/ability_book.h"

#include "client2d/ui/gump_registry.h"
#include "client2d/ui/pieces/pictures.h"
#include "client2d/windows/game/combat/fighting_style_gump.h"
#include "client2d/windows/game/magic/icons.h"
#include "client2d/windows/window_kinds.h"
#include "data/cliloc.h"
#include "world/combat/weapon_abilities.h"

namespace {

constexpr Point kFirstPlace{140, 110};
constexpr int kFrontPages = 4; ///< The weapon's page and the index.
constexpr int kAbilitiesPerIndexPage = 10;
constexpr int kIconSide = 44;
constexpr ButtonArts kFightingStyleArts{41073, 41075, 41074};

// Abilities count from 1: ability 1 starts on page 4, ability 2 on page 6.
int PageOf(int ability)
{
    return kFrontPages + 2 * (ability - 1);
}

} // namespace

CCombatAbilityBookGump::CCombatAbilityBookGump()
    : CReferenceBookGump(kFirstPlace, kCombatAbilityBookGumpArt, DesktopKind::CombatBook)
{
}

void CCombatAbilityBookGump::Update()
{
    if (const std::pair wielded{GetPrimaryAbility(), GetSecondaryAbility()}; wielded != wielded_) {
        // The pages are written from this copy, so the new pair is stored before Refresh.
        wielded_ = wielded;
        Refresh();
    }
    CReferenceBookGump::Update();
}

int CCombatAbilityBookGump::PageCount() const
{
    // Pages count from 0, so the page where one ability past the last would start equals the
    // number of pages.
    return PageOf(kWeaponAbilityCount + 1);
}

void CCombatAbilityBookGump::WritePage(int number, CGump& sheet)
{
    if (number == 0)
        return WriteWeaponPage(sheet);
    // The index pages start at abilities 1, 11 and 21, so together they hold 30 names at most.
    if (number < kFrontPages)
        return WriteIndex((number - 1) * kAbilitiesPerIndexPage + 1, sheet);

    // Integer division gives both pages of a pair the same ability: 6 and 7 both yield 2. Page 6
    // equals PageOf(2) and gets the description, page 7 the weapon list.
    const int ability = (number - kFrontPages) / 2 + 1;
    if (number == PageOf(ability)) {
        AddHeading(sheet, GetWeaponAbilityName(ability));
        sheet.Add<CPictureGump>({(sheet.Width() - kIconSide) / 2, kFirstLine}, GetWeaponAbilityIcon(ability));
        AddText(sheet, kFirstLine + kIconSide + 8, GetClilocString(GetWeaponAbilityDescriptionNumber(ability)));
    } else {
        AddHeading(sheet, u"Weapons");
        AddText(sheet, kFirstLine, BuildAbilityWeaponText(ability));
    }
}

void CCombatAbilityBookGump::WriteWeaponPage(CGump& sheet)
{
    AddHeading(sheet, u"Your Weapon");
    int y = kFirstLine + 8;
    for (const auto& [rank, ability] : {std::pair{"Primary", wielded_.first}, {"Secondary", wielded_.second}}) {
        constexpr int kTextLeft = kIconSide + 6;
        sheet.Add<CAbilityIconGump>({0, y}, ability);
        sheet.Add<CLabelGump>({kTextLeft, y}, rank, kNoteFont);
        sheet.Add<CLabelGump>({kTextLeft, y + kLineHeight}, GetWeaponAbilityName(ability), kInkFont,
                              LabelLayout{sheet.Width() - kTextLeft});
        y += kIconSide + kLineHeight;
    }
    sheet.Add<CButtonGump>({18, y + 10}, kFightingStyleArts, [] { OpenFightingStyleGump(); });
}

void CCombatAbilityBookGump::WriteIndex(int firstAbility, CGump& sheet)
{
    AddHeading(sheet, u"Index");
    for (int line = 0; line < kAbilitiesPerIndexPage && IsWeaponAbility(firstAbility + line); ++line) {
        const int ability = firstAbility + line;
        const bool isWielded = ability == wielded_.first || ability == wielded_.second;
        AddLink(sheet, line, GetWeaponAbilityName(ability), PageOf(ability), isWielded);
    }
}
