// The 3D pictures of the world's objects. Land, statics and items are screen quads cut from the art atlases;
// slopes are the land's own triangles; mobiles are character models standing on their tiles. The world stays the
// core's: these are the views that the 3D presenter makes for its objects, and they keep only what they draw with.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "client3d/scene/model_manager.h"
#include "client3d/scene/textured_quad_node.h"
#include "client3d/scene/tile_quad_node.h"
#include "client3d/scene/world/mobile_actions_3d.h"
#include "seam/object_view.h"
#include "world/grid/drawable.h"
#include "world/objects/land_heights.h"

class CCorpse;
class CItem;
class CLandTile;
class CStretchedLandTile;
class CTileObject;
struct TileFlags;
class CMobile;
class CSceneView;
class CWorldTextureTables;
struct AnimFramePiece;

struct SeeThroughCircle {
    Point center;
    int radius = 64;

    bool Touches(const Rect& rect) const;
};

/// What one frame of the world is drawn with.
struct WorldFrame3D {
    CSceneView& view;
    CWorldTextureTables& textures;
    Point scroll; ///< The world pixel at the view's top left corner.
    Serial highlightedItem = 0;
    /// The mobile that shows its standing because the mouse points at it while the player aims or fights.
    Serial highlightedMobile = 0;
    Serial lastTarget = 0;
    /// The vendor whose wares the open buying window shows.
    Serial buyVendor = 0;
    bool showHiddenTiles = false;
    bool playerDead = false;
    /// The see-through circle about the player, in world pixels, while it is on.
    std::optional<SeeThroughCircle> circle;
    int playerZ = 0;
    /// Since the last frame.
    float seconds = 0.0F;
};

/// Grey, for what lies outside the update range or is hidden.
constexpr DeviceColor kGreyedColor = 0xFF787878;
/// The movable item under the mouse, added to the picture.
constexpr DeviceColor kHighlightColor = 0xFF4B4B07;

/// The colour of a hue as a tint: its brightest shade, or white for no hue.
DeviceColor GetHueColor(HueId hue);

class CDrawable3D : public ObjectView {
public:
    ~CDrawable3D() override;

    Rect GetScreenRect() const override { return rect_; }
    Point GetTextAnchor() const override { return {rect_.Center().x, rect_.top}; }

    /// Attaches what shows the object to the frame's view.
    virtual void Draw(WorldFrame3D& frame) = 0;
    /// Asked for a point in world pixels inside the screen rectangle: whether the picture covers it.
    virtual bool HitTest(Point point) const = 0;
    /// Whether the view belongs to land, which picking treats apart.
    virtual bool IsLandView() const { return false; }

    const CTexturedQuadNode* Quad() const { return quad_.get(); }
    /// The character model that shows the object, on which particle effects hang; null for pictures of art.
    virtual CTransformNode* GetModelNode() { return nullptr; }

protected:
    /// Places the quad of an art id at the screen rectangle, building it when the art changed.
    CTexturedQuadNode* PlaceQuad(WorldFrame3D& frame, int artId, Point offset = {});

    Rect rect_;
    std::unique_ptr<CTexturedQuadNode> quad_;
    int quadArt_ = -1;
    /// The texture tables' generation that the pictures were made from.
    int generation_ = 0;
};

/// Land shows as its sprite, and lies beneath it as a depth-only mesh, so that it hides the models beyond and below.
class CLandTile3D : public CDrawable3D {
public:
    explicit CLandTile3D(const CLandTile& land) : land_(land) {}

    void UpdateScreenRect() override;
    void Draw(WorldFrame3D& frame) override;
    bool HitTest(Point point) const override;
    bool IsLandView() const override { return true; }

    /// The mesh that writes the land's depth where its picture is a sprite.
    const CTileQuadNode& DepthMesh() const { return depth_; }

protected:
    /// The sprite of the land's art, moved by `offset` from the screen rectangle's corner, and its depth beneath it at
    /// the corner heights.
    void DrawSprite(WorldFrame3D& frame, Point offset, const LandCorners& heights);

    const CLandTile& land_;

private:
    CTileQuadNode depth_;
    std::optional<LandCorners> depthAt_;
};

/// A slope: two triangles over the corner heights, textured with the land's terrain texture.
class CStretchedLandTile3D : public CLandTile3D {
public:
    explicit CStretchedLandTile3D(const CStretchedLandTile& land);

    void UpdateScreenRect() override;
    void Draw(WorldFrame3D& frame) override;

    const CTileQuadNode& Mesh() const { return mesh_; }

private:
    void BuildMesh(WorldFrame3D& frame);

    const CStretchedLandTile& slope_;
    CTileQuadNode mesh_;
    bool built_ = false;
};

/// Statics, items, containers, corpses without a model and the pieces of multis.
class CTileObject3D : public CDrawable3D {
public:
    explicit CTileObject3D(const CTileObject& object) : object_(object) {}

    void UpdateScreenRect() override;
    void OnChanged(ObjectChange change) override;
    void Draw(WorldFrame3D& frame) override;
    bool HitTest(Point point) const override;
    Point GetTextAnchor() const override { return rect_.Center(); }

