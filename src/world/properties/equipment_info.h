// How a server without property lists describes a piece of equipment.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ids.h"

struct EquipmentAttribute {
    MessageId message = 0;
    std::int16_t count = -1; ///< -1 shows no number.
};

struct EquipmentInfo {
    static constexpr std::size_t kMaxAttributes = 10;
    static constexpr HueId kHue = 1153;

    Serial object = 0;
    MessageId title = 0;
    std::optional<std::string> crafter;
    bool identified = true;
    std::vector<EquipmentAttribute> attributes;
};

/// Over the object and in the journal. Nothing for an unknown object.
void ShowEquipmentInfo(const EquipmentInfo& info);
