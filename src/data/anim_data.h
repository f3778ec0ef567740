// The frame sequences of animated statics and effects, from animdata.mul.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/byte_reader.h"
#include "base/ids.h"
#include "base/singleton.h"

struct AnimData {
    std::array<std::int8_t, 64> frames{}; ///< Offsets to add to the graphic.
    std::uint8_t current = 0;             ///< Always an index into `frames`.
    std::uint8_t count = 0;               ///< At most 64; 0 when the graphic has no animation.
    std::uint8_t interval = 8;            ///< Ticks per frame; 0 when the graphic is not animated.
    std::uint8_t start = 0;
    std::uint32_t stamp = 0; ///< The tick at which `current` last advanced.
};

struct AnimDataTable : Singleton<AnimDataTable> {
    AnimDataTable();

    std::vector<AnimData> records;
    std::uint32_t tick = 0;
};

/// A missing or short file leaves the defaults.
void LoadAnimData();

/// The default record for a graphic outside the table.
const AnimData& GetAnimData(int graphic);

/// `AnimateTiles` calls this once per step, then `AdvanceTileAnimation` for every animated object in view.
void BeginTileAnimationTick();
/// The graphic's new frame offset, or none when it is not due. Objects of one graphic stay in step with each other.
std::optional<int> AdvanceTileAnimation(int graphic);

/// One record as the file lays it out, for patches that replace groups of records.
AnimData ReadAnimDataRecord(ByteReader& reader);