    /// The art that is drawn: stack pictures, animation frames and substitutions included.
    int GetArtId() const;
    /// The object's own copy of its art in its hue, for the hues that recolour rather than tint; null else.
    const DeviceTexture* HuedTexture() const { return hued_.get(); }

    /// Hues 1152 to 1177 (partial bit aside) give an object a recoloured copy of its art.
    static bool HasOwnHuedTexture(HueId hue);
    static constexpr float kSeeThroughAlpha = 0.2F;

private:
    /// The quad over the object's own hued texture, rebuilt when the art or the hue changes.
    CTexturedQuadNode* PlaceHuedQuad(WorldFrame3D& frame, int artId, HueId hue);
    /// The quad of the art in its own hued texture where the hue needs one, else in the atlas; none without art.
    CTexturedQuadNode* PlaceArtQuad(WorldFrame3D& frame, int artId);
    /// Blending, shadow and sway, afresh each frame.
    void SetQuadFlags(CTexturedQuadNode& quad, int artId) const;
    /// The hue's tint, or grey out of range, hidden or dead, a highlight, or a partial hue over the grey pixels.
    void ColourQuad(const WorldFrame3D& frame, CTexturedQuadNode& quad, int artId, const TileFlags& tile) const;
    bool IsSeeThrough(const WorldFrame3D& frame) const;

    const CTileObject& object_;
    std::unique_ptr<DeviceTexture> hued_;
    HueId huedHue_ = 0;
    int huedArt_ = -1;
};

struct AnimSelection;

/// The frames of animations that show a figure without a model, one quad each, placed about its feet.
class AnimFrameQuads {
public:
    /// Before the first frame of a picture.
    void Begin() { used_ = 0; }
    /// Adds the frame that the selection names, at `feet` in points of the view; nothing where the atlases lack it.
    /// `stale` builds the quad anew, as after the atlases were made again.
    void Add(WorldFrame3D& frame, const AnimSelection& selection, Point feet, int direction, HueId hue, bool shadow,
             bool stale);
    /// Lets go of the quads that this picture did not use.
    void End() { slots_.resize(used_); }
    void Clear()
    {
        slots_.clear();
        used_ = 0;
    }

    /// Since `Begin`.
    std::size_t Placed() const { return used_; }
    std::size_t Count() const { return slots_.size(); }
    const CTexturedQuadNode& At(std::size_t index) const { return *slots_.at(index).quad; }
    /// What the frames cover, about the feet; empty without frames.
    Rect Box() const { return slots_.empty() ? Rect{} : box_; }

private:
    struct Slot {
        std::unique_ptr<CTexturedQuadNode> quad;
        const AnimFramePiece* piece = nullptr;
    };
    std::vector<Slot> slots_;
    std::size_t used_ = 0;
    Rect box_;
};

/// What a character wears, by layer; null for an empty layer.
using LayerItems = std::function<const CItem*(int layer)>;
/// Puts the worn models of the layers on a character model of the body, in the body's hue; `worn` keeps them.
using CharacterDresser =
    std::function<void(CTransformNode& model, EquipmentNodes& worn, int body, HueId hue, const LayerItems& items)>;

/// Makes the model of a corpse, falling into its death pose; null when there is none for its body.
using CorpseModelFactory = std::function<std::unique_ptr<CTransformNode>(const CCorpse& corpse)>;

/// A corpse lies as the model of its body in its last pose where there is one; else as the last frame of its body's
/// fall with what it wore, and as its art where the data has no such frame.
class CCorpse3D : public CTileObject3D {
public:
    CCorpse3D(const CCorpse& corpse, const CorpseModelFactory& models, const CharacterDresser& dresser);
    ~CCorpse3D() override;

    void UpdateScreenRect() override;
    void OnChanged(ObjectChange change) override;
    void Draw(WorldFrame3D& frame) override;
    bool HitTest(Point point) const override;
    CTransformNode* GetModelNode() override { return model_.get(); }
    const CTransformNode* Model() const { return model_.get(); }
    /// The frames that show the corpse without a model, body first; empty with a model or as art.
    const AnimFrameQuads& Frames() const { return frames_; }

private:
    void Dress();
    void DrawFrames(WorldFrame3D& frame);

    const CCorpse& corpse_;
    const CorpseModelFactory& models_;
    const CharacterDresser& dresser_;
    std::unique_ptr<CTransformNode> model_;
    EquipmentNodes worn_; ///< After the model, so that it goes first.
    bool modelTried_ = false;
    AnimFrameQuads frames_;
};

/// The body whose model shows a mobile: every human (and `kStaffBody`) is the man's or the woman's by the
/// status bit; other bodies are themselves.
int GetCharacterModelBody(int body, std::uint8_t statusFlags);
/// True for the bodies whose models are dressed as a woman's.
bool IsFemaleModelBody(int body);
/// Some cloaks have a model of their own for walking and for running: the one the mobile's cloak shows in this
/// action, or 0 for the cloak's own.
int GetCloakVariant(const CMobile& mobile, int action);

