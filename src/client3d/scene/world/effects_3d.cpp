/*
 * Creates, moves, animates and draws the effects of the world: flights, standing effects and those
 * that sit on an object. Create turns a request into a node and hangs its particles on an object's
 * model or on the effect's own sprite. Step then advances each effect once, and Draw places the
 * sprites for the current scroll. Effects that are done get marked `finished` or `removed`, and
 * Sweep erases them later, so that the list stays intact while Step walks it. Positions are kept
 * in world pixels before scrolling, with the scroll taken off at drawing.
 */
#include "client3d/scene/world/effects_3d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "audio/sound/sound_effects.h"
#include "client3d/scene/model_node.h"
#include "client3d/scene/particle_effect_node.h"
#include "client3d/scene/scene_view.h"
#include "client3d/scene/world/object_views_3d.h"
#include "client3d/scene/world/world_particles_3d.h"
#include "client3d/scene/world/world_textures.h"
#include "data/anim_data.h"
#include "data/tile_data.h"
#include "world/map/projection.h"
#include "world/objects/world_objects.h"

namespace {

/// Flights and standing effects sit this far below or above the tile's top corner.
constexpr int kMovingLift = 43;
// Screen y grows downwards, so the negative value lifts the effect.
constexpr int kStandingLift = -43;
constexpr int kFirstStaticArt = CWorldTextureTables::kFirstStaticArt;
constexpr int kParticlesOnly = 1; ///< Current graphics 0 and 1 show no sprite.
// Index into kBoneNames, here the pelvis.
constexpr int kExplodeBone = 3;
constexpr int kNoParticlesFlag = 0x1;
constexpr std::uint32_t kParticleNodeFlags = SceneFlag::kVisible | SceneFlag::kLinearFilter;

// The order matters, because requests name a bone by its index; GraspPixel also counts on the
// right hand being at 1.
constexpr std::array<const char*, 6> kBoneNames = {"Bip01 Head",   "CP_Grasp_Rhand", "CP_Grasp_Lhand",
                                                   "Bip01 Pelvis", "Bip01 L Foot",   "Bip01 R Foot"};

Point TilePixel(TilePos tile, int lift)
{
    return GetEffectTilePixel(tile) + Point{0, lift};
}

/// The bone of the model that the server's index names; a missing bone counts as bone 0.
int ResolveBone(const CSceneNode& model, int index)
{
    const auto* character = model.As<CGrannyModelNode>();
    if (character == nullptr)
        return 0;
    const int bone = character->FindBone(GetEffectBoneName(index));
    return std::max(bone, 0);
}

// Particle nodes are told from other children by having an effect key. Without a sprite there is
// nothing for them to hang on.
bool HasParticleChild(const CEffectNode& effect)
{
    if (!effect.sprite)
        return false;
    return std::ranges::any_of(effect.sprite->Children(),
                               [](const auto& child) { return child->GetEffectKey().has_value(); });
}

} // namespace

const char* GetEffectBoneName(int index)
{
    // Indexes the table has no name for, up to the 255 that means none, fall back to the first bone.
    if (index < 0 || index >= static_cast<int>(kBoneNames.size()))
        return kBoneNames[0];
    return kBoneNames[static_cast<std::size_t>(index)];
}

Point GetEffectTilePixel(TilePos tile)
{
    return GetTileTop(tile);
}

Effects3D::~Effects3D() = default;

// Null stands for everything that can't be shown in 3D: serial 0, an unknown or unplaced object,
// one without a view, or a view of another kind. Callers take it as the sign to fall back to a
// tile or to drop the effect.
CDrawable3D* Effects3D::ViewOf(Serial serial) const
{
    if (serial == 0)
        return nullptr;
    CItem* object = FindObjectBySerial(serial);
    if (object == nullptr || !object->IsPlaced())
        return nullptr;
    ObjectView* view = object->FindView();
    return view != nullptr ? view->As<CDrawable3D>() : nullptr;
}

