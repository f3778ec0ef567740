#include "client3d/gumps/items/question_windows.h"

#include "client3d/gumps/items/picker_gumps.h"

void KretdQuestions::OpenObjectPicker(const PickerMenu& /*menu*/)
{
    // The object picker window is not built yet: the question goes unanswered.
}

void KretdQuestions::OpenStringPicker(const PickerMenu& /*menu*/)
{
    // The string picker window is not built yet: the question goes unanswered.
}

void KretdQuestions::OpenHuePicker(const HueQuestion& question)
{
    if (CInterfaceHuePicker* open = FindHuePicker(question.serial)) {
        open->BringToFront();
        return;
    }
    new CInterfaceHuePicker(question);
}

void KretdQuestions::OpenTextQuery(const TextQuestion& question)
{
    OpenServerTextEntry(question);
}
