// A recording device behind the render-state cache, and a data folder of the test's own for texture files.
#pragma once

#include <string>

#include "base/byte_reader.h"
#include "client3d/device/render_states.h"
#include "data/file_manager.h"
#include "platform/clock.h"
#include "support/files/temp_folder.h"
#include "support3d/recording_device.h"

/// As the renderer keeps them while a device lives: nodes draw through the device, and set its states through the
/// cache.
struct DeviceFixture {
    RecordingDevice device;
    RenderStateCache cache;

    explicit DeviceFixture(Size target = {640, 480}) : device(target) { cache.device = &device; }
};

/// An uncompressed 32-bit TGA picture, rows from the top, texels 0xAARRGGBB.
inline Bytes MakeTga(int width, int height, const std::vector<std::uint32_t>& texels)
{
    Bytes file(18, 0);
    file[2] = 2; // true colour, not compressed
    file[12] = static_cast<std::uint8_t>(width);
    file[13] = static_cast<std::uint8_t>(width >> 8);
    file[14] = static_cast<std::uint8_t>(height);
    file[15] = static_cast<std::uint8_t>(height >> 8);
    file[16] = 32;
    file[17] = 0x28; // 8 bits of alpha, rows from the top
    for (const std::uint32_t texel : texels)
        for (int shift : {0, 8, 16, 24})
            file.push_back(static_cast<std::uint8_t>(texel >> shift));
    return file;
}

/// A data folder with "models\maps\" and the file manager that finds it.
struct TextureFolder {
    TempFolder folder;
    FileManager files{folder.Path()};

    void WriteMap(const std::string& name, const Bytes& content) const { folder.Write("models/maps/" + name, content); }
};
