/*
 * Shows spells, weapon abilities, skills and macros as small icons that act when used, and slots
 * that hold one icon each. Dragging a held icon leaves it in place and sends a copy after the
 * mouse, and letting a floating icon go over a slot puts it in there. Spell, ability and skill
 * icons keep their number as text in the element's name, while macro icons keep a key combination
 * and look the macro up on use. Icons saved with the desktop come back through the restore
 * functions, which RegisterIcons ties to the record kinds.
 */
#include "client3d/windows/game/magic/icons.h"

#include <algorithm>

#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/windows/game/skills/skill_windows.h"
#include "data/cliloc.h"
#include "data/skill_names.h"
#include "pixels/gump_art.h"
#include "session/macros/macro.h"
#include "session/macros/macro_actions.h"
#include "session/macros/macro_runner.h"
#include "world/combat/weapon_abilities.h"
#include "world/magic/spellbook.h"
#include "world/object_actions.h"

namespace {

constexpr Size kIconSize{44, 44};
constexpr HueId kHoverHue = 53;
constexpr HueId kActiveHue = 33;

CUnicodeString Decimal(int number)
{
    return UniStrFromAscii(std::to_string(number));
}

/// The icon keywords of the layouts: x, y and one number.
void SpellIconKeyword(BuildContext& c, DefScanner& a)
{
    // The tokens are read into variables first because C++ leaves the order of evaluating call
    // arguments open; read inside the call, x and y could change places.
    const CUnicodeString xs = a.Token(), ys = a.Token();
    a.Int(); // The spell comes from the page the icon is put on.
    // The -1 makes the constructor leave the name alone, so the icon has no spell until SetName
    // gives it one.
    c.Attach(std::make_unique<CSpellIcon>(c.Expr(xs), c.Expr(ys), -1));
}

void WeaponAbilityIconKeyword(BuildContext& c, DefScanner& a)
{
    const CUnicodeString xs = a.Token(), ys = a.Token();
    c.Attach(std::make_unique<CWeaponAbilityIcon>(c.Expr(xs), c.Expr(ys), a.Int() != 0));
}

void MacroIconKeyword(BuildContext& c, DefScanner& a)
{
    const CUnicodeString xs = a.Token(), ys = a.Token();
    // The order of reading is the order in the layout: key code, ctrl, alt, shift, then the label.
    const int keyCode = a.Int(), ctrl = a.Int(), alt = a.Int(), shift = a.Int();
    const CUnicodeString name = MakeDefinitionLabel(a.Token());
    c.Attach(std::make_unique<CMacroIcon>(c.Expr(xs), c.Expr(ys), name, keyCode, ctrl, alt, shift));
}

void IconSlotKeyword(BuildContext& c, DefScanner& a)
{
    // A slot takes plain numbers for its place, where the icons take expressions.
    const int atX = a.Int(), atY = a.Int();
    c.Attach(std::make_unique<CIconSlot>(atX, atY, a.Int()));
}

template <class Icon, class Number>
void RestoreIcon(const DesktopRecord& record, Number number)
{
    auto* icon = CElement::Adopt(nullptr, std::make_unique<Icon>(record.at.x, record.at.y, number));
    // The screen may be smaller now than when the place was saved.
    icon->ClampToScreen();
}

void RestoreSpellIcon(const DesktopRecord& record)
{
    // A record whose number belongs to no spell school is dropped without an icon.
    if (GetSpellSchool(record.number) != SpellbookType::None)
        RestoreIcon<CSpellIcon>(record, record.number);
}

void RestoreSkillIcon(const DesktopRecord& record)
{
    if (!GetSkillEntry(record.number).name.empty())
        RestoreIcon<CSkillIcon>(record, record.number);
}

void RestoreAbilityIcon(const DesktopRecord& record)
{
    // 1 is the primary ability and 0 the secondary, as CWeaponAbilityIcon::SaveToDesktop writes
    // them.
    RestoreIcon<CWeaponAbilityIcon>(record, record.number != 0);
}

bool IsMacroOnKeys(const Macro& macro, int keyCode, int ctrl, int alt, int shift)
{
    // The three flags count as pressed for any non-zero value, and all must agree: a macro on ctrl
    // and shift does not match an icon for ctrl alone.
    return static_cast<int>(macro.key) == keyCode && macro.modifiers.ctrl == (ctrl != 0) &&
           macro.modifiers.alt == (alt != 0) && macro.modifiers.shift == (shift != 0);
}

/// Only for a macro that still exists on those keys, and has a name.
void RestoreMacroIcon(const DesktopRecord& record)
{
    const auto& [keyCode, ctrl, alt, shift] = record.macroKey;
    for (const Macro& macro : Macros::Get().list) {
        if (!IsMacroOnKeys(macro, keyCode, ctrl, alt, shift))
            continue;
        const CUnicodeString name = MacroDisplayName(macro);
        // The first macro on the keys decides. If it has no name, the search ends without an icon,
        // even if a later macro has the same keys.
        if (name.empty())
            return;
        auto* icon = CElement::Adopt(
            nullptr, std::make_unique<CMacroIcon>(record.at.x, record.at.y, name, keyCode, ctrl, alt, shift));
        icon->ClampToScreen();
        return;
    }
}

DesktopRecord DescribeIcon(DesktopKind kind, const CElement& icon, int number)
{
    return {.kind = kind, .at = {icon.x, icon.y}, .number = number};
}

} // namespace

