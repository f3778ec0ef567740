// The graphical effects of the 3D view: art that flies from a source to a target, stands at a place or sits on an
// object, animated by its animation data, which may explode into a second effect, play a sound or start a particle
// effect on an object's model. They live in world pixels of the flat picture (44-pixel tiles, 4 pixels a z step),
// step in the 33 ms group and are drawn as sprites of the game view.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "client3d/scene/textured_quad_node.h"
#include "seam/world_presenter.h"

class CSceneView;
class CWorldTextureTables;
class CParticleEffectNode;
struct ParticleEffectHost;
class CDrawable3D;
class CItem;
struct WorldFrame3D;

/// The bone that a particle effect on a model hangs on, by the server's index; 255 is none.
constexpr int kNoEffectBone = 255;
/// The bone name of an index; indexes without a name count as bone 0.
const char* GetEffectBoneName(int index);

/// What a particle effect is asked to do, kept by the effect for its explosion and for retries.
struct EffectParticles {
    int effect = 0;
    int explodeEffect = 0;
    int explodeSound = 0;
    Serial target = 0;
    int bone = kNoEffectBone;
    int flags = 0;
    int value = 0;
};

class CEffectNode {
public:
    enum class Waiting : std::uint8_t { None, AfterLocationParticles, ForModel };

    /// Art with no texture and a current graphic of 0 or 1 show nothing.
    std::unique_ptr<CTexturedQuadNode> sprite;
    Serial targetObject = 0;
    Waiting waiting = Waiting::None;
    float alpha = 1.0F;

    // Where it is and where it goes, in world pixels.
    double deltaX = 0.0;
    double deltaY = 0.0;
    double currentX = 0.0;
    double currentY = 0.0;
    TilePos targetTile;
    Point targetPixel;

    bool moving = false;
    bool explode = false;
    bool aim = false;
    bool fixed = false;
    bool backward = false;
    bool pingPong = false;
    bool animated = false;
    bool finished = false;
    /// Removed at the next sweep: nothing deletes an effect while the list is walked.
    bool removed = false;

    int stepsLeft = 0;  ///< Of a flight to a place, or the duration of one that stands; never wraps.
    int frameDelay = 1; ///< Ticks per frame, at least 1.
    int tick = 0;
    int stepLength = 0;
    float angle = 0.0F;

    int firstGraphic = 0;
    int lastGraphic = 0; ///< Or the frame index of art with an animation record.
    int currentGraphic = 0;
    int spriteArt = -1;
    int hue = 0;
    int renderMode = 0;

    EffectParticles particles;
};

class Effects3D {
public:
    static constexpr int kExplosionGraphic = 14001;
    static constexpr int kExplosionTicks = 13;
    static constexpr float kExplosionAlpha = 0.7F;
    /// How close a flight comes to an object that it hits, along each axis.
    static constexpr int kHitDistance = 24;
    /// The explode effect id that takes a particle effect off a model.
    static constexpr int kRemoveParticles = 9999;

    /// What effects see of the game view that holds them.
    struct ViewParts {
        const CSceneView& scene;
        /// The view's scroll, which moves as the player does.
        const Point& scroll;
        CWorldTextureTables& textures;
    };

    explicit Effects3D(ViewParts view) : view_(view) {}
    ~Effects3D();
    Effects3D(const Effects3D&) = delete;
    Effects3D& operator=(const Effects3D&) = delete;

    /// A request from the server: moving, fixed at the target tile or fixed on the source object, then its particles.
    void Create(const EffectRequest& request);
    /// One 33 ms step: waiting effects retry, sprites follow their art, every effect advances; what ended goes.
    void Step();
    /// Each frame: attaches the sprites.
    void Draw(WorldFrame3D& frame);
    /// The view jumped: flights lose their way.
    void EndMoving();
    /// Effects that aim at, start from or wait for the object end.
    void ForgetObject(Serial object);
    /// Every effect goes.
    void Clear();

    const std::vector<std::unique_ptr<CEffectNode>>& List() const { return effects_; }

private:
    CEffectNode& Add(std::unique_ptr<CEffectNode> effect);
    std::unique_ptr<CEffectNode> MakeMoving(const EffectRequest& request);
    std::unique_ptr<CEffectNode> MakeFixed(TilePos tile, int graphic, int speed, int duration, bool backward,
                                           bool pingPong, Serial onObject);
    void SetFrames(CEffectNode& effect, int graphic, bool fixedDirection) const;
    void BuildSprite(CEffectNode& effect);
    void Advance(CEffectNode& effect);
    /// A step towards the object that it flies to, which it follows; true once it is there or the object is gone.
    bool FlyToTarget(CEffectNode& effect);
    /// Heads for the object's new place.
    static void Retarget(CEffectNode& effect, TilePos tile, Point pixel);
    /// A step on a flight to a place; true once its steps are done, where it may leave an explosion.
    bool FlyAlong(CEffectNode& effect);
    void AdvanceFrames(CEffectNode& effect) const;
    void Explode(CEffectNode& effect);
    void AttachParticleEffect(CEffectNode& effect, const EffectParticles& particles);
    void AttachParticleEffectToObject(CEffectNode& effect, const EffectParticles& particles);
    std::unique_ptr<CParticleEffectNode> MakeParticles(int effect, CSceneNode& parent, int bone);
    void Sweep();

    /// The picture of a world object, or null.
    CDrawable3D* ViewOf(Serial serial) const;
    std::optional<Point> ObjectPixel(Serial serial) const;
    std::optional<Point> GraspPixel(Serial serial) const;

    ViewParts view_;
    std::vector<std::unique_ptr<CEffectNode>> effects_;
    /// Effects made while the list is walked join it after the walk.
    std::vector<std::unique_ptr<CEffectNode>> added_;
    bool walking_ = false;
};

/// Where a tile lies for an effect, in world pixels: its diamond's top corner.
Point GetEffectTilePixel(TilePos tile);
