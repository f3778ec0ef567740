// The amount picker: how many of a stack to pick up.
#pragma once

#include "gump/window_gump.h"

class CItem;
class CThumbGump;
class InputControl;

class CStackGump : public CWindowGump {
public:
    CStackGump(Point at, const CItem& stack);

    void OnEnter() override;
    void OnEscape() override { Close(); }
    void OnLButtonDown(Point at) override;
    /// The first digit replaces the number that is there.
    void OnChar(char16_t code) override;

protected:
    void OnOpened() override;

private:
    void MoveSlider();

    int available_;
    CThumbGump* slider_;
    InputControl* amount_;
};
