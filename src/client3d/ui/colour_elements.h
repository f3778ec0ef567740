// Elements that show hues: a block of one hue, the previewer that follows the swatch under the mouse in its picker,
// the viewer that shows what its linked elements send, and the picker, a grid of swatches with a selection frame.
#pragma once

#include <vector>

#include "client3d/ui/element.h"

/// The colour that stands for a hue: its 23rd shade, opaque unless the hue is 0.
Pixel HueSwatchColour(int hue);

class CColorBlock : public CElement {
public:
    CColorBlock(int elementId, int atX, int atY, int w, int h, int blockHue);
    void Refresh() override;

    int hue = 0;
};

class CColorPreviewer : public CColorBlock {
public:
    CColorPreviewer(int elementId, int atX, int atY, int w, int h, int blockHue);
    void Draw(const std::optional<Rect>& clip) override;
};

class CColorViewer : public CColorBlock {
public:
    CColorViewer(int elementId, int atX, int atY, int w, int h, int blockHue);
    void SetValue(int v) override;
    void SetRange(int newMin, int v, int newMax) override;
    bool AcceptsEvent(ElementEvent event) const override { return event == ElementEvent::kReference; }
};

class CColorPicker : public CElement {
public:
    CColorPicker(int elementId, int atX, int atY, int w, int h, int gridColumns, int gridRows, UiCallback click,
                 UiCallback hover);

    /// Attaches, and gives a picker that has no palette yet the default one.
    void AttachTo(CElement* parent);
    /// Refills the palette by mode (1 to 8; others give the default), selects its smallest hue and draws it.
    void SetPalette(int mode);
    const std::vector<int>& Palette() const { return hues_; }
    /// The swatch under a local point, -1 for none.
    int SwatchAt(Point local);

    int GetMin() const override { return min; }
    int GetValue() const override { return value; }
    int GetMax() const override { return max; }
    void SetMin(int m) override { ValueOps::SetMin(*this, m); }
    void SetMax(int m) override { ValueOps::SetMax(*this, m); }
    /// Only a hue of the palette, and only a new one.
    void SetValue(int v) override;
    void SetValueClamped(int v) override { ValueOps::SetValueClamped(*this, v); }
    void SetRange(int newMin, int v, int newMax) override { ValueOps::SetRange(*this, newMin, v, newMax); }
    void OnLeftClick(int px, int py) override;
    void OnMouseMove(int px, int py, int dx, int dy) override;
    void OnMouseLeave() override { UpdateFrame(); }
    std::optional<CElementValue> CreateValue() const override { return CElementValue::Range(min, value, max); }
    std::string FormatValueMessage() const override { return ValueOps::FormatValueMessage(*this); }

    int hoveredHue = 0;
    int minHue = 0;
    int maxHue = 0;
    bool hoverSelects = false;
    int columns = 1;
    int rows = 1;
    UiCallback clickCallback = nullptr;
    UiCallback hoverCallback = nullptr;

private:
    Size CellSize() const;
    void UpdateFrame();

    std::vector<int> hues_;
    WeakHandle<CElement> frame_;
};
