// Signs and tips.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client2d/windows/game/documents/parchment_window.h"
#include "seam/document_ui.h"

constexpr ButtonArts kPreviousTipArts{27130, 27132, 27131};
constexpr ButtonArts kNextTipArts{27133, 27135, 27134};

/// Its two texts, one under the other, in the middle of its art.
class CSignGump : public CWindowGump {
public:
    explicit CSignGump(const SignText& text);
};

/// A tip's text in the lines that its window shows: at most 100, broken at blanks to fit, and at line ends.
std::vector<std::string> BreakTipLines(std::string_view text);

class CTipsGump : public CParchmentWindow {
public:
    CTipsGump(std::string_view text, bool browsable);

private:
    void Browse(bool next);
};
