/*
 * Runs a skinned model as a scene node: it opens the model's bone sequence, plays and blends one
 * controlled animation at a time, and joins other model nodes to its skeleton. Joined nodes lie in
 * three lists: body parts that the node owns, worn models that follow its pose, and attached
 * models that hang from a bone or are just carried. Transforms and controller updates run from the
 * host down into these lists, and picking looks through them too. OpenSequence has to come before
 * animations, joins by skeleton and picking, which do nothing or fail without a sequence. Starting
 * an animation also queues its sounds and the trail of an attached weapon, timed on the manager's
 * model clock.
 */
#include "client3d/scene/model_node.h"

#include <algorithm>
#include <cmath>

#include "client3d/scene/client_random.h"
#include "client3d/scene/model_manager.h"
#include "client3d/scene/scene_controllers.h"
#include "client3d/scene/scene_view.h"
#include "data/hue_fractions.h"
#include "world/objects/bodies.h"

ShadowQuality CGrannyModelNode::shadowQuality = ShadowQuality::Offset;
// Alpha 255 with 25 (0x19) in each colour channel; being static, it is one value shared by all
// model nodes.
DeviceColor CGrannyModelNode::modelBrightness = 0xFF191919;

namespace {

// Drops the pointer wherever it occurs in the list and deletes nothing, since the worn and
// attached lists do not own their nodes. A pointer that is not in the list changes nothing, so
// callers need not check first.
template <class T>
void Erase(std::vector<T*>& list, const T* node)
{
    list.erase(std::remove(list.begin(), list.end(), node), list.end());
}

// Creature ids for which EnableDiffuseTint takes the base class's way instead of setting
// kTextureModulate; 218 falls inside the range 217 to 219, for example, while 220 does not.
bool IsCreatureNotTinted(int id)
{
    return id == 6 || id == 51 || id == 201 || id == 210 || (id >= 217 && id <= 219) || id == 799 ||
           (id >= 825 && id <= 827);
}

/// The trail window of an attack, in seconds after its start.
bool GetAttackWindow(int body, int action, float& start, float& end)
{
    // On false, `start` and `end` keep what the caller put in them, so they mean something only
    // after true.
    if (!IsLivingPersonBody(body)) {
        return false;
    }
    const auto set = [&](float s, float e) {
        start = s;
        end = e;
        return true;
    };
    switch (action) {
    case 9:
        return set(0.33F, 0.58F);
    case 11:
        return set(0.54F, 0.72F);
    case 12:
        return set(0.58F, 0.75F);
    case 13:
        return set(0.27F, 0.64F);
    case 26:
    case 46:
    case 56:
    case 66:
    case 76:
    case 86:
        return set(0.35F, 0.61F);
    case 29:
    case 49:
    case 59:
    case 69:
    case 79:
    case 89:
    case 99:
        return set(0.2F, 0.7F);
    case 96:
        return set(0.42F, 0.72F);
    default:
        return false;
    }
}

} // namespace

// Takes a model record from the manager, which the destructor gives back. The sequence is not
// opened here; OpenSequence does that as a separate step. When the manager has no record, texture,
// scale and blob shadow keep their defaults and the node stays without a model.
CGrannyModelNode::CGrannyModelNode(CModelManager& manager, int modelId, int level, Serial owner)
    : manager_(manager), modelId_(modelId), level_(level), owner_(owner)
{
    flags = SceneFlag::kCastsShadow | kLinearMipFilter;
    // Only human models get a layered skin, so PaintLayer returns false and ClearLayer does
    // nothing on other models.
    if (manager_.IsHumanModel(modelId)) {
        layered_ = std::make_unique<CFigureSkin>(manager_.Skins(), 256, 256);
    }
    record_ = manager_.GetModel(modelId, level);
    if (record_ != nullptr) {
        modelTexture_ = manager_.GetModelTexture(modelId, level);
        manager_.GetModelScale(record_->modelId, scale_[0], scale_[1], scale_[2]);
        castsBlobShadow = !manager_.IsOthersModel(modelId);
    }
}

