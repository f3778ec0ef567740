// The bordered line at the foot of a chat window, in the chat's font and colours.
#pragma once

#include "client2d/ui/controls/text_log.h"

class CChatInput : public CControl {
public:
    /// `send` gets every line but an empty one.
    explicit CChatInput(std::function<void(const CUnicodeString&)> send);

    /// Lies down along the bottom of the area, and gives what is left above it.
    Rect TakeFootOf(const Rect& area);
    void Focus() { line_.Focus(); }
    /// Takes the keyboard, with the caret after the text.
    void BeginLine(CUnicodeString text);

    void OnLButtonDown(Point at) override;

protected:
    void Paint(Surface canvas) override;

private:
    CTextLogControl& line_;
};
