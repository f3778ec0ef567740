// A grid of colour swatches to pick a hue from.
#pragma once

#include "client2d/ui/gump.h"

enum class HuePalette { HumanSkin, HumanHair, ElfSkin, ElfHair, Cloth };

/// A press or a drag picks the swatch under the mouse; the release may also hide the grid.
class CHueControl : public CGump {
public:
    /// The cloth grid starts at a random swatch.
    CHueControl(Point at, Size size, HuePalette palette);

    /// Counted from 1.
    HueId ChosenHue() const { return static_cast<HueId>(entries_[chosen_] + 1); }
    /// Tells nobody. A hue that the grid lacks changes nothing.
    void Choose(HueId hue);

    void OnMouseDrag(Point at) override;
    void OnLButtonUp(Point at) override;

    GumpAction onChanged;
    bool hidesOnRelease = true;

protected:
    void Paint(Surface canvas) override;

private:
    Rect CellRect(int cell) const;

    std::vector<int> entries_; ///< Places in the hue table, row by row.
    Size grid_;                ///< In cells.
    int chosen_ = 0;
};
