// The pieces that follow the target cursor while the player chooses where a multi, or a piece of a house, is to go.
#pragma once

#include "base/singleton.h"
#include "world/objects/multi_records.h"
#include "world/objects/tile_object.h"

/// Stands in the world for one frame only, so that it is never picked, walked on or stacked upon.
class CMultiPreviewPiece : public CTileObject {
public:
    CMultiPreviewPiece(const MultiComponentRecord& record, TilePos origin, DrawStyle style);

    bool IsMultiPreviewPiece() const override { return true; }
};

class CMultiPlacement : public Singleton<CMultiPlacement> {
public:
    /// `anchor` is the offset that comes to lie under the cursor. False, with nothing changed, for an unknown multi.
    bool LoadFromMultiFile(int multiId, TilePos anchor = {});
    void LoadFromObjectList(std::vector<MultiComponentRecord> objects, TilePos anchor = {});
    void SetHue(HueId hue);
    void Cancel();
    bool IsActive() const { return !components_.empty(); }

    /// Before a frame is drawn: places the pieces at the tile under the cursor, if that is over the game view.
    void ShowAtCursor();
    void ShowAt(TilePoint tile);
    /// After the frame.
    void DeleteMultiPreviewPieces() { pieces_.clear(); }

    /// Kept up to date by the program's game view.
    bool cursorOverView = false;

private:
    std::vector<MultiComponentRecord> components_;
    std::vector<std::unique_ptr<CMultiPreviewPiece>> pieces_;
};

/// The mouse, in the coordinates of the game view.
Point GetCursorInView();
/// The tile whose land lies at a point of the game view.
std::optional<TilePoint> GetTileAtScreenPoint(Point point);
