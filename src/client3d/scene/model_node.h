// The character model node: a transform node that owns one posed instance (sequence) of a skeletal model and plays
// one controlled animation on it at a time. A character is put together from several: the skeleton node, the body
// parts that wear its skeleton, worn equipment models, and models attached at its bones (held things) or carried
// by it (a mount). Drawing it and its shadows is in model_render.cpp.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "client3d/device/textures.h"
#include "client3d/scene/figure_skins.h"
#include "client3d/scene/runtime/model_runtime.h"
#include "client3d/scene/trail_node.h"
#include "client3d/scene/transform_node.h"

class CModelManager;
class CModelRecord;
class CSceneView;

constexpr double kLoopForever = kEndlessLoops;
/// A model that is one whole figure: worn, it covers every layer of the skin; as a body, it has no separate parts.
constexpr int kWholeFigureModel = 990;

/// How shadows are drawn: 0 none, 1 a blob under the model, 2 the model flattened onto the ground, 3 the same with
/// a second, offset copy drawn where the ground lies behind something.
enum class ShadowQuality : int { None = 0, Blob = 1, Projected = 2, Offset = 3 };

class CGrannyModelNode : public CTransformNode {
public:
    /// A model node flag: the drop shadow is wanted (`SceneFlag::kCastsShadow`), and mip-maps filter linearly.
    static constexpr std::uint32_t kLinearMipFilter = 0x10000;

    CGrannyModelNode(CModelManager& manager, int modelId, int level, Serial owner);
    ~CGrannyModelNode() override;

    bool HasModel() const { return record_ != nullptr; }
    int GetModelId() const { return modelId_; }
    Serial GetOwner() const { return owner_; }
    Sequence* GetSequence() { return sequence_.get(); }
    CModelManager& Manager() { return manager_; }

    /// Opens the posed instance; the master bone ("master_" + the model's name) is placed at the node's origin.
    void OpenSequence();

    // Animation control. The loop count is `kLoopForever` for endless play.
    void PlayAnimation(int index, double loops, bool accumulate, double delay);
    void SwitchAnimation(int index, double loops, bool accumulate);
    void PlayAnimationOnce(int index, bool cutShort, double delay);
    void StopAnimation();
    bool IsAnimationDone() const;
    double GetAnimationStart() const;
    void SetAnimationStart(double time);
    /// The animation index that plays (after the fallbacks), -1 before any.
    int GetAnimationIndex() const { return animationIndex_; }

    // Composition.
    /// The part wears this skeleton and belongs to this node; false (and the part is deleted) when it cannot.
    bool AttachBodyPart(std::unique_ptr<CGrannyModelNode> part);
    /// The body part stops wearing the skeleton and leaves this node; null when it is not one.
    std::unique_ptr<CGrannyModelNode> DetachBodyPart(CGrannyModelNode* part);
    /// The body part after `after` (the first for null), or null.
    CGrannyModelNode* NextBodyPart(const CGrannyModelNode* after) const;
    void RemoveAllBodyParts();
    void SetBodyPartHidden(int modelId, bool hidden);
    bool HasBodyParts() const { return hasBodyParts_; }
    const std::vector<std::unique_ptr<CGrannyModelNode>>& BodyParts() const { return bodyParts_; }
    bool WearModel(CGrannyModelNode* part);
    void StopWearingModel(CGrannyModelNode* part);
    bool AttachToBone(int ownBone, CGrannyModelNode* host, int hostBone);
    void DetachFromHost(CGrannyModelNode* host);
    void CarryNode(CGrannyModelNode* node);
    void StopCarrying(CGrannyModelNode* node);
    const std::vector<CGrannyModelNode*>& WornList() const { return worn_; }
    const std::vector<CGrannyModelNode*>& AttachedList() const { return attached_; }

    /// Paints the item's texture, in its colour and hue, into that layer of a human's skin; false with nothing to
    /// paint. Some items go to another layer, and `kWholeFigureModel` fills them all.
    bool PaintLayer(int layer, const CGrannyModelNode& item, DeviceColor colour, HueId hue);
    void ClearLayer(int layer, int itemModel);
    /// The skin that worn models are drawn with; null for a node that is not human.
    CLayeredTexture* GetSkin() { return layered_ ? &layered_->Texture() : nullptr; }

    /// Colours the node for a hue: the texture's own colour is kept, the node colour multiplies it.
    void SetHue(DeviceColor colour, HueId hue);
    HueId GetHue() const { return hue_; }
    /// The hue-recoloured copy of the model's texture where there is one, else the model's.
    CHuedTexture* GetTexture() const { return ownTexture_ ? ownTexture_.get() : modelTexture_; }

    // The swing trail of a weapon.
    void CreateTrail();
    void FindBladeVertices();
    CTrailNode* GetTrail() { return trail_.get(); }
    CTrailFadeController* GetTrailController() { return trailController_; }
    CGrannyModelNode* FindTrailHolder() const;

