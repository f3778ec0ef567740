// Small widgets that windows share: the docker that snaps windows together, the resize frames, and the invisible
// box that gives its area a tool tip. Passive ones hand the mouse to their parent, translated.
#pragma once

#include <functional>

#include "client3d/ui/element.h"

/// A blank element that passes mouse input to its parent.
class CPassiveElement : public CElement {
public:
    void OnLeftDown(int px, int py) override;
    void OnLeftClick(int px, int py) override;
    void OnLeftDoubleClick(int px, int py) override;
    void OnLeftHold(int px, int py) override;
    bool OnRightClick(int px, int py) override;
    void OnLeftDrag(int grabX, int grabY, int dx, int dy) override;
    void OnMouseMove(int px, int py, int dx, int dy) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    bool AcceptsEvent(ElementEvent event) const override;
};

class CToolTipBox : public CPassiveElement {
public:
    using TextFunction = std::function<CUnicodeString(int number)>;

    CToolTipBox(int number, int atX, int atY, int w, int h);
    CUnicodeString GetToolTipText() const override;
    bool HitTest(int px, int py, bool force) override;
    void SetTextFunction(TextFunction function) { textFunction_ = std::move(function); }

private:
    TextFunction textFunction_;
};

/// Snaps to a docker of another window on the opposite side; attached windows move together with Shift held.
class CDocker : public CElement {
public:
    CDocker(int atX, int atY, int anchorX, int anchorY, int snapDistance, int side, GumpArtId detachedArt,
            GumpArtId attachedArt);
    bool RouteMessage(CElement* sender, std::string_view message, CElement* from) override;
    void Animate() override;
    void OnClosing() override;

    Point DockingPoint() const;
    bool TrySnap();

    int snapDistance = 0;
    Point anchor;
    GumpArtId detachedArt = 0;
    GumpArtId attachedArt = 0;
    int side = 0;
    const void* moveToken = nullptr;
    WeakHandle<CDocker> partner;
    WeakHandle<CDocker> candidate;

private:
    void Redraw(GumpArtId art);
    void PassOn();
};

/// Moves the chain of windows attached to `docker`. The token marks who started the move: a window, or the
/// player's own drag.
struct ChainMoveToken {
    const CElement* window = nullptr;
    bool raise = false;
};
void DragAttached(CDocker* docker, const ChainMoveToken& token);

/// The frame a window shows while its size is dragged; the window gets the new size at the end.
class CResizer : public CElement {
public:
    explicit CResizer(CElement* gump);
    void OnLeftUp(int px, int py) override;
    void OnLeftDrag(int grabX, int grabY, int dx, int dy) override;
    void Draw(const std::optional<Rect>& clip) override;

    int newWidth = 0;
    int newHeight = 0;
    int minWidth = 0;
    int minHeight = 0;
    WeakHandle<CElement> target;
    CElement* rightPiece = nullptr;
    CElement* bottomPiece = nullptr;

protected:
    Point MouseInResizer() const;
    void PlacePieces();
};

class CResizerSquare : public CResizer {
public:
    using CResizer::CResizer;
    void OnLeftDrag(int grabX, int grabY, int dx, int dy) override;
};

class CResizerGameplay : public CResizer {
public:
    explicit CResizerGameplay(CElement* gump);
    void OnLeftDrag(int grabX, int grabY, int dx, int dy) override;

    int extraWidth = 0;
    int extraHeight = 0;
};
