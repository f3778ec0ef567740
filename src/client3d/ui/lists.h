// Lists lay their items (any elements) out in a row, a column or a grid inside a scrollable view, build their own
// scroll bars from definitions when the items do not fit, and keep a selected and a hovered item with highlight
// boxes. Along the items a bar reads its maximum at the start of the list.
#pragma once

#include "client3d/ui/element.h"

namespace ListFlag {
constexpr std::uint32_t kClickSelects = 0x1;
constexpr std::uint32_t kDragToCallback = 0x4;
constexpr std::uint32_t kHighlights = 0x8;
constexpr std::uint32_t kListIsTarget = 0x10;
constexpr std::uint32_t kAlwaysVertical = 0x20;
constexpr std::uint32_t kAlwaysHorizontal = 0x40;
constexpr std::uint32_t kNeverVertical = 0x80;
constexpr std::uint32_t kNeverHorizontal = 0x100;
} // namespace ListFlag

class CBaseList : public CElement {
public:
    CBaseList(int elementId, int atX, int atY, int w, int h, std::uint32_t flags, std::u16string_view verticalBar,
              std::u16string_view horizontalBar, UiCallback selection, UiCallback drag);

    bool Matches(const CElement* other) const override;
    bool ForwardsValueTo(const CElement* child) const override;
    CElement* FindDeepestAt(int px, int py, const CElement* exclude, bool skipBarks, bool force) override;
    int GetMin() const override { return min; }
    int GetValue() const override { return value; }
    int GetMax() const override { return max; }
    void SetMin(int m) override { ValueOps::SetMin(*this, m); }
    void SetMax(int m) override { ValueOps::SetMax(*this, m); }
    void SetValue(int index) override;
    void SetValueClamped(int v) override;
    void SetRange(int newMin, int v, int newMax) override;
    void Tick() override;
    void OnLeftClick(int px, int py) override;
    void OnLeftDoubleClick(int px, int py) override;
    void OnLeftDrag(int grabX, int grabY, int dx, int dy) override;
    void OnMouseLeave() override;
    void OnChildRemoved(CElement* child) override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    std::optional<CElementValue> CreateValue() const override { return CElementValue::Range(min, value, max); }
    std::string FormatValueMessage() const override { return ValueOps::FormatValueMessage(*this); }
    bool AcceptsEvent(ElementEvent event) const override;
    void Draw(const std::optional<Rect>& clip) override;
    /// Items show only inside the view; the bars and the overlay inside the list.
    std::optional<Rect> ChildClip(const CElement& child) const override;
    bool HitTest(int px, int py, bool force) override;

    void Clear();
    bool AddItem(CElement* item, bool relayout = true);
    /// Hands a new item to the list, after the others.
    template <class T>
    T* AddItem(std::unique_ptr<T> item, bool relayout = true)
    {
        T* added = Adopt(std::move(item));
        if (added != nullptr)
            PutLast(*added, relayout);
        return added;
    }
    bool InsertItem(CElement* item, int index, bool relayout = true);
    /// Hands a new item to the list at `index` (after the others when out of range).
    template <class T>
    T* InsertItem(std::unique_ptr<T> item, int index, bool relayout = true)
    {
        const std::vector<CElement*> before = Items();
        T* added = Adopt(std::move(item));
        if (added != nullptr)
            PutAt(*added, before, index, relayout);
        return added;
    }
    /// The item's former index; -1 when it is not one of the items, 0 for none.
    int RemoveItem(CElement* item, bool remove, bool relayout = true);
    CElement* RemoveItemAt(int index, bool remove, bool relayout = true);
    int IndexOf(const CElement* item) const;
    CElement* ItemAt(int index) const;
    std::vector<CElement*> Items() const;
    virtual void ScrollHorizontal(int barMin, int barValue, int barMax) = 0;
    virtual void ScrollVertical(int barMin, int barValue, int barMax) = 0;
    virtual void Layout() = 0;
    virtual CElement* ItemAtPoint(Point local) const = 0;
    virtual Rect GetItemRect(const CElement* item) const;
    Rect GetViewRect() const { return view_; }
    int GetItemCount() const { return static_cast<int>(Items().size()); }

