// The plans by which the 3D program packs the world's art into atlases: static art ("blueprints.tbp"), land textures
// ("tile256.txt") and animation frames ("antx256.bin", "anim256.bin"). The pieces are packed here, by shelves.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/byte_reader.h"
#include "base/geometry.h"

struct StaticArtPiece {
    Size size;
    bool partialHue = false; ///< Its grey copy stands to its right, so it takes twice the width.
};

/// By static art number. Version 1 of the plan.
Bytes EncodeStaticArtPlan(const std::map<int, StaticArtPiece>& pieces);

/// Land tile id to the side of its texture map, 64 or 128; lines of "id number".
std::string EncodeTerrainPlan(const std::map<int, int>& textureSides);

/// Every frame of every group, each in a cell of its atlas; both files.
struct AnimationPlan {
    Bytes atlases;
    Bytes frames;
};
AnimationPlan EncodeAnimationPlan(const std::map<int, std::vector<Size>>& groups);
/// The size of each frame of an animation record; none for a record without frames.
std::vector<Size> GetAnimationFrameSizes(ByteSpan record);