std::optional<Point> Effects3D::ObjectPixel(Serial serial) const
{
    CDrawable3D* picture = ViewOf(serial);
    if (picture == nullptr)
        return std::nullopt;
    // The rectangle is brought up to date first, or the effect would aim at where the object was
    // drawn before.
    picture->UpdateScreenRect();
    return picture->GetScreenRect().Center();
}

// Finds the right hand of a character, so that a missile leaves from there. Objects without such a
// model give their centre instead, and a model without that bone uses bone 0.
std::optional<Point> Effects3D::GraspPixel(Serial serial) const
{
    CDrawable3D* picture = ViewOf(serial);
    CTransformNode* model = picture != nullptr ? picture->GetModelNode() : nullptr;
    auto* character = model != nullptr ? model->As<CGrannyModelNode>() : nullptr;
    if (character == nullptr)
        return ObjectPixel(serial);
    CGrannyModelNode& node = *character;
    const CSceneView& scene = view_.scene;
    const Vector3 screen =
        scene.ProjectToScreen(node.GetBoneWorldPosition(std::max(node.FindBone(kBoneNames[1]), 0))).screen;
    // The projected point is made relative to the viewport and then converted to view coordinates.
    // Adding the scroll gives world pixels, the same space as currentX and currentY.
    const Point corner = scene.GetViewportCorner();
    int x = static_cast<int>(screen.x) - corner.x;
    int y = static_cast<int>(screen.y) - corner.y;
    scene.ScreenToView(x, y);
    return Point{x, y} + view_.scroll;
}

// While Step walks `effects_`, a new node goes to `added_`, since growing the walked vector could
// invalidate the loop's iterators. The returned reference stays good when the node changes lists,
// because only its pointer moves; it ends when the node is erased.
CEffectNode& Effects3D::Add(std::unique_ptr<CEffectNode> effect)
{
    CEffectNode& added = *effect;
    (walking_ ? added_ : effects_).push_back(std::move(effect));
    return added;
}

void Effects3D::SetFrames(CEffectNode& effect, int graphic, bool fixedDirection) const
{
    effect.firstGraphic = graphic;
    const AnimData& animation = GetAnimData(graphic);
    // With animation data, `lastGraphic` is not a graphic but the index into `animation.frames`,
    // and AdvanceFrames reads it that way. The interval also replaces a delay that the caller has
    // set.
    if (animation.count > 0) {
        effect.animated = true;
        effect.frameDelay = std::max<int>(animation.interval, 1);
        effect.lastGraphic = 0;
        effect.currentGraphic = graphic + animation.frames[0];
        return;
    }
    effect.currentGraphic = graphic;
    // Without animation data the frames are consecutive graphics, counted by the low byte of the
    // tile data: graphic 100 with a count of 5 runs to 104. A count of 0 is taken as one frame.
    const int run = std::max<int>(GetStaticTileData(graphic).value & 0xFF, 1);
    effect.lastGraphic = fixedDirection ? graphic : graphic + run - 1;
}

