// An effect node's surroundings for tests: a data folder, the render-state cache, the renderer's state and the texture
// manager over the recording device, a camera looking down the z axis, and the particle library started.
#pragma once

#include <string>

#include "client3d/device/render_states.h"
#include "client3d/device/renderer.h"
#include "client3d/device/texture_manager.h"
#include "client3d/scene/particle_effect_node.h"
#include "data/file_manager.h"
#include "particles/managers.h"
#include "particles/ps_file.h"
#include "particles/ps_random.h"
#include "platform/clock.h"
#include "support3d/recording_device.h"

class TestParticleHost : public ParticleEffectHost {
public:
    TestParticleHost(RecordingDevice& device, const std::string& folder) : files_(folder)
    {
        cache.device = &device;
        cache.deviceReady = true;
        StartParticleEffects(folder);
        cache.particleDensitySink = [this](float density) {
            densitiesSet.push_back(density);
            PsSetParticleDensity(density);
        };
        PsLibraryClock().Start();
        PsLibraryRandom().Seed(0);
        PsSetParticleDensity(1.0F);
        cameraMatrix = [this] { return camera; };
        // A bone lies a tenth above the model for each of its number.
        bonePosition = [](const CSceneNode& model, int bone) {
            return model.GetPosition() + Vector3{0, 0.1F * static_cast<float>(bone), 0};
        };
    }
    ~TestParticleHost() { StopParticleEffects(); }
    TestParticleHost(const TestParticleHost&) = delete;
    TestParticleHost& operator=(const TestParticleHost&) = delete;

    RenderStateCache cache;
    RendererState renderer;
    CTextureManager textures;
    Matrix4 camera;
    std::vector<float> densitiesSet;

private:
    FileManager files_;
};
