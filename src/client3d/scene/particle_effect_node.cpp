/*
 * Plays the systems of one effect file as a node of the scene. The constructor loads and starts
 * the systems, gives them the address of the node's frame and finds a texture for each. Render
 * then reads the clock, moves the frame to the target and takes the systems in turn: it updates
 * one, lets its writers fill the vertex buffer that all of them share, and draws what they wrote.
 * The device states for this are set before the first draw and put back after the last.
 * StartParticleEffects and StopParticleEffects bring the particle library up and down around all
 * this.
 */
#include "client3d/scene/particle_effect_node.h"

#include <exception>
#include <numbers>

#include "client3d/device/render_states.h"
#include "client3d/device/texture_manager.h"
#include "data/client_paths.h"
#include "particles/managers.h"
#include "particles/ps_file.h"
#include "platform/clock.h"

namespace {

constexpr PsTag kEmitFrame = PsTagOf("EMIT");

struct DensityCap {
    int fromLevel;
    float above;
};
/// Tested in this order: the first that applies caps the density at its value.
constexpr DensityCap kDensityCaps[] = {{1, 1.0F}, {3, 0.8F}, {6, 0.6F}};

/// The file name of a texture that a writer names, without its folders.
std::string FileNameOf(const std::string& name)
{
    // Both kinds of slash count: "art/fx\spark.tga" gives "spark.tga", and a name that ends in a
    // slash gives an empty string.
    const std::size_t slash = name.find_last_of("/\\");
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

PsPoint RowOf(const Matrix4& matrix, int row)
{
    return {matrix(row, 0), matrix(row, 1), matrix(row, 2)};
}

/// Set once for a node's frame, before its first system draws.
void SetParticleStates(RenderDevice& device)
{
    // The particles set stage states and textures on the device itself, so the cache starts afresh.
    ResetRenderStateCaches();
    SetZEnable(true);
    RenderStateCache::Get().lighting = false;
    ApplyLightingSetting();
    // Depth is tested but not written: nearer scenery hides the particles, while overlapping quads
    // do not cut each other out.
    SetZWriteEnable(false);
    Material material;
    material.ambient[0] = material.ambient[1] = material.ambient[2] = material.ambient[3] = 0.0F;
    device.SetMaterial(material);
    const auto op = [](TextureOp value) { return static_cast<std::uint32_t>(value); };
    const auto arg = [](TextureArg value) { return static_cast<std::uint32_t>(value); };
    device.SetTextureStageState(0, StageState::ColorOp, op(TextureOp::Modulate));
    device.SetTextureStageState(0, StageState::ColorArg1, arg(TextureArg::Texture));
    // As in Direct3D, Current at stage 0 is the vertex's diffuse colour, so the texture is
    // multiplied by the colour and alpha that the writer gave the particle.
    device.SetTextureStageState(0, StageState::ColorArg2, arg(TextureArg::Current));
    device.SetTextureStageState(0, StageState::AlphaOp, op(TextureOp::Modulate));
    device.SetTextureStageState(0, StageState::AlphaArg1, arg(TextureArg::Texture));
    device.SetTextureStageState(0, StageState::AlphaArg2, arg(TextureArg::Current));
    // Stages that the scene left on would otherwise blend their textures into the particles.
    for (int stage = 1; stage < kTextureStages; ++stage) {
        device.SetTextureStageState(stage, StageState::ColorOp, op(TextureOp::Disable));
        device.SetTextureStageState(stage, StageState::AlphaOp, op(TextureOp::Disable));
    }
    SetAlphaBlendEnable(true);
}

// Takes the lighting flag that Render saved, because SetParticleStates has overwritten the cache's
// own.
void RestoreStates(bool lighting)
{
    ApplyDefaultMaterial();
    RenderStateCache::Get().lighting = lighting;
    ApplyLightingSetting();
    SetZWriteEnable(true);
}

void UseTexture(RenderDevice& device, CTexture* texture)
{
    CTextureManager* manager = CTextureManager::Find();
    if (texture != nullptr && manager != nullptr) {
        manager->UseTexture(texture);
        return;
    }
    device.SetTexture(0, nullptr);
    // Bound past the manager, so the cache has to be told by hand that stage 0 is empty.
    RenderStateCache::Get().boundTexture = nullptr;
}

} // namespace

float EffectiveParticleDensity(int detailLevel, float density)
{
    // At level 7 a density of 0.9 passes the first cap and stops at the second with 0.8, 0.7 gives
    // 0.6, and 1.5 already stops at the first with 1.0.
    for (const DensityCap& cap : kDensityCaps)
        if (detailLevel >= cap.fromLevel && density > cap.above)
            return cap.above;
    return density;
}

CParticleEffectNode::CParticleEffectNode(ParticleEffectHost& host, int effect, const CSceneNode* target, int bone)
    : host_(host), lastDrawn_(GetTimeMs()), target_(target), bone_(bone), effect_(effect)
{
    if (RendererState::Find() != nullptr)
        RegisterDeviceObjectOwner(*this);
    ResetMatrices();
    RotateX(std::numbers::pi_v<float> / 6.0F);
    RotateY(-std::numbers::pi_v<float> / 4.0F);
    // The frame starts without the node's own tilt and later gets only a position, so that tilt
    // does not turn what the systems emit.
    frame_.matrix = PsMatrix::Identity();
    frame_.inverseValid = false;

    std::vector<std::unique_ptr<ParticleSystem>> systems;
    if (ParticleSystemManager* manager = ParticleSystemManager::Instance())
        manager->LoadAll(systems, MakeClientPath(kFolder + std::to_string(effect) + ".pbg"), 0);
    for (auto& system : systems) {
        system->Start(kBudget, kParticleLimit);
        // The system is handed a pointer into this node, so the node must stay at one address
        // while its systems live.
        system->AttachFrame(kEmitFrame, &frame_);
        std::string texture = kDefaultTexture;
        // Only the first texture of the system's first such writer counts; without a writer or a
        // name the default stays.
        if (const auto* writer = dynamic_cast<const CParticleWriter*>(system->FindWriter(CParticleWriter::kTag, 0)))
            if (!writer->GetTextures().empty())
                texture = FileNameOf(writer->GetTextures().front());
        CTexture* made = nullptr;
        if (CTextureManager* textures = CTextureManager::Find())
            made = textures->GetTexture(MakeClientPath(kFolder + texture), PixelFormat::Argb4444, true);
        // The idle sweep must not unload what an effect draws with every frame.
        if (made != nullptr)
            made->SetResident(true);
        entries_.push_back({std::move(system), made});
    }
    if (!entries_.empty())
        RestoreDeviceObjects();
    // Read last, so that the time spent loading is not part of the first frame's step.
    lastUpdate_ = clock_.GetSeconds();
}

CParticleEffectNode::~CParticleEffectNode()
{
    // The systems must go while frame_ still exists. It is declared after entries_, so without
    // this line it would be destroyed before them.
    entries_.clear();
    ReleaseDeviceObjects();
    if (RendererState::Find() != nullptr)
        UnregisterDeviceObjectOwner(*this);
}

void CParticleEffectNode::ReleaseDeviceObjects()
{
    vertices_.reset();
}

void CParticleEffectNode::RestoreDeviceObjects()
{
    vertices_ = std::make_unique<std::vector<ParticleVertex>>(kVertexCapacity);
}

void CParticleEffectNode::FollowTarget()
{
    Vector3 at;
    if (target_ != nullptr)
        at = bone_ == kFollowTarget ? target_->GetPosition() : host_.BonePosition(*target_, bone_);
    SetPosition(at);
    // Row 3 holds the translation. An inverse worked out for the old position no longer fits,
    // hence the cleared flag below.
    frame_.matrix(3, 0) = at.x;
    frame_.matrix(3, 1) = at.y;
    frame_.matrix(3, 2) = at.z;
    frame_.inverseValid = false;
}

void CParticleEffectNode::Render(SceneContext& context)
{
    RenderStateCache& cache = RenderStateCache::Get();
    const RendererState* renderer = RendererState::Find();
    const float density =
        EffectiveParticleDensity(renderer != nullptr ? renderer->detailLevel : 0, cache.particleDensity);
    // Raised for this node's updates only; the last line of the method sets the density again, so
    // that the next node does not run at this one's minimum.
    if (minimumDensity > density)
        SetParticleDensity(minimumDensity);
    const float now = clock_.GetSeconds();
    const float dt = now - lastUpdate_;
    lastUpdate_ = now;
    // Done before the updates, so that new particles start from where the target is now.
    FollowTarget();

    if (!entries_.empty()) {
        // The vertices are drawn exactly where the writers put them, so no node transform may be
        // applied on top.
        SetDeviceTransform(TransformKind::World, Matrix4::Identity());
        const Matrix4 camera = host_.CameraMatrix();
        const bool lighting = cache.lighting;
        bool drew = false;
        try {
            for (Entry& entry : entries_) {
                // Runs even without a vertex buffer, so an effect keeps its pace while there is no
                // device.
                entry.system->Update(dt);
                if (!vertices_)
                    continue;
                // A fresh context for each system: written starts at 0 again and the buffer is
                // reused, which works because each system is drawn before the next one writes.
                ParticleWriteContext write;
                write.vertices = *vertices_;
                write.right = RowOf(camera, 0);
                write.up = RowOf(camera, 1);
                entry.system->Write(dt, &write);
                // Only what this frame wrote is drawn: a system without a writer of ours draws nothing.
                if (entry.system->GetLiveCount() <= 0 || write.written == 0)
                    continue;
                if (!drew)
                    SetParticleStates(context.Device());
                // Noted ahead of the draw, so that the states are restored even when the draw
                // throws.
                drew = true;
                const ParticleBlend blend = ParticleBlendFactors(write.blendMode);
                SetSourceBlend(blend.source);
                SetDestBlend(blend.dest);
                UseTexture(context.Device(), entry.texture);
                // The device draws a smaller vertex without the normal, so the written part is
                // copied over; drawn_ keeps its memory between frames.
                drawn_.resize(write.written);
                for (std::size_t i = 0; i < write.written; ++i) {
                    const ParticleVertex& v = (*vertices_)[i];
                    drawn_[i] = {v.x, v.y, v.z, v.color, v.u, v.v};
                }
                context.Device().Draw(Primitive::TriangleList, std::span<const ColoredVertex>(drawn_));
                lastDrawn_ = context.tick;
            }
        } catch (const std::exception&) {
            // A system that fails ends this frame's drawing of the node; the next frame tries again.
        }
        if (drew) {
            RestoreStates(lighting);
            // The states were set on the device itself, so what the cache believes is out of date now.
            if (RenderStateCache::Find() != nullptr)
                ResetRenderStateCaches();
        }
    }
    SetParticleDensity(density);
}

void StartParticleEffects(std::string_view dataFolder)
{
    // The steps build on each other: the writer factory is registered with a manager of the
    // started library, and the density goes to the emitters last.
    PsRegisterFileHandler(std::make_unique<PsCrtFileHandler>());
    InitParticleLibrary(dataFolder);
    RegisterParticleWriterFactory();
    RenderStateCache& cache = RenderStateCache::Get();
    cache.particleDensitySink = PsSetParticleDensity;
    // The sink hears only of later changes, so the present value is handed over once here.
    PsSetParticleDensity(cache.particleDensity);
}

void StopParticleEffects()
{
    // The sink is cut first, so that no density change reaches the library once it is shut down.
    // The cache itself may already be gone.
    if (RenderStateCache* cache = RenderStateCache::Find())
        cache->particleDensitySink = nullptr;
    ShutdownParticleLibrary();
    PsRemoveAllFileHandlers();
}
