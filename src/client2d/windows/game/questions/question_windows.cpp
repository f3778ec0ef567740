/*
 * Opens a window for each kind of question from the server. The windows send their own answers as
 * they close, so nothing is returned here.
 */
#include "client2d/windows/game/questions/question_windows.h"

#include "client2d/ui/gump_manager.h"
#include "client2d/windows/game/questions/hue_gump.h"
#include "client2d/windows/game/questions/picker_gumps.h"
#include "client2d/windows/game/questions/string_query_gump.h"
#include "net/requests/window_requests.h"

void QuestionWindows::OpenObjectPicker(const PickerMenu& menu)
{
    OpenGump<CObjPickerGump>(menu);
}

void QuestionWindows::OpenStringPicker(const PickerMenu& menu)
{
    CGump& picker = OpenGump<CStringPickerGump>(menu);
    picker.Centre();
    SetModalGump(picker);
}

void QuestionWindows::OpenHuePicker(const HueQuestion& question)
{
    static constexpr HueId kCancelledHue = 3;
    // A question that comes again for the same serial brings back the open picker instead of
    // adding another.
    if (auto* open = FindGump<CHueGump>(question.serial))
        return open->OnReopened();
    // The question is captured by value, since the answer runs only when the window closes.
    const auto answer = [question](std::optional<HueId> hue) {
        SendPacket(BuildHuePickerReply(question.serial, question.pickerId, hue.value_or(kCancelledHue)));
    };
    OpenGump<CHueGump>(question.initialHue, answer).owner = question.serial;
}

void QuestionWindows::OpenTextQuery(const TextQuestion& question)
{
    // Room is made before the new query is added, so the new one is not closed.
    textQueries_.MakeRoom([](CStringQueryGump& oldest) { oldest.Close(); });
    textQueries_.Add(OpenGump<CStringQueryGump>(question));
}
