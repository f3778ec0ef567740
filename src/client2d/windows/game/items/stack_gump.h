// The amount picker: how many of a stack to pick up.
#pragma once

#include "client2d/ui/window_gump.h"

class CItem;
class CThumbGump;
class InputControl;

class CStackGump : public CWindowGump {
public:
    CStackGump(Point at, const CItem& stack);

    /// The drag that asked for it, if it goes on, carries it.
    void PutUnderMouse();

    void OnEnter() override;
    void OnEscape() override { Close(); }
    void OnLButtonDown(Point at) override;
    /// The first digit replaces the number that is there.
    void OnChar(char16_t code) override;

protected:
    /// For an amount of something else.
    CStackGump(Point at, int amount, int available);

    /// It has closed by then. Never 0.
    virtual void OnAmountChosen(int amount);
    void OnOpened() override;

private:
    void MoveSlider();

    int available_;
    CThumbGump* slider_;
    InputControl* amount_;
};