// Sets up a flight in one of two ways. Towards an object that can be seen it homes in with a fixed
// step length, and FlyToTarget decides when it hits. Otherwise it flies to the tile in a counted
// number of steps, which FlyAlong uses up. `targetObject` is filled in only in the first case, and
// Advance picks the method by it.
std::unique_ptr<CEffectNode> Effects3D::MakeMoving(const EffectRequest& request)
{
    auto effect = std::make_unique<CEffectNode>();
    effect->moving = true;
    effect->explode = request.explodes;
    effect->hue = static_cast<int>(request.hue);
    effect->renderMode = static_cast<int>(request.renderMode);
    const int speed = request.speed;
    effect->stepLength = (speed + 3) * 2;

    const Serial sourceObject = request.source.mobile;
    const Serial targetObject = request.target.mobile;
    // The hand serves as the start only when both ends are objects; a lone source object gives its
    // centre. If the source can't be seen, the flight starts from its tile.
    std::optional<Point> from =
        sourceObject != 0 ? (targetObject != 0 ? GraspPixel(sourceObject) : ObjectPixel(sourceObject)) : std::nullopt;
    if (!from)
        from = TilePixel(request.source.position, kMovingLift);
    std::optional<Point> to = targetObject != 0 ? ObjectPixel(targetObject) : std::nullopt;
    effect->targetTile = request.target.position;
    effect->currentX = from->x;
    effect->currentY = from->y;

    if (to) {
        effect->targetObject = targetObject;
        // The lookup can't fail here, because `to` has a value only if the object was found.
        effect->targetTile = FindObjectBySerial(targetObject)->Position();
        if (sourceObject != 0)
            effect->stepLength = speed + 6;
        effect->targetPixel = *to;
        const double dx = to->x - from->x;
        const double dy = to->y - from->y;
        const double length = std::hypot(dx, dy);
        // A target right on the source needs no direction: it is hit at the first step.
        if (length > 0.0) {
            // With speed 4 between two objects the step length is 10; a target 30 across and 40
            // down is 50 away, so each step moves by (6, 8).
            effect->deltaX = dx / length * effect->stepLength;
            effect->deltaY = dy / length * effect->stepLength;
        }
    } else {
        effect->targetPixel = TilePixel(request.target.position, kMovingLift);
        const double dx = effect->targetPixel.x - from->x;
        const double dy = effect->targetPixel.y - from->y;
        // At least one step, so that a short flight arrives at once rather than dividing by nothing.
        const int steps = std::max(1, static_cast<int>(std::hypot(dx, dy) / (speed * 2 + 10)));
        effect->deltaX = dx / steps;
        effect->deltaY = dy / steps;
        // One more than the steps needed, so that the effect is drawn once at its target before
        // the next step ends it.
        effect->stepsLeft = steps + 1;
    }
    if (!request.fixedDirection) {
        effect->angle = static_cast<float>(std::atan2(effect->deltaY, effect->deltaX));
        effect->aim = true;
    }
    SetFrames(*effect, request.graphic, request.fixedDirection);
    return effect;
}

// Makes an effect that stays for `duration` steps, at least one, on a tile or on an object. With
// `onObject` set, the tile's pixel is just a first guess: Step moves the effect to the object's
// centre whenever that is known.
std::unique_ptr<CEffectNode> Effects3D::MakeFixed(TilePos tile, int graphic, int speed, int duration, bool backward,
                                                  bool pingPong, Serial onObject)
{
    auto effect = std::make_unique<CEffectNode>();
    effect->fixed = true;
    effect->backward = backward;
    effect->pingPong = pingPong;
    effect->targetTile = tile;
    effect->targetObject = onObject;
    effect->stepsLeft = std::max(duration, 1);
    // A speed above 10 would make the delay wrap in a byte; it is one tick at the fastest.
    effect->frameDelay = std::max(11 - speed, 1);
    const Point at = TilePixel(tile, onObject != 0 ? 0 : kStandingLift);
    effect->currentX = at.x;
    effect->currentY = at.y;
    effect->targetPixel = at;
    SetFrames(*effect, graphic, false);
    return effect;
}

