#include "client3d/scene/world/world_particles_3d.h"

#include "client3d/scene/model_node.h"
#include "client3d/scene/particle_effect_node.h"

namespace {

Vector3 WorldBonePosition(const CSceneNode& model, int bone)
{
    const auto* character = model.As<CGrannyModelNode>();
    if (character == nullptr)
        return model.GetPosition();
    // Posing a bone fills the model's pose cache, which is not part of what the node shows.
    return const_cast<CGrannyModelNode*>(character)->GetBoneWorldPosition(bone);
}

} // namespace

ParticleEffectHost& WorldParticleHost()
{
    static ParticleEffectHost host{[] { return Matrix4::Identity(); }, WorldBonePosition};
    return host;
}
