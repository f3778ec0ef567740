// The handles shown over the objects in the world while Ctrl and Shift are held: one small window for each item,
// container, mobile and corpse in sight, carrying its name, through which the object is clicked, used and dragged.
#pragma once

#include <string_view>

#include "client3d/windows/game/status/status_gump.h"

namespace HandleId {
/// The handle's text, which shows the object's name.
constexpr int kName = 30003;
} // namespace HandleId

class CInterfaceObjectHandle : public CInterfaceObjectGump {
public:
    /// Built from the layout and put on the screen.
    CInterfaceObjectHandle(Serial object, std::u16string_view layout);

    void OnChildAdded(CElement* child) override;
    void Draw(const std::optional<Rect>& clip) override;
    void ShowName(std::u16string_view shownName);

private:
    WeakHandle<CElement> nameLabel_;
};

/// Makes the handles of the objects in sight, at most 101, unless they are shown already or the option is off.
void ShowObjectHandles();
/// The server's answer to the name request of a mobile's handle.
void NameObjectHandles(Serial object, std::u16string_view name);
