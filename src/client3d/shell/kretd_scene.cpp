/*
 * Owns the 3D world's lifetime and draws it once a frame. The constructor builds the particle
 * library, the model manager and the interface models in that order, and the destructor takes them
 * down in reverse. Textures come and go separately with the device; `viewOpen_` and `plansRead_`
 * remember what has to be brought back on a new one. The map element, looked up through the
 * interface state, ties the view to its window: `Render` follows its position, and closes the view
 * once the element is gone.
 */
#include "client3d/shell/kretd_scene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "base/report.h"
#include "client3d/device/renderer.h"
#include "client3d/device/texture_manager.h"
#include "client3d/scene/model_manager.h"
#include "client3d/scene/model_node.h"
#include "client3d/scene/particle_effect_node.h"
#include "client3d/scene/scene_context.h"
#include "client3d/scene/scene_view.h"
#include "client3d/scene/world/effects_3d.h"
#include "client3d/scene/world/game_view_3d.h"
#include "client3d/scene/world/macro_actions_3d.h"
#include "client3d/scene/world/world_particles_3d.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/windows/chat/bark_gumps.h"
#include "client3d/windows/game/hud/game_callbacks.h"
#include "client3d/windows/game/paperdoll/paperdoll_gump.h"
#include "client3d/windows/game/view/gameplay_window.h"
#include "client3d/windows/game/view/map_scene_element.h"
#include "client3d/windows/login/creation/character_preview.h"
#include "data/enabled_features.h"
#include "data/mob_types.h"
#include "net/session_state.h"
#include "platform/clock.h"
#include "settings/display_settings.h"
#include "settings/render3d_settings.h"
#include "settings/server_settings.h"
#include "world/appearance/paperdoll.h"
#include "world/objects/mounts.h"

namespace {

constexpr float kBrightnessStep = 0.05F;
/// The interface's front camera shows 7 scene units over a screen of 768 rows.
constexpr float kInterfaceFrontZoom = 7.0F;

// Fills in the hooks through which the model manager asks the rest of the program for hues, bodies
// and item state. The lambdas capture nothing, so the result depends on no local and each answer
// is worked out when it is asked for.
ModelFileAccess MakeModelAccess(const std::string& dataFolder)
{
    ModelFileAccess access;
    access.dataFolder = dataFolder;
    access.report = [](const std::string& text) { ReportError("%s\n", text.c_str()); };
    access.hueColor = GetHueColor;
    access.mountBody = [](GraphicId graphic) { return static_cast<int>(GetMountBody(graphic)); };
    access.makeBodyEffect = BodyEffectMaker(WorldParticleHost());
    access.paperdollBody = [](int body, int bodySet) {
        return GetPaperdollBody(static_cast<BodyId>(body), bodySet, false);
    };
    access.bodyHasFlag8000 = CMobTypeTable::HasFlag8000;
    // Item 0 never counts as dragged, and without an interface state or a dragged element the
    // answer is simply no.
    access.isDragged = [](Serial item) {
        const InterfaceState* state = InterfaceState::Find();
        return item != 0 && state != nullptr && state->draggedElement != nullptr &&
               state->draggedElement->BoundSerial() == item;
    };
    access.keepModelIds = [] {
        return HasCharacterListFlag(CharacterListFlag::ObjectProperties) || ServerSettings::Get().HasEditServer();
    };
    return access;
}

/// The width that the resolution setting gives the view.
int ChosenViewWidth()
{
    int width = 0;
    int height = 0;
    // Both numbers must be read, though only the width is used: "800x600" gives 800, while "800"
    // alone or an empty text falls back to the small window's width.
    if (std::sscanf(DisplaySettings::Get().gamePlayWindowSize.c_str(), "%dx%d", &width, &height) != 2)
        return kSmallGameWindow.width;
    return width;
}

// Null while there is no interface or it has no game view element. Callers look it up afresh
// rather than keep the pointer, because the window that holds it can be closed between two frames.
CMap3DElement* MapElement()
{
    CElement* element = InterfaceState::Find() != nullptr ? Interface().gameViewElement : nullptr;
    return element != nullptr ? element->As<CMap3DElement>() : nullptr;
}

} // namespace

KretdScene::KretdScene(std::string dataFolder, WorldPresenter3D& presenter)
    : dataFolder_(std::move(dataFolder)), presenter_(presenter)
{
    // The particle library comes first, since the model access built on the next line already
    // takes its body effects from the particle host.
    StartParticleEffects(dataFolder_);
    models_ = std::make_unique<CModelManager>(MakeModelAccess(dataFolder_));
    interfaceModels_ = std::make_unique<InterfaceModels>(*models_);
    World3D::UseModels(presenter_, *models_);
    ApplyOptions();
}

