// Signs and tips.
#pragma once

#include "gumps/game/documents/parchment_window.h"
#include "seam/document_ui.h"

constexpr ButtonArts kPreviousTipArts{27130, 27132, 27131};
constexpr ButtonArts kNextTipArts{27133, 27135, 27134};

/// Its two texts, one under the other, in the middle of its art.
class CSignGump : public CWindowGump {
public:
    explicit CSignGump(const SignText& text);
};

class CTipsGump : public CParchmentWindow {
public:
    CTipsGump(std::span<const std::string> lines, bool browsable);

private:
    void Browse(bool next);
};
