// A message in the middle of the screen, with or without an OK button.
#pragma once

#include "client2d/ui/controls/button.h"

struct WaitingOptions {
    CGump* linked = nullptr; ///< Shown again, and given the keyboard, when the player dismisses the message.
    bool button = true;
    GumpAction action; ///< Runs when the player has dismissed it.
};

/// Takes the keyboard: Enter and Escape press its button. `Close` removes it without any of the above.
class CWaitingGump : public CGump {
public:
    explicit CWaitingGump(CUnicodeString message, WaitingOptions options = {});

    const CUnicodeString& Message() const { return message_; }
    bool HasButton() const { return button_->visible; }
    /// Also shows the button.
    void SetAction(GumpAction action);
    void Dismiss();

    void OnEnter() override;
    void OnEscape() override { OnEnter(); }
    void OnLButtonDown(Point at) override;

protected:
    void OnOpened() override;

private:
    CUnicodeString message_;
    WeakHandle<CGump> linked_;
    GumpAction action_;
    CButtonGump* button_;
};

/// Opens it as the modal gump.
CWaitingGump& OpenWaitingGump(CUnicodeString message, WaitingOptions options = {});
CWaitingGump& OpenWaitingGump(std::string_view message, WaitingOptions options = {});
