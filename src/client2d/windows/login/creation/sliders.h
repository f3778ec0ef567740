// The sliders of a custom profession, and the groups that keep their sums.
#pragma once

#include <array>

#include "client2d/ui/gump.h"

class CThumbGump;

struct SliderRange {
    int minimum = 0;
    int maximum = 100;
};

class CSliderGump : public CGump {
public:
    CSliderGump(Point at, SliderRange range, int value);

    int Value() const { return value_; }
    const SliderRange& Range() const { return range_; }
    /// Within the range. Moves the knob and tells nobody.
    void SetValue(int value);

    GumpAction onChanged; ///< The player has moved the knob.

protected:
    void Paint(Surface canvas) override;

private:
    int Travel() const;
    void OnKnobMoved(int x);

    SliderRange range_;
    int value_ = 0;
    int knobX_ = 0;
    CThumbGump* knob_;
};

/// Three sliders of one range, a row apart: moving one moves the other two the opposite way.
class CSliderGroup {
public:
    static constexpr int kRowStep = 80;

    /// Adds the sliders to `owner`, which must own the group too. The values set the total.
    CSliderGroup(CGump& owner, Point first, SliderRange range, std::array<int, 3> values);
    CSliderGroup(const CSliderGroup&) = delete;
    CSliderGroup& operator=(const CSliderGroup&) = delete;

    CSliderGump& operator[](int index) const { return *sliders_[index]; }
    /// Brings the sum back to the total, evenly as far as the range allows.
    void Rebalance(int changed);

private:
    std::array<CSliderGump*, 3> sliders_{};
    int total_ = 0;
};
