// Questions about a bare graphic.
#pragma once

#include <span>
#include <string>

#include "base/ids.h"

/// Both ends belong to it.
struct IdRange {
    int first;
    int last = first;

    constexpr bool Contains(int id) const { return id >= first && id <= last; }
};

bool IsInRanges(int id, std::span<const IdRange> ranges);

bool IsSpellbookGraphic(GraphicId graphic);
/// Coins and the like, whose art grows with the amount.
bool HasAmountGraphicId(GraphicId graphic);
/// Markers, which are never drawn, picked or named.
bool IsNamelessGraphic(GraphicId graphic);
bool IsFleshGraphicId(GraphicId graphic);
bool IsBloodGraphicId(GraphicId graphic);
bool IsOmittableBloodGraphicId(GraphicId graphic);
/// Scrolls, whose amount is a spell and not a count.
bool IsSpellbookInsertGraphic(GraphicId graphic);

/// The static's name in the plural, or in the singular with its article.
std::string GetTileDataName(int index, bool plural);
