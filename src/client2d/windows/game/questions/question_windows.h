// Opens the windows in which the player answers the server's questions.
#pragma once

#include "seam/opened_windows.h"
#include "seam/question_ui.h"

class CStringQueryGump;

/// Past `kMaxTextQueries` text queries, a new one closes the oldest, which answers as a cancelled one does.
class QuestionWindows : public QuestionUi {
public:
    static constexpr std::size_t kMaxTextQueries = 16;

    void OpenObjectPicker(const PickerMenu& menu) override;
    void OpenStringPicker(const PickerMenu& menu) override;
    void OpenHuePicker(const HueQuestion& question) override;
    void OpenTextQuery(const TextQuestion& question) override;

private:
    OpenedWindows<CStringQueryGump> textQueries_{kMaxTextQueries};
};
