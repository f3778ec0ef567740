// The interface's pictures on the renderer's device: one texture per owner, as large as the part of its pixels that is
// not transparent and loaded again only when they change, drawn as a screen quad with the owner's opacity and rotation,
// through the one render-state cache.
#pragma once

#include <algorithm>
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
    std::size_t TextureCount() const
    {
        return static_cast<std::size_t>(
            std::ranges::count_if(textures_, [](const auto& entry) { return entry.second.texture != nullptr; }));
    }

private:
    struct Loaded {
        std::unique_ptr<DeviceTexture> texture;
        Rect area;           ///< Of the owner's pixels, what the texture holds: none when all are transparent.
        bool opaque = false; ///< The texture has no transparent pixel.
    };

    /// None when there is nothing to show.
    const Loaded* TextureFor(RenderDevice& device, const ShownBuffer& shown);

    std::map<const CElement*, Loaded> textures_;
};