    std::uint32_t listFlags = 0;
    int verticalOffset = 0;
    int horizontalOffset = 0;
    CUnicodeString verticalBarDefinition;
    CUnicodeString horizontalBarDefinition;
    WeakHandle<CElement> verticalBar;
    WeakHandle<CElement> horizontalBar;
    UiCallback selectionCallback = nullptr;
    UiCallback dragCallback = nullptr;
    UiCallback doubleClickCallback = nullptr;
    WeakHandle<CElement> selectedItem;
    WeakHandle<CElement> hoveredItem;
    CElement* overlay = nullptr;

protected:
    /// Items go after the last child, so that index order is child order.
    void PutLast(CElement& item, bool relayout);
    /// Puts a new item at `index` among the items there were `before` it came.
    void PutAt(CElement& item, const std::vector<CElement*>& before, int index, bool relayout);
    bool IsItem(const CElement* child) const;
    void DrawHighlights();
    void SelectAt(Point local);
    /// The bars the items need: vertical first along a column, horizontal first along a row.
    void BuildBars(int contentWidth, int contentHeight, bool verticalFirst);
    void BuildVerticalBar();
    void BuildHorizontalBar();
    Rect ClampToView(Rect box) const;

    Rect view_;
};

class CVList : public CBaseList {
public:
    using CBaseList::CBaseList;
    void ScrollHorizontal(int barMin, int barValue, int barMax) override;
    void ScrollVertical(int barMin, int barValue, int barMax) override;
    void Layout() override;
    CElement* ItemAtPoint(Point local) const override;

    int contentHeight = 0;
    int widest = 0;
};

class CVGrowingList : public CVList {
public:
    using CVList::CVList;
};

/// A column whose items are grouped under headers that collapse what follows them; hidden items take no room.
class CVGCategorizedList : public CVList {
public:
    static constexpr int kHeaderToggleId = 10061;

    CVGCategorizedList(int elementId, int atX, int atY, int w, int h, std::uint32_t flags,
                       std::u16string_view verticalBarName, std::u16string_view horizontalBarName, UiCallback selection,
                       UiCallback drag = nullptr);
    void Layout() override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;

private:
    /// Shows or hides the items between the header and the next one.
    void ApplyHeader(CElement* header, bool expanded);
};

class CComboBoxList : public CVList {
public:
    using CVList::CVList;
    void OnLeftClick(int px, int py) override;

    WeakHandle<CElement> owner;
};

class CHList : public CBaseList {
public:
    using CBaseList::CBaseList;
    void ScrollHorizontal(int barMin, int barValue, int barMax) override;
    void ScrollVertical(int barMin, int barValue, int barMax) override;
    void Layout() override;
    CElement* ItemAtPoint(Point local) const override;
    Rect GetItemRect(const CElement* item) const override;

    int widthSum = 0;
    int tallest = 0;
};

class CTableList : public CBaseList {
public:
    CTableList(int elementId, int atX, int atY, int w, int h, int tableColumns, int tableRows, std::uint32_t flags,
               std::u16string_view verticalBar, std::u16string_view horizontalBar, UiCallback selection,
               UiCallback drag);
    void ScrollHorizontal(int barMin, int barValue, int barMax) override;
    void ScrollVertical(int barMin, int barValue, int barMax) override;
    void Layout() override;
    CElement* ItemAtPoint(Point local) const override;
    Rect GetItemRect(const CElement* item) const override;
    void SetColumns(int n);
    void SetRows(int n);

    int columns = 0;
    int rows = 0;
    std::vector<int> columnWidths;
    std::vector<int> rowHeights;
};