// --- Every icon ---

void CIconBase::PlaceAt(int atX, int atY)
{
    // The pair -1, -1 asks for the icon to be centred on the mouse: 44 wide with the mouse at x
    // 300, it lands at 278. The size must therefore be set before this call.
    if (atX == -1 && atY == -1) {
        const Point mouse = GetMousePosition();
        x = mouse.x - width / 2;
        y = mouse.y - height / 2;
    } else {
        x = atX;
        y = atY;
    }
}

void CIconBase::OnLeftDown(int /*px*/, int /*py*/)
{
    if (IsFloating())
        BringToFront();
}

// A single click does nothing by default; CBookIcon gives it a use inside a slot.
void CIconBase::OnLeftClick(int /*px*/, int /*py*/) {}

void CIconBase::OnLeftDrag(int grabX, int grabY, int /*dx*/, int /*dy*/)
{
    // The drag of a held icon ends here even when no copy was made, as with a macro icon that has
    // no name.
    if (IsHeld()) {
        // The icon stays where it sits; a copy follows the mouse from here on.
        if (CIconBase* copy = Adopt(nullptr, CreateDragCopy()))
            BeginElementDrag(copy);
        return;
    }
    const Point mouse = GetMousePosition();
    const Size screen = Host().ScreenSize();
    // Moves the grabbed point to the mouse but keeps that point on the screen. An icon at x 100
    // grabbed 10 in has its point at 110: the mouse at 130 moves it by 20, and the mouse at -5
    // counts as 0 and moves it by -110, leaving the icon at -10 with the grabbed point on the
    // edge.
    const auto step = [](int at, int grabbed, int size) { return std::clamp(at, 0, size) - grabbed; };
    MoveBy(step(mouse.x, grabX + x, screen.width), step(mouse.y, grabY + y, screen.height));
    NotifyDockers("moved");
}

void CIconBase::OnLeftDragEnd()
{
    // Dockers are told first, for every drag that ends, before the icon can change its parent by
    // going into a slot.
    NotifyDockers("lock");
    if (!IsFloating())
        return;
    const Point mouse = GetMousePosition();
    // The icon itself lies under the mouse, so it has to be left out of the search for the slot
    // below it.
    if (CIconSlot* slot = FindIconSlotAt(mouse, this))
        slot->Hold(*this);
}

bool CIconBase::OnRightClick(int px, int py)
{
    if (IsFloating() || GoesOnRightClickAnywhere()) {
        CloseElement(this);
        return true;
    }
    return CElement::OnRightClick(px, py);
}

bool CIconBase::AcceptsEvent(ElementEvent event) const
{
    return event == ElementEvent::kLeftDoubleClick || event == ElementEvent::kLeftDrag ||
           event == ElementEvent::kReference;
}

bool CIconBase::HitTest(int px, int py, bool force)
{
    // Force overrides the input lock and the disabled state but not invisibility. The whole
    // rectangle counts as hit, transparent parts included.
    if (!visible || (!force && (inputLocked || disabledState != 0)))
        return false;
    return px >= 0 && py >= 0 && px < width && py < height;
}

// --- Spells and abilities ---

void CBookIcon::Build(std::u16string_view definition, int elementId, int atX, int atY)
{
    BuildFromInterfaceDef(this, definition, 0, BuildFlag::kNoAttach);
    id = elementId;
    // The fixed size replaces whatever the layout gave, and is set before PlaceAt, which centres
    // by it.
    width = kIconSize.width;
    height = kIconSize.height;
    CreateBuffer();
    PlaceAt(atX, atY);
    RegisterReference(0);
}

int CBookIcon::Number() const
{
    // Whoever sets the name chooses the spell or ability, since the number is kept nowhere else.
    return UniStrToIntAfterSpaces(name);
}

