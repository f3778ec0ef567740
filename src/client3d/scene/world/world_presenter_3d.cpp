/*
 * Turns what the shared world reports into calls on the game view, and makes the 3D view of each
 * drawable. The game view is looked up afresh for each call that needs it, so no pointer to a
 * closed view is kept here. While there is no view, picking finds nothing, the size falls back to
 * a fixed one, no death fade runs, and effects and lightning are dropped. The hooks given to
 * mobiles and corpses are public members that others fill in.
 */
#include "client3d/scene/world/world_presenter_3d.h"

#include "client3d/scene/world/game_view_3d.h"
#include "net/session_state.h"
#include "world/map/land_tile.h"
#include "world/objects/corpse.h"
#include "world/objects/environment.h"
#include "world/objects/mobile.h"
#include "world/world_update.h"

namespace {

constexpr int kThunderSound = 0x29;

} // namespace

std::unique_ptr<ObjectView> WorldPresenter3D::CreateView(CDrawable& drawable)
{
    // The casts are unchecked, so each rests on the question asked just before it. Stretched land
    // is asked for first: a tile that answers to both kinds gets the stretched view. What is
    // neither land nor mobile is taken for a tile object.
    if (drawable.IsStretchedLand())
        return std::make_unique<CStretchedLandTile3D>(static_cast<CStretchedLandTile&>(drawable));
    if (drawable.IsLand())
        return std::make_unique<CLandTile3D>(static_cast<CLandTile&>(drawable));
    if (drawable.IsMobile())
        return std::make_unique<CMobile3D>(static_cast<CMobile&>(drawable), characterModels, dresser, mobileMoved);
    auto& object = static_cast<CTileObject&>(drawable);
    if (object.IsCorpse())
        return std::make_unique<CCorpse3D>(static_cast<CCorpse&>(object), corpseModels, dresser);
    return std::make_unique<CTileObject3D>(object);
}

void WorldPresenter3D::OnPlayerMoved(bool jumped)
{
    // An ordinary step leaves moving effects in flight; only a jump ends them.
    if (jumped)
        EndMovingEffects();
}

void WorldPresenter3D::EndMovingEffects()
{
    if (CGameView3D* view = CGameView3D::Find())
        view->Effects().EndMoving();
}

void WorldPresenter3D::OnLightLevelChanged()
{
    if (CGameView3D* view = CGameView3D::Find())
        view->Light().SetLightLevel(Environment::Get().globalLight);
}

void WorldPresenter3D::StepLight()
{
    if (CGameView3D* view = CGameView3D::Find(); view != nullptr && IsInWorld())
        view->UpdateLight();
}

void WorldPresenter3D::AnimateTiles()
{
    AdvanceAnimatedTiles();
}

CDrawable* WorldPresenter3D::PickObjectAtPoint(Point point, bool nearest)
{
    CGameView3D* view = CGameView3D::Find();
    if (view == nullptr)
        return nullptr;
    // With nearest set, an exact hit on an object still wins. Land or nothing at the point leads
    // to a second pick: if that finds a chest, the chest replaces the ground, and if it finds
    // nothing, the ground is returned after all.
    CDrawable* exact = view->PickObjectAt(point);
    if (!nearest || (exact != nullptr && !exact->IsLand()))
        return exact;
    CDrawable* near = view->PickObjectAt(point, true);
    return near != nullptr ? near : exact;
}

CDrawable* WorldPresenter3D::PickLandTileAtPoint(Point point)
{
    CGameView3D* view = CGameView3D::Find();
    return view != nullptr ? view->PickLandTileAt(point) : nullptr;
}

Size WorldPresenter3D::GetViewSize() const
{
    const CGameView3D* view = CGameView3D::Find();
    return view != nullptr ? view->GetViewSize() : Size{640, 480};
}

void WorldPresenter3D::CreateEffect(const EffectRequest& effect)
{
    if (CGameView3D* view = CGameView3D::Find())
        view->Effects().Create(effect);
}

void WorldPresenter3D::LaunchMovingEffect(const EffectRequest& effect)
{
    CreateEffect(effect);
}

void WorldPresenter3D::OnMobileDestroyed(CMobile& mobile)
{
    if (CGameView3D* view = CGameView3D::Find())
        view->Effects().ForgetObject(mobile.GetSerial());
}

void WorldPresenter3D::ClearEffects()
{
    if (CGameView3D* view = CGameView3D::Find())
        view->Effects().Clear();
}

void WorldPresenter3D::FlashLightning(TilePos)
{
    // The place of the strike is not used; the result is the same as StartThunder with sound 0x29.
    if (CGameView3D* view = CGameView3D::Find())
        view->StartLightning(kThunderSound);
}

void WorldPresenter3D::StartThunder(int soundId)
{
    if (CGameView3D* view = CGameView3D::Find())
        view->StartLightning(soundId);
}

void WorldPresenter3D::SetStatusEffect(CMobile& mobile, std::uint8_t flag)
{
    // A mobile may have no view, or one of another kind; in both cases nothing is set.
    ObjectView* shown = mobile.FindView();
    if (auto* view = shown != nullptr ? shown->As<CMobile3D>() : nullptr)
        view->SetStatusEffect3D(flag);
}

void WorldPresenter3D::BeginDeathFade()
{
    if (CGameView3D* view = CGameView3D::Find())
        view->CreateDeathVignette();
}

bool WorldPresenter3D::IsDeathFadeRunning() const
{
    const CGameView3D* view = CGameView3D::Find();
    return view != nullptr && view->IsDeathCountdownRunning();
}

void WorldPresenter3D::EndDeathFade()
{
    if (CGameView3D* view = CGameView3D::Find())
        view->ReleaseDeathVignette();
}
