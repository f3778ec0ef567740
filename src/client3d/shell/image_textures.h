// Where the shell gets the textures of whole image files: the texture manager, which owns them.
#pragma once

#include <string_view>
#include <vector>

#include "platform/render_device.h"

class ImageTextures {
public:
    virtual ~ImageTextures() = default;

    /// A picture too large for one texture is cut into tiles of equal size, row by row from the top left.
    struct Layout {
        std::vector<DeviceTexture*> tiles;
        int across = 1;
        Size size; ///< Of the whole picture's texture.
    };

    /// The texture of an image file of the data folder, or its first tile; null when it cannot be read.
    virtual DeviceTexture* Acquire(std::string_view name) = 0;
    virtual Layout LayoutOf(DeviceTexture& texture) const { return {{&texture}, 1, texture.GetSize()}; }
    /// Lets go of a texture that `Acquire` gave; the manager frees it when nobody else holds it.
    virtual void Release(DeviceTexture* texture) = 0;
};
