// Shows the core's system messages as barks and keeps the journal's windows up to date.
#pragma once

#include "seam/text_ui.h"

class SystemTextUi : public TextUi, public JournalPlaceUi {
public:
    void ShowSystemText(HueId hue, SpeechFont font, std::string_view text) override;
    void ShowWideSystemText(HueId hue, SpeechFont font, std::u16string_view text) override;
    void JournalLineDropping(const JournalEntry& oldest) override;
    void JournalLineAdded(const JournalEntry& newest) override;
};