CGrannyModelNode::~CGrannyModelNode()
{
    RemoveAllBodyParts();
    // The host holds a bare pointer to this node in one of its lists; left there, its next
    // SetMatrix would call into a destroyed node.
    if (host_ != nullptr) {
        Erase(host_->worn_, this);
        Erase(host_->attached_, this);
    }
    // Worn and attached nodes outlive this one, as others own them. Clearing their host_ keeps
    // their own destructors from reaching back into this node's lists.
    for (CGrannyModelNode* node : worn_) {
        node->host_ = nullptr;
    }
    for (CGrannyModelNode* node : attached_) {
        node->host_ = nullptr;
        node->attachedToHost_ = false;
    }
    // The control belongs to the sequence, so it is released while the sequence still exists.
    if (control_ && sequence_) {
        sequence_->ReleaseControlledAnimation(control_);
    }
    // Gives back the use taken in StartAnimation. EndCurrent resets animation_ when it has given
    // that use back, so the test on animation_ prevents a second release.
    if (animationIndex_ >= 0 && animation_) {
        manager_.ReleaseAnimation(modelId_, animationIndex_);
    }
    // The sequence was opened on the record's model and therefore goes before the record is
    // released.
    sequence_.reset();
    manager_.ReleaseModel(record_);
    if (trailController_ != nullptr) {
        KillController(trailController_);
    }
}

// Opens the sequence once; a second call, or a node without a record, changes nothing.
void CGrannyModelNode::OpenSequence()
{
    if (record_ == nullptr || sequence_) {
        return;
    }
    sequence_ = manager_.Runtime().OpenSequence(*record_->model);
    const int master = FindMasterBone();
    Vector3 at;
    if (master >= 0) {
        at = sequence_->GetBoneState(master).position;
    }
    // Shifts the sequence by the negated position of the master bone, so that this bone lies on
    // the node's origin: a bone at (0, 5, 0) gives an offset of (0, -5, 0).
    sequence_->SetSequencePosition(at * -1.0F);
}

// Animation control.

void CGrannyModelNode::EndCurrent(double endTime, double fadeSeconds)
{
    if (!control_ || !sequence_) {
        control_ = {};
        return;
    }
    // The control plays on until its end time, through as many loops as that takes, fading over its last part.
    const double start = sequence_->GetAnimationParameter(control_, AnimationParameter::StartTime);
    const double speed = sequence_->GetAnimationParameter(control_, AnimationParameter::Speed);
    const double duration = animation_ ? animation_->duration : 0.0;
    double loops = 1.0;
    if (duration > 0.0 && speed > 0.0) {
        // With a start at 10, an end at 15, speed 1 and a duration of 2 seconds, 5 / 2 = 2.5 is
        // rounded up to 3 and one is added, giving 4 loops. The spare loop keeps the loop count
        // from ending the control before EndTime does.
        loops = std::max(1.0, std::ceil((endTime - start) * speed / duration) + 1.0);
    }
    sequence_->SetAnimationParameter(control_, AnimationParameter::LoopCount, loops);
    sequence_->SetAnimationParameter(control_, AnimationParameter::EndTime, endTime);
    sequence_->SetAnimationParameter(control_, AnimationParameter::EndWeight, 0.0);
    sequence_->SetAnimationParameter(control_, AnimationParameter::EndBlendSeconds, fadeSeconds);
    // The node lets go of the control only after all end parameters are set, because it has no
    // handle to change them with afterwards.
    sequence_->ReleaseControlledAnimation(control_);
    manager_.ReleaseAnimation(modelId_, animationIndex_);
    control_ = {};
    animation_.reset();
}