    // Bones, bounds and picking.
    int FindBone(std::string_view name) const;
    int FindMasterBone() const;
    /// In the model's space; (0, 0, 0) for a bone that does not exist.
    Vector3 GetBonePosition(int bone);
    Vector3 GetBoneWorldPosition(int bone);
    SceneBounds GetBounds() const override;
    SceneBounds GetBoundsB() const override;
    bool IsVisibleIn(const CSceneView& view) const override;
    /// The node and bone under the screen point; attached and worn nodes are tried first when asked.
    virtual bool Pick(const CSceneView& view, float x, float y, CGrannyModelNode*& node, int& bone, bool withAttached);
    /// The same with a ray in world space (from `start` along `direction`).
    bool PickRay(Vector3 start, Vector3 direction, CGrannyModelNode*& node, int& bone, bool withAttached);

    void EnableSpecular() { specular_ = true; }
    void DisableSpecular() { specular_ = false; }
    void EnableDiffuseTint() override;
    void DisableDiffuseTint() override;

    /// The world matrix that the node draws with.
    const Matrix4& GetRenderMatrix() const { return GetMatrix(); }
    void SetMatrix(const Matrix4& matrix) override;
    void SetPosition(Vector3 position) override;
    /// Faces the model along `radians` about the vertical axis, at its scale and position.
    void SetFacing(float radians);
    /// The model scale with no turn; the position is kept. Every turn that starts afresh keeps the scale so.
    void ResetRotation() override;
    void ResetModelRotation() { ResetRotation(); }

    void UpdateControllers(SceneContext& context) override;
    void Render(SceneContext& context) override;
    /// Its own children, then those of what it carries.
    void RenderChildren(SceneContext& context) override;
    /// The model, its body parts and what it carries and wears: their shadows in the shadow pass, else themselves.
    int DrawPass(SceneContext& context, bool shadowPass);
    int DrawSequence(SceneContext& context, bool perStateTextures, bool shadowPass);
    void DrawProjectedShadow(SceneContext& context);
    void DrawOffsetShadow(SceneContext& context);
    void DrawBlobShadow(SceneContext& context);

    int layer20Override = 0;
    float opacity = 1.0F;
    bool castsBlobShadow = true;
    /// The style that `Render` draws shadows in; the renderer sets it from the detail level.
    static ShadowQuality shadowQuality;
    /// The emissive colour of models, from the brightness option.
    static DeviceColor modelBrightness;

protected:
    void BeginPass(SceneContext& context, bool shadowPass);
    void EndPass();
    bool BindCarried(SceneContext& context, CGrannyModelNode& node, bool shadowPass, bool ownState);
    int DrawBody(SceneContext& context, bool shadowPass);
    int DrawAttached(SceneContext& context, bool shadowPass);
    int DrawWorn(SceneContext& context, bool shadowPass);
    void PropagateTransform();
    void StartAnimation(int index, double loops, bool accumulate, int variant, bool cutShort);
    void EndCurrent(double endTime, double fadeSeconds);
    /// The sounds and the trail that the animation starts on a living person.
    void AddAnimationEvents(int action);
    bool HitBySelf(Vector3 start, Vector3 direction, int& bone);

    CModelManager& manager_;
    int modelId_;
    int level_;
    Serial owner_;
    CModelRecord* record_ = nullptr;
    std::unique_ptr<Sequence> sequence_;
    int animationIndex_ = -1;
    std::shared_ptr<const Animation> animation_;
    ControlId control_;
    float scale_[3] = {1.7F, 1.7F, 1.7F};
    bool specular_ = false;
    bool attachedToHost_ = false;
    /// The node whose worn, attached or carried list holds this one.
    CGrannyModelNode* host_ = nullptr;
    std::vector<CGrannyModelNode*> worn_;
    std::vector<CGrannyModelNode*> attached_;
    std::vector<std::unique_ptr<CGrannyModelNode>> bodyParts_;
    bool hasBodyParts_ = false;
    HueId hue_ = 0;
    CHuedTexture* modelTexture_ = nullptr;
    std::unique_ptr<CHuedTexture> ownTexture_;
    std::unique_ptr<CFigureSkin> layered_;
    std::uint16_t bladeBase_ = 0;
    std::uint16_t bladeTip_ = 0;
    std::unique_ptr<CTrailNode> trail_;
    CTrailFadeController* trailController_ = nullptr;
};

/// A held thing: attached at a bone; the two halves of a two-handed thing know each other.
class CMeshNode : public CGrannyModelNode {
public:
    using CGrannyModelNode::CGrannyModelNode;

    bool Pick(const CSceneView& view, float x, float y, CGrannyModelNode*& node, int& bone, bool withAttached) override;
    CMeshNode* GetPartner() const { return partner_; }
    void SetPartner(CMeshNode* partner) { partner_ = partner; }
    /// The other half of a two-handed thing, which lives and dies with this one.
    void OwnPartner(std::unique_ptr<CMeshNode> partner);

private:
    CMeshNode* partner_ = nullptr;
    std::unique_ptr<CMeshNode> ownedPartner_;
};
