#include <filesystem>

#include "client3d/scene/particle_effect_node.h"
#include "data/file_manager.h"
#include "fuzz/readers.h"
#include "particles/managers.h"
#include "particles/ps_file.h"

namespace {

constexpr int kUpdates = 4;

/// The library as `kretd` starts it, once, looking for named files in the data folder.
void StartParticleLibrary()
{
    static const bool started = [] {
        InitParticleLibrary(FileManager::getRootDir());
        RegisterParticleWriterFactory();
        PsRegisterFileHandler(std::make_unique<PsCrtFileHandler>());
        return true;
    }();
    (void)started;
}

/// Builds every system of the file and runs it as an effect node does, with steps that the number gives.
void ReadParticles(std::uint32_t number, ByteSpan file)
{
    StartParticleLibrary();
    PsIff reader(std::make_shared<const Bytes>(file.begin(), file.end()));
    std::vector<std::unique_ptr<ParticleSystem>> systems;
    ParticleSystemManager::Instance()->LoadAllFrom(systems, reader, 0);
    std::vector<ParticleVertex> vertices(CParticleEffectNode::kVertexCapacity);
    PsFrame place;
    for (const auto& system : systems) {
        system->Start(CParticleEffectNode::kBudget, CParticleEffectNode::kParticleLimit);
        system->AttachFrame(PsTagOf("EMIT"), &place);
        for (int update = 0; update < kUpdates; ++update) {
            system->Update(static_cast<float>(number >> (8 * update) & 0xFF) / 32.0F);
            ParticleWriteContext context;
            context.vertices = vertices;
            context.right = {1, 0, 0};
            context.up = {0, 1, 0};
            system->Write(0.03F, &context);
        }
    }
}

std::vector<FileSeed> MakeParticleSeeds()
{
    std::vector<FileSeed> seeds;
    for (const char* name : {"8010.pbg", "8030.pbg", "8110.pbg", "8220.pbg", "9537.pbg", "8071.pbg"})
        seeds.push_back({0x08040402, FileManager::readWholeFile(std::string("Particles/") + name).value()});
    return seeds;
}

} // namespace

Reader MakeParticleReader()
{
    return {"particles", ReadParticles, MakeParticleSeeds()};
}
