// A view of what a world container holds, inside a window: the items at their places, the one under the mouse
// lit, and clicks, double clicks and drags turned into the world's actions. The element keeps only serials, so items
// that vanish are simply not found.
#pragma once

#include "client3d/ui/element.h"
#include "world/items/dropping.h"

class CItem;
struct BuildContext;
class DefScanner;

namespace ContainerId {
/// A container element with this id shows the player's backpack when its window has no container.
constexpr int kPlayerBackpack = 1000003;
/// The window's text that shows the amount of the item under the mouse.
constexpr int kHoveredAmount = 70006;
/// The other party's offer in a trade window, whose items cannot be taken.
constexpr int kTradeWindow = 60011;
constexpr int kTheirOffer = 70003;
} // namespace ContainerId

/// The corner of a container's window at which an item whose place is (0, 0) lies.
Point GetContentCorner(GraphicId containerGraphic);

class CContainerElement : public CElement {
public:
    CContainerElement(int elementId, int atX, int atY, const CItem* container, int w, int h);

    void Refresh() override;
    void Tick() override;
    void OnLeftDown(int px, int py) override;
    void OnLeftClick(int px, int py) override;
    void OnLeftDoubleClick(int px, int py) override;
    void OnLeftDrag(int grabX, int grabY, int dx, int dy) override;
    bool OnRightClick(int px, int py) override;
    /// The item under the mouse lights up at once, before the mouse moves.
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void OnMouseMove(int px, int py, int dx, int dy) override;
    bool AcceptsEvent(ElementEvent event) const override;
    bool HitTest(int px, int py, bool force) override;
    void OnClosing() override;

    /// Redraws at the next tick; contents come by the hundred.
    void MarkForRedraw() { redrawPending_ = true; }
    /// The topmost shown item whose picture has a pixel at the local point.
    CItem* ItemAt(Point local) const;
    /// Where the item lies in the element, kept inside it; none for an item without a picture.
    std::optional<Rect> GetItemRect(const CItem& item) const;
    /// What becomes of the held item let go with its picture's corner at the local point.
    DropPlan PlanDrop(Point local, Size picture) const;
    bool IsTheirOffer() const;

    Serial containerSerial = 0;
    Serial hoveredSerial = 0;
    Serial pressedSerial = 0;
    Point contentCorner;

protected:
    virtual Size GetItemSize(const CItem& item) const;
    virtual bool HasPixelAt(const CItem& item, Point inPicture) const;
    virtual void DrawItem(const CItem& item, Point at, bool hovered);
    /// Items drawn and hit, topmost first.
    std::vector<CItem*> ShownItems() const;
    void DrawContents();
    void Hover(Serial item);

private:
    /// The root window's text that shows the hovered amount, found once for each root that the element stands in.
    CElement* HoveredAmountText();

    bool redrawPending_ = false;
    WeakHandle<CElement> amountText_;
    WeakHandle<CElement> amountTextRoot_;
};

/// Shows the items by their interface pictures in place of their art.
class CGumpContainerElement : public CContainerElement {
public:
    static constexpr int kFirstPieceGraphic = 11369;

    using CContainerElement::CContainerElement;
    void Refresh() override;

protected:
    Size GetItemSize(const CItem& item) const override;
    bool HasPixelAt(const CItem& item, Point inPicture) const override;
    void DrawItem(const CItem& item, Point at, bool hovered) override;
};

/// The keywords "container" and "gumpcontainer": id, x, y, width and height; the container is the object that the
/// definition is built for.
void ContainerKeyword(BuildContext& context, DefScanner& arguments);
void GumpContainerKeyword(BuildContext& context, DefScanner& arguments);
