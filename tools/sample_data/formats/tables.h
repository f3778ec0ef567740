// Encodes the files that are one table each: tile data, tile animations and hues. What a map leaves out is zero.
#pragma once

#include <array>
#include <map>

#include "base/byte_reader.h"
#include "base/ids.h"

/// The bits of a tile's flags.
struct RawTileFlag {
    static constexpr std::uint32_t kLetsLightPass = 0x4, kTranslucent = 0x8, kWall = 0x10, kImpassable = 0x40;
    static constexpr std::uint32_t kWet = 0x80, kSurface = 0x200, kClimbable = 0x400, kStackable = 0x800;
    static constexpr std::uint32_t kArticleA = 0x4000, kArticleAn = 0x8000, kFoliage = 0x20000, kPartialHue = 0x40000;
    static constexpr std::uint32_t kMap = 0x100000, kContainer = 0x200000, kWearable = 0x400000,
                                   kLightSource = 0x800000;
    static constexpr std::uint32_t kAnimated = 0x1000000, kRoof = 0x10000000, kDoor = 0x20000000;
    /// Which way stairs rise, if not to the north.
    static constexpr std::uint32_t kRisesEast = 0x40000000, kRisesWest = 0x80000000, kRisesSouth = 0xC0000000;
};

struct RawLandTile {
    std::string name;
    std::uint32_t flags = 0;
    int texture = 0;
};

struct RawStaticTile {
    std::string name;
    std::uint32_t flags = 0;
    int height = 0;
    int weight = 255; ///< Up to 90 can be lifted.
    int quality = 0;  ///< The shape of a light, the layer of a worn thing.
    int animation = 0;
    int amount = 0;
    HueId hue = 0;
    int value = 0;
};

Bytes EncodeTileData(const std::map<int, RawLandTile>& land, const std::map<int, RawStaticTile>& statics);

struct RawTileAnimation {
    std::vector<int> offsets; ///< Of each frame's graphic from the tile's own; at most 64.
    int interval = 1;
    int start = 0;
};

Bytes EncodeAnimData(const std::map<int, RawTileAnimation>& animations);

using RawHue = std::array<Pixel, 32>;

/// The key is the hue's number, from 1 to 3,000.
Bytes EncodeHues(const std::map<int, RawHue>& hues);
