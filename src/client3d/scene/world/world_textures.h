// The world's art as the scene draws it: land art, static art and the terrain textures of slopes, packed into
// atlas pages on the card the first time that each is asked for. A piece is found by its art id: land art below
// 0x4000, static art from 0x4000 on, as the flat picture numbers them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/byte_reader.h"
#include "base/geometry.h"
#include "base/ids.h"
#include "base/singleton.h"
#include "client3d/scene/textured_quad_node.h"
#include "data/def_tables.h"
#include "platform/render_device.h"

struct AtlasPiece {
    DeviceTexture* texture = nullptr;
    TexelRect rect; ///< Right and bottom included.
    Size size;
    Size textureSize{1024, 1024};
    /// The piece's grey pixels stand again to its right, for a partial hue to tint.
    bool partialCopy = false;
};

/// One frame of a creature's animation in its atlas, and where its top left corner lies from the feet.
struct AnimFramePiece {
    AtlasPiece piece;
    Point fromAnchor;
};

/// The terrain texture that a land tile is drawn with at a place, and how far it is turned (0 to 3 quarters).
struct LandTextureChoice {
    int land = 0;
    int rotation = 0;
};

class CWorldTextureTables : public Singleton<CWorldTextureTables> {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kFirstStaticArt = 0x4000;
    static constexpr int kArtIdCount = 0x8000;

    static constexpr int kTerrainTextureCount = 170;
    static constexpr int kTerrainSide = 256;
    static constexpr int kMaxStaticAtlases = 4000;
    static constexpr int kFallbackLand = 500;
    static constexpr int kAnimFrameIdCount = 204560;
    static constexpr int kAnimAtlasCount = 18855;
    static constexpr int kAnimGroupCount = 139125;

    explicit CWorldTextureTables(RenderDevice& device);
    ~CWorldTextureTables();
    /// Each set of tables has a number of its own: pictures made from an earlier set, on an earlier device, are
    /// made again.
    int Generation() const { return generation_; }

    /// Reads the plans of the folder: "tile256.txt" and "blueprints.tbp" when they are there. False when
    /// "anim256.bin" or "antx256.bin" is missing, which the program does not start without. Without a static-art
    /// plan the art is packed as it is first asked for.
    bool Load(const std::string& folder);
    void LoadTerrainPlan(std::string_view text);
    /// "art.def": art drawn as one of its variants, chosen by the place. "texterr.def": land drawn with one of other
    /// land tiles' terrain textures, turned by the line's value (-1 turns it by the place at random).
    void LoadVariantTables(std::string_view artVariants, std::string_view landVariants);
    /// The variant of the art that stands at (x, y), or the art itself.
    int ChooseArtVariant(int artId, int x, int y) const;
    LandTextureChoice ChooseLandTexture(int landId, int x, int y) const;
    void LoadStaticArtPlan(ByteSpan plan);
    /// "antx256.bin" and "anim256.bin": the animation atlases, then the frames of each group and where they lie.
    void LoadAnimationPlan(ByteSpan atlases, ByteSpan frames);
    /// The frame id of a group's first frame, or -1.
    int GetAnimFirstFrame(int group) const;
    /// A frame of an animation group (of the first set of animation files); null where the plan or the data lack it.
    const AnimFramePiece* FindAnimFrame(int group, int frame);

    /// Null for an id outside the art, or art that the data does not hold.
    const AtlasPiece* FindArt(int artId);
    /// The terrain texture of the land tile, or of tile 500 when it has none; null when neither has one.
    const AtlasPiece* FindLandTexture(int landId);
    /// The static art recoloured in a hue (only its grey pixels with `partial`), as a texture of its own; null where
    /// the art is missing.
    std::unique_ptr<DeviceTexture> MakeHuedArt(int artId, HueId hue, bool partial);
    /// Whether the art is opaque at the point, counted from its top left corner: what the atlas piece shows there.
    static bool HasPixelAt(int artId, Point at);

    /// Sends the pages that gained pieces to the card. Before each frame is drawn.
    void Upload();
    int PageCount() const { return static_cast<int>(pages_.size()); }

private:
    struct Page {
        std::unique_ptr<DeviceTexture> texture;
        std::vector<std::uint16_t> texels;
        bool changed = false;
        int shelfTop = 0;
        int shelfHeight = 0;
        int shelfLeft = 0;
    };
    struct Image {
        Size size;
        std::vector<std::uint16_t> texels; ///< 1-5-5-5, the top bit set where the art is opaque.
    };

    struct Placement {
        int atlas = 0;
        Point at;
        Size size;
    };
    struct StaticAtlas {
        Size size;
        std::vector<int> pieces; ///< Static art numbers.
        std::unique_ptr<DeviceTexture> texture;
        bool built = false;
    };
    struct TerrainTexture {
        std::vector<std::pair<int, Point>> tiles; ///< Texture-map records and where they stand.
        Point smallCursor;
        int smallCounter = 0;
        Point largeCursor{kTerrainSide - 128, kTerrainSide - 128};
        std::unique_ptr<DeviceTexture> texture;
        bool built = false;
    };

    struct AnimFrameEntry {
        int number = 0;
        int group = 0;
        int atlas = 0;
        Point at;
    };
    struct AnimAtlas {
        Size size;
        Size cell;
        std::vector<int> frames; ///< Frame ids.
        std::unordered_map<int, AnimFramePiece> pieces;
        std::unique_ptr<DeviceTexture> texture;
        bool built = false;
    };

    void BuildAnimAtlas(AnimAtlas& atlas);
    std::optional<AtlasPiece> Pack(const Image& image, bool partialCopy = false);
    static std::optional<Image> DecodeStaticArt(int number, bool partialCopy);
    const AtlasPiece* FindPlannedArt(int number);
    DeviceTexture* BuildStaticAtlas(StaticAtlas& atlas);
    DeviceTexture* BuildTerrainTexture(TerrainTexture& texture);
    std::optional<Point> PlaceTerrainTile(TerrainTexture& texture, int side);
    const AtlasPiece* Remember(std::unordered_map<int, std::optional<AtlasPiece>>& table, int id,
                               const std::optional<Image>& image);

    RenderDevice& device_;
    int generation_;
    std::vector<Page> pages_;
    std::unordered_map<int, std::optional<AtlasPiece>> art_;
    std::unordered_map<int, std::optional<AtlasPiece>> terrain_;
    bool staticPlan_ = false;
    std::vector<std::optional<Placement>> placements_;
    std::vector<StaticAtlas> staticAtlases_;
    std::vector<std::optional<AtlasPiece>> plannedArt_;
    std::vector<TerrainTexture> terrainTextures_;
    struct TerrainTile {
        int texture = -1;
        int side = 0;
        std::optional<Point> at;
    };
    std::unordered_map<int, TerrainTile> terrainTiles_;
    std::unordered_map<int, AnimFrameEntry> animFrames_;
    std::unordered_map<int, int> animFirstFrames_;
    std::unordered_map<int, AnimAtlas> animAtlases_;
    std::unordered_map<int, DefEntry> artVariants_;
    std::unordered_map<int, DefEntry> landVariants_;
};

/// The land art's diamond, 44 x 44, or none.
std::optional<std::vector<std::uint16_t>> DecodeLandArt(int graphic);
