// The world's art as the scene draws it: land art, static art and the terrain textures of slopes, packed into
// atlas pages on the card the first time that each is asked for. A piece is found by its art id: land art below
// 0x4000, static art from 0x4000 on, as the flat picture numbers them.
#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "base/geometry.h"
#include "base/singleton.h"
#include "client3d/scene/textured_quad_node.h"
#include "platform/render_device.h"

struct AtlasPiece {
    DeviceTexture* texture = nullptr;
    TexelRect rect; ///< Right and bottom included.
    Size size;
};

class CWorldTextureTables : public Singleton<CWorldTextureTables> {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kFirstStaticArt = 0x4000;
    static constexpr int kArtIdCount = 0x8000;

    explicit CWorldTextureTables(RenderDevice& device);
    ~CWorldTextureTables();

    /// Null for an id outside the art, or art that the data does not hold.
    const AtlasPiece* FindArt(int artId);
    /// The terrain texture that a slope of that land tile is drawn with, or null.
    const AtlasPiece* FindTerrainTexture(int textureId);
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

    std::optional<AtlasPiece> Pack(const Image& image);
    const AtlasPiece* Remember(std::unordered_map<int, std::optional<AtlasPiece>>& table, int id,
                               const std::optional<Image>& image);

    RenderDevice& device_;
    std::vector<Page> pages_;
    std::unordered_map<int, std::optional<AtlasPiece>> art_;
    std::unordered_map<int, std::optional<AtlasPiece>> terrain_;
};

/// The land art's diamond, 44 x 44, or none.
std::optional<std::vector<std::uint16_t>> DecodeLandArt(int graphic);
