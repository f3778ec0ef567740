// The clickable widgets: picture buttons, drag buttons, two- and three-state toggles, toggles whose looks are whole
// definitions, radio buttons that form groups through value linking, and the dragger that lifts a floating copy.
#pragma once

#include <array>

#include "client3d/ui/element.h"

/// Draws `label` centred on the element in `colour`, in the current Unicode font.
void DrawCentredLabel(CElement& element, std::u16string_view label, Pixel colour);

class CButtonBase : public CElement {
public:
    CButtonBase(int elementId, int atX, int atY, UiCallback buttonCallback, std::u16string_view buttonLabel);
    ~CButtonBase() override;

    int GetMin() const override { return min; }
    int GetValue() const override { return value; }
    int GetMax() const override { return max; }
    void SetMin(int m) override { ValueOps::SetMin(*this, m); }
    void SetMax(int m) override { ValueOps::SetMax(*this, m); }
    void SetValue(int v) override { ValueOps::SetValue(*this, v); }
    void SetValueClamped(int v) override { ValueOps::SetValueClamped(*this, v); }
    void SetRange(int newMin, int v, int newMax) override { ValueOps::SetRange(*this, newMin, v, newMax); }
    void SetValueFromText(std::u16string_view t) override { ValueOps::SetValueFromText(*this, t); }
    void OnLeftDown(int /*px*/, int /*py*/) override { Refresh(); }
    void OnLeftUp(int /*px*/, int /*py*/) override { Refresh(); }
    void OnLeftClick(int px, int py) override;
    void OnLeftDrag(int grabX, int grabY, int dx, int dy) override;
    void OnLeftHold(int px, int py) override;
    void OnMouseEnter() override { Refresh(); }
    void OnMouseLeave() override;
    std::optional<CElementValue> CreateValue() const override { return CElementValue::Range(0, 1, 1); }
    std::string FormatValueMessage() const override;
    bool AcceptsEvent(ElementEvent event) const override;
    void Animate() override;
    virtual void SetLabel(std::u16string_view /*text*/) {}

    /// Shown lit: hovered, or in the lit phase of flashing, and not suppressed.
    bool LooksLit() const;
    bool IsFlashLit() const { return flashPhaseStart < 0; }
    void Register();
    /// For a constructor: the size of the art, a buffer, the first look and the registration.
    void TakeSizeOfArt(GumpArtId art);

    int flashNormalTime = 0;
    int flashLitTime = 0;
    std::int64_t flashPhaseStart = 0;
    bool holdable = false;
    bool dragToParent = false;
    CUnicodeString label;
    UiCallback callback = nullptr;
};

/// Arts: normal, pressed, hover, and two that are kept but never drawn.
class CSimpleButton : public CButtonBase {
public:
    CSimpleButton(int elementId, int atX, int atY, GumpArtId normal, GumpArtId pressed, GumpArtId hover,
                  GumpArtId extra1, GumpArtId extra2, UiCallback buttonCallback, std::u16string_view buttonLabel);
    void Refresh() override;

    std::array<GumpArtId, 5> arts{};
};

class CDragButton : public CSimpleButton {
public:
    using CSimpleButton::CSimpleButton;
    void OnLeftClick(int /*px*/, int /*py*/) override {}
    void OnLeftDrag(int grabX, int grabY, int dx, int dy) override;
    bool AcceptsEvent(ElementEvent event) const override { return event == ElementEvent::kLeftDrag; }
};

class CToggleBase : public CButtonBase {
public:
    CToggleBase(int elementId, int atX, int atY, int state, UiCallback buttonCallback, std::u16string_view offText,
                std::optional<std::u16string_view> onText);
    void Tick() override {}
    void OnLeftClick(int px, int py) override;
    void OnMouseLeave() override { Refresh(); }
    bool RouteMessage(CElement* sender, std::string_view message, CElement* from) override;
    std::optional<CElementValue> CreateValue() const override { return CElementValue::Range(0, value, 1); }
    bool AcceptsEvent(ElementEvent event) const override
    {
        return event == ElementEvent::kReference || event == ElementEvent::kUpdate;
    }
    /// The next state after a click.
    virtual int NextState() const { return value == 0 ? 1 : 0; }
    const CUnicodeString& LabelForState() const { return value != 0 ? onLabel : label; }

