/*
 * Keeps the list of running effects and moves it on one step at a time. StartEffect resolves the
 * request's serials to mobiles and Add appends the effect and shows it. UpdateEffects later ends
 * the finished ones through End and may start their explosions. A mobile's painting code asks the
 * same list how much room its attached effects need and has them drawn.
 */
#include "client2d/view/effects/effects.h"

#include "client2d/view/effects/effect_sequences.h"
#include "world/objects/world_objects.h"

namespace {

CEffectDrawable* Add(const EffectRequest& request, CMobile* source, CMobile* target)
{
    CEffectDrawable* effect =
        Effects::Get().running.emplace_back(std::make_unique<CEffectDrawable>(request, source, target)).get();
    effect->Show();
    return effect;
}

// The effect leaves the list before Show runs, so GrowForAttachedEffects no longer counts it. The
// local pointer destroys it on return.
void End(std::size_t index)
{
    auto& running = Effects::Get().running;
    const std::unique_ptr<CEffectDrawable> effect = std::move(running[index]);
    running.erase(running.begin() + static_cast<std::ptrdiff_t>(index));
    if (effect->IsAttached())
        effect->Show();
}

CMobile* MobileAt(const EffectEnd& end)
{
    return end.mobile != 0 ? FindMobile(end.mobile) : nullptr;
}

bool SitsOn(const CEffectDrawable& effect, const CMobile& mobile)
{
    return effect.IsAttached() && effect.GetMobile() == &mobile;
}

} // namespace

CEffectDrawable* StartEffect(const EffectRequest& request)
{
    CMobile* const source = MobileAt(request.source);
    const bool needsMobile = request.kind == EffectKind::Lightning || request.kind == EffectKind::Attached;
    if (request.kind > EffectKind::Attached || (needsMobile && source == nullptr))
        return nullptr;
    return Add(request, source, MobileAt(request.target));
}

// Goes past StartEffect, which refuses lightning that has no mobile.
void StartLightning(TilePos position)
{
    Add({.kind = EffectKind::Lightning, .source = {.position = position}}, nullptr, nullptr);
}

void UpdateEffects()
{
    // Backwards, so that an explosion, which joins at the end, shows its first picture for a whole pass.
    auto& running = Effects::Get().running;
    // An index survives the reallocation that StartEffect may cause. If effect 1 of 3 explodes,
    // the explosion gets index 3, End(1) moves it to 2, and the loop goes on with 0.
    for (std::size_t i = running.size(); i-- > 0;) {
        if (running[i]->Update())
            continue;
        if (const std::optional<EffectRequest> explosion = running[i]->GetExplosion())
            StartEffect(*explosion);
        End(i);
    }
    EffectSequences::Get().Resume();
}

void CloseEffects()
{
    for (std::size_t i = Effects::Get().running.size(); i-- > 0;)
        End(i);
}

void CloseEffectsOn(const CMobile& mobile)
{
    // Erasing directly avoids End, which would call Show on an attached effect.
    std::erase_if(Effects::Get().running, [&](const auto& effect) { return effect->GetMobile() == &mobile; });
}

Rect GrowForAttachedEffects(const CMobile& mobile, Rect bounds)
{
    for (const auto& effect : Effects::Get().running) {
        if (!SitsOn(*effect, mobile))
            continue;
        const Size size = effect->GetImageSize();
        // The + 1 rounds the halves up: an image 45 wide on a box of 40 grows it by 3 on each
        // side, to 46.
        const Point growth{std::max(size.width - bounds.Width() + 1, 0) / 2,
                           std::max(size.height - bounds.Height() + 1, 0) / 2};
        bounds = {bounds.left - growth.x, bounds.top - growth.y, bounds.right + growth.x, bounds.bottom + growth.y};
    }
    return bounds;
}

void DrawAttachedEffects(Surface target, const CMobile& mobile, Point center)
{
    for (const auto& effect : Effects::Get().running) {
        if (SitsOn(*effect, mobile))
            effect->DrawImage(target, center - Rect::At({}, effect->GetImageSize()).Center());
    }
}
