// Where the shell gets the textures of whole image files: the texture manager, which owns them.
#pragma once

#include <string_view>

#include "platform/render_device.h"

class ImageTextures {
public:
    virtual ~ImageTextures() = default;

    /// The texture of an image file of the data folder, exact in size; null when it cannot be read.
    virtual DeviceTexture* Acquire(std::string_view name) = 0;
    /// Lets go of a texture that `Acquire` gave; the manager frees it when nobody else holds it.
    virtual void Release(DeviceTexture* texture) = 0;
};
