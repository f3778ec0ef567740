// The pieces that a house may be built from, as seven text files list them.
#pragma once

#include "base/ids.h"

#include <array>
#include <optional>
#include <vector>

enum class DesignCategory { Walls = 1, Floors, Doors, Stairs, Misc, Teleporters, Roof };

constexpr int kDesignCellCount = 16;
using DesignCells = std::array<GraphicId, kDesignCellCount>;
using DesignTooltips = std::array<MessageId, kDesignCellCount>;

/// One line of a file: a set of matching pieces.
struct DesignListEntry {
    int group = 0; ///< Walls, misc and roof sort their styles into groups.
    int style = 0;
    MessageId headTooltip = 0; ///< Set on the one entry that stands for its group.
    DesignCells graphics{};
    std::array<GraphicId, 6> alternates{}; ///< Walls with windows.
    std::array<GraphicId, 4> staircases{}; ///< Multi ids.
    std::uint32_t featureBits = 0;
};

/// What a builder window shows at one time. Empty cells and cells without a tooltip hold 0.
struct DesignPage {
    DesignCells cells{};
    DesignTooltips tooltips{};
    int cellCount = kDesignCellCount; ///< 8 or 16.
    std::uint32_t featureBits = 0;

    /// False when the account lacks the feature that these pieces need.
    bool IsAvailable() const;
};

struct FoundComponent {
    DesignCategory category;
    int group;
    int style;
    bool isAlternate;
};

/// The first four are the steps of a staircase, by the way it rises, in the order of a stairs entry's graphics.
enum class StairPiece { North, East, South, West, Block, Other };

class DesignLists {
public:
    /// Reads the files anew. A missing file gives an empty list, and a short line is dropped.
    void Load();

    /// The overview of the groups of walls, misc or roof, 16 to a page. A page past the last is the first.
    DesignPage GetCategoryHeads(DesignCategory category, int page) const;
    int CountHeadPages(DesignCategory category) const;

    /// The pieces of one style. The group is 0 for the categories that have none.
    /// For stairs, the top row pictures the whole staircases and the bottom row holds the single pieces.
    DesignPage GetCategoryStyle(DesignCategory category, int group, int style, bool alternates = false) const;
    int CountStyles(DesignCategory category, int group) const;
    /// The multi that a cell of a stairs page stands for, or 0.
    int GetStaircaseMulti(int cell, int style) const;

    std::optional<FoundComponent> FindComponent(GraphicId graphic) const;
    /// Doors and teleporters, which have a limit of their own.
    bool IsFixture(GraphicId graphic) const;
    /// None for a graphic that belongs to no stairs entry.
    std::optional<StairPiece> ClassifyStairPiece(GraphicId graphic) const;

private:
    const std::vector<DesignListEntry>& List(DesignCategory category) const;
    const DesignListEntry* FindEntry(DesignCategory category, int group, int style) const;

    std::array<std::vector<DesignListEntry>, static_cast<std::size_t>(DesignCategory::Roof)> lists_;
};

DesignTooltips GetRoofTooltips(int group, int style);
