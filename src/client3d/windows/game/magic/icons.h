// The small pictures that stand for an action: spells and weapon abilities dragged out of their books, skills dragged
// out of the skills window. They float on the desktop, where the desktop file keeps them, or sit in the icon slots
// that a layout places. A double click uses what an icon stands for; a right click takes a floating one away.
#pragma once

#include "client3d/ui/element.h"
#include "client3d/windows/desktop/desktop_window.h"

struct InterfaceRegistry;

namespace IconId {
constexpr int kSpellIcon = 140603;
constexpr int kAbilityIcon = 1606204;
/// The text of a skill icon that shows the skill's name.
constexpr int kSkillName = 30008;
} // namespace IconId

class CIconBase : public CElement, public KretdDesktopWindow {
public:
    CIconBase() { dragSeesThrough = true; }

    /// Casts, arms or uses what the icon stands for.
    virtual void Use() = 0;

    void OnLeftDown(int px, int py) override;
    void OnLeftClick(int px, int py) override;
    void OnLeftDoubleClick(int /*px*/, int /*py*/) override { Use(); }
    void OnLeftDrag(int grabX, int grabY, int dx, int dy) override;
    void OnLeftDragEnd() override;
    bool OnRightClick(int px, int py) override;
    bool AcceptsEvent(ElementEvent event) const override;
    bool HitTest(int px, int py, bool force) override;

    bool IsFloating() const { return Parent() == nullptr; }
    /// In a slot, or on a page of a book: dragging it leaves it there and carries a copy.
    bool IsHeld() const { return Parent() != nullptr; }

protected:
    /// Made with x = y = -1, the icon is centred on the mouse.
    void PlaceAt(int atX, int atY);
    /// A new floating icon for the same thing, or none where the icon cannot be copied.
    virtual std::unique_ptr<CIconBase> CreateDragCopy() const { return nullptr; }
    /// A right click takes a floating icon away; some go wherever they are.
    virtual bool GoesOnRightClickAnywhere() const { return false; }
};

/// A spell or weapon ability; its name holds the number in decimal.
class CBookIcon : public CIconBase {
public:
    virtual GumpArtId GetIconGumpId() const = 0;
    /// 33 while the spell is active or the ability armed, else 0.
    virtual HueId GetStateHue() const = 0;

    void SetName(std::u16string_view newName) override;
    void Refresh() override;
    void Tick() override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    /// In a slot a click is enough.
    void OnLeftClick(int px, int py) override;
    bool AcceptsEvent(ElementEvent event) const override;
    CUnicodeString GetToolTipText() const override;

    int Number() const;

protected:
    /// Lays out the icon from its definition, and registers it.
    void Build(std::u16string_view definition, int elementId, int atX, int atY);
    virtual MessageId ToolTipMessage() const = 0;
    void DrawIcon(HueId hue);

private:
    bool hovered_ = false;
    GumpArtId drawnArt_ = 0;
    HueId drawnHue_ = 0;
};

class CSpellIcon : public CBookIcon {
public:
    CSpellIcon(int atX, int atY, int spell);

    GumpArtId GetIconGumpId() const override;
    HueId GetStateHue() const override;
    void Use() override;
    std::optional<DesktopRecord> SaveToDesktop() const override;

protected:
    std::unique_ptr<CIconBase> CreateDragCopy() const override;
    MessageId ToolTipMessage() const override;
};

/// The current weapon's primary or secondary ability, whichever weapon that is.
class CWeaponAbilityIcon : public CBookIcon {
public:
    CWeaponAbilityIcon(int atX, int atY, bool primary);

    GumpArtId GetIconGumpId() const override;
    HueId GetStateHue() const override;
    void Use() override;
    void Refresh() override;
    void Tick() override;
    std::optional<DesktopRecord> SaveToDesktop() const override;

    bool primary;

protected:
    std::unique_ptr<CIconBase> CreateDragCopy() const override;
    MessageId ToolTipMessage() const override;
};

class CSkillIcon : public CIconBase {
public:
    CSkillIcon(int atX, int atY, int skill);

    void SetName(std::u16string_view newName) override;
    void Use() override;
    std::optional<DesktopRecord> SaveToDesktop() const override;

    int Skill() const;

protected:
    bool GoesOnRightClickAnywhere() const override { return true; }
};

struct Macro;

/// Runs the macro on its keys. The macro is found by those keys each time, so that editing it keeps the icon.
class CMacroIcon : public CIconBase {
public:
    CMacroIcon(int atX, int atY, std::u16string_view shownName, int keyCode, int ctrl, int alt, int shift);

    /// Shows the name in every child text 30008.
    void SetMacro(std::u16string_view shownName, int keyCode, int ctrl, int alt, int shift);
    void Use() override;
    std::optional<DesktopRecord> SaveToDesktop() const override;

    CUnicodeString macroName;
    int key = 0;
    int ctrlState = 0;
    int altState = 0;
    int shiftState = 0;

protected:
    std::unique_ptr<CIconBase> CreateDragCopy() const override;
};

/// Every macro icon in the window shows the macro, or nothing for none.
void ShowMacroOnIcons(CElement& window, const Macro* macro);

/// A frame that a layout places for an icon to sit in. The mouse goes through to the icon it holds.
class CIconSlot : public CElement {
public:
    CIconSlot(int atX, int atY, GumpArtId art);

    void Refresh() override;
    void OnLeftClick(int px, int py) override;
    void OnLeftDoubleClick(int px, int py) override;
    void OnLeftDrag(int grabX, int grabY, int dx, int dy) override;
    bool AcceptsEvent(ElementEvent event) const override;
    bool HitTest(int px, int py, bool force) override;

    /// The icon it holds, if any.
    CIconBase* Held() const;
    /// Takes the icon in place of the one it held.
    void Hold(CIconBase& icon);

    GumpArtId artId;
};

/// The icon slot under the screen point, if any.
CIconSlot* FindIconSlotAt(Point at, const CElement* exclude);
void RegisterIcons(InterfaceRegistry& registry);
