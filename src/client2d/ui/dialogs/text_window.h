// A question inside another window, with a button to confirm and one to cancel.
#pragma once

#include "client2d/ui/gump.h"

/// Either button closes it.
class CTextWindow : public CGump {
public:
    CTextWindow(Point at, Size size, CUnicodeString text, GumpAction onConfirmed);

protected:
    void Paint(Surface canvas) override;
};