// `variant` chooses how the animation comes in: 0 at full weight at once, 1 rising from weight 0
// over 0.3 seconds, 2 played a single time at full weight to its end, whatever `loops` and
// `accumulate` say. It clears control_ without ending the old animation, so callers run EndCurrent
// first.
void CGrannyModelNode::StartAnimation(int index, double loops, bool accumulate, int variant, bool cutShort)
{
    control_ = {};
    if (!sequence_) {
        return;
    }
    // The call may change `index` to that of a substitute animation. The speed lookup, the events
    // and the later release all use the changed index, so that they concern the animation that
    // really plays.
    auto animation = manager_.GetAnimationWithFallback(modelId_, index);
    if (!animation) {
        return;
    }
    animation_ = std::move(animation);
    animationIndex_ = index;
    const double now = manager_.GetTime();
    control_ = sequence_->AddControlledAnimation(animation_);
    if (!control_) {
        return;
    }
    using P = AnimationParameter;
    const bool once = variant == 2;
    sequence_->SetAnimationParameter(control_, P::LoopCount, once ? 1.0 : loops);
    sequence_->SetAnimationParameter(control_, P::StartTime, now);
    // A cut-short animation ends 0.1 seconds after its start, however long it is.
    if (once && cutShort) {
        sequence_->SetAnimationParameter(control_, P::EndTime, now + 0.1);
    }
    sequence_->SetAnimationParameter(control_, P::StartWeight, variant == 1 ? 0.0 : 1.0);
    sequence_->SetAnimationParameter(control_, P::StartBlendSeconds, variant == 1 ? 0.3 : 0.0);
    sequence_->SetAnimationParameter(control_, P::Weight, 1.0);
    if (once) {
        sequence_->SetAnimationParameter(control_, P::EndWeight, 1.0);
        sequence_->SetAnimationParameter(control_, P::EndBlendSeconds, 0.0);
    }
    sequence_->SetSequenceAccumulating(!once && accumulate);
    sequence_->SetAnimationParameter(control_, P::Speed, manager_.GetAnimationSpeed(modelId_, index));
    // Reached only when a control exists, so an animation that could not start makes no sound and
    // no trail.
    AddAnimationEvents(index);
}

// Blends from the old animation to the new one. The new one starts now, while the old one ends
// `delay` seconds later with a fade of 0.3 seconds; at a delay of 0.3 both blends cover the same
// span.
void CGrannyModelNode::PlayAnimation(int index, double loops, bool accumulate, double delay)
{
    EndCurrent(manager_.GetTime() + delay, 0.3);
    StartAnimation(index, loops, accumulate, 1, false);
}

// Changes over without a blend: the old animation ends now and the new one has full weight from
// the start.
void CGrannyModelNode::SwitchAnimation(int index, double loops, bool accumulate)
{
    EndCurrent(manager_.GetTime(), 0.0);
    StartAnimation(index, loops, accumulate, 0, false);
}

void CGrannyModelNode::PlayAnimationOnce(int index, bool cutShort, double delay)
{
    EndCurrent(manager_.GetTime() + delay, 0.3);
    StartAnimation(index, 1.0, false, 2, cutShort);
}

void CGrannyModelNode::StopAnimation()
{
    EndCurrent(manager_.GetTime(), 0.0);
}

// A node that plays nothing counts as done, so a caller waiting for the end is not held up by an
// animation that failed to start.
bool CGrannyModelNode::IsAnimationDone() const
{
    return !control_ || !sequence_ || sequence_->HasControlExpired(control_);
}

// Without a running control the answer is the current model time, as if an animation began just
// now.
double CGrannyModelNode::GetAnimationStart() const
{
    if (control_ && sequence_) {
        return sequence_->GetAnimationParameter(control_, AnimationParameter::StartTime);
    }
    return manager_.GetTime();
}

void CGrannyModelNode::SetAnimationStart(double time)
{
    if (control_ && sequence_) {
        sequence_->SetAnimationParameter(control_, AnimationParameter::StartTime, time);
    }
}

// Composition.

bool CGrannyModelNode::AttachBodyPart(std::unique_ptr<CGrannyModelNode> part)
{
    // Both sequences must be open. On failure the part is destroyed with the argument, because
    // ownership has already passed in.
    if (!part || !part->sequence_ || !sequence_ || !part->sequence_->WearSequence(*sequence_)) {
        return false;
    }
    part->SetMatrix(GetRenderMatrix());
    part->host_ = this;
    bodyParts_.push_back(std::move(part));
    hasBodyParts_ = true;
    return true;
}

// Hands ownership back to the caller and frees the part from this skeleton; a node that is not one
// of the body parts gives null and changes nothing.
std::unique_ptr<CGrannyModelNode> CGrannyModelNode::DetachBodyPart(CGrannyModelNode* part)
{
    const auto found =
        std::find_if(bodyParts_.begin(), bodyParts_.end(), [&](const auto& owned) { return owned.get() == part; });
    if (found == bodyParts_.end()) {
        return nullptr;
    }
    std::unique_ptr<CGrannyModelNode> taken = std::move(*found);
    bodyParts_.erase(found);
    if (taken->sequence_) {
        taken->sequence_->StopWearingSequence();
    }
    taken->host_ = nullptr;
    hasBodyParts_ = !bodyParts_.empty();
    return taken;
}

