// The base of every window of the 3D program: window flags, dragging by the left button and closing by the right,
// minimizing into a small stand-in, resizing by rebuilding the layout, alternative layouts, sounds, the fade-in,
// and collapse mode, in which the gump composes its children into its own picture through a list of dirty
// rectangles and shows the result as one quad.
#pragma once

#include "client3d/ui/element.h"
#include "seam/hud_ui.h"

struct InterfaceRegistry;

class CInterfaceGump : public CElement, public ElementKind::Gump {
public:
    explicit CInterfaceGump(Serial serial = 0);

    void ClearBuffer() override;
    void CreateBuffer() override;
    void OnLeftDown(int px, int py) override;
    void OnLeftUp(int px, int py) override;
    void OnLeftClick(int px, int py) override;
    void OnLeftDrag(int grabX, int grabY, int dx, int dy) override;
    void OnLeftDragEnd() override;
    bool OnRightClick(int px, int py) override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    bool AcceptsEvent(ElementEvent event) const override;
    void Animate() override;
    void Draw(const std::optional<Rect>& clip) override;
    bool HitTest(int px, int py, bool force) override;
    GumpProperties* GetGumpProperties() override { return &props; }
    bool IsBuffered() const override { return props.collapseMode; }
    void InvalidateChildRect(const Rect& rect) override;
    bool DirtyListIntersects(const Rect& rect) const override;
    bool ResizeTo(int w, int h) override;
    void Minimize() override;
    void Restore() override;
    void OnClosing() override;

    virtual void ReloadLayout(std::u16string_view layout);
    void NextAltLayout() override;
    /// Makes this the only gump that takes the mouse. Nothing when it is the modal gump already.
    void MakeModal();

    /// The kind by which a player's command to close windows finds this one; none for the others.
    virtual std::optional<ClosableWindow> ClosableKind() const { return std::nullopt; }
    /// Windows that go when the house designer opens.
    virtual bool ClosesForHouseDesign() const { return false; }

    GumpProperties props;
    /// Rectangles of this gump to compose again, end exclusive.
    std::vector<Rect> dirtyList;

protected:
    void ShowOwnQuad(const std::optional<Rect>& clip);

private:
    void DrawCollapsed(const std::optional<Rect>& clip);
    void SaveCollapsedCopy();
    /// Copies the saved picture back under the dirty rectangles.
    void RestoreDirtyFromCopy();
    /// A collapsible part is drawn into the window that owns it.
    void BlendIntoOwner(CElement& owner, Point screen, const std::optional<Rect>& clip);

    ElementBuffer savedCopy_;
    bool hasSavedCopy_ = false;
};

/// The small window that stands for a minimized gump.
class CMinimizedGump : public CInterfaceGump {
public:
    CMinimizedGump(CInterfaceGump* owner, std::u16string_view layout);
    bool IsMinimizedGumpOf(const CElement* gump) const override { return owner.Get() == gump; }
    bool AcceptsEvent(ElementEvent event) const override;
    void OnLeftDoubleClick(int px, int py) override;
    bool OnRightClick(int px, int py) override;

    WeakHandle<CInterfaceGump> owner;
};

/// Closes every closable top-level element but the windows that stay up through a change of facet or a death: the
/// status bar, the paperdolls, the journal, the skills, the party chat, the item properties, the radar and the window
/// of the world's view.
void CloseGumpsKeepPersistent();
/// Closes the closable windows that house customization hides: status, paperdolls and the like by id, and every
/// shop, server, container and trade gump.
void CloseGumpsForHouseCustomization();

/// The maker of the plain window, into the registry; the families add their own.
void RegisterInterfaceGumps(InterfaceRegistry& registry);
