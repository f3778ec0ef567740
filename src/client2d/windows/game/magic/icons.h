// Spells, skills and weapon abilities that lie on the desktop, to be used with a double click.
#pragma once

#include "client2d/ui/window_gump.h"
#include "client2d/windows/desktop/desktop_window.h"

/// On the desktop it is a window. On a page of a book it stays put, and a drag pulls a copy off it.
class CActionIconGump : public CWindowGump, public DesktopWindow {
public:
    void OnMouseDrag(Point at) override;
    void OnRButtonUp(Point at) override;
    void Update() override;
    /// A ghost will want them back.
    void OnPlayerDeath() override {}
    std::optional<DesktopRecord> SaveToDesktop() const override;

protected:
    CActionIconGump(Point at, DesktopKind iconKind, int number);

    virtual void Use() = 0;
    virtual GumpArtId CurrentArt() = 0;
    /// An active spell or an armed ability is drawn red.
    virtual bool IsActive() const { return false; }

    void Paint(Surface canvas) override;
    void OnOpened() override { Update(); }
    void OnDoubleClick(Point) override { Use(); }

    int number_;

private:
    DesktopKind iconKind_;
    bool active_ = false;
};

class CSpellIconGump : public CActionIconGump {
public:
    /// `book` is where the icon lies, or 0.
    CSpellIconGump(Point at, int spell, Serial book = 0);
    CUnicodeString GetTooltipText(Point) override;

protected:
    void Use() override;
    GumpArtId CurrentArt() override;
    bool IsActive() const override;

private:
    Serial book_;
};

class CSkillIconGump : public CActionIconGump {
public:
    CSkillIconGump(Point at, int skill);

protected:
    void Use() override;
    GumpArtId CurrentArt() override;
    void Paint(Surface canvas) override;
};

/// Stands for the primary or the secondary ability, whichever `ability` is now, and follows the weapon from then on.
class CAbilityIconGump : public CActionIconGump {
public:
    CAbilityIconGump(Point at, int ability);
    CUnicodeString GetTooltipText(Point) override;

protected:
    void Use() override;
    GumpArtId CurrentArt() override;
    bool IsActive() const override;

private:
    bool secondary_;
};

/// Null for a number that is no spell, skill or ability.
CGump* OpenIcon(DesktopKind iconKind, int number, Point at = {});
/// Opens the icon under the mouse, whose button is down, and goes on dragging it.
void PullIcon(DesktopKind iconKind, int number);

// A ghost is told that it cannot.
void CastSpellIfAlive(int spell, Serial book);
void UseSkillIfAlive(int skill);