void CBookIcon::DrawIcon(HueId hue)
{
    // Art and hue are remembered as drawn, so Tick can tell when the picture has fallen behind.
    drawnArt_ = GetIconGumpId();
    drawnHue_ = hue;
    ClearBuffer();
    // Art 0 leaves the cleared buffer empty, so an icon without a picture shows nothing of its
    // former one.
    if (drawnArt_ != 0)
        DrawGumpArt(drawnArt_, 0, 0, false, hue, 0, 0);
    CElement::Refresh();
    Invalidate();
}

void CBookIcon::SetName(std::u16string_view newName)
{
    CElement::SetName(newName);
    Refresh();
}

void CBookIcon::Refresh()
{
    DrawIcon(hovered_ ? kHoverHue : GetStateHue());
}

void CBookIcon::Tick()
{
    // Spells end and abilities are disarmed by the server: the picture follows.
    const HueId hue = hovered_ ? kHoverHue : GetStateHue();
    // Redraws only on a difference, so an icon whose state has not changed costs two comparisons a
    // tick.
    if (hue != drawnHue_ || GetIconGumpId() != drawnArt_)
        DrawIcon(hue);
}

void CBookIcon::OnMouseEnter()
{
    hovered_ = true;
    DrawIcon(kHoverHue);
}

void CBookIcon::OnMouseLeave()
{
    hovered_ = false;
    DrawIcon(GetStateHue());
}

void CBookIcon::OnLeftClick(int /*px*/, int /*py*/)
{
    // Only an icon directly in a slot is used by a single click; elsewhere the click has no
    // effect.
    if (ParentAs<CIconSlot>() != nullptr)
        Use();
}

bool CBookIcon::AcceptsEvent(ElementEvent event) const
{
    return event == ElementEvent::kUpdate || CIconBase::AcceptsEvent(event);
}

CUnicodeString CBookIcon::GetToolTipText() const
{
    const MessageId message = ToolTipMessage();
    return message != 0 ? GetClilocString(message) : CUnicodeString();
}

CSpellIcon::CSpellIcon(int atX, int atY, int spell)
{
    description = "element: spell icon";
    Build(u"spellicon", IconId::kSpellIcon, atX, atY);
    if (spell > 0)
        SetName(Decimal(spell));
}

GumpArtId CSpellIcon::GetIconGumpId() const
{
    return GetSpellIconId(Number());
}

HueId CSpellIcon::GetStateHue() const
{
    return GetSpellState(Number()) != 0 ? kActiveHue : 0;
}

void CSpellIcon::Use()
{
    if (!RefuseGhost())
        CastSpell(Number(), 0, true);
}

std::optional<DesktopRecord> CSpellIcon::SaveToDesktop() const
{
    return DescribeIcon(DesktopKind::SpellIcon, *this, Number());
}

std::unique_ptr<CIconBase> CSpellIcon::CreateDragCopy() const
{
    return std::make_unique<CSpellIcon>(-1, -1, Number());
}

MessageId CSpellIcon::ToolTipMessage() const
{
    if (ParentAs<CIconSlot>() != nullptr)
        return GetSpellDescClilocId(Number());
    return GetSpellNameClilocId(Number());
}

CWeaponAbilityIcon::CWeaponAbilityIcon(int atX, int atY, bool isPrimary) : primary(isPrimary)
{
    description = "element: weapon ability icon";
    Build(u"weaponabilityicon", IconId::kAbilityIcon, atX, atY);
    // The virtual calls behind this reach the ability's own art and hue only because they start in
    // this class's constructor; from a constructor of CBookIcon they would not. The flag for
    // primary is already set by then, which Refresh needs.
    Refresh();
}

GumpArtId CWeaponAbilityIcon::GetIconGumpId() const
{
    return GetWeaponAbilityIcon(Number());
}

HueId CWeaponAbilityIcon::GetStateHue() const
{
    return WeaponAbilities::Get().armed == Number() ? kActiveHue : 0;
}

void CWeaponAbilityIcon::Use()
{
    SetCurrentWeaponAbility(Number());
    // Arming one ability can change the hue of the others, so all registered ability icons are
    // redrawn at once and not at their next tick.
    RefreshRegisteredElements(IconId::kAbilityIcon);
}

void CWeaponAbilityIcon::Refresh()
{
    // The name follows the weapon in hand; setting it draws the icon.
    name = Decimal(primary ? GetPrimaryAbility() : GetSecondaryAbility());
    // The name was written straight to the field because SetName calls Refresh, which would come
    // back here without end.
    CBookIcon::Refresh();
}

