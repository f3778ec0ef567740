// The bark of two lines that describes a piece of equipment.
#pragma once

#include "client2d/windows/chat/bark_gump.h"

/// Hangs over the item in the window that shows it, or else in the world. A right click closes it.
class CEquipmentInfoGump : public CUnicodeBarkGump {
public:
    CEquipmentInfoGump(CTileObject& object, std::u16string_view title, std::u16string_view details);

protected:
    void Paint(Surface canvas) override;

private:
    std::vector<std::u16string> lines_;
};
