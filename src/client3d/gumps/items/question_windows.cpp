/*
 * Opens a window for each kind of question from the core. The string picker is made modal here,
 * the text entry by its own opener, and a hue question whose serial already has a picker only
 * brings that one forward.
 */
#include "client3d/gumps/items/question_windows.h"

#include "client3d/gumps/items/picker_gumps.h"
#include "client3d/ui/interface_manager.h"

void KretdQuestions::OpenObjectPicker(const PickerMenu& menu)
{
    new CInterfaceObjectPickerGump(menu);
}

void KretdQuestions::OpenStringPicker(const PickerMenu& menu)
{
    auto* picker = new CInterfaceStringPickerGump(menu);
    picker->MakeModal();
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