void CWeaponAbilityIcon::Tick()
{
    // Catches a change of weapon, which alters the number itself; the base Tick that follows
    // covers arming and hovering.
    if (Number() != (primary ? GetPrimaryAbility() : GetSecondaryAbility()))
        Refresh();
    CBookIcon::Tick();
}

std::optional<DesktopRecord> CWeaponAbilityIcon::SaveToDesktop() const
{
    return DescribeIcon(DesktopKind::AbilityIcon, *this, primary ? 1 : 0);
}

std::unique_ptr<CIconBase> CWeaponAbilityIcon::CreateDragCopy() const
{
    return std::make_unique<CWeaponAbilityIcon>(-1, -1, primary);
}

MessageId CWeaponAbilityIcon::ToolTipMessage() const
{
    return GetWeaponAbilityNameNumber(Number());
}

// --- Skills ---

CSkillIcon::CSkillIcon(int atX, int atY, int skill)
{
    description = "element: skill icon";
    BuildFromInterfaceDef(this, u"skillicon", 0, BuildFlag::kNoAttach);
    width = kIconSize.width;
    height = kIconSize.height;
    PlaceAt(atX, atY);
    // The name is set after the layout is built, because SetName writes the skill's name into a
    // child that the layout creates.
    SetName(Decimal(skill));
    RegisterReference(0);
}

int CSkillIcon::Skill() const
{
    return UniStrToIntAfterSpaces(name);
}

void CSkillIcon::SetName(std::u16string_view newName)
{
    CElement::SetName(newName);
    for (CElement* child : Children())
        if (child->id == IconId::kSkillName)
            child->SetDisplayText(GetSkillDisplayName(Skill()));
    Invalidate();
}

void CSkillIcon::Use()
{
    // Skills that cannot be used actively do nothing here, and neither does any skill for a ghost.
    if (!RefuseGhost() && GetSkillEntry(Skill()).usable)
        UseSkill(Skill());
}

std::optional<DesktopRecord> CSkillIcon::SaveToDesktop() const
{
    return DescribeIcon(DesktopKind::SkillIcon, *this, Skill());
}

// --- Macros ---

CMacroIcon::CMacroIcon(int atX, int atY, std::u16string_view shownName, int keyCode, int ctrl, int alt, int shift)
{
    description = "element: spell icon";
    BuildFromInterfaceDef(this, u"macroicon", 0, BuildFlag::kNoAttach);
    // No fixed size is set here, unlike for the other icons, so centring on the mouse goes by the
    // size the element has after the layout is built.
    PlaceAt(atX, atY);
    SetMacro(shownName, keyCode, ctrl, alt, shift);
    RegisterReference(0);
}

void CMacroIcon::SetMacro(std::u16string_view shownName, int keyCode, int ctrl, int alt, int shift)
{
    macroName = shownName;
    key = keyCode;
    ctrlState = ctrl;
    altState = alt;
    shiftState = shift;
    for (CElement* child : Children())
        if (child->id == IconId::kSkillName)
            child->SetDisplayText(macroName);
    Invalidate();
}

void CMacroIcon::Use()
{
    // The list is searched on every use, so the icon follows changes to the macros. The first
    // macro on the keys runs, and if none is left on them nothing happens.
    const std::vector<Macro>& macros = Macros::Get().list;
    for (std::size_t number = 0; number < macros.size(); ++number)
        if (IsMacroOnKeys(macros[number], key, ctrlState, altState, shiftState))
            return StartMacro(number);
}

std::optional<DesktopRecord> CMacroIcon::SaveToDesktop() const
{
    // An icon without a macro has nothing to restore, so it is not saved.
    if (macroName.empty())
        return std::nullopt;
    DesktopRecord record = DescribeIcon(DesktopKind::Foreign, *this, 0);
    // The keys alone identify the macro: the number stays 0, and the name is not saved but taken
    // from the macro again on restoring.
    record.macroKey = {key, ctrlState, altState, shiftState};
    return record;
}

std::unique_ptr<CIconBase> CMacroIcon::CreateDragCopy() const
{
    if (macroName.empty())
        return nullptr;
    return std::make_unique<CMacroIcon>(-1, -1, macroName, key, ctrlState, altState, shiftState);
}

