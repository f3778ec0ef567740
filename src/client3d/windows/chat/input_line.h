// The one-line field at the bottom of the screen in which the player speaks and gives commands. Its first characters
// choose the kind of line, as the shared rules of the input line say, and are shown as the kind's prefix ("Emote: ");
// Enter sends it and keeps it in the history, which Alt with the arrows browses.
#pragma once

#include "chat/input_line.h"
#include "client3d/ui/text_elements.h"

struct InterfaceRegistry;

class CInputGump : public CTextArea {
public:
    static constexpr int kMaxLength = 100;

    CInputGump(int atX, int atY, int w, int h);

    bool OnKey(int code) override;
    void OnLeftDown(int px, int py) override;
    void OnLeftClick(int px, int py) override;
    void OnLeftDrag(int grabX, int grabY, int dx, int dy) override;
    void SetDisplayText(std::u16string_view text) override;

    /// The kind of line, and the prefix shown for its marker, from the text as it stands.
    void UpdateModePrefix();
    void SendLine();
    /// Puts a line of the history in the field; false at its end.
    bool RecallPrevious();
    bool RecallNext();

    const LineMode& Mode() const { return mode_; }

private:
    void ShowRecalled(const CUnicodeString& line);
    /// The prefix stands for the marker that was typed: the caret and the selection stay after it.
    void KeepCaretAfterPrefix();

    LineMode mode_;
};

/// Opens the input line along the bottom of a screen of that size, as the default keyboard focus.
CInputGump* OpenInputLine(Size screen);
/// The keyword "inputgump" (x, y, width, height).
void RegisterInputLine(InterfaceRegistry& registry);
