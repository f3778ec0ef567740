// The two questions of the character list.
#pragma once

#include <string_view>

#include "client2d/ui/window_gump.h"

class InputControl;

/// Enter confirms; Escape and a right click cancel. It has closed by the time that its action runs.
class CCharacterQuestionGump : public CWindowGump {
public:
    void OnEscape() override { Close(); }

protected:
    CCharacterQuestionGump(Point at, Size size);
};

class CDeleteCharGump : public CCharacterQuestionGump {
public:
    CDeleteCharGump(const std::string& name, GumpAction confirm);

    void OnEnter() override;

protected:
    void OnOpened() override;
    void OnRaised() override;

private:
    GumpAction confirm_;
};

/// Asks for a character's own password.
class CPlayCharGump : public CCharacterQuestionGump {
public:
    CPlayCharGump(const std::string& name, std::function<void(std::string_view password)> confirm);

    void OnEnter() override;

protected:
    void OnOpened() override;

private:
    std::function<void(std::string_view)> confirm_;
    InputControl* password_;
};
