// The picture that the program starts with.
#pragma once

#include "client2d/ui/gump.h"

/// Shows the art in the middle of the screen; when the time has passed it closes and calls back.
class CSplashGump : public CGump {
public:
    CSplashGump(GumpArtId artId, Ticks duration, GumpAction onTimeUp);

protected:
    void OnOpened() override;
};
