// The start screens' pictures, taken from the texture manager, which owns them. A file's picture is scaled to
// the power-of-two size of its texture, and the screens are drawn at that size.
#pragma once

#include <map>

#include "client3d/shell/image_textures.h"

class CTexture;

class ManagedImageTextures : public ImageTextures {
public:
    DeviceTexture* Acquire(std::string_view name) override;
    Layout LayoutOf(DeviceTexture& texture) const override;
    /// The manager keeps the texture for the next that asks; only its surface goes.
    void Release(DeviceTexture* texture) override;

private:
    std::map<DeviceTexture*, CTexture*> held_;
};