// Steps through the body parts: null asks for the first, and null comes back after the last one or
// for a node that is not in the list.
CGrannyModelNode* CGrannyModelNode::NextBodyPart(const CGrannyModelNode* after) const
{
    if (after == nullptr) {
        return bodyParts_.empty() ? nullptr : bodyParts_.front().get();
    }
    for (std::size_t i = 0; i + 1 < bodyParts_.size(); ++i) {
        if (bodyParts_[i].get() == after) {
            return bodyParts_[i + 1].get();
        }
    }
    return nullptr;
}

void CGrannyModelNode::RemoveAllBodyParts()
{
    while (!bodyParts_.empty()) {
        // The returned owner is dropped at once, which destroys the part. Its host_ is already
        // null by then, so its destructor leaves this node alone.
        DetachBodyPart(bodyParts_.back().get());
    }
}

// Changes the first part with this model id and stops there; an id that no part has is ignored.
void CGrannyModelNode::SetBodyPartHidden(int modelId, bool hidden)
{
    for (const auto& part : bodyParts_) {
        if (part->modelId_ == modelId) {
            if (hidden) {
                part->flags &= ~SceneFlag::kVisible;
            } else {
                part->flags |= SceneFlag::kVisible;
            }
            return;
        }
    }
}

// Joins the part to the skeleton as AttachBodyPart does, but the caller keeps ownership and the
// part goes into worn_.
bool CGrannyModelNode::WearModel(CGrannyModelNode* part)
{
    if (part == nullptr || !part->sequence_ || !sequence_ || !part->sequence_->WearSequence(*sequence_)) {
        return false;
    }
    part->SetMatrix(GetRenderMatrix());
    part->host_ = this;
    worn_.push_back(part);
    return true;
}

void CGrannyModelNode::StopWearingModel(CGrannyModelNode* part)
{
    // A node worn by another host must not be touched here, or it would lose the skeleton that it
    // really follows.
    if (part == nullptr || std::find(worn_.begin(), worn_.end(), part) == worn_.end()) {
        return;
    }
    Erase(worn_, part);
    if (part->sequence_) {
        part->sequence_->StopWearingSequence();
    }
    part->host_ = nullptr;
}

// Called on the thing that is attached, not on the host. `ownBone` belongs to this node and
// `hostBone` to the host; when either sequence is missing or the join fails, neither node changes.
bool CGrannyModelNode::AttachToBone(int ownBone, CGrannyModelNode* host, int hostBone)
{
    if (host == nullptr || !sequence_ || !host->sequence_ ||
        !sequence_->AttachSequence(ownBone, *host->sequence_, hostBone)) {
        return false;
    }
    SetMatrix(host->GetRenderMatrix());
    host->attached_.push_back(this);
    host_ = host;
    attachedToHost_ = true;
    return true;
}

void CGrannyModelNode::DetachFromHost(CGrannyModelNode* host)
{
    if (host == nullptr) {
        return;
    }
    // attachedToHost_ is set by AttachToBone but not by CarryNode, so a node that is merely
    // carried has no bone join to undo.
    if (sequence_ && attachedToHost_) {
        sequence_->DetachSequence();
    }
    Erase(host->attached_, this);
    if (host_ == host) {
        host_ = nullptr;
    }
    attachedToHost_ = false;
}

// Makes the node follow this one's matrix without joining the skeletons; ownership stays with the
// caller.
void CGrannyModelNode::CarryNode(CGrannyModelNode* node)
{
    if (node != nullptr) {
        attached_.push_back(node);
        node->host_ = this;
        node->SetMatrix(GetRenderMatrix());
    }
}

void CGrannyModelNode::StopCarrying(CGrannyModelNode* node)
{
    if (node != nullptr && node->host_ == this) {
        node->host_ = nullptr;
    }
    Erase(attached_, node);
}

