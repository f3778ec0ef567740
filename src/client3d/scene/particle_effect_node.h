// A scene node that plays one particle effect file: every system of "Particles\<number>.pbg", started once, following
// a target node or one bone of a model, updated each frame by the node's own clock and drawn as camera-facing quads
// from a buffer of its own. Its states go through the render-state cache and its textures through the texture
// manager, which keeps them loaded.
//
// A node whose file gives no system has nothing to play: its makers delete it instead of attaching it. Once no system
// draws anything any more the node's last use stops advancing, and its parent deletes it 30 seconds later.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client3d/device/renderer.h"
#include "client3d/device/textures.h"
#include "client3d/scene/particle_writer.h"
#include "client3d/scene/transform_node.h"
#include "particles/particle_system.h"
#include "particles/ps_clock.h"

/// What an effect node needs of the scene around it.
struct ParticleEffectHost {
    /// The matrix of the main view's camera: its rows 0 and 1 are the right and up of the picture.
    std::function<Matrix4()> cameraMatrix;
    /// Where a bone of a model node is in the world; (0, 0, 0) when it has no such bone.
    std::function<Vector3(const CSceneNode& model, int bone)> bonePosition;
};

/// The density that an effect runs at, capped by the renderer's detail level (0 full, to 10) in the order the caps
/// are tested.
float EffectiveParticleDensity(int detailLevel, float density);

class CParticleEffectNode : public CTransformNode {
public:
    static constexpr int kBudget = 30;
    static constexpr int kParticleLimit = 600;
    /// Six corners for each of the most particles a system holds.
    static constexpr int kVertexCapacity = 3600;
    static constexpr int kFollowTarget = -1;
    static constexpr const char* kDefaultTexture = "particle.tga";
    static constexpr const char* kFolder = "Particles\\";

    struct Entry {
        std::unique_ptr<ParticleSystem> system;
        /// The texture manager's, kept loaded; null where none could be made, and the system draws untextured.
        CTexture* texture = nullptr;
    };

    /// Loads and starts the effect's systems. `target` must outlive the node (it is usually the parent).
    CParticleEffectNode(ParticleEffectHost& host, int effect, const CSceneNode* target, int bone = kFollowTarget);
    ~CParticleEffectNode() override;

    /// Runs no controllers.
    void UpdateControllers(SceneContext&) override {}
    /// Updates every system by the time since the last frame and draws its particles.
    void Render(SceneContext& context) override;
    std::optional<EffectKey> GetEffectKey() const override { return EffectKey{effect_, bone_}; }
    std::optional<Ticks> GetLastUseTick() const override { return lastDrawn_; }

    /// Its buffer goes with the device and comes back with the next; the renderer calls them.
    void ReleaseDeviceObjects();
    void RestoreDeviceObjects();

    bool HasSystems() const { return !entries_.empty(); }
    const std::vector<Entry>& Entries() const { return entries_; }
    const PsFrame& EffectFrame() const { return frame_; }

    /// The density that this node's systems update at, at the least (body and status effects set 0.1).
    float minimumDensity = 0.0F;

private:
    void FollowTarget();

    ParticleEffectHost& host_;
    Ticks lastDrawn_;
    const CSceneNode* target_;
    int bone_;
    int effect_;
    std::vector<Entry> entries_;
    PsFrame frame_;
    /// Null while there is no device.
    std::unique_ptr<std::vector<ParticleVertex>> vertices_;
    std::vector<ColoredVertex> drawn_;
    PsClock clock_;
    float lastUpdate_ = 0.0F;
};

/// The particle side of starting the 3D systems: the system's file handler, the library with the writer of the 3D
/// program, and the emitters' copy of the density fed by `SetParticleDensity`. Needs the render-state cache.
void StartParticleEffects(std::string_view dataFolder);
/// The library's managers and every file handler go.
void StopParticleEffects();
