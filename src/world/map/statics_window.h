// The map's statics, loaded for the 6 x 6 whole blocks around the view centre.
#pragma once

#include "base/geometry.h"

#include <memory>
#include <optional>
#include <vector>

class CTileObject;

class StaticsWindow {
public:
    StaticsWindow();
    ~StaticsWindow();

    /// Releases the blocks that have left the window and loads those that have entered it. Statics do not wrap.
    void Follow(TilePoint centerTile);
    void Clear();

private:
    struct Block {
        MapBlock position;
        std::vector<std::unique_ptr<CTileObject>> statics;
    };

    void Load(MapBlock block);

    std::optional<MapBlock> anchor_; ///< The north-west block.
    std::vector<Block> blocks_;
};
