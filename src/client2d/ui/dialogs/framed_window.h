// A small prompt in the style of the chat windows: a message, one or two labelled inputs, confirm and cancel.
#pragma once

#include "client2d/ui/controls/text_log.h"

/// Centres itself in its parent, or on the screen, and takes the keyboard. Enter confirms; a right click cancels.
class CFramedWindow : public CControl {
public:
    /// Without a second label there is no second input.
    CFramedWindow(CUnicodeString message, CUnicodeString firstLabel, std::optional<CUnicodeString> secondLabel = {});

    /// That input takes a password.
    void MaskLastInput() { (second_ != nullptr ? second_ : first_)->masked = true; }

    void OnLButtonDown(Point at) override;
    void OnLButtonUp(Point at) override;
    void OnRButtonUp(Point) override { Close(); }

    // Exactly one of them runs, once it has closed. `second` is empty without a second input.
    std::function<void(const CUnicodeString& first, const CUnicodeString& second)> onConfirmed;
    GumpAction onCancelled;

protected:
    void Paint(Surface canvas) override;
    void OnOpened() override;
    void OnClose() override;

private:
    CTextLogControl& AddText(Point at, CUnicodeString text, Pixel colour);
    CTextLogControl& AddInput(int y, CUnicodeString label);
    void Confirm();

    std::vector<int> separators_;
    CTextLogControl* first_ = nullptr;
    CTextLogControl* second_ = nullptr;
    bool confirmed_ = false;
};
