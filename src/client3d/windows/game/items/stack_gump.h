// The amount picker: how many of a stack the player picks up.
#pragma once

#include "client3d/windows/login/message_boxes.h"

/// How many of a stack to pick up; bound to the item's serial.
class CInterfaceStackGump : public CInterfaceNumberEntryBox {
public:
    CInterfaceStackGump(std::u16string_view message, int minimum, int maximum, int initial);
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    void Animate() override;

private:
    void PickUp();
};
