/*
 * Shows icons that cast a spell, use a skill or arm a weapon ability on a double click. The base
 * class handles dragging, saving and the look, and asks each derived class for its art, its active
 * state and its action. `Update` compares these with what is shown and redraws only on a change.
 * `OpenIcon` builds an icon from the kind and number that `SaveToDesktop` records, and `PullIcon`
 * uses it to put a copy on the desktop.
 */
#include "client2d/windows/game/magic/icons.h"

#include "client2d/ui/gump_input.h"
#include "client2d/ui/gump_manager.h"
#include "client2d/windows/game/status/window_parts.h"
#include "session/macros/macro_actions.h"
#include "world/combat/weapon_abilities.h"
#include "world/magic/spellbook.h"
#include "world/object_actions.h"
#include "world/status/skills.h"

namespace {

constexpr HueId kActiveHue = 33;
constexpr GumpArtId kSkillIconArt = 41050;

} // namespace

CActionIconGump::CActionIconGump(Point at, DesktopKind iconKind, int number)
    : CWindowGump(at), number_(number), iconKind_(iconKind)
{
}

void CActionIconGump::OnMouseDrag(Point at)
{
    // An icon without a parent is a window of its own and moves like any other.
    if (Parent() == nullptr)
        return CWindowGump::OnMouseDrag(at);
    if (!clicks_.IsPressed() || !clicks_.HasLeftPressPoint(at))
        return;
    // The icon on the page must forget the press before the copy takes over the mouse, or the same
    // press could still count as a click here.
    clicks_.Cancel();
    clicks_.Release();
    PullIcon(iconKind_, number_);
}

void CActionIconGump::OnRButtonUp(Point)
{
    // For an icon on a page this closes the whole book. On the desktop the icon is its own window,
    // and only it goes.
    Window().Close();
}

void CActionIconGump::Update()
{
    CWindowGump::Update();
    movable = Parent() == nullptr;
    // `CurrentArt` has to run before `IsActive`. For an ability icon it first sets `number_` to
    // the ability of the present weapon, and `IsActive` compares that number with the armed one.
    if (const GumpArtId art = CurrentArt(); art != Art() || IsActive() != active_) {
        active_ = IsActive();
        SetArt(art);
        Redraw();
    }
}

void CActionIconGump::Paint(Surface canvas)
{
    DrawGumpArt(canvas, {}, Art(), KeyedHueOp(active_ ? kActiveHue : 0));
}

std::optional<DesktopRecord> CActionIconGump::SaveToDesktop() const
{
    return DesktopRecord{.kind = iconKind_, .at = Position(), .number = number_};
}

CSpellIconGump::CSpellIconGump(Point at, int spell, Serial book)
    : CActionIconGump(at, DesktopKind::SpellIcon, spell), book_(book)
{
}

CUnicodeString CSpellIconGump::GetTooltipText(Point)
{
    return UniStrFromAscii(GetSpellName(number_));
}

void CSpellIconGump::Use()
{
    CastSpellIfAlive(number_, book_);
}

GumpArtId CSpellIconGump::CurrentArt()
{
    // An icon that knows its book uses the art of the book's pages. One pulled to the desktop is
    // opened without a book and gets the other set.
    return book_ != 0 ? GetSpellBookIconId(number_) : GetSpellIconId(number_);
}

bool CSpellIconGump::IsActive() const
{
    return GetSpellState(number_) != 0;
}

CSkillIconGump::CSkillIconGump(Point at, int skill) : CActionIconGump(at, DesktopKind::SkillIcon, skill) {}

void CSkillIconGump::Use()
{
    UseSkillIfAlive(number_);
}

GumpArtId CSkillIconGump::CurrentArt()
{
    return kSkillIconArt;
}

void CSkillIconGump::Paint(Surface canvas)
{
    constexpr int kMargin = 4;
    CActionIconGump::Paint(canvas);
    const CUnicodeString name = UniStrFromAscii(GetSkillEntry(number_).name);
    const int width = Width() - 2 * kMargin;
    // The height of the wrapped name centres it vertically: a name 24 high on an icon 44 high
    // starts at 10.
    const int height = kValueFont.MeasureWrapped(name, width).height;
    kValueFont.DrawWrapped(canvas, {kMargin, (Height() - height) / 2}, name, width, true);
}

CAbilityIconGump::CAbilityIconGump(Point at, int ability) : CActionIconGump(at, DesktopKind::AbilityIcon, ability)
{
    // The desktop comes back before the first logic step has looked at the weapon.
    UpdateWeaponAbilities();
    // Primary wins when both are the same ability. A number that matches neither, as after a
    // change of weapon, also makes a primary icon.
    secondary_ = ability != GetPrimaryAbility() && ability == GetSecondaryAbility();
}

CUnicodeString CAbilityIconGump::GetTooltipText(Point)
{
    return GetWeaponAbilityName(number_);
}

void CAbilityIconGump::Use()
{
    SetCurrentWeaponAbility(number_);
}

GumpArtId CAbilityIconGump::CurrentArt()
{
    // Writing `number_` here keeps the tooltip, the use and the saved record in step with the
    // weapon.
    number_ = secondary_ ? GetSecondaryAbility() : GetPrimaryAbility();
    return GetWeaponAbilityIcon(number_);
}

bool CAbilityIconGump::IsActive() const
{
    return WeaponAbilities::Get().armed == number_;
}

CGump* OpenIcon(DesktopKind iconKind, int number, Point at)
{
    // The number is checked before anything is built, so a saved record with an unknown number
    // opens no icon.
    if (iconKind == DesktopKind::SpellIcon && GetSpellSchool(number) != SpellbookType::None)
        return &OpenGump<CSpellIconGump>(at, number);
    if (iconKind == DesktopKind::SkillIcon && !GetSkillEntry(number).name.empty())
        return &OpenGump<CSkillIconGump>(at, number);
    if (iconKind == DesktopKind::AbilityIcon && IsWeaponAbility(number))
        return &OpenGump<CAbilityIconGump>(at, number);
    return nullptr;
}

void PullIcon(DesktopKind iconKind, int number)
{
    if (CGump* icon = OpenIcon(iconKind, number))
        CarryWithMouse(*icon);
}

void CastSpellIfAlive(int spell, Serial book)
{
    if (!RefuseGhost())
        CastSpell(spell, book);
}

void UseSkillIfAlive(int skill)
{
    // The ghost check comes first, so a ghost is refused even for a skill that cannot be used. A
    // living player who tries such a skill gets no response from here.
    if (!RefuseGhost() && GetSkillEntry(skill).usable)
        UseSkill(skill);
}