namespace {

// Sends some item models to a fixed skin slot instead of the layer they are worn on. PaintLayer
// and ClearLayer both ask here, so model 529 worn on layer 10 is painted into slot 24 and cleared
// from slot 24 again.
int PaintedLayer(int layer, int itemModel)
{
    switch (itemModel) {
    case 529:
    case 1529:
    case 2461:
    case 3436:
        return 24;
    case 2260:
    case 2270:
    case 2486:
    case 3274:
    case 3280:
    case 3486:
        return 5;
    default:
        return layer;
    }
}

} // namespace

// Paints a worn item into the skin of the figure instead of adding a mesh. It returns false, with
// nothing painted, when this node has no skin or the item lacks its colour or mask texture.
bool CGrannyModelNode::PaintLayer(int layer, const CGrannyModelNode& item, DeviceColor colour, HueId hue)
{
    if (!layered_ || item.record_ == nullptr || item.record_->colour == nullptr || item.record_->mask == nullptr) {
        return false;
    }
    const auto paint = [&](int into) {
        layered_->SetLayer(into, item.record_->colour, item.record_->mask);
        layered_->SetLayerColor(into, colour, hue);
    };
    // This model covers the whole figure: each slot is emptied and given the same picture, so
    // nothing painted earlier shows through.
    if (item.modelId_ == kWholeFigureModel) {
        for (int into = 0; into < CLayeredTexture::kLayers; ++into) {
            layered_->ResetLayerSlot(into);
            paint(into);
        }
        return true;
    }
    paint(PaintedLayer(layer, item.modelId_));
    return true;
}

void CGrannyModelNode::ClearLayer(int layer, int itemModel)
{
    if (layered_) {
        layered_->ResetLayerSlot(PaintedLayer(layer, itemModel));
    }
}

void CGrannyModelNode::SetHue(DeviceColor colour, HueId hue)
{
    color = colour;
    if (hue != hue_) {
        hue_ = hue;
        // modelTexture_ comes from the manager by model id and level, so other nodes of the same
        // model can use it too. A changed hue gets a clone, which keeps the colour to this node.
        ownTexture_ = modelTexture_ != nullptr ? modelTexture_->Clone() : nullptr;
    }
    // The texture takes the hue where the hue tints textures, and is built again on its next use.
    if (CHuedTexture* texture = GetTexture()) {
        texture->SetHue(hue);
        texture->Unload();
    }
    if (hue != 0 && IsTextureTintHue(hue)) {
        // The flag is set after this call, because for a creature model DisableDiffuseTint clears
        // the same flag.
        DisableDiffuseTint();
        flags |= SceneFlag::kTextureModulate;
    } else {
        EnableDiffuseTint();
        flags &= ~SceneFlag::kTextureModulate;
    }
}

// Creature models take their tint through kTextureModulate, apart from the ids in
// IsCreatureNotTinted; other models use the base class's way.
void CGrannyModelNode::EnableDiffuseTint()
{
    if (manager_.IsCreatureModel(modelId_) && !IsCreatureNotTinted(modelId_)) {
        flags |= SceneFlag::kTextureModulate;
    } else {
        CSceneNode::EnableDiffuseTint();
    }
}

void CGrannyModelNode::DisableDiffuseTint()
{
    if (manager_.IsCreatureModel(modelId_)) {
        flags &= ~SceneFlag::kTextureModulate;
    } else {
        CSceneNode::DisableDiffuseTint();
    }
}

// The trail of a swung weapon.

