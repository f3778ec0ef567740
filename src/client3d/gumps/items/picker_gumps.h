// The server's questions as windows: pick one of these texts, pick one of these objects, pick a colour, type an
// answer. Each sends one answer, a choice or a cancel, and closes.
#pragma once

#include "client3d/gumps/interface_gump.h"
#include "client3d/gumps/message_boxes.h"
#include "seam/question_ui.h"

namespace PickerId {
constexpr int kHuePicker = 130507;
} // namespace PickerId

/// The hue the server is told when the player closes the hue picker without choosing.
constexpr HueId kCancelledHue = 3;

class CInterfaceHuePicker : public CInterfaceGump {
public:
    explicit CInterfaceHuePicker(const HueQuestion& question);

    void OnChildAdded(CElement* child) override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;

    Serial serial = 0;
    std::uint16_t pickerId = 0;
    HueId initialHue = 0;
    WeakHandle<CElement> colourPicker;

private:
    void Answer(HueId hue);
};

/// The server's question for a line of text or a number.
class CServerTextEntryBox : public CInterfaceTextEntryBox {
public:
    explicit CServerTextEntryBox(const TextQuestion& question);

    /// Sends the entry: a number entry as its decimal value.
    void Submit();
    void Cancel();
    bool OnRightClick(int px, int py) override;

    Serial serial = 0;
    bool numeric = false;
    bool mayCancel = false;
};

/// The question takes the mouse and the keys until it is answered.
CServerTextEntryBox* OpenServerTextEntry(const TextQuestion& question);
/// The open hue picker of the serial, if any.
CInterfaceHuePicker* FindHuePicker(Serial serial);