KretdScene::~KretdScene()
{
    // The view closes while the models and textures still exist. The presenter is only referred
    // to, not owned, so its three hooks are emptied before the model manager goes.
    CloseGameView();
    world_.StopTextures();
    presenter_.characterModels = {};
    presenter_.corpseModels = {};
    presenter_.dresser = {};
    // Built on a reference to the model manager, so it must go before it.
    interfaceModels_.reset();
    models_.reset();
    StopParticleEffects();
}

void KretdScene::StartTextures(RenderDevice& device, Size screen)
{
    screen_ = screen;
    SetSceneScreenSize(screen);
    world_.StartTextures(device);
    // The plans are the same on every device; only the first reading shows the loading screens.
    if (plansRead_)
        world_.LoadTextures(dataFolder_);
    // The view comes back only into the window that still holds it.
    if (viewOpen_ && MapElement() != nullptr)
        OpenGameView(screen);
    else
        viewOpen_ = false;
}

// `plansRead_` is set whatever the result. On the first device `StartTextures` finds it false and
// leaves the reading to this method; on later devices it reads the plans itself, without a stage
// callback.
bool KretdScene::LoadTextures(const std::function<void(int stage)>& stage)
{
    plansRead_ = true;
    return world_.LoadTextures(dataFolder_, stage);
}

// `viewOpen_` stays as it is, which is how `StartTextures` knows to open the view again.
void KretdScene::StopTextures()
{
    // The view goes with the textures that it draws with; the map element stays.
    world_.StopTextures();
}

void KretdScene::OpenGameView(Size screen)
{
    screen_ = screen;
    world_.OpenGameView(screen, ChosenViewWidth());
    viewOpen_ = true;
    CGameView3D* view = world_.GameView();
    if (view == nullptr)
        return;
    view->zoomChanged = [](float zoom, float limit) {
        FollowZoomWithSliders(zoom, limit);
        FollowZoomWithUpdateRange(zoom, limit);
    };
    // The barks are looked up at each call; while there are none, the text is dropped.
    view->showCentredText = [](HueId hue, SpeechFont font, std::u16string_view text) {
        if (KretdBarks* barks = Singleton<KretdBarks>::Find())
            barks->ShowCentredText(hue, font, text);
    };
    // After a change of device the map element is still there and is used again. A gameplay window
    // is opened only when there is none and an interface exists to hold it.
    CMap3DElement* map = MapElement();
    if (map == nullptr && InterfaceState::Find() != nullptr)
        map = OpenOnDesktop<CInterfaceGameplayWindow>(screen)->Map();
    if (map != nullptr) {
        view->MoveTo(map->ScreenPosition());
        map->FollowView(*view);
    }
}

void KretdScene::PlaceGameView(Point at)
{
    CMap3DElement* map = MapElement();
    if (map == nullptr)
        return;
    CElement* window = map->GetRoot();
    // On a screen 1024 wide, a window 900 wide may start at 0 to 124, so a kept x of 300 becomes
    // 124. The inner `max` covers a window larger than the screen: the upper bound would be
    // negative, and `clamp` needs it no lower than the first.
    const Point inside{std::clamp(at.x, 0, std::max(screen_.width - window->width, 0)),
                       std::clamp(at.y, 0, std::max(screen_.height - window->height, 0))};
    window->MoveBy(inside.x - window->x, inside.y - window->y);
    if (CGameView3D* view = world_.GameView())
        view->MoveTo(map->ScreenPosition());
}

// Works for both ways of closing. When the window went first, as `Render` notices, no map element
// is found and just the view is released; otherwise the window is closed too.
void KretdScene::CloseGameView()
{
    viewOpen_ = false;
    world_.CloseGameView();
    if (CMap3DElement* map = MapElement())
        CloseElement(map->GetRoot());
}

void KretdScene::PreloadParticlePictures()
{
    if (CTextureManager* manager = CTextureManager::Find()) {
        manager->EnableParticlePreload(true);
        manager->PreloadParticleTextures();
    }
}

void KretdScene::StepEffects()
{
    world_.StepEffects();
}

void KretdScene::ReleaseWorldScene()
{
    if (CGameView3D* view = world_.GameView()) {
        view->ReleaseDeathVignette();
        view->Effects().Clear();
    }
}

