/*
 * Opens a desktop window for each kind of server question and hands the question's data to it;
 * from then on the window holds the question and sends the answer.
 */
#include "client3d/windows/game/questions/question_windows.h"

#include "client3d/ui/interface_manager.h"
#include "client3d/windows/game/questions/picker_gumps.h"

void KretdQuestions::OpenObjectPicker(const PickerMenu& menu)
{
    OpenOnDesktop<CInterfaceObjectPickerGump>(menu);
}

void KretdQuestions::OpenStringPicker(const PickerMenu& menu)
{
    auto* picker = OpenOnDesktop<CInterfaceStringPickerGump>(menu);
    picker->MakeModal();
}

void KretdQuestions::OpenHuePicker(const HueQuestion& question)
{
    // A second question for the same serial only raises the open picker; nothing from the new
    // question is passed to it.
    if (CInterfaceHuePicker* open = FindHuePicker(question.serial)) {
        open->BringToFront();
        return;
    }
    OpenOnDesktop<CInterfaceHuePicker>(question);
}

void KretdQuestions::OpenTextQuery(const TextQuestion& question)
{
    OpenServerTextEntry(question);
}
