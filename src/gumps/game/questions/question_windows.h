// Opens the windows in which the player answers the server's questions.
#pragma once

#include "seam/question_ui.h"

class QuestionWindows : public QuestionUi {
public:
    void OpenObjectPicker(const PickerMenu& menu) override;
    void OpenStringPicker(const PickerMenu& menu) override;
    void OpenHuePicker(const HueQuestion& question) override;
    void OpenTextQuery(const TextQuestion& question) override;
};
