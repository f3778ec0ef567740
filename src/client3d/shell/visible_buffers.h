// Keeps the interface's wholly transparent pictures off the device. A screen-wide window that shows nothing, as the
// one that the interface keeps from start to end, would otherwise be blended over every frame.
#pragma once

#include <map>

#include "client3d/ui/interface_display.h"

class VisibleBuffersOnly : public InterfaceDisplay {
public:
    explicit VisibleBuffersOnly(InterfaceDisplay& shown) : shown_(shown) {}

    void BeginFrame() override { shown_.BeginFrame(); }
    void EndFrame() override { shown_.EndFrame(); }
    void Show(const ShownBuffer& shown) override;
    void Forget(const CElement& owner) override;
    void ShowScene(CSceneView& view) override { shown_.ShowScene(view); }

private:
    InterfaceDisplay& shown_;
    /// Per owner, whether its pixels were all transparent when last looked at.
    std::map<const CElement*, bool> blank_;
};