void Effects3D::Create(const EffectRequest& request)
{
    std::unique_ptr<CEffectNode> made;
    switch (request.kind) {
    case EffectKind::Moving:
        made = MakeMoving(request);
        break;
    case EffectKind::Fixed:
        made = MakeFixed(request.target.position, request.graphic, request.speed, request.duration, request.reverse,
                         request.bounce, 0);
        break;
    // The object comes from the request's source, not its target. If it has no 3D view, the effect
    // stands on the source tile with no object, so Step won't drop it for a missing one.
    case EffectKind::Attached: {
        const Serial object = request.source.mobile;
        TilePos tile = request.source.position;
        if (CDrawable3D* picture = ViewOf(object); picture != nullptr)
            tile = FindObjectBySerial(object)->Position();
        made = MakeFixed(tile, request.graphic, request.speed, request.duration, request.reverse, request.bounce,
                         ViewOf(object) != nullptr ? object : 0);
        if (const std::optional<Point> at = ObjectPixel(object)) {
            made->currentX = at->x;
            made->currentY = at->y;
        }
        break;
    }
    default:
        return; // lightning is the light's business; other kinds show nothing
    }
    made->hue = static_cast<int>(request.hue);
    made->renderMode = static_cast<int>(request.renderMode);
    CEffectNode& effect = Add(std::move(made));
    if (request.particles.effect == 0)
        return;
    const EffectParticles particles{.effect = request.particles.effect,
                                    .explodeEffect = request.particles.explodeEffect,
                                    .explodeSound = request.particles.explodeSound,
                                    .target = request.particles.item,
                                    .bone = request.particles.layer,
                                    .flags = request.particles.flags,
                                    .value = request.particles.value};
    if (request.kind == EffectKind::Attached)
        AttachParticleEffectToObject(effect, particles);
    else
        AttachParticleEffect(effect, particles);
    // Attaching may already have marked the effect as removed, with its particles handed to a
    // model. Sweeping must wait while Step walks the list; Step then does it at its end. `effect`
    // may be gone after this call.
    if (!walking_)
        Sweep();
}

std::unique_ptr<CParticleEffectNode> Effects3D::MakeParticles(int effect, CSceneNode& parent, int bone)
{
    // Effect numbers start at 1, with 0 for none, while node keys start at 0. RemoveChildByKey
    // below takes off the same 1, and the two must agree for particles to be found again. An
    // effect without systems gives null.
    auto node = std::make_unique<CParticleEffectNode>(WorldParticleHost(), effect - 1, &parent, bone);
    if (!node->HasSystems())
        return nullptr;
    node->flags |= kParticleNodeFlags;
    return node;
}

// Hangs particles on the target's model, or on the effect's own sprite if no target is named. On a
// model they no longer need the effect, which is marked as removed. On the sprite the effect must
// live on, because it owns their parent. Step calls this again for an effect that waits for its
// model.
void Effects3D::AttachParticleEffect(CEffectNode& effect, const EffectParticles& particles)
{
    effect.particles = particles;
    // The flag drops the whole effect, its sprite included.
    if ((particles.flags & kNoParticlesFlag) != 0) {
        effect.removed = true;
        return;
    }
    CSceneNode* parent = nullptr;
    if (particles.target != 0) {
        CDrawable3D* picture = ViewOf(particles.target);
        parent = picture != nullptr ? picture->GetModelNode() : nullptr;
        if (parent == nullptr) {
            // The object's model comes with its first frame; the effect asks again at each step.
            effect.waiting = picture != nullptr ? CEffectNode::Waiting::ForModel : CEffectNode::Waiting::None;
            effect.removed = picture == nullptr;
            return;
        }
    } else {
        BuildSprite(effect);
        effect.waiting = CEffectNode::Waiting::AfterLocationParticles;
        parent = effect.sprite.get();
    }
    if (parent == nullptr) {
        effect.removed = true;
        return;
    }
    parent->AddChild(MakeParticles(particles.effect, *parent, CParticleEffectNode::kFollowTarget));
    if (particles.target != 0)
        effect.removed = true; // the particles stay on the model
}