/// The action that the world asks of a mobile, by the numbers of its body: its running action, else standing,
/// walking or running.
int GetRequestedAction(const CMobile& mobile);
/// The two states in which the world's model plays another action than the mobile asks for: sitting on a chair,
/// where it sits, and riding, where its actions become the mount's. A figure that shows the mobile elsewhere stands
/// in either.
bool SitsOnChair3D(const CMobile& mobile);
bool RidesMount3D(const CMobile& mobile);
/// The layer of a character in which the item is worn, as the item shows it.
EquipmentLayer WornLayer(const CItem& item);
/// What the mobile's weapons and lights say about how a model of it fights and stands.
HeldItems DescribeHeldItemsOf(const CMobile& mobile, CModelManager& models);
/// The action that a model of this body stands in for the mobile while nothing else plays: by what it rides, whether
/// it is at war and what it holds.
int SelectIdleAction(const CMobile& mobile, int modelBody, CModelManager& models);
/// Whether a body plays the action over and over, rather than once.
bool BodyLoopsAction(int body, int action);

/// Makes the character model of a mobile; null when there is none for its body.
using CharacterModelFactory = std::function<std::unique_ptr<CTransformNode>(const CMobile& mobile)>;

/// Told of a mobile whose place on the screen has changed, by its serial.
using MobileMovedHook = std::function<void(Serial mobile)>;

class CMobile3D : public CDrawable3D {
public:
    CMobile3D(const CMobile& mobile, const CharacterModelFactory& models, const CharacterDresser& dresser,
              const MobileMovedHook& moved);
    ~CMobile3D() override;

    void UpdateScreenRect() override;
    void OnChanged(ObjectChange change) override;
    void Draw(WorldFrame3D& frame) override;
    bool HitTest(Point point) const override;
    Point GetTextAnchor() const override;

    /// The facing in radians about the up axis: direction 0 (north) looks up the screen.
    static float FacingAngle(int direction);
    /// Turns from one facing towards another the shorter way, by at most `seconds` of turning.
    static float TurnTowards(float facing, float target, float seconds);
    static constexpr float kTurnSpeed = 6.0F * 3.14159265F; ///< Radians a second.
    float Facing() const { return facing_; }
    /// Where the feet stand at this moment of the step, in world pixels.
    Point GetFeet() const;
    const CTransformNode* Model() const { return model_.get(); }
    CTransformNode* GetModelNode() override { return model_.get(); }

    /// The action that the model plays, as the model numbers it.
    int ShownAction() const { return animator_.Current(); }
    HueId OverrideHue() const { return overrideHue_; }
    /// The frames that show a mobile without a model, mount first; empty with a model.
    std::size_t FrameQuadCount() const { return frames_.Count(); }
    const CTexturedQuadNode& FrameQuad(std::size_t index) const { return frames_.At(index); }

    /// The hue that shows over the mobile's own this frame: its standing while it is pointed at or the last target,
    /// grey while hidden or dead; for human bodies 33770, and 0 for others, where nothing shows over its own.
    HueId ChooseOverrideHue(const WorldFrame3D& frame) const;
    /// Colours the model and its worn things in the hue, or in their own for the body's plain value.
    void SetOverrideHue(HueId hue);
    /// The server's status byte: set, the model carries the status particles at its bone 5; clear, it loses them.
    void SetStatusEffect3D(std::uint8_t flag);
    static constexpr int kStatusEffect = 8000;
    static constexpr int kStatusEffectBone = 5;

private:
    void Dress();
    void Animate(float seconds);
    void AnimateMount(CGrannyModelNode& rider, int riderAction);
    void ChooseCloakVariant(CGrannyModelNode& node, int action);
    /// About the feet.
    Rect FigureBox() const;
    void PlaceMount(CGrannyModelNode& rider);
    /// Without a model: the mount, the body and what it wears, each a frame of its animation.
    void DrawFrames(WorldFrame3D& frame);
    void AddFrame(WorldFrame3D& frame, int body, HueId hue);
    void ApplyOverrideHue();
    HeldItems DescribeHeldItems(CModelManager& models) const;
    void DropModel();

    const CMobile& mobile_;
    const CharacterModelFactory& models_;
    const CharacterDresser& dresser_;
    const MobileMovedHook& moved_;
    std::unique_ptr<CTransformNode> model_;
    EquipmentNodes worn_; ///< After the model, so that it goes first.
    bool modelTried_ = false;
    bool dressed_ = false;
    /// The status bit that the model was chosen by.
    bool female_ = false;
    /// This frame's way of a character that sits on a chair.
    std::optional<int> sittingDirection_;
    MobileAnimator animator_;
    int mountAction_ = -1;
    HueId overrideHue_ = 0;
    bool overrideApplied_ = false;
    std::uint8_t statusFlag_ = 0;
    std::optional<float> facingSet_;
    AnimFrameQuads frames_;
    float facing_ = 0.0F;
};
