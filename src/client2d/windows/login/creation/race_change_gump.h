// Asks a character whose race the server is changing for its new looks.
#pragma once

#include "client2d/ui/window_gump.h"

class CLooksEditor;

/// The arrow sends the looks, a right click an empty answer.
class CRaceChangeGump : public CWindowGump {
public:
    CRaceChangeGump(bool female, bool elf);

    void SubmitRaceChange();
    void Cancel();

    void OnRButtonUp(Point) override { Cancel(); }

protected:
    void OnOpened() override { Centre(); }

private:
    CLooksEditor* editor_;
};
