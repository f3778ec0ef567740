// Buttons whose looks are whole definitions, and the two small gumps that widgets make for themselves: the
// drop-down of a combo box and the scroll bar that lists and text areas attach.
#pragma once

#include <array>

#include "client3d/ui/buttons.h"
#include "client3d/windows/interface_gump.h"

class CBaseList;

struct InterfaceRegistry;

/// Three pictures, each a definition drawn once when the button is made: normal, pressed, hover.
class CLayoutButton : public CButtonBase {
public:
    CLayoutButton(int elementId, int atX, int atY, int w, int h, const std::array<CUnicodeString, 3>& looks,
                  UiCallback buttonCallback, std::u16string_view buttonLabel);
    void Refresh() override;
    void OnChildAdded(CElement* child) override;
    CElement* FindDeepestAt(int px, int py, const CElement* exclude, bool skipBarks, bool force) override;

protected:
    /// Lays one definition out into the button, composes it into a new picture and takes the children away again.
    CElement* MakePicture(const CUnicodeString& definition);
    void ShowOnly(std::size_t index);

    std::vector<WeakHandle<CElement>> pictures_;
    bool building_ = false;
};

/// A layout button that lifts its parent instead of clicking.
class CLayoutDragButton : public CLayoutButton {
public:
    using CLayoutButton::CLayoutButton;
    void OnLeftClick(int /*px*/, int /*py*/) override {}
    void OnLeftDrag(int grabX, int grabY, int dx, int dy) override;
    bool AcceptsEvent(ElementEvent event) const override { return event == ElementEvent::kLeftDrag; }
};

/// Six pictures: off-normal, off-pressed, off-hover, on-normal, on-pressed, on-hover.
class CLayoutToggle : public CToggleBase {
public:
    CLayoutToggle(int elementId, int atX, int atY, int w, int h, int state, const std::array<CUnicodeString, 6>& looks,
                  UiCallback buttonCallback, std::u16string_view offText, std::optional<std::u16string_view> onText);
    void Refresh() override;
    void OnChildAdded(CElement* child) override;
    CElement* FindDeepestAt(int px, int py, const CElement* exclude, bool skipBarks, bool force) override;

private:
    std::vector<WeakHandle<CElement>> pictures_;
    bool building_ = false;
};

/// Rebuilds its children from the definition of its state at each refresh; its children never take the mouse.
class CInterfaceButton : public CButtonBase {
public:
    CInterfaceButton(int elementId, int atX, int atY, int w, int h, const std::array<CUnicodeString, 3>& looks,
                     UiCallback buttonCallback, std::u16string_view buttonLabel);
    void Refresh() override;
    void OnChildAdded(CElement* child) override;
    CElement* FindDeepestAt(int px, int py, const CElement* exclude, bool skipBarks, bool force) override;
    void SetLabel(std::u16string_view newLabel) override;

    std::array<CUnicodeString, 3> definitions;
};

/// The drop-down window of a combo box. The close sweeps leave it; it is shown only while its combo box draws it.
class CInterfaceComboList : public CInterfaceGump {
public:
    static constexpr int kListId = 110003;

    explicit CInterfaceComboList(CElement* comboBox);
    void OnChildAdded(CElement* child) override;
    void Animate() override;
    bool OnRightClick(int px, int py) override;

    UiCallback itemAction = nullptr;
    WeakHandle<CBaseList> list;
    WeakHandle<CElement> owner;
};

/// A slider between an up and a down button; the buttons move the value by one.
class CInterfaceScrollBarGump : public CInterfaceGump {
public:
    static constexpr int kSliderId = 120002;
    static constexpr int kDownButtonId = 10033;
    static constexpr int kUpButtonId = 10034;

    CInterfaceScrollBarGump();
    void OnChildAdded(CElement* child) override;
    void SetName(std::u16string_view newName) override;
    int GetMin() const override;
    int GetValue() const override;
    int GetMax() const override;
    void SetMin(int m) override;
    void SetValue(int v) override;
    void SetMax(int m) override;
    void SetValueClamped(int v) override;
    void SetRange(int newMin, int v, int newMax) override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;

    WeakHandle<CElement> slider;
    WeakHandle<CElement> downButton;
    WeakHandle<CElement> upButton;
};

/// The keywords of these classes.
void RegisterLayoutButtons(InterfaceRegistry& registry);
