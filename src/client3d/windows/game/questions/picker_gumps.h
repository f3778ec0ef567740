// The server's questions as windows: pick one of these texts, pick one of these objects, pick a colour, type an
// answer. Each sends one answer, a choice or a cancel, and closes.
#pragma once

#include "client3d/ui/colour_elements.h"
#include "client3d/ui/lists.h"
#include "client3d/windows/interface_gump.h"
#include "client3d/windows/login/message_boxes.h"
#include "seam/question_ui.h"

class CRadioButton;

namespace PickerId {
constexpr int kHuePicker = 130507;
constexpr int kStringOptions = 140700;
constexpr int kStringRadio = 140701;
constexpr int kStringOk = 140702;
constexpr int kStringCancel = 140703;
constexpr int kStringTitle = 140704;
constexpr int kObjectOptions = 140800;
constexpr int kObjectPrompt = 140801;
constexpr int kObjectHover = 140802;
constexpr int kOptionText = 30008;
} // namespace PickerId

/// The hue the server is told when the player closes the hue picker without choosing.
constexpr HueId kCancelledHue = 3;

/// One text a line, each with its radio button; OK sends the chosen one.
class CInterfaceStringPickerGump : public CInterfaceGump {
public:
    explicit CInterfaceStringPickerGump(const PickerMenu& menu);

    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    bool OnRightClick(int px, int py) override;

    Serial serial = 0;
    std::uint16_t menuId = 0;
    std::vector<GraphicId> values;
    WeakHandle<CRadioButton> chosen;

private:
    void AddOption(CBaseList& list, int index, const PickerOption& option);
    void SendChoice(std::uint16_t index, GraphicId value);
};

/// The picture and the name of one object of the object picker.
class CInterfaceObjectPickerOption : public CInterfaceGump {
public:
    CInterfaceObjectPickerOption(const PickerOption& option, int index);
    void Draw(const std::optional<Rect>& clip) override;

    GraphicId graphic = 0;
    HueId hue = 0;
    CUnicodeString label;

private:
    bool artDrawn_ = false;
};

/// A row of objects; choosing one sends it.
class CInterfaceObjectPickerGump : public CInterfaceGump {
public:
    explicit CInterfaceObjectPickerGump(const PickerMenu& menu);

    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    bool OnRightClick(int px, int py) override;
    void Draw(const std::optional<Rect>& clip) override;

    Serial serial = 0;
    std::uint16_t menuId = 0;
    WeakHandle<CBaseList> options;
    WeakHandle<CElement> lastHovered;

private:
    WeakHandle<CElement> hoverLabel_;

    void SendChoice(std::uint16_t index, GraphicId graphic, HueId hue);
    CInterfaceObjectPickerOption* OptionUnderMouse() const;
};

class CInterfaceHuePicker : public CInterfaceGump {
public:
    explicit CInterfaceHuePicker(const HueQuestion& question);

    void OnChildAdded(CElement* child) override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;

    Serial serial = 0;
    std::uint16_t pickerId = 0;
    HueId initialHue = 0;
    WeakHandle<CColorPicker> colourPicker;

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
