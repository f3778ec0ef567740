// Anything in the world that is a piece of static art: a map static, a piece of a multi, and the base of all items.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/ids.h"
#include "seam/object_view.h"
#include "world/grid/drawable.h"
#include "world/objects/object_list.h"

struct StaticTileData;

constexpr GraphicId kGraphicMask = 0x3FFF;
constexpr GraphicId kCensoredFleshGraphic = 8487;
/// Plus a graphic: the message that names it.
constexpr MessageId kFirstItemName = 1020000;
/// In pixels, of the second copy that suggests a stack.
constexpr Point kStackOffset{5, 5};

/// Hue ids from 3000 become 1, and hue 0 keeps only the partial-hue bit.
HueId NormalizeHue(HueId hue);

/// How the house designer and the placement preview have an object drawn.
enum class DrawStyle : std::uint8_t {
    Normal,
    Hidden,      ///< Neither drawn nor picked.
    Translucent, ///< Not picked.
    Plain,       ///< Whatever its tile flags say.
};

/// A plain tile object belongs to whoever made it (a map block, a multi, a design), and only that owner destroys it.
class CTileObject : public CDrawable {
public:
    explicit CTileObject(GraphicId art, std::int8_t artIncrement = 0);
    ~CTileObject() override;

    /// Puts the object into the world's lists and the grid.
    virtual void PlaceAt(TilePos position);
    /// Takes the object from wherever it is and places it.
    void MoveTo(TilePos position);
    void RemoveFromWorld() override;
    /// True on the ground, in a container and on a mobile, whether or not the grid holds the object.
    bool IsInWorld() const { return inWorld_; }
    /// Does nothing for an object that does not stand on the ground.
    void AddToGrid() override;
    /// Has a placed object drawn again.
    void Invalidate();

    /// Also sets the display graphic.
    void SetGraphic(GraphicId art);
    /// Takes the server's hue word. Also sets the display hue, which depends on the graphic.
    void SetHue(HueId serverHue);

    /// The record of graphic + increment.
    const StaticTileData& GetTileData() const;
    std::uint32_t GetTileFlags() const override;
    virtual int GetHeight() const;
    /// Its top, or half way up on stairs.
    int GetStandZ() const override;

    /// The static whose art shows the object, or nothing.
    virtual std::optional<GraphicId> GetArtGraphic() const;
    /// Whether a second copy of the art suggests a stack.
    bool IsDrawnDoubled() const;
    bool IsStackOfSeveral() const;
    bool HasAmountGraphic() const;
    bool IsFlesh() const;
    bool IsBlood() const;
    bool IsOmittableBlood() const;

    /// The tile data name, in the plural for a stack of several.
    std::string GetPluralName() const;
    /// With " : " and the amount for a stack of several.
    std::u16string GetLocalizedName() const;

    bool IsCulled() const override;
    bool HasTileData() const override { return true; }
    bool IsDynamic() const override { return false; }
    bool IsMultiComponent() const override { return multiComponent_; }
    void MarkMultiComponent() { multiComponent_ = true; }
    virtual bool IsMultiPreviewPiece() const { return false; }
    virtual bool IsCorpse() const { return false; }
    virtual bool IsSpellbook() const { return false; }
    virtual bool IsCourseMap() const { return false; }
    virtual bool IsBookContainer() const { return false; }
    virtual bool IsWorn() const { return false; }
    virtual bool IsMovable() const { return false; }
    /// Whether the object is on the light-source list.
    bool IsLightSource() const { return lightLink_.IsLinked(); }

    /// Joins or leaves the animated-tile and light-source lists after the tile data was rewritten.
    void RefreshTileLists();

    GraphicId graphic = 0;        ///< The art of an item, the body of a mobile.
    GraphicId displayGraphic = 0; ///< After substitution.
    std::int8_t increment = 0;    ///< Added to the graphic for tile data and art.
    std::uint16_t amount = 0;     ///< A corpse keeps its body here.
    HueId hue = 0;
    HueId displayHue = 0; ///< After substitution.
    /// A mobile's facing, a light's shape, or a corpse's facing with `kFellBackwardsBit`.
    std::uint8_t direction = 0;
    bool mayHaveOverheadTexts = false;
    /// Foliage that hides the player counts as culled, but is still drawn faintly.
    bool coversPlayer = false;
    DrawStyle drawStyle = DrawStyle::Normal;

protected:
    int ComputeDepthKey() const override;
    CellOrder GetCellOrder() const override;

    void JoinLightSources();
    void NotifyView(ObjectChange change);

    bool inWorld_ = false;

private:
    friend void AddMultiComponent(CTileObject& object);
    friend void RemoveMultiComponent(CTileObject& object);

    void LeaveLightSources();
    bool IsBareThisSeason() const;

    bool multiComponent_ = false;
    ObjectLink<CTileObject> worldLink_{this};
    ObjectLink<CTileObject> lightLink_{this};
    ObjectLink<CTileObject> animatedLink_{this};
    ObjectLink<CTileObject> foliageLink_{this};
    ObjectLink<CTileObject> multiLink_{this};
};

/// A map static in the art of the season, with the amount and hue of its tile data. It is not placed yet.
std::unique_ptr<CTileObject> AllocStaticObject(GraphicId graphic);

/// The world update hides the objects on this list while they are far away.
void AddMultiComponent(CTileObject& object);
void RemoveMultiComponent(CTileObject& object);

/// After the art of a static changed.
void RefreshObjectsByGraphic(GraphicId id);
