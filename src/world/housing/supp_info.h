// How each piece of a house joins its neighbours and what it carries, from suppinfo.txt.
#pragma once

#include "base/ids.h"

#include <bitset>
#include <unordered_map>

/// In the order of the file's columns. Two pieces join when their facing sides have a joint of the same kind.
enum class Support {
    Unused,
    StandsAlone, ///< On a floor or on the level below; without this, only beside a neighbour.
    JoinsNorthA,
    JoinsNorthB,
    JoinsEastA,
    JoinsEastB,
    JoinsSouthA,
    JoinsSouthB,
    JoinsWestA,
    JoinsWestB,
    CarriesFloor,
    RestsEast, ///< Rests on the floor east of its tile, and may stand on the house's western border.
    RestsSouth,
    RestsSouthEast,
    Count,
};

class SuppInfo {
public:
    /// The first line for a graphic wins. A piece without a line has no flags.
    void Load();

    bool Has(GraphicId graphic, Support flag) const;
    /// Whether piece `a` joins piece `b`, which lies on the next tile in that straight direction.
    bool Connects(GraphicId a, GraphicId b, int direction) const;

private:
    std::unordered_map<GraphicId, std::bitset<static_cast<std::size_t>(Support::Count)>> flags_;
};
