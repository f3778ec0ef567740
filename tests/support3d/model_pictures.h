// Model tests' helpers: the model manager over the sample data with textures read from its TGA files, and a
// picture of what a recording device was asked to draw, rasterized in software so that a person can look at it
// where no real window is at hand.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client3d/device/render_states.h"
#include "client3d/scene/model_manager.h"
#include "support3d/recording_device.h"

/// Textures by name, decoded from the data folder's TGA files into device textures (A8R8G8B8).
class SampleTextures {
public:
    SampleTextures(RenderDevice& device, std::string folder) : device_(device), folder_(std::move(folder)) {}

    DeviceTexture* Load(const std::string& name);
    /// The texel (A8R8G8B8) at (u, v), wrapped; white for a texture that was not read here.
    std::uint32_t Sample(const DeviceTexture* texture, float u, float v) const;

private:
    struct Image {
        int width = 0, height = 0;
        std::vector<std::uint32_t> texels;
        std::unique_ptr<DeviceTexture> texture;
    };
    RenderDevice& device_;
    std::string folder_;
    std::map<std::string, Image> byName_;
    std::map<const DeviceTexture*, const Image*> byTexture_;
};

/// The manager over the sample folder; reports are collected.
struct SampleModels {
    explicit SampleModels(RenderDevice& device);

    /// Over the device, which is ready; made only where there is none yet.
    std::unique_ptr<RenderStateCache> cache;
    SampleTextures textures;
    std::vector<std::string> reports;
    CModelManager manager;
};

/// The draws as a 5-5-5 picture of `size`, over a grey ground: lit triangles shaded by their normals, textures
/// sampled, the flat-colour and multiply set-ups that shadows use honoured, and a depth buffer.
std::vector<Pixel> RasterizeDraws(const std::vector<RecordedDraw>& draws, Size size, const SampleTextures& textures);
/// Writes the picture as `name`.png where $KESTRAL_SCREENSHOTS says, like the other screenshots.
void SaveDrawsPicture(const std::string& name, const std::vector<RecordedDraw>& draws, Size size,
                      const SampleTextures& textures);
