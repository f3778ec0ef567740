#include "client3d/scene/world/world_particles_3d.h"

#include "client3d/scene/model_node.h"
#include "client3d/scene/particle_effect_node.h"

namespace {

Vector3 WorldBonePosition(const CSceneNode& model, int bone)
{
    if (!model.IsModel())
        return model.GetPosition();
    // Posing a bone fills the model's pose cache, which is not part of what the node shows.
    return const_cast<CGrannyModelNode&>(static_cast<const CGrannyModelNode&>(model)).GetBoneWorldPosition(bone);
}

} // namespace

ParticleEffectHost& WorldParticleHost()
{
    static ParticleEffectHost host{[] { return Matrix4::Identity(); }, WorldBonePosition};
    return host;
}