// Like AttachParticleEffect, but able to pin the particles to a named bone or to take earlier ones
// off. Without a model it hands over to that method, which waits, gives up or uses the sprite.
void Effects3D::AttachParticleEffectToObject(CEffectNode& effect, const EffectParticles& particles)
{
    effect.particles = particles;
    if ((particles.flags & kNoParticlesFlag) != 0) {
        effect.removed = true;
        return;
    }
    CDrawable3D* picture = ViewOf(particles.target);
    CTransformNode* model = picture != nullptr ? picture->GetModelNode() : nullptr;
    // Here `explodeEffect` carries a command instead of an effect: the child with the matching
    // effect and bone is removed, and nothing new is shown.
    if (particles.explodeEffect == kRemoveParticles) {
        if (model != nullptr)
            model->RemoveChildByKey({particles.effect - 1, ResolveBone(*model, particles.bone)});
        effect.removed = true;
        return;
    }
    if (model == nullptr) {
        AttachParticleEffect(effect, particles);
        return;
    }
    BuildSprite(effect);
    const int bone =
        particles.bone == kNoEffectBone ? CParticleEffectNode::kFollowTarget : ResolveBone(*model, particles.bone);
    if (auto node = MakeParticles(particles.effect, *model, bone)) {
        effect.waiting = CEffectNode::Waiting::None;
        model->AddChild(std::move(node));
    }
    effect.removed = true;
}

// Brings the sprite in line with the current graphic, angle, alpha and hue. A graphic without art
// drops the sprite along with its children, and Advance then ends flights and effects on tiles.
void Effects3D::BuildSprite(CEffectNode& effect)
{
    const int art = kFirstStaticArt + effect.currentGraphic;
    const AtlasPiece* piece = view_.textures.FindArt(art);
    if (piece == nullptr) {
        effect.sprite.reset();
        effect.spriteArt = -1;
        return;
    }
    if (effect.sprite && effect.spriteArt != art) {
        // Another frame in the same atlas keeps the node, and the particles that hang on it.
        if (effect.sprite->GetTexture() == piece->texture)
            effect.sprite->SetAtlas(piece->rect.left, piece->rect.top, piece->size.width, piece->size.height);
        else
            effect.sprite.reset();
    }
    if (!effect.sprite) {
        CTexturedQuadNode::Cells cells;
        cells.atlasLeft = piece->rect.left;
        cells.atlasTop = piece->rect.top;
        cells.frameWidth = piece->size.width;
        cells.frameHeight = piece->size.height;
        effect.sprite = std::make_unique<CTexturedQuadNode>(piece->texture, cells);
    }
    effect.spriteArt = art;
    CTexturedQuadNode& sprite = *effect.sprite;
    // A flight straight to the right has angle 0 and is drawn half turned, which suits art that
    // points left.
    sprite.angle = effect.moving ? effect.angle + std::numbers::pi_v<float> : 0.0F;
    sprite.alpha = effect.alpha;
    sprite.flags &= ~SceneFlag::kTintAlphaDiffuse;
    sprite.flags |= SceneFlag::kBlendAlpha;
    // The quad is hidden but kept, since particles may hang on it.
    if (effect.currentGraphic <= kParticlesOnly)
        sprite.flags &= ~SceneFlag::kVisible;
    else
        sprite.flags |= SceneFlag::kVisible;
    if (effect.hue != 0) {
        sprite.color = GetHueColor(static_cast<HueId>(effect.hue));
        sprite.flags |= SceneFlag::kTint;
    }
}

void Effects3D::Explode(CEffectNode& effect)
{
    const EffectParticles& kept = effect.particles;
    const TilePos at = effect.targetTile;
    if (kept.explodeEffect != 0) {
        // The burst sits one z above the target, held at 127 so that the sum still fits the signed
        // byte.
        auto made = MakeFixed({at.x, at.y, static_cast<std::int8_t>(std::min(at.z + 1, 127))}, 0, 10, 1, false, false,
                              effect.targetObject);
        made->frameDelay = 1;
        CEffectNode& burst = Add(std::move(made));
        AttachParticleEffectToObject(burst, {.effect = kept.explodeEffect,
                                             .explodeEffect = kept.explodeEffect,
                                             .explodeSound = kept.explodeSound,
                                             .target = effect.targetObject,
                                             .bone = kExplodeBone,
                                             .flags = kept.flags,
                                             .value = 1});
    }
    if (kept.explodeSound != 0)
        PlaySoundAt(kept.explodeSound, at, 1.0F);
}