void KretdScene::Render(RenderDevice& device)
{
    BeginFrameTiming();
    const RendererState& renderer = RendererState::Get();
    models_->AdvanceTime(renderer.frameDuration);
    // One static value shared by the model nodes, set again each frame so that a change of detail
    // level shows at once.
    CGrannyModelNode::shadowQuality = static_cast<ShadowQuality>(GetEffectiveDetailLevel());

    // Closing the window that holds the view releases the view: the world shows nothing until a new one opens.
    if (viewOpen_ && MapElement() == nullptr)
        CloseGameView();
    // Fetched after the check above, which may just have closed the view.
    CGameView3D* view = world_.GameView();
    if (CMap3DElement* map = MapElement(); map != nullptr && view != nullptr) {
        // The window that holds the view may have moved or been resized.
        view->MoveTo(map->ScreenPosition());
        map->FollowView(*view);
        map->StepWalk();
    }
    if (view != nullptr) {
        SceneContext context(device);
        context.time = GetSecondsSinceStart();
        context.modelClock = models_->GetTime();
        context.timeStep = renderer.frameDuration;
        context.tick = GetTimeMs();
        context.options.shadows = Render3DSettings::Get().shadows;
        context.options.swayingTrees = Render3DSettings::Get().swayingTrees;
        // The lambda holds the bare view pointer; the context lives no longer than this block, so
        // the view outlasts it.
        context.swayValue = [view](std::uint16_t phase) { return view->Light().GetSwayValue(phase); };
        world_.Draw(context);
    }
    MeasureFrameRate(GetTimeMs());
}

void KretdScene::RenderInterfaceModels(RenderDevice& device)
{
    // Drained on each call: a node that should show in the next frame has to be put in the list
    // again. With an empty list the depth buffer is left alone.
    std::vector<CSceneNode*>& frame = interfaceModels_->frame;
    if (frame.empty())
        return;
    CSceneView view(static_cast<int>(frame.size()));
    view.SetMainView(true);
    view.SetViewportFront(0, 0, screen_.width, screen_.height);
    view.SetFrontZoom(kInterfaceFrontZoom);
    for (CSceneNode* node : frame)
        view.AttachObject(node);
    frame.clear();
    // Over the interface's pictures, which have no depth of their own.
    device.Clear({}, kClearDepth, 0, 1.0F);
    SceneContext context(device);
    context.time = GetSecondsSinceStart();
    context.modelClock = models_->GetTime();
    context.timeStep = RendererState::Get().frameDuration;
    context.tick = GetTimeMs();
    view.UpdateObjects(context);
    view.Render(context);
}

void KretdScene::ApplyOptions()
{
    const Render3DSettings& settings = Render3DSettings::Get();
    RendererState::Get().shadowQuality = settings.lowQualityShadows ? 1 : 3;
    const float brightness = static_cast<float>(settings.modelBrightness) * kBrightnessStep;
    // Above 20 the colour would run into the alpha.
    const auto level = static_cast<DeviceColor>(std::clamp(std::trunc(brightness * 255.0F), 0.0F, 255.0F));
    // Multiplying by 0x10101 copies the level into red, green and blue. A setting of 10 gives 0.5,
    // then 127.5 cut to 127 (0x7F), and so 0xFF7F7F7F. A negative setting is held at 0, which is
    // black.
    CGrannyModelNode::modelBrightness = 0xFF000000U + level * 0x10101U;
}

Point KretdScene::TileAtScreenPoint(Point screen)
{
    constexpr Point kNoTile{-1, -1};
    const CGameView3D* view = IsInWorld() ? GameView() : nullptr;
    if (view == nullptr)
        return kNoTile;
    // The pick works from the view's own top left: with the view at (100, 50), the screen point
    // (130, 90) becomes (30, 40). Points outside the view's size are turned away before picking.
    const Point inView = screen - GetGameWindowScreenPos();
    if (!Rect::At({}, view->GetViewSize()).Contains(inView))
        return kNoTile;
    const CDrawable* picked = view->PickObjectAt(inView);
    return picked != nullptr ? Point{picked->x, picked->y} : kNoTile;
}

std::optional<Rect> KretdScene::GameViewOnScreen()
{
    const CGameView3D* view = GameView();
    if (view == nullptr || !IsInWorld())
        return std::nullopt;
    return Rect::At(GetGameWindowScreenPos(), view->GetViewSize());
}
