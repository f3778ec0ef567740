// What the shell of `kretd` makes, ticks and draws of the world's picture. Make the presenter before the game's core;
// start the textures once a device exists and stop them before it goes; open the game view when play begins.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "client3d/scene/scene_context.h"
#include "client3d/scene/world/game_view_3d.h"
#include "client3d/scene/world/world_presenter_3d.h"
#include "client3d/scene/world/world_textures.h"

class CModelManager;
struct Macros;
struct ProgramTraits;

/// Puts the worn models of what a character wears on its model: the layers that have models, without the backpack.
void DressCharacterModel(CModelManager& models, CTransformNode& model, EquipmentNodes& worn, int body, HueId hue,
                         const LayerItems& items);

/// The action that a corpse of the body plays as it falls.
int GetCorpseDeathAction(int body, bool fellForward);

/// The white texture that the night overlay multiplies with; null when the device makes none.
std::unique_ptr<DeviceTexture> MakeWhiteTexture(RenderDevice& device);
/// A picture of the data's "models\maps" folder as a texture of its own; null when it is missing or unreadable.
std::unique_ptr<DeviceTexture> LoadMapsPicture(RenderDevice& device, std::string_view name,
                                               PixelFormat format = PixelFormat::Argb4444);

class World3D {
public:
    /// The traits and the macro table with which the shared world runs under the 3D view.
    static void Install(ProgramTraits& traits, Macros& macros);
    /// Before the core: what the core's world talks to.
    static std::unique_ptr<WorldPresenter3D> MakePresenter();
    /// Mobiles stand as the models that the manager makes for their bodies; until then as their statuettes.
    static void UseModels(WorldPresenter3D& presenter, CModelManager& models);

    World3D();
    ~World3D();

    /// The atlases and the small textures of the view live on the device.
    void StartTextures(RenderDevice& device);
    void StopTextures();
    /// Reads the packing plans of the data folder into the textures, telling `stage` of each stage of loading (1 to
    /// 3). False without the textures, or without the plans that the program cannot run without.
    bool LoadTextures(const std::string& folder, const std::function<void(int stage)>& stage = {});
    /// The view of the given size on a screen of that size; replaces one that is open.
    void OpenGameView(Size screen, int viewWidth);
    void CloseGameView();
    CGameView3D* GameView() { return view_.get(); }

    /// The view's part of the interface's 33 ms update: the effects step and the death fade counts on.
    void StepEffects();
    /// Each frame: the world is attached to the view and drawn.
    void Draw(SceneContext& context);

private:
    RenderDevice* device_ = nullptr;
    std::unique_ptr<CWorldTextureTables> textures_;
    std::unique_ptr<DeviceTexture> white_;
    std::unique_ptr<DeviceTexture> lightPool_;
    std::unique_ptr<DeviceTexture> deathVignette_;
    std::unique_ptr<CGameView3D> view_;
};
