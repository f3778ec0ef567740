// The box in which a tooltip is shown.
#pragma once

#include "client2d/ui/gump.h"
#include "client2d/ui/gump_font.h"

class TooltipGump : public CGump {
public:
    TooltipGump(Point at, CUnicodeString text);

protected:
    void Paint(Surface canvas) override;

private:
    CUnicodeString text_;
    GumpFont font_;
};
