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

/// A row of a table that shows one graphic as another.
struct GraphicSubstitution {
    GraphicId from;
    GraphicId to;
};

/// What the table, sorted by `from`, shows `graphic` as: `graphic` itself when it has no row.
GraphicId Substitute(std::span<const GraphicSubstitution> table, GraphicId graphic);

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
