// Pictures laid over the whole frame, in screen pixels: the opening splash and the loading screens.
#pragma once

#include <vector>

#include "client3d/shell/image_textures.h"
#include "platform/render_device.h"

struct OverlayQuad {
    DeviceTexture* texture = nullptr; ///< Names the quad; the picture is in `layout`.
    Size size;
    Point centre; ///< In pixels of the target.
    ImageTextures::Layout layout;
};

/// The states of a textured quad in screen pixels, over everything: no depth, no blending, no light, linear
/// filtering, the texture modulated by the colour.
void SetScreenQuadStates(RenderDevice& device);

/// Drawn in the order in which they were attached, after the scene.
class ScreenOverlays {
public:
    /// A quad that is attached already moves to the top.
    void Attach(const OverlayQuad& quad);
    void Detach(const DeviceTexture* texture);
    bool IsEmpty() const { return quads_.empty(); }

    void Draw(RenderDevice& device) const;

private:
    std::vector<OverlayQuad> quads_;
};
