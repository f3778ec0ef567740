// A groove that fills as far as a mobile's health, mana or stamina reaches.
#pragma once

#include "client2d/ui/controls/control.h"
#include "world/objects/mobile.h"

/// The values are the art of the filling.
enum class GaugeColour : GumpArtId { Red = 41011, Blue, Green, Yellow, Orange };

/// Red, unless one of the mobile's status attributes asks for another colour. The mobile may be null.
GaugeColour GetHealthColour(const CMobile* mobile);

class CGaugeGump : public CControl {
public:
    /// A gauge that is high enough for them shows its numbers.
    CGaugeGump(Point at, Size size, GaugeColour colour = GaugeColour::Red);

    void SetValue(Vital value);
    void SetColour(GaugeColour colour);
    /// In pixels. Whoever has a point left shows at least one.
    int FilledWidth() const;

protected:
    void Paint(Surface canvas) override;

private:
    Vital value_;
    GaugeColour colour_;
};