void CGrannyModelNode::CreateTrail()
{
    // The manager's table of widths decides which models have a trail; for the others an existing
    // trail and its controller stay as they are.
    float width = 0.0F;
    if (!CModelManager::GetTrailWidth(modelId_, width)) {
        return;
    }
    // The old trail's controller goes with it, so that nothing drives a trail that is gone.
    if (trailController_ != nullptr) {
        KillController(trailController_);
        trailController_ = nullptr;
    }
    trail_ = std::make_unique<CTrailNode>();
    trail_->widthScale = width;
    if (CTexture* texture = LoadModelTexture(manager_.Access(), "swoople.tga", PixelFormat::Argb4444)) {
        CTextureSurface* surface = texture->GetLoadedSurface();
        trail_->SetTexture(surface != nullptr ? surface->GetSingle() : nullptr);
    }
    trail_->flags = (trail_->flags | SceneFlag::kVisible) & ~SceneFlag::kCastsShadow;
    trail_->EnableDiffuseTint();
    // Half-transparent in the node's present colour: 0xFF336699 becomes 0x80336699. The colour is
    // copied here, so it has to be set before the trail is made.
    trail_->color = 0x80000000 | (color & 0x00FFFFFF);
    auto controller = std::make_unique<CTrailFadeController>(trail_.get(), this);
    // The controller list takes ownership in the next line; this bare pointer is kept so that an
    // attack can start the trail and so that the controller can be killed later.
    trailController_ = controller.get();
    AddController(std::move(controller));
    FindBladeVertices();
}

// Takes the vertices with the lowest and the highest z of the first mesh as the two ends of the
// blade. On a tie the earlier vertex wins: z values of -1, 4, -3, 4 give base 2 and tip 1. Without
// a record or a mesh both stay 0.
void CGrannyModelNode::FindBladeVertices()
{
    bladeBase_ = 0;
    bladeTip_ = 0;
    if (record_ == nullptr || record_->model->meshes.empty()) {
        return;
    }
    const auto& positions = record_->model->meshes.front().positions;
    std::size_t low = 0;
    std::size_t high = 0;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (positions[i].z < positions[low].z) {
            low = i;
        }
        if (positions[i].z > positions[high].z) {
            high = i;
        }
    }
    bladeBase_ = static_cast<std::uint16_t>(low);
    bladeTip_ = static_cast<std::uint16_t>(high);
}

// The trail belongs to the weapon's node, while the attack is played by the character, so the
// character looks for it among its attached nodes; the first one with a trail is taken.
CGrannyModelNode* CGrannyModelNode::FindTrailHolder() const
{
    for (CGrannyModelNode* node : attached_) {
        if (node->trail_) {
            return node;
        }
    }
    return nullptr;
}

// Bones, bounds and picking.

int CGrannyModelNode::FindBone(std::string_view name) const
{
    if (record_ == nullptr) {
        return -1;
    }
    const auto& bones = record_->model->bones;
    for (std::size_t b = 0; b < bones.size(); ++b) {
        const std::string& bone = bones[b].name;
        // Matches the start of the bone's name without regard to case, so "hand" finds "Hand_L".
        // The first match in bone order wins, and an empty name matches the first bone.
        if (bone.size() >= name.size() && std::equal(name.begin(), name.end(), bone.begin(), [](char a, char c) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(c));
            })) {
            return static_cast<int>(b);
        }
    }
    return -1;
}

// Uses the record's model id rather than the node's, since the bone carries the name of the model
// that was opened.
int CGrannyModelNode::FindMasterBone() const
{
    if (record_ == nullptr) {
        return -1;
    }
    return FindBone("master_" + manager_.GetModelName(record_->modelId));
}

Vector3 CGrannyModelNode::GetBonePosition(int bone)
{
    // A bone of -1, as FindBone gives for an unknown name, is accepted here and yields a default
    // position.
    if (!sequence_ || bone < 0 || bone >= sequence_->GetBoneCount()) {
        return {};
    }
    return sequence_->GetBoneState(bone).position;
}

Vector3 CGrannyModelNode::GetBoneWorldPosition(int bone)
{
    return GetRenderMatrix().TransformPoint(GetBonePosition(bone));
}

// Spans the bones in the space of the sequence; the node's render matrix is not applied.
SceneBounds CGrannyModelNode::GetBounds() const
{
    if (!sequence_) {
        return {};
    }
    const auto bounds = sequence_->GetBoneBounds();
    return {bounds.min, bounds.max};
}

SceneBounds CGrannyModelNode::GetBoundsB() const
{
    return GetBounds();
}

// Tests only the node's position, with a margin of 50 pixels on each side: in a viewport 800 wide,
// x may run from -50 to 850.
bool CGrannyModelNode::IsVisibleIn(const CSceneView& view) const
{
    const Vector3 screen = view.ProjectToScreen(GetPosition()).screen;
    const Size size = view.GetViewportSize();
    return screen.x >= -50.0F && screen.y >= -50.0F && screen.x <= static_cast<float>(size.width) + 50.0F &&
           screen.y <= static_cast<float>(size.height) + 50.0F;
}

