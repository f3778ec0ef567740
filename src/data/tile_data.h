// What every land tile and static is: flags, height, weight and name, from tiledata.mul.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/byte_reader.h"
#include "base/ids.h"
#include "base/singleton.h"

constexpr int kTileCount = 16384; ///< Of each kind.

enum class TileFlag : std::uint32_t {
    Background = 0x1,
    PassesLight = 0x4,
    Translucent = 0x8,
    Wall = 0x10,
    Impassable = 0x40, ///< Also blocks the line of sight.
    Wet = 0x80,
    Surface = 0x200,
    Stairs = 0x400,
    Stackable = 0x800,
    ArticleA = 0x4000,
    ArticleAn = 0x8000, ///< Together with `ArticleA` it means "the".
    Hidden = 0x10000,
    Foliage = 0x20000,
    PartialHue = 0x40000,
    CourseMap = 0x100000,
    Container = 0x200000,
    Wearable = 0x400000, ///< Its quality is its layer.
    LightSource = 0x800000,
    Animated = 0x1000000,
    Roof = 0x10000000,
    Door = 0x20000000,
};

struct TileFlags {
    std::uint32_t flags = 0;

    constexpr bool Has(TileFlag flag) const { return (flags & static_cast<std::uint32_t>(flag)) != 0; }
    constexpr void Set(TileFlag flag, bool on = true)
    {
        const auto bit = static_cast<std::uint32_t>(flag);
        flags = on ? flags | bit : flags & ~bit;
    }
};

struct LandTileData : TileFlags {
    std::uint16_t textureId = 0; ///< Shown when the tile is stretched over a slope.
    std::string name;
};

struct StaticTileData : TileFlags {
    std::uint8_t weight = 0;
    std::uint8_t quality = 0;       ///< The light index of a light source.
    std::uint32_t staticAmount = 0; ///< Of a map static, in the low 16 bits.
    std::uint16_t animId = 0;
    HueId hue = 0; ///< Of a map static.
    std::uint16_t value = 0;
    std::uint8_t height = 0;
    std::string name; ///< May hold plural sections.
};

struct TileData : Singleton<TileData> {
    TileData();

    std::vector<LandTileData> land;
    std::vector<StaticTileData> statics;
};

/// A missing or short file leaves zero records.
void LoadTileData();

/// Both give a zero record for an id outside the table.
const LandTileData& GetLandTileData(int id);
const StaticTileData& GetStaticTileData(int graphic);

bool IsContainerGraphic(GraphicId graphic);
bool IsCourseMapGraphic(GraphicId graphic);

/// The staff write-back numbers the land groups from 0 and the static groups from here.
constexpr int kFirstStaticTileGroup = 512;

/// What the world has to refresh after a write-back.
struct TileGroupChanges {
    std::vector<GraphicId> redraw;
    bool relight = false; ///< The lists of light sources and animated tiles are out of date.
};

/// `data` is a group header and 32 records, laid out as in the file but in the given byte order. Changes the file and
/// the table; gives none, and leaves the table alone, for a bad group, short data or a file that cannot be written.
[[nodiscard]] std::optional<TileGroupChanges> WriteLandTileGroup(int group, ByteSpan data, std::endian order);
[[nodiscard]] std::optional<TileGroupChanges> WriteStaticTileGroup(int group, ByteSpan data, std::endian order);