    CUnicodeString onLabel;
};

/// Arts: two unused, then off-normal, off-pressed, off-hover, on-normal, on-pressed, on-hover.
class CToggle : public CToggleBase {
public:
    CToggle(int elementId, int atX, int atY, int state, const std::array<GumpArtId, 6>& looks, GumpArtId extra1,
            GumpArtId extra2, UiCallback buttonCallback, std::u16string_view offText,
            std::optional<std::u16string_view> onText);
    void Refresh() override;

    std::array<GumpArtId, 8> arts{};
};

class CThreeWayToggle : public CToggle {
public:
    CThreeWayToggle(int elementId, int atX, int atY, int state, const std::array<GumpArtId, 9>& looks, GumpArtId extra1,
                    GumpArtId extra2, UiCallback buttonCallback, std::u16string_view offText,
                    std::optional<std::u16string_view> onText, std::optional<std::u16string_view> thirdText);
    void Refresh() override;
    int NextState() const override { return (value + 1) % 3; }
    std::string FormatValueMessage() const override { return ValueOps::FormatValueMessage(*this); }

    CUnicodeString thirdLabel;
    std::array<GumpArtId, 3> thirdArts{};
};

/// The six looks are definitions: off-normal, off-pressed, off-hover, on-normal, on-pressed, on-hover.
class CInterfaceToggle : public CToggleBase {
public:
    CInterfaceToggle(int elementId, int atX, int atY, int w, int h, int state,
                     const std::array<CUnicodeString, 6>& looks, UiCallback buttonCallback, std::u16string_view offText,
                     std::optional<std::u16string_view> onText);
    void Refresh() override;
    void OnChildAdded(CElement* child) override;

    std::array<CUnicodeString, 6> definitions;
    WeakHandle<CElement> labelChild;
};

class CRadioBase : public CToggleBase {
public:
    CRadioBase(int elementId, int group, int radioValue, int atX, int atY, bool selected, UiCallback buttonCallback,
               std::u16string_view offText, std::optional<std::u16string_view> onText);
    bool Matches(const CElement* other) const override;
    void OnLeftClick(int px, int py) override;
    std::string FormatValueMessage() const override;
    bool IsSelected() const { return value == radioValue; }

    int group = 0;
    int radioValue = 0;
};

/// Arts: unselected normal, pressed, hover; selected normal, pressed, hover; two unused.
class CRadioButton : public CRadioBase {
public:
    CRadioButton(int elementId, int group, int radioValue, int atX, int atY, bool selected,
                 const std::array<GumpArtId, 8>& looks, UiCallback buttonCallback, std::u16string_view offText,
                 std::optional<std::u16string_view> onText);
    void Refresh() override;

    std::array<GumpArtId, 8> arts{};
};

/// A radio button whose group stays inside its own window.
class CRadioGeneric : public CRadioButton {
public:
    using CRadioButton::CRadioButton;
    bool Matches(const CElement* other) const override;
};

class CInterfaceRadioButton : public CRadioBase {
public:
    CInterfaceRadioButton(int elementId, int group, int radioValue, int atX, int atY, int w, int h, bool selected,
                          const std::array<CUnicodeString, 6>& looks, UiCallback buttonCallback,
                          std::u16string_view offText, std::optional<std::u16string_view> onText);
    void Refresh() override;
    void OnChildAdded(CElement* child) override;

    std::array<CUnicodeString, 6> definitions;
};

/// When dragged, lifts a floating copy of itself; the callback sees the copy where it was dropped.
class CDragger : public CElement {
public:
    CDragger(int atX, int atY, GumpArtId art, GumpArtId dragArt, UiCallback dropCallback, CDragger* source);
    void OnLeftDrag(int grabX, int grabY, int dx, int dy) override;
    void OnLeftDragEnd() override;
    bool AcceptsEvent(ElementEvent event) const override { return event == ElementEvent::kLeftDrag; }
    void OnClosing() override;

    WeakHandle<CDragger> floating;
    WeakHandle<CDragger> source;
    UiCallback callback = nullptr;
    GumpArtId art = 0;
    GumpArtId dragArt = 0;
};

/// Picks one of three or six looks by the lit rule: 0 normal, 1 pressed, 2 hover.
int ButtonLook(bool lit);