void ShowMacroOnIcons(CElement& window, const Macro* macro)
{
    // The icons are gathered before any is changed, so the walk through the children is over when
    // SetMacro starts to alter them.
    std::vector<CMacroIcon*> icons;
    const std::function<void(CElement&)> walk = [&](CElement& element) {
        for (CElement* child : element.Children()) {
            if (auto* icon = child->As<CMacroIcon>())
                icons.push_back(icon);
            walk(*child);
        }
    };
    walk(window);
    for (CMacroIcon* icon : icons) {
        auto& shown = *icon;
        // Without a macro the icons are emptied, and the empty name then also stops them from
        // being dragged off or saved.
        if (macro == nullptr)
            shown.SetMacro({}, 0, 0, 0, 0);
        else
            shown.SetMacro(MacroDisplayName(*macro), static_cast<int>(macro->key), macro->modifiers.ctrl,
                           macro->modifiers.alt, macro->modifiers.shift);
    }
}

// --- Slots ---

CIconSlot::CIconSlot(int atX, int atY, GumpArtId art) : artId(art)
{
    description = "element: icon slot";
    x = atX;
    y = atY;
    // A slot without art is an invisible area of 44 by 44, the size of an icon.
    const Size size = art != 0 ? GetGumpArtSize(art) : kIconSize;
    width = size.width;
    height = size.height;
    CreateBuffer();
    Refresh();
}

void CIconSlot::Refresh()
{
    ClearBuffer();
    if (artId != 0)
        DrawGumpArt(artId, 0, 0, false, 0, 0, 0);
    CElement::Refresh();
}

CIconBase* CIconSlot::Held() const
{
    // A closed icon may still be among the children, so it is passed over and the slot counts as
    // empty.
    for (CElement* child : Children())
        if (auto* icon = child->As<CIconBase>(); icon != nullptr && !child->IsClosed())
            return icon;
    return nullptr;
}

void CIconSlot::Hold(CIconBase& icon)
{
    // An icon let go over the slot it is already in must not be closed as its own predecessor.
    if (CIconBase* former = Held(); former != nullptr && former != &icon)
        CloseElement(former);
    icon.SetContainer(this);
    // The place is now relative to the slot: an icon 44 wide in a slot 50 wide sits at 3. A larger
    // icon gets a negative place and sticks out evenly.
    icon.x = (width - icon.width) / 2;
    icon.y = (height - icon.height) / 2;
    icon.Refresh();
    Invalidate();
}

void CIconSlot::OnLeftClick(int px, int py)
{
    // Points are passed on in the icon's own coordinates: 10 in the slot is 7 in an icon that sits
    // at 3.
    if (CIconBase* icon = Held())
        icon->OnLeftClick(px - icon->x, py - icon->y);
}

void CIconSlot::OnLeftDoubleClick(int px, int py)
{
    if (CIconBase* icon = Held())
        icon->OnLeftDoubleClick(px - icon->x, py - icon->y);
}

void CIconSlot::OnLeftDrag(int grabX, int grabY, int dx, int dy)
{
    if (CIconBase* icon = Held())
        icon->OnLeftDrag(grabX - icon->x, grabY - icon->y, dx, dy);
}

bool CIconSlot::AcceptsEvent(ElementEvent event) const
{
    return event == ElementEvent::kLeftDoubleClick || event == ElementEvent::kLeftDrag;
}

bool CIconSlot::HitTest(int px, int py, bool force)
{
    if (!visible || (!force && (inputLocked || disabledState != 0)))
        return false;
    return px >= 0 && py >= 0 && px < width && py < height;
}

CIconSlot* FindIconSlotAt(Point at, const CElement* exclude)
{
    // The hit is often something inside the slot, such as the icon it holds, so the search climbs
    // through the parents until it meets a slot.
    for (CElement* under = HitTestInterface(at.x, at.y, exclude, true, true); under != nullptr; under = under->Parent())
        if (auto* slot = under->As<CIconSlot>())
            return slot;
    return nullptr;
}

void RegisterIcons(InterfaceRegistry& registry)
{
    registry.AddKeyword(u"spellicon", SpellIconKeyword);
    registry.AddKeyword(u"weaponabilityicon", WeaponAbilityIconKeyword);
    registry.AddKeyword(u"iconslot", IconSlotKeyword);
    registry.AddKeyword(u"macroicon", MacroIconKeyword);
    AddDesktopOpener(DesktopKind::SpellIcon, RestoreSpellIcon);
    AddDesktopOpener(DesktopKind::SkillIcon, RestoreSkillIcon);
    AddDesktopOpener(DesktopKind::AbilityIcon, RestoreAbilityIcon);
    // Macro icons are saved under this kind, so the two must stay the same for them to come back.
    AddDesktopOpener(DesktopKind::Foreign, RestoreMacroIcon);
}
