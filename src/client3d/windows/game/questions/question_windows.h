// The server's questions, as the core sees them: the pickers and the text entry.
#pragma once

#include "seam/question_ui.h"

class KretdQuestions : public QuestionUi {
public:
    void OpenObjectPicker(const PickerMenu& menu) override;
    void OpenStringPicker(const PickerMenu& menu) override;
    void OpenHuePicker(const HueQuestion& question) override;
    void OpenTextQuery(const TextQuestion& question) override;
};
