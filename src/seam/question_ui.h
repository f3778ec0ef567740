// The server's questions: pick one of these, pick a colour, type an answer.
#pragma once

#include <string>
#include <vector>

#include "base/ids.h"
#include "base/singleton.h"

struct PickerOption {
    GraphicId graphic = 0; ///< In a string picker, only a value to send back.
    HueId hue = 0;
    std::string name;
};

struct PickerMenu {
    Serial serial = 0;
    std::uint16_t menuId = 0;
    std::string title;
    std::vector<PickerOption> options;
};

struct HueQuestion {
    Serial serial = 0;
    std::uint16_t pickerId = 0;
    HueId initialHue = 0;
};

struct TextQuestion {
    Serial serial = 0;
    std::uint16_t queryId = 0;
    std::string title;
    bool mayCancel = false;
    std::uint8_t style = 0;
    std::uint32_t limit = 0;
    std::string description;
};

class QuestionUi : public Singleton<QuestionUi> {
public:
    virtual ~QuestionUi() = default;

    virtual void OpenObjectPicker(const PickerMenu& menu) = 0;
    /// Nothing else takes the mouse until it is answered.
    virtual void OpenStringPicker(const PickerMenu& menu) = 0;
    /// Only brings the picker of that serial onto the screen when there is one.
    virtual void OpenHuePicker(const HueQuestion& question) = 0;
    virtual void OpenTextQuery(const TextQuestion& question) = 0;
};
