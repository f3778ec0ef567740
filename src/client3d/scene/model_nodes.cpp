// The nodes that the model manager makes: a character's skeleton with its permanent effects, the models attached at
// its bones, their hues, and the sounds and trails that an animation starts on them.
#include "client3d/scene/model_manager.h"

#include <algorithm>

#include "client3d/scene/model_node.h"
#include "client3d/scene/particle_effect_node.h"

namespace {

// Ties one effect number to a named bone of one character model. CreateCharacterNode walks these
// rows and hands the effect and the bone found to the maker callback.
struct BodyEffect {
    int model;
    const char* bone;
    int effect;
};

// Rows of one model must stay adjacent: the walk stops at the first row of another model after a
// match, so a row for 164 added at the end would never be reached. The order of the groups
// themselves does not matter.
constexpr BodyEffect kBodyEffects[] = {
    {164, "Bip01 Pelvis", 8030},    {164, "CP_Grasp_Lhand", 8031},        {164, "CP_Grasp_Rhand", 8031},
    {13, "Bip01 Pelvis", 8000},     {13, "CP_Grasp_Lhand", 8001},         {13, "CP_Grasp_Rhand", 8001},
    {15, "Bip01 Pelvis", 8010},     {15, "CP_Grasp_Lhand", 8011},         {15, "CP_Grasp_Rhand", 8011},
    {16, "Bip01 Pelvis", 8020},     {16, "CP_Grasp_Lhand", 8021},         {16, "CP_Grasp_Rhand", 8021},
    {160, "Bip01 Pelvis", 8040},    {160, "CP_Grasp_Lhand", 8041},        {160, "CP_Grasp_Rhand", 8041},
    {159, "Bip01 Pelvis", 8040},    {159, "CP_Grasp_Lhand", 8041},        {159, "CP_Grasp_Rhand", 8041},
    {162, "Bip01 Pelvis", 8050},    {162, "CP_Grasp_Lhand", 8051},        {162, "CP_Grasp_Rhand", 8051},
    {161, "Bip01 Pelvis", 8070},    {161, "CP_Grasp_Lhand", 8071},        {161, "CP_Grasp_Rhand", 8071},
    {163, "Bip01 Pelvis", 8090},    {163, "CP_Grasp_Lhand", 8091},        {163, "CP_Grasp_Rhand", 8091},
    {158, "Bip01 Pelvis", 8100},    {158, "CP_Grasp_Lhand", 8101},        {158, "CP_Grasp_Rhand", 8101},
    {58, "Bip01 Pelvis", 8060},     {165, "Bip01 Pelvis", 8110},          {790, "Bip01 Pelvis", 9537},
    {190, "Bip01 L Foot", 8011},    {190, "Bip01 R Foot", 8011},          {190, "Bip01 L Finger0", 8011},
    {190, "Bip01 R Finger0", 8011}, {261, "master_ethereals_wisp", 8210}, {273, "master_ethereals_wisp", 8220},
};

} // namespace

// The returned function keeps a reference to `host`, so the host must outlive every copy of it.
std::function<std::unique_ptr<CSceneNode>(int, CGrannyModelNode&, int)> BodyEffectMaker(ParticleEffectHost& host)
{
    return [&host](int effect, CGrannyModelNode& node, int bone) -> std::unique_ptr<CSceneNode> {
        auto particles = std::make_unique<CParticleEffectNode>(host, effect, &node, bone);
        // An effect without systems gives null, and the caller then adds no child for that row.
        if (!particles->HasSystems()) {
            return nullptr;
        }
        particles->minimumDensity = 0.1F;
        return particles;
    };
}

