// The game view of `kretd`: the scene view in which the world is seen and clicked. Each frame it follows the
// player, walks the shared grid in the 3D program's cell order and lets each object's view attach its picture,
// places the light pools and the night overlay, and draws. Its mouse handlers turn presses, clicks, double clicks,
// drags and the wheel into the world's actions, which are the same ones that the flat view calls.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/ids.h"
#include "base/singleton.h"
#include "base/weak_handle.h"
#include "client3d/scene/scene_view.h"
#include "client3d/scene/world/effects_3d.h"
#include "client3d/scene/world/light_3d.h"
#include "client3d/scene/world/object_views_3d.h"
#include "world/grid/screen_grid.h"

class CWorldTextureTables;
class CLandTile;

/// The part of the grid that the 3D view can show, as offsets from the start cell.
constexpr CellOrderShape kVisibleCells3D{.halfWidth = 34, .firstRow = 35, .lastRow = 93};

/// The light id's pool colour, by graphic.
DeviceColor GetLightPoolColor(GraphicId graphic);
/// The additive strength of the light pools at a global light level.
float GetLightPoolStrength(int level);

class CGameView3D : public Singleton<CGameView3D> {
public:
    static constexpr int kCapacity = 5000;
    static constexpr int kMinWidth = 200;
    static constexpr float kMinZoom = 4.0F;
    static constexpr float kZoomStep = 0.25F;

    struct Textures {
        CWorldTextureTables& world;
        DeviceTexture* white = nullptr;     ///< Multiplied with for the night.
        DeviceTexture* lightPool = nullptr; ///< 4 x 4 cells of 32 x 32.
    };

    CGameView3D(const Textures& textures, Size screen);
    ~CGameView3D();

    /// The matrix of the view's camera, which particle effects face.
    Matrix4 CameraMatrix() const;
    CWorldTextureTables& WorldTextures() { return textures_.world; }

    /// Width clamped to the screen and to at least 200; the height is three quarters of it.
    void SetGameViewSize(int width);
    Size GetViewSize() const { return size_; }
    /// Where the view stands on the screen.
    void MoveTo(Point corner);

    /// Attaches this frame's world to the view: what `Render` then draws.
    void BuildFrame();
    void Render(SceneContext& context);
    CSceneView& View() { return view_; }
    const CSceneView& View() const { return view_; }
    /// The world pixel at the view's top left corner.
    Point Scroll() const { return scroll_; }
    const std::vector<CellOffset>& CellOrder() const { return cellOrder_; }
    /// The darkness that the last frame was drawn with.
    int Darkness() const { return darkness_; }

    /// The topmost object at a point of the view that its picture covers; `byRectangle` takes any whose
    /// rectangle holds the point. Land counts only when nothing else does.
    CDrawable* PickObjectAt(Point point, bool byRectangle = false) const;
    CLandTile* PickLandTileAt(Point point) const;

    // The mouse, in points of the view.
    /// A press places a house's piece while a painting tool of the house designer is armed; a preview of a multi
    /// that followed the mouse goes, as the click that follows answers its target.
    void OnLeftDown();
    /// Remembers what lies under the mouse, which a double click must hit again to use it.
    void OnLeftUp(Point point);
    void OnLeftClick(Point point);
    void OnLeftDoubleClick(Point point);
    void OnLeftDrag(Point point);
    /// A drag's release is no click: what lay under it is not remembered.
    void OnLeftDragEnd() { remembered_ = nullptr; }
    void OnRightDoubleClick(Point point);
    void OnWheel(int delta);
    void OnMouseMove(Point point);
    void OnMouseLeave();
    /// While the right button holds the view: one step towards the point.
    void WalkByMouse(Point point);
    /// The walk sector of a point: 0 for the top of the view, clockwise.
    int GetWalkSector(Point point) const;

    void ZoomStep(float steps);
    void SetZoom(float zoom);
    void ResetZoom() { SetZoom(GetMaxZoom()); }
    float GetZoom() const;
    float GetMaxZoom() const;

    Light3D& Light() { return light_; }
    Effects3D& Effects() { return effects_; }
    /// The 76 ms step of the light and the lightning.
    void UpdateLight();
    /// A thunder sound from the server: the lightning shakes the zoom while it plays.
    void StartLightning(int soundId);

    /// The death packet darkens the edges of the view; 31 steps of 33 ms later the server hears that the fade
    /// ended. The world is not drawn meanwhile. The edges stay dark while the player is a ghost, and clear when the
    /// player, once dead, lives again.
    void CreateDeathVignette();
    /// One 33 ms step of the fade, while it runs.
    void TickDeathVignette();
    void ReleaseDeathVignette();
    bool IsDeathCountdownRunning() const { return deathCountdown_ > 0; }
    bool IsDeathVignetteShown() const { return vignette_ != nullptr; }
    /// The death vignette's texture: 4 x 2 cells of 64 x 64.
    DeviceTexture* deathVignette = nullptr;
    LightOptions lightOptions;
    /// Makes the models of mobiles; none until the model manager is there.
    CharacterModelFactory characterModels;
    bool showHiddenTiles = false;
    /// Told of every zoom that is set, with the farthest there is: the interface moves its zoom sliders.
    std::function<void(float zoom, float limit)> zoomChanged;
    /// Shows a text in the middle of the view, as the interface shows a text over the world: the death's message.
    std::function<void(HueId hue, SpeechFont font, std::u16string_view text)> showCentredText;

private:
    void FollowPlayer();
    ZoomAccess Zoom();
    void DrawLightPools(WorldFrame3D& frame);
    std::optional<SeeThroughCircle> PlaceSeeThroughCircle() const;
    CDrawable3D* ViewOf(CDrawable& object) const;

    Textures textures_;
    Size screen_;
    Size size_{640, 480};
    Point corner_;
    CSceneView view_{kCapacity};
    std::vector<CellOffset> cellOrder_;
    Point scroll_;
    Light3D light_;
    int darkness_ = 0;
    Effects3D effects_{{view_, scroll_, textures_.world}};
    int deathCountdown_ = 0;
    std::unique_ptr<CTexturedQuadNode> vignette_;
    /// Whether the player has been seen dead since the vignette came: the server may make the ghost after the death.
    bool vignetteSawDeath_ = false;
    WeakHandle<CDrawable> remembered_;
    Serial highlightedItem_ = 0;
    Serial pointedMobile_ = 0;
    std::vector<std::unique_ptr<CTexturedQuadNode>> lightQuads_;
    /// How far the lit texels of a light pool's cell reach from its centre; 0 draws the whole cell.
    float lightPoolRadius_ = 0.0F;
    std::optional<Ticks> lastFrameAt_;
};