// Changes the graphic once every `frameDelay` calls. Animated effects go round their frame list;
// the others walk between `firstGraphic` and `lastGraphic`.
void Effects3D::AdvanceFrames(CEffectNode& effect) const
{
    if (++effect.tick < effect.frameDelay)
        return;
    effect.tick = 0;
    if (effect.animated) {
        const AnimData& animation = GetAnimData(effect.firstGraphic);
        effect.lastGraphic = animation.count > 0 ? (effect.lastGraphic + 1) % animation.count : 0;
        effect.currentGraphic = effect.firstGraphic + animation.frames[static_cast<std::size_t>(effect.lastGraphic)];
        effect.frameDelay = std::max<int>(animation.interval, 1);
        return;
    }
    // A single frame stops here, or the turn below would step outside its range.
    if (effect.firstGraphic == effect.lastGraphic)
        return;
    int next = effect.currentGraphic + (effect.backward ? -1 : 1);
    if (next > effect.lastGraphic || next < effect.firstGraphic) {
        // From 10 to 12 this gives 10, 11, 12, 11, 10, without showing an end twice. Without it
        // the run starts over: 10, 11, 12, 10, or 10, 12, 11, 10 when backward.
        if (effect.pingPong) {
            effect.backward = !effect.backward;
            next = effect.currentGraphic + (effect.backward ? -1 : 1);
        } else {
            next = effect.backward ? effect.lastGraphic : effect.firstGraphic;
        }
    }
    effect.currentGraphic = next;
}

void Effects3D::Advance(CEffectNode& effect)
{
    if (effect.currentGraphic == 0 && effect.particles.value == 0) {
        // Particles alone never advance: the effect lasts while its particles do.
        if (!HasParticleChild(effect))
            effect.finished = true;
        return;
    }
    // An effect on an object may go on without a picture until its steps run out; a flight or an
    // effect on a tile ends at once.
    if (!effect.sprite && (effect.moving || effect.targetObject == 0)) {
        effect.finished = true;
        return;
    }
    if (effect.moving) {
        const bool arrived = effect.targetObject != 0 ? FlyToTarget(effect) : FlyAlong(effect);
        if (arrived) {
            effect.finished = true;
            return;
        }
    }
    AdvanceFrames(effect);
    if (effect.fixed && --effect.stepsLeft <= 0)
        effect.finished = true;
}

bool Effects3D::FlyToTarget(CEffectNode& effect)
{
    const CItem* target = FindObjectBySerial(effect.targetObject);
    const std::optional<Point> at = ObjectPixel(effect.targetObject);
    // A target that is gone or can't be seen ends the flight without an explosion.
    if (target == nullptr || !at)
        return true;
    // Only a change of tile corrects the course; shifts of the picture within a tile don't.
    if (target->Position() != effect.targetTile)
        Retarget(effect, target->Position(), *at);
    // Tested on each axis by itself and before the move, so the hit area is a square and a flight
    // that starts inside it ends on its first step.
    if (std::abs(effect.currentX - effect.targetPixel.x) <= kHitDistance &&
        std::abs(effect.currentY - effect.targetPixel.y) <= kHitDistance) {
        if (effect.explode)
            Explode(effect);
        return true;
    }
    effect.currentX += effect.deltaX;
    effect.currentY += effect.deltaY;
    return false;
}

void Effects3D::Retarget(CEffectNode& effect, TilePos tile, Point pixel)
{
    effect.targetTile = tile;
    effect.targetPixel = pixel;
    const double dx = pixel.x - effect.currentX;
    const double dy = pixel.y - effect.currentY;
    const double length = std::hypot(dx, dy);
    // Already at the new pixel there is no direction to work out, so the old step is kept.
    if (length > 0.0) {
        effect.deltaX = dx / length * effect.stepLength;
        effect.deltaY = dy / length * effect.stepLength;
    }
    if (effect.aim)
        effect.angle = static_cast<float>(std::atan2(effect.deltaY, effect.deltaX));
}