// `id` is taken by reference because it may be replaced below; the caller goes on with the
// replaced id. The result is null when the model has no record.
template <class Node>
std::unique_ptr<Node> CModelManager::MakeModelNode(int& id, int level, Serial owner)
{
    // With no callback, or one that answers false, ids are swapped before anything is loaded: 921
    // becomes 2601, 1926 becomes 3606 and 3535 becomes 3607.
    if (!access_.keepModelIds || !access_.keepModelIds()) {
        if ((id >= 921 && id <= 926) || (id >= 1921 && id <= 1926)) {
            id += 1680;
        } else if (id == 3535) {
            id = 3607;
        }
    }
    auto node = std::make_unique<Node>(*this, id, level, owner);
    if (!node->HasModel()) {
        return nullptr;
    }
    node->ResetModelRotation();
    node->OpenSequence();
    node->SetPosition({});
    if (HasSpecular(id)) {
        node->EnableSpecular();
    }
    return node;
}

std::unique_ptr<CGrannyModelNode> CModelManager::CreateCharacterNode(int id, int level, Serial owner,
                                                                     bool attachEffects)
{
    auto node = MakeModelNode<CGrannyModelNode>(id, level, owner);
    if (node && attachEffects && access_.makeBodyEffect) {
        bool inRun = false;
        for (const BodyEffect& row : kBodyEffects) {
            // Compares the id as MakeModelNode left it, so rows must name the id after the swap.
            if (row.model != id) {
                if (inRun) {
                    break;
                }
                continue;
            }
            inRun = true;
            // A bone that is not found becomes bone 0, so the effect is still made.
            const int bone = std::max(0, node->FindBone(row.bone));
            if (auto effect = access_.makeBodyEffect(row.effect, *node, bone)) {
                // The flags go on before the move, which leaves `effect` empty.
                effect->flags |= 0x8000001;
                node->AddChild(std::move(effect));
            }
        }
    }
    return node;
}

std::unique_ptr<CMeshNode> CModelManager::CreateAttachedModelNode(int id, int level, Serial owner)
{
    return MakeModelNode<CMeshNode>(id, level, owner);
}

// The caller owns the result, while the character's list holds a bare pointer to it. When the
// character lacks the bone, the node comes back unattached instead of null.
std::unique_ptr<CMeshNode> CModelManager::AttachModelAtBone(Serial owner, CGrannyModelNode* character, int modelId,
                                                            std::string_view bone)
{
    if (character == nullptr || ShowsNoHeldModels(character->GetModelId())) {
        return nullptr;
    }
    auto node = CreateAttachedModelNode(modelId, 1, owner);
    if (node) {
        const int hostBone = character->FindBone(bone);
        if (hostBone >= 0) {
            // Bone 0 of the held model is the one joined to the character's bone.
            node->AttachToBone(0, character, hostBone);
        }
    }
    return node;
}

// The first matching case wins, so hue 0x4001 on a human body, or with `force`, is coloured like
// any other hue and leaves the opacity alone. Hue 0 takes the model's own colour even when forced.
void CModelManager::ApplyHue(CSceneNode& node, int modelId, bool humanBody, bool force, HueId hue)
{
    const DeviceColor base = GetModelColor(modelId);
    // Opaque white stands in when no hue callback is set.
    const auto hueColour = [&] { return access_.hueColor ? access_.hueColor(hue) : 0xFFFFFFFF; };
    auto* model = node.As<CGrannyModelNode>();
    if ((force || humanBody) && hue != 0) {
        node.color = hueColour();
        node.EnableDiffuseTint();
        node.DisableQuadTint();
    } else if (hue == 0x4001) {
        node.color = base;
        node.EnableDiffuseTint();
        node.DisableQuadTint();
        if (model != nullptr) {
            // Below the 0.99 that Render tests, so the model is drawn with lighting forced on and
            // its shadow takes the lighter grey.
            model->opacity = 0.45F;
        }
    } else if (hue != 0) {
        // The one case that tints through kTint, with the diffuse tint off; the others do the
        // reverse.
        node.color = hueColour();
        node.flags |= SceneFlag::kTint;
        node.DisableDiffuseTint();
    } else {
        node.color = base;
        node.EnableDiffuseTint();
        node.DisableQuadTint();
    }
    node.flags &= ~SceneFlag::kAddColor;
}
