// The program's 3D world: the particle library, the model manager, the world's textures on the device, the game
// view with the map element that takes its mouse, the world's own tick groups and the scene of each frame, which is
// drawn beneath the interface.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/geometry.h"
#include "base/ids.h"
#include "client3d/scene/world/world_3d.h"

class CModelManager;
class CMap3DElement;
struct InterfaceModels;
class RenderDevice;

class KretdScene {
public:
    /// The particle library and the model manager; the texture manager and the render-state cache exist already.
    KretdScene(std::string dataFolder, WorldPresenter3D& presenter);
    ~KretdScene();
    KretdScene(const KretdScene&) = delete;
    KretdScene& operator=(const KretdScene&) = delete;

    /// The world's textures on a new device, and the game view again while the window that holds it is open.
    void StartTextures(RenderDevice& device, Size screen);
    /// The first reading of the packing plans, once a device exists; `stage` is told of each stage of loading (1 to
    /// 3). False when the plans that the program cannot run without are missing.
    bool LoadTextures(const std::function<void(int stage)>& stage);
    /// Before the device goes.
    void StopTextures();

    /// The view of the world and the map element that holds its mouse, behind every window.
    void OpenGameView(Size screen);
    void CloseGameView();
    /// The gameplay window's top left where the desktop file keeps it, the window kept on the screen.
    void PlaceGameView(Point at);
    CGameView3D* GameView() { return world_.GameView(); }
    /// The tile of the world object that the game view's pick finds under a point of the screen; (-1, -1) outside
    /// the world, the view, or any object.
    Point TileAtScreenPoint(Point screen);
    /// The game view on the screen, while there is one in the world.
    std::optional<Rect> GameViewOnScreen();

    /// In the world the particle pictures are loaded at once, and kept through every sweep.
    void PreloadParticlePictures();
    /// The game view's effects and death fade, a step each 33 ms group.
    void StepEffects();
    /// The program ends: the death fade and every effect go while the view and the connection still exist.
    void ReleaseWorldScene();
    /// The scene of one frame: the frame's time step, the model clock, and the world drawn into the game view.
    void Render(RenderDevice& device);
    /// The models that windows show this frame, over the interface, in a front view of the whole screen.
    void RenderInterfaceModels(RenderDevice& device);
    /// Shadows, their quality and the models' brightness, from the options.
    void ApplyOptions();

private:
    std::string dataFolder_;
    WorldPresenter3D& presenter_;
    std::unique_ptr<CModelManager> models_;
    std::unique_ptr<InterfaceModels> interfaceModels_;
    World3D world_;
    bool viewOpen_ = false;
    bool plansRead_ = false;
    Size screen_;
};
