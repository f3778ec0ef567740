// Model tests' helpers: the model manager over the sample data with the texture manager's textures, and a
// picture of what a recording device was asked to draw, rasterized in software so that a person can look at it
// where no real window is at hand.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client3d/device/render_states.h"
#include "client3d/device/renderer.h"
#include "client3d/device/texture_manager.h"
#include "client3d/scene/model_manager.h"
#include "support3d/recording_device.h"

/// The manager over the sample folder, its textures from the texture manager; reports are collected. The
/// render-state cache (over the device, which is ready), the renderer's state with its default material and the
/// texture manager are made where there are none yet.
/// Needs the file manager over the sample folder, or over the folder given in its place.
struct SampleModels {
    explicit SampleModels(RenderDevice& device, const std::string& folder = {});

    std::unique_ptr<RenderStateCache> cache;
    std::unique_ptr<RendererState> renderer;
    std::unique_ptr<CTextureManager> textures;
    std::vector<std::string> reports;
    CModelManager manager;
};

/// The draws as a 5-5-5 picture of `size`, over a grey ground: lit triangles shaded by their normals, textures
/// sampled, the flat-colour and multiply set-ups that shadows use honoured, and a depth buffer.
std::vector<Pixel> RasterizeDraws(const std::vector<RecordedDraw>& draws, Size size);
/// Writes the picture as `name`.png where $KESTRAL_SCREENSHOTS says, like the other screenshots.
void SaveDrawsPicture(const std::string& name, const std::vector<RecordedDraw>& draws, Size size);
