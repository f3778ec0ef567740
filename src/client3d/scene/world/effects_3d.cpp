#include "client3d/scene/world/effects_3d.h"

#include <algorithm>
#include <cmath>

#include "client3d/scene/scene_view.h"
#include "client3d/scene/world/object_views_3d.h"
#include "client3d/scene/world/world_textures.h"
#include "data/anim_data.h"
#include "world/grid/projection.h"
#include "world/objects/mobile_steps.h"
#include "world/objects/world_objects.h"

namespace {

/// Pixels a flight covers in a step at speed 1.
constexpr int kPixelsPerSpeed = 3;
constexpr int kDefaultDuration = 10;
constexpr int kMaxSpeed = 10;

int FlightSteps(const EffectRequest& request)
{
    const Point from = GetEffectEndPixel(request.source);
    const Point to = GetEffectEndPixel(request.target);
    const double distance = std::hypot(to.x - from.x, to.y - from.y);
    // Speeds wider than a byte's arithmetic: 11 - speed never wraps, and a flight always takes a step.
    const int speed = std::clamp(static_cast<int>(request.speed), 1, kMaxSpeed);
    return std::max(1, static_cast<int>(distance / (kPixelsPerSpeed * speed)));
}

} // namespace

Point GetEffectEndPixel(const EffectEnd& end)
{
    if (end.mobile != 0) {
        if (const CMobile* mobile = FindMobile(end.mobile))
            return GetMobileAnchor(*mobile);
    }
    return GetTileTop(end.position) + Point{0, kHalfTile};
}

void Effects3D::Create(const EffectRequest& request)
{
    Effect effect{request};
    switch (request.kind) {
    case EffectKind::Moving:
        effect.steps = FlightSteps(request);
        break;
    case EffectKind::Fixed:
    case EffectKind::Attached:
        effect.lifetime = std::max(1, request.duration != 0 ? static_cast<int>(request.duration) : kDefaultDuration);
        break;
    case EffectKind::Lightning:
        return; // nothing to show in 3D
    }
    effects_.push_back(std::move(effect));
}

void Effects3D::Step()
{
    for (Effect& effect : effects_) {
        const AnimData& animation = GetAnimData(effect.request.graphic);
        if (animation.count > 0)
            effect.frame = (effect.frame + 1) % animation.count;
        ++effect.step;
        if (effect.request.kind == EffectKind::Moving ? effect.step >= effect.steps : effect.step >= effect.lifetime)
            effect.done = true;
        // An effect without a picture ends at once rather than never.
        if (effect.request.graphic == 0)
            effect.done = true;
    }
    std::erase_if(effects_, [](const Effect& effect) { return effect.done; });
}

void Effects3D::Draw(WorldFrame3D& frame)
{
    for (Effect& effect : effects_) {
        const AnimData& animation = GetAnimData(effect.request.graphic);
        const int offset = animation.count > 0 ? animation.frames[static_cast<std::size_t>(effect.frame)] : 0;
        const int art = CWorldTextureTables::kFirstStaticArt + effect.request.graphic + offset;
        const AtlasPiece* piece = frame.textures.FindArt(art);
        if (piece == nullptr)
            continue;
        CTexturedQuadNode::Cells cells;
        cells.atlasLeft = piece->rect.left;
        cells.atlasTop = piece->rect.top;
        cells.frameWidth = piece->size.width;
        cells.frameHeight = piece->size.height;
        effect.quad = std::make_unique<CTexturedQuadNode>(piece->texture, cells);
        Point at = GetEffectEndPixel(effect.request.kind == EffectKind::Moving ? effect.request.source
                                                                               : effect.request.target);
        if (effect.request.kind == EffectKind::Moving) {
            const Point to = GetEffectEndPixel(effect.request.target);
            at = at + Point{(to.x - at.x) * effect.step / effect.steps, (to.y - at.y) * effect.step / effect.steps};
        }
        at = at - frame.scroll - Point{0, piece->size.height / 2};
        effect.quad->position = {static_cast<float>(at.x), static_cast<float>(at.y), 0.0F};
        if (effect.request.hue != 0) {
            effect.quad->color = GetHueColor(static_cast<HueId>(effect.request.hue));
            effect.quad->flags |= SceneFlag::kTint;
        }
        frame.view.AttachObject(effect.quad.get());
    }
}

void Effects3D::EndMoving()
{
    std::erase_if(effects_, [](const Effect& effect) { return effect.request.kind == EffectKind::Moving; });
}

void Effects3D::ForgetMobile(Serial mobile)
{
    std::erase_if(effects_, [&](const Effect& effect) {
        return effect.request.source.mobile == mobile || effect.request.target.mobile == mobile;
    });
}
