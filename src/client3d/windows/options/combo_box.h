// The combo box: a face that shows the chosen entry, a toggle that opens a drop-down window holding the list, and the
// list itself. The chosen entry is the list's own element, moved out of the list into the face while the box is
// closed and moved back whenever the list is opened or worked on.
#pragma once

#include "client3d/ui/lists.h"
#include "client3d/windows/options/layout_buttons.h"

struct InterfaceRegistry;

class CComboBox : public CBaseList {
public:
    static constexpr int kToggleId = 40005;

    /// The face is built from `faceDefinition`, the drop-down from `listDefinition`; the callback hears of choices.
    CComboBox(int elementId, int atX, int atY, int dropDownHeight, std::u16string_view faceDefinition,
              std::u16string_view listDefinition, UiCallback choice);
    ~CComboBox() override;

    int GetMin() const override;
    int GetValue() const override;
    int GetMax() const override;
    void SetMin(int m) override;
    void SetMax(int m) override;
    void SetValue(int index) override;
    void SetValueClamped(int v) override;
    void SetRange(int newMin, int v, int newMax) override;
    CElement* FindDeepestAt(int px, int py, const CElement* exclude, bool skipBarks, bool force) override;
    void OnLeftClick(int px, int py) override;
    void OnMouseLeave() override {}
    void OnChildAdded(CElement* child) override;
    void OnChildRemoved(CElement* child) override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    bool AcceptsEvent(ElementEvent event) const override { return event == ElementEvent::kReference; }
    void Animate() override;
    void Draw(const std::optional<Rect>& clip) override;
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the face is hit like any element, not like a list's rows
    bool HitTest(int px, int py, bool force) override { return CElement::HitTest(px, py, force); }
    void ScrollHorizontal(int /*barMin*/, int /*barValue*/, int /*barMax*/) override {}
    void ScrollVertical(int /*barMin*/, int /*barValue*/, int /*barMax*/) override {}
    void Layout() override;
    CElement* ItemAtPoint(Point /*local*/) const override { return nullptr; }

    // The list's operations, done on the drop-down's list with the shown entry in its place.
    void Clear();
    bool AddItem(CElement* item, bool relayout = true);
    bool InsertItem(CElement* item, int index, bool relayout = true);
    int RemoveItem(CElement* item, bool remove, bool relayout = true);
    CElement* RemoveItemAt(int index, bool remove, bool relayout = true);
    int IndexOf(const CElement* item) const;
    CElement* ItemAt(int index) const;
    /// The shown entry counts.
    int GetItemCount() const;

    bool IsOpen() const;
    void Open();
    void CloseDropDown();
    CElement* ShownEntry() const { return selectedItem.Get(); }
    CBaseList* DropDownList() const;

    int faceHeight = 0;
    int shownIndex = 0;
    int dropHeight = 0;
    UiCallback callback = nullptr;
    WeakHandle<CInterfaceComboList> dropDown;
    WeakHandle<CElement> toggle;

private:
    void ShowSelected();
    void PutShownBack();
    void HideDropDown();
};

/// The keyword "combobox": id, x, y, the drop-down's height, the face's and the drop-down's definitions.
void RegisterComboBox(InterfaceRegistry& registry);
