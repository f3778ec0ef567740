// The customization of one house, which the server starts and ends. Its pieces are edited here in step with the
// server; design_tools.h places and erases them.
#pragma once

#include "base/singleton.h"
#include "net/requests/typed_command.h"
#include "world/housing/design_grid.h"
#include "world/housing/design_lists.h"
#include "world/housing/design_tiles.h"
#include "world/objects/piece_kinds.h"

class CItem;

enum class DesignCommand : std::uint16_t {
    Backup = 2,
    Restore = 3,
    Commit = 4,
    Erase = 5,
    Place = 6,
    Quit = 12,
    PlaceStaircase = 13,
    Synch = 14,
    DesignReceived = 15,
    Clear = 16,
    SwitchLevel = 18,
    PlaceRoof = 19,
    EraseRoof = 20,
    Revert = 26,
};

void SendDesignCommand(DesignCommand command, std::initializer_list<TypedArgument> arguments = {});

/// How a level is shown. "Tall" are its walls and the like, "low" its floors.
enum class LevelMode { Shown, TallFaint, TallHidden, LowFaint, LowHidden, AllFaint, AllHidden };

class CHouseDesign : public Singleton<CHouseDesign> {
public:
    static constexpr int kCostPerPiece = 500;

    /// Opens the builder. A customization that is still running is dropped first.
    void Begin(Serial house);
    /// Closes the builder without a word to the server.
    void End();
    /// The same, and tells the server, also when it was the server that asked.
    void EndAndQuit();

    /// From `Begin` until the end, wherever the player is.
    bool IsRunning() const { return house_ != 0; }
    /// Running, with the house in the world and the player inside its area.
    bool IsActive() const;
    /// Null unless the house is in the world and has pieces.
    CItem* House() const;

    const DesignLists& Lists() const { return lists_; }
    const SuppInfo& Supports() const { return suppInfo_; }
    DesignTiles& Tiles() { return tiles_; }

    // Sizes and limits. The area is in offsets from the house, and includes the row for steps in front of it.
    const std::optional<TileBounds>& Area() const { return area_; }
    int GetFloorCount() const;
    int ComputeMaxComponents() const;
    int GetMaxFixtures() const { return ComputeMaxComponents() / 20; }
    int ComponentCount() const { return pieceCount_ - fixtureCount_; }
    int FixtureCount() const { return fixtureCount_; }
    int GetDesignCost() const { return pieceCount_ * kCostPerPiece; }

    /// The player's level: 0 in the foundation and while not active, then 1 to 4.
    int GetLevel() const;
    /// How many pixels the player's floor is drawn above the land under the house.
    int GetFloorPixelOffset() const;
    void SwitchLevel(int level);
    LevelMode GetLevelMode(int level) const { return levelModes_[level - 1]; }
    void CycleLevelMode(int level);
    /// Only a design that stands is sent.
    void Commit() const;

    // Changes to any house, reported by the server or made here ahead of its report.
    void AddPiece(Serial serial, const MultiComponentRecord& record);
    void RemovePiece(Serial serial, const MultiComponentRecord& record);
    void RemovePiecesAt(Serial serial, TilePos offset);
    /// The house's pieces were replaced as a whole.
    void OnHouseRebuilt(Serial serial);
    void OnPlayerMoved();
    /// The server told of the house's revision: the house being designed shows its levels again at once.
    void OnRevisionAnnounced(Serial serial);

    /// Whatever is not part of the house must not block the view of the level being edited.
    bool IsHiddenByDesign(const CTileObject& object) const;
    /// False for a piece of the design that nothing carries.
    bool IsCarried(const CTileObject& object) const;

private:
    void OnPiecesChanged(CItem& house);
    void Recount();
    void ApplyLevelModes();
    void RebuildDesignTiles();

    Serial house_ = 0;
    DesignLists lists_;
    SuppInfo suppInfo_;
    std::optional<TileBounds> area_;
    std::optional<CHouseDesignGrid> grid_;
    DesignTiles tiles_;
    std::array<LevelMode, kMaxStoreys> levelModes_{};
    int pieceCount_ = 0;
    int fixtureCount_ = 0;
};