bool CGrannyModelNode::HitBySelf(Vector3 start, Vector3 direction, int& bone)
{
    if (!sequence_) {
        return false;
    }
    const Matrix4& inverse = GetInverse();
    // Both ends of the ray are taken into model space as points and subtracted afterwards, so the
    // node's translation cancels out of the direction while its scale and rotation stay in.
    const Vector3 from = inverse.TransformPoint(start);
    const Vector3 to = inverse.TransformPoint(start + direction);
    const auto hits = sequence_->IntersectRay(from, to - from);
    if (hits.empty()) {
        return false;
    }
    bone = hits.front().bone;
    return true;
}

// Candidates are tried in a fixed order, worn models, attached models, then the body, and the
// first hit ends the search even if a later candidate lies nearer. On a miss `node` is null and
// `bone` is 0.
bool CGrannyModelNode::PickRay(Vector3 start, Vector3 direction, CGrannyModelNode*& node, int& bone, bool withAttached)
{
    node = nullptr;
    bone = 0;
    const auto test = [&](CGrannyModelNode* candidate) {
        int hit = 0;
        if (candidate->HitBySelf(start, direction, hit)) {
            node = candidate;
            bone = hit;
            return true;
        }
        return false;
    };
    if (withAttached) {
        for (CGrannyModelNode* worn : worn_) {
            if (test(worn)) {
                return true;
            }
        }
        for (CGrannyModelNode* attached : attached_) {
            if (test(attached)) {
                return true;
            }
        }
    }
    // When the figure is made of body parts, they stand in for its own mesh, which is then not
    // tested.
    if (hasBodyParts_) {
        for (const auto& part : bodyParts_) {
            if (test(part.get())) {
                return true;
            }
        }
        return false;
    }
    return test(this);
}

// Turns the screen point into a ray between depth 0 and depth 0.99; the direction passed on is the
// whole span between these points, not a unit vector.
bool CGrannyModelNode::Pick(const CSceneView& view, float x, float y, CGrannyModelNode*& node, int& bone,
                            bool withAttached)
{
    const Vector3 near = view.UnprojectScreenPoint({x, y, 0.0F});
    const Vector3 far = view.UnprojectScreenPoint({x, y, 0.99F});
    return PickRay(near, far - near, node, bone, withAttached);
}

void CMeshNode::OwnPartner(std::unique_ptr<CMeshNode> partner)
{
    // The bare pointer is read before the move, which leaves `partner` empty.
    partner_ = partner.get();
    ownedPartner_ = std::move(partner);
}

// A pair of meshes is picked as one: a miss on this node goes on to the partner, and `node` then
// names the partner. The flag for attached models is ignored.
bool CMeshNode::Pick(const CSceneView& view, float x, float y, CGrannyModelNode*& node, int& bone, bool)
{
    if (CGrannyModelNode::Pick(view, x, y, node, bone, false)) {
        return true;
    }
    if (partner_ == nullptr) {
        return false;
    }
    // The partner tries itself only: its own partner link is suspended meanwhile, so the test never bounces back.
    CMeshNode* back = partner_->partner_;
    partner_->partner_ = nullptr;
    const bool hit = partner_->Pick(view, x, y, node, bone, false);
    partner_->partner_ = back;
    return hit;
}

// Transforms: whatever wears or is carried by the skeleton moves with it.

void CGrannyModelNode::PropagateTransform()
{
    // SetMatrix on a joined node propagates again, so the parts of a held or worn model follow as
    // well. Nodes must therefore not be joined in a ring, as this would recurse without end.
    const Matrix4& m = GetRenderMatrix();
    for (const auto& part : bodyParts_) {
        part->SetMatrix(m);
    }
    for (CGrannyModelNode* node : worn_) {
        node->SetMatrix(m);
    }
    for (CGrannyModelNode* node : attached_) {
        node->SetMatrix(m);
    }
}

void CGrannyModelNode::SetMatrix(const Matrix4& matrix)
{
    CTransformNode::SetMatrix(matrix);
    PropagateTransform();
}

