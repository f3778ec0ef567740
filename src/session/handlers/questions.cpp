// Pickers and text queries.
#include "seam/question_ui.h"
#include "session/handlers/handlers.h"

namespace {

// Reads the server's questions and opens a matching window for each. A picker's options are
// collected first, and the kind of window is chosen from them. Pickers and text queries that are
// cut short open nothing.
void HandlePickerPacket(PacketReader packet)
{
    PickerMenu menu{.serial = packet.U32(), .menuId = packet.U16(), .title = packet.FixedText(packet.U8())};
    for (int count = packet.U8(); count > 0 && packet.Ok(); --count)
        menu.options.push_back({.graphic = packet.U16(), .hue = packet.U16(), .name = packet.FixedText(packet.U8())});
    if (!packet.Ok())
        return;
    // The first option decides for the whole menu: a graphic other than 0 means objects, while 0
    // or an empty list means plain strings.
    if (!menu.options.empty() && menu.options.front().graphic != 0)
        QuestionUi::Get().OpenObjectPicker(menu);
    else
        QuestionUi::Get().OpenStringPicker(menu);
}

void HandleHuePickerPacket(PacketReader packet)
{
    QuestionUi::Get().OpenHuePicker({.serial = packet.U32(), .pickerId = packet.U16(), .initialHue = packet.U16()});
}

void HandleTextQueryPacket(PacketReader packet)
{
    // Braces evaluate their fields from left to right, so this order is the packet's layout. Each
    // text is preceded by its 16-bit length.
    const TextQuestion question{.serial = packet.U32(),
                                .queryId = packet.U16(),
                                .title = packet.FixedText(packet.U16()),
                                .mayCancel = packet.U8() != 0,
                                .style = packet.U8(),
                                .limit = packet.U32(),
                                .description = packet.FixedText(packet.U16())};
    if (packet.Ok())
        QuestionUi::Get().OpenTextQuery(question);
}

} // namespace

void RegisterQuestionHandlers(PacketDispatcher& dispatcher)
{
    dispatcher.Register(PacketId::Picker, HandlePickerPacket);
    dispatcher.Register(PacketId::HuePicker, HandleHuePickerPacket);
    dispatcher.Register(PacketId::TextQuery, HandleTextQueryPacket);
}
