// An effect node's surroundings for tests: a data folder, textures made on the recording device, a set detail level
// and density, a camera looking down the z axis.
#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "client3d/scene/particle_effect_node.h"
#include "particles/managers.h"
#include "particles/ps_file.h"
#include "particles/ps_random.h"
#include "platform/clock.h"
#include "support3d/recording_device.h"

class TestParticleHost : public ParticleEffectHost {
public:
    TestParticleHost(RecordingDevice& device, std::string folder) : device_(device), folder_(std::move(folder))
    {
        InitParticleLibrary(folder_);
        RegisterParticleWriterFactory();
        PsRegisterFileHandler(std::make_unique<PsCrtFileHandler>());
        PsLibraryClock().Start();
        PsLibraryRandom().Seed(0);
        PsSetParticleDensity(1.0F);
    }
    ~TestParticleHost() override
    {
        PsRemoveAllFileHandlers();
        ShutdownParticleLibrary();
    }
    TestParticleHost(const TestParticleHost&) = delete;
    TestParticleHost& operator=(const TestParticleHost&) = delete;

    std::string ParticlePath(std::string_view name) override
    {
        std::string path = folder_ + "/Particles/" + std::string(name);
        std::replace(path.begin(), path.end(), '\\', '/');
        return path;
    }
    DeviceTexture* ParticleTexture(const std::string& path) override
    {
        auto& texture = textures[path];
        if (!texture)
            texture = device_.CreateTexture({32, 32}, PixelFormat::Argb8888, false);
        return texture.get();
    }
    int DetailLevel() override { return detailLevel; }
    float GetParticleDensity() override { return PsGetParticleDensity(); }
    void SetParticleDensity(float density) override
    {
        densitiesSet.push_back(density);
        PsSetParticleDensity(density);
    }
    Matrix4 CameraMatrix() override { return camera; }
    Vector3 BonePosition(const CSceneNode& model, int bone) override
    {
        return model.GetPosition() + Vector3{0, 0.1F * static_cast<float>(bone), 0};
    }
    void AddRenderObject(CParticleEffectNode* node) override { renderObjects.insert(node); }
    void RemoveRenderObject(CParticleEffectNode* node) override { renderObjects.erase(node); }

    int detailLevel = 0;
    Matrix4 camera;
    std::map<std::string, std::unique_ptr<DeviceTexture>> textures;
    std::set<CParticleEffectNode*> renderObjects;
    std::vector<float> densitiesSet;

private:
    RecordingDevice& device_;
    std::string folder_;
};