bool Effects3D::FlyAlong(CEffectNode& effect)
{
    effect.currentX += effect.deltaX;
    effect.currentY += effect.deltaY;
    // With five steps to fly, the count starts at 6: the fifth call reaches the target and returns
    // false, the sixth ends the flight.
    if (--effect.stepsLeft > 0)
        return false;
    if (effect.explode) {
        auto blast = MakeFixed(effect.targetTile, kExplosionGraphic, 10, kExplosionTicks, false, false, 0);
        // Set after MakeFixed, whose call to SetFrames may have put the animation's interval here.
        blast->frameDelay = 1;
        blast->alpha = kExplosionAlpha;
        Add(std::move(blast));
    }
    return true;
}

// Erases first and then takes in the new effects, so one that was marked while still in `added_`
// stays until the next sweep. Step and Draw skip marked effects, so it does not show.
void Effects3D::Sweep()
{
    std::erase_if(effects_, [](const auto& effect) { return effect->removed || effect->finished; });
    for (auto& effect : added_)
        effects_.push_back(std::move(effect));
    added_.clear();
}

// Advances all effects by one tick. What they create on the way waits in `added_` and takes its
// first step in the next call.
void Effects3D::Step()
{
    walking_ = true;
    for (const auto& pointer : effects_) {
        CEffectNode& effect = *pointer;
        if (effect.finished || effect.removed)
            continue;
        // Asks for the model again at each step, and gives up once the object has no view. Nothing
        // else advances meanwhile, so the wait uses up none of the duration.
        if (effect.waiting == CEffectNode::Waiting::ForModel) {
            if (ViewOf(effect.particles.target) == nullptr)
                effect.removed = true;
            else
                AttachParticleEffect(effect, effect.particles);
            continue;
        }
        // An effect goes with the object that it sits on or flies at.
        if (effect.targetObject != 0 && FindObjectBySerial(effect.targetObject) == nullptr) {
            effect.removed = true;
            continue;
        }
        if (effect.targetObject != 0 && effect.fixed) {
            if (const std::optional<Point> at = ObjectPixel(effect.targetObject)) {
                effect.currentX = at->x;
                effect.currentY = at->y;
            }
        }
        // The sprite must be built before Advance, which ends flights and tile effects that have
        // none. A graphic chosen by Advance therefore appears from the next step on.
        BuildSprite(effect);
        Advance(effect);
    }
    walking_ = false;
    Sweep();
}

void Effects3D::Draw(WorldFrame3D& frame)
{
    for (const auto& pointer : effects_) {
        CEffectNode& effect = *pointer;
        if (effect.finished || effect.removed || effect.waiting == CEffectNode::Waiting::ForModel)
            continue;
        if (!effect.sprite)
            BuildSprite(effect); // made since the last step
        if (!effect.sprite)
            continue;
        // Rounded in world pixels before the scroll is taken off, so that an effect at rest moves
        // evenly with the scroll.
        effect.sprite->position = {static_cast<float>(std::lround(effect.currentX) - frame.scroll.x),
                                   static_cast<float>(std::lround(effect.currentY) - frame.scroll.y), 0.0F};
        frame.view.AttachObject(effect.sprite.get());
    }
}

// Flights vanish without exploding. This erases at once, so it must not run while Step walks the
// list; the same goes for ForgetObject and Clear.
void Effects3D::EndMoving()
{
    std::erase_if(effects_, [](const auto& effect) { return effect->moving; });
}

// Drops effects that sit on the object, fly at it or have particles meant for it. `object` must
// not be 0, which is what effects on bare tiles hold and would match them all.
void Effects3D::ForgetObject(Serial object)
{
    std::erase_if(effects_, [&](const auto& effect) {
        return effect->targetObject == object || effect->particles.target == object;
    });
}

void Effects3D::Clear()
{
    effects_.clear();
    added_.clear();
}
