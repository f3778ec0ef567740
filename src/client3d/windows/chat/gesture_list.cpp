/*
 * Fills the gesture list with a text line for each name and plays the gesture whose line is
 * picked. Registration ties both halves to the list's id: the filler builds the lines, and the
 * value callback finds the line at the list's value. The line's text is the link between a pick
 * and a gesture, so it must stay the exact name.
 */
#include "client3d/windows/chat/gesture_list.h"

#include "client3d/scene/gestures.h"
#include "client3d/ui/interface_defs.h"
#include "client3d/ui/lists.h"
#include "client3d/ui/text_elements.h"

namespace {

constexpr int kLineWidth = 120;
constexpr int kLineHeight = 18;
constexpr int kLineColour = 1;
constexpr std::uint32_t kLineFlags = 2;
constexpr int kOutline = 0x4210;

/// The picked line names the gesture to play.
void PlayPickedGesture(CElement* element)
{
    const auto* list = element != nullptr ? element->As<CBaseList>() : nullptr;
    if (list == nullptr)
        return;
    // The value may point at no line, as in an empty list; then nothing is played.
    if (const CElement* line = list->ItemAt(list->value); line != nullptr)
        PlayGestureByName(line->GetText());
}

} // namespace

void FillGestureList(CElement* list)
{
    auto* lines = list != nullptr ? list->As<CBaseList>() : nullptr;
    if (lines == nullptr)
        return;
    for (const CUnicodeString& name : GestureListNames()) {
        auto line = std::make_unique<CTextArea>(0, 0, 0, kLineWidth, kLineHeight, kLineColour, 0);
        line->SetText(name);
        line->SetTextFlags(line->textFlags | kLineFlags);
        line->SetOutlineColor(kOutline);
        lines->AddItem(std::move(line), true);
    }
}

void RegisterGestureList(InterfaceRegistry& registry)
{
    registry.listFillers[kGestureListId] = [](CElement* list, Serial) {
        FillGestureList(list);
        // The first gesture is chosen, without being played.
        if (list != nullptr)
            list->SetValue(0);
    };
    registry.AddCallback(kGestureListId, CallbackKind::kValue, PlayPickedGesture);
}
