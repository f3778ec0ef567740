// Writes a facet's land and statics. Untouched land is tile 0 at height 0 and takes no disk space.
#pragma once

#include <map>
#include <string>

#include "base/byte_reader.h"
#include "base/geometry.h"
#include "base/ids.h"

/// mdaridop.rle. The inked pixels are numbered row by row, and come in rising order.
Bytes EncodeOverviewMap(Size size, std::span<const std::int64_t> inked);

class MapFileWriter {
public:
    explicit MapFileWriter(Size tiles = {7168, 4096}) : tiles_(tiles) {}

    void SetLand(TilePos at, GraphicId graphic);
    void AddStatic(TilePos at, GraphicId graphic, HueId hue = 0);

    /// Writes mapN.mul, staidxN.mul and staticsN.mul.
    void Write(const std::string& folder, int fileNumber = 0) const;

private:
    int BlockOf(TilePos at) const;

    Size tiles_;
    std::map<std::size_t, Bytes> landByOffset_;
    std::map<int, Bytes> staticsByBlock_;
};
