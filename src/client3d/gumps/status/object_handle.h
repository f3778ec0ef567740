// The handles over every object in view while Ctrl and Shift are held: a small window with the object's name that
// clicks, uses and picks up its object as the object itself would.
#pragma once

#include "client3d/gumps/status/status_gump.h"

struct InterfaceRegistry;

class CInterfaceObjectHandle : public CInterfaceObjectGump {
public:
    /// The text that shows the object's name.
    static constexpr int kNameText = 30003;

    /// Laid out from the definition for the object and put at the top.
    CInterfaceObjectHandle(Serial object, std::u16string_view definition);

    /// Follows its object above it inside the 3D view, and goes with the object, out of view or once the keys are up.
    void Draw(const std::optional<Rect>& clip) override;
    bool IsObjectHandle() const override { return true; }
};

void RegisterObjectHandles(InterfaceRegistry& registry);
