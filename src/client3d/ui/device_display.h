// The interface's pictures on the renderer's device: one texture per owner, loaded again only when its pixels
// change, drawn as a screen quad with the owner's opacity and rotation, through the one render-state cache.
#pragma once

#include <map>
#include <memory>

#include "client3d/ui/interface_display.h"
#include "platform/render_device.h"

class DeviceInterfaceDisplay : public InterfaceDisplay {
public:
    ~DeviceInterfaceDisplay() override { ReleaseTextures(); }

    void BeginFrame() override;
    void Show(const ShownBuffer& shown) override;
    void Forget(const CElement& owner) override;
    void ShowScene(CSceneView& view) override;
    /// Before the renderer stops: its textures go with it, and are made again on the next device.
    void ReleaseTextures();

    /// How many textures the display holds now.
    std::size_t TextureCount() const { return textures_.size(); }

private:
    DeviceTexture* TextureFor(RenderDevice& device, const ShownBuffer& shown);

    std::map<const CElement*, std::unique_ptr<DeviceTexture>> textures_;
    std::map<const CElement*, bool> opaque_; ///< Whether each texture has no transparent pixel.
};