void CGrannyModelNode::SetPosition(Vector3 position)
{
    CTransformNode::SetPosition(position);
    PropagateTransform();
}

// The model's scale is applied again after the base class's reset, so the model keeps its size.
void CGrannyModelNode::ResetRotation()
{
    CTransformNode::ResetRotation();
    CTransformNode::Scale(scale_[0], scale_[1], scale_[2]);
    PropagateTransform();
}

void CGrannyModelNode::SetFacing(float radians)
{
    const Vector3 position = GetPosition();
    // Builds the matrix anew, so facings do not add up. The scale comes first and the translation
    // last: at scale 1.7 and position (10, 0, 0), an unturned point (1, 0, 0) lands at x = 11.7,
    // whereas translating first would scale the position as well. The base class's SetMatrix is
    // used so that the joined nodes are updated once, below.
    CTransformNode::SetMatrix(Matrix4::Scaling({scale_[0], scale_[1], scale_[2]}) * Matrix4::RotationY(radians) *
                              Matrix4::Translation(position));
    PropagateTransform();
}

void CGrannyModelNode::RenderChildren(SceneContext& context)
{
    CSceneNode::RenderChildren(context);
    // A held item or a mount is drawn with the character, never attached to a view, so its effects come along here.
    for (CGrannyModelNode* node : attached_) {
        node->RenderChildren(context);
    }
}

// Runs the node's own controllers first, then those of the joined nodes. A joined node without
// kVisible is passed over, so its controllers stand still while it is hidden.
void CGrannyModelNode::UpdateControllers(SceneContext& context)
{
    CSceneNode::UpdateControllers(context);
    for (CGrannyModelNode* node : worn_) {
        if (node->Has(SceneFlag::kVisible)) {
            node->UpdateControllers(context);
        }
    }
    for (CGrannyModelNode* node : attached_) {
        if (node->Has(SceneFlag::kVisible)) {
            node->UpdateControllers(context);
        }
    }
    if (hasBodyParts_) {
        for (const auto& part : bodyParts_) {
            if (part->Has(SceneFlag::kVisible)) {
                part->UpdateControllers(context);
            }
        }
    }
    if (trail_) {
        trail_->UpdateControllers(context);
    }
}

// Queues the sounds of an action, and for an attack the trail, only when the model is a living
// person's body. Times are seconds after the present model time, which StartAnimation has just
// used as the control's start.
void CGrannyModelNode::AddAnimationEvents(int action)
{
    const int body = modelId_;
    if (!IsLivingPersonBody(body)) {
        return;
    }
    const double now = manager_.GetTime();
    float start = 0;
    float end = 0;
    if (GetAttackWindow(body, action, start, end)) {
        // The sound falls 30 percent into the attack window: action 9 runs from 0.33 to 0.58,
        // which gives 0.33 + 0.3 * 0.25 = 0.405 seconds.
        const float at = start + 0.3F * (end - start);
        auto sound = std::make_unique<CSoundEventController>(now, 0, true);
        sound->AddEvent(at, at, 568 + RandomBelow(2), false);
        AddController(std::move(sound));
        if (CGrannyModelNode* holder = FindTrailHolder()) {
            if (CTrailFadeController* trail = holder->GetTrailController()) {
                // The window is stored before Start, so that the trail begins with the times of
                // this attack and not those of the last one.
                trail->leadIn = start;
                trail->end = end;
                trail->Start(now);
            }
        }
        return;
    }
    const bool female = body == kWomanBody || body == kElfWomanBody;
    int cry = 0;
    switch (action) {
    case 100:
        cry = female ? 780 : 1051;
        break;
    case 104:
        cry = female ? 800 : 1072;
        break;
    case 123:
        cry = female ? 823 : 1097;
        break;
    case 124:
        cry = female ? 783 : 1054;
        break;
    // Other actions add no controller at all.
    default:
        return;
    }
    auto sound = std::make_unique<CSoundEventController>(now, 0, true);
    sound->AddEvent(0.5F, 0.5F, cry, false);
    // This action sounds twice, at 0.5 and at 2 seconds, with the same sound.
    if (action == 124) {
        sound->AddEvent(2.0F, 2.0F, cry, false);
    }
    AddController(std::move(sound));
}
