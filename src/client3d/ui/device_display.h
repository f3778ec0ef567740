// The interface's pictures on a drawing device: one texture per owner, loaded again only when its pixels change,
// drawn as a screen quad with the owner's opacity and rotation.
#pragma once

#include <map>
#include <memory>

#include "client3d/ui/interface_display.h"
#include "platform/render_device.h"

class DeviceInterfaceDisplay : public InterfaceDisplay {
public:
    explicit DeviceInterfaceDisplay(RenderDevice& device) : device_(device) {}

    void BeginFrame() override;
    void Show(const ShownBuffer& shown) override;
    void Forget(const CElement& owner) override;

    /// How many textures the display holds now.
    std::size_t TextureCount() const { return textures_.size(); }

private:
    DeviceTexture* TextureFor(const ShownBuffer& shown);

    RenderDevice& device_;
    std::map<const CElement*, std::unique_ptr<DeviceTexture>> textures_;
};
