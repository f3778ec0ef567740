// A multi is one item of the server, such as a house, that the world shows as many pieces.
#pragma once

#include "world/objects/multi_records.h"

#include <memory>

class CDrawable;
class CItem;
class CTileObject;

struct MultiPiece {
    std::unique_ptr<CTileObject> object;
    TilePos offset;

    MultiComponentRecord Record() const;
};

/// Owned by the multi's item, and the only owner of the pieces.
class CMultiPieceList {
public:
    static constexpr int kNoMultiId = -1;

    explicit CMultiPieceList(int multiId);
    ~CMultiPieceList();

    int MultiId() const { return multiId_; }
    /// How many tiles the farthest piece lies from the item.
    int Extent() const { return extent_; }
    bool IsPlaced() const { return placed_; }
    const std::vector<MultiPiece>& Pieces() const { return pieces_; }
    std::vector<MultiComponentRecord> Records() const;

    /// The piece shows at the next `PlaceAll`. Graphic 0, and a number that is no graphic, add nothing.
    void AddMultiPiece(const MultiComponentRecord& record);
    /// Puts every piece into the world around the item's position.
    void PlaceAll(TilePos position);

    const MultiPiece* FindComponent(TilePos offset, GraphicId graphic) const;
    /// Null for an object that is not one of the pieces.
    const MultiPiece* FindPiece(const CDrawable* object) const;
    /// Removes the first piece that equals the record, hue included.
    bool RemoveComponent(const MultiComponentRecord& record);
    void RemoveComponentsAt(TilePos offset);

private:
    std::vector<MultiPiece> pieces_;
    int multiId_;
    int extent_ = 0;
    bool placed_ = false;
};

/// For the server's update of a multi: builds the pieces from the data file if need be, and moves item and pieces.
void PlaceMulti(CItem& item, TilePos position, int multiId);
/// Replaces the item's pieces with those of a customized design, and places them.
void BuildMultiPiecesFromRecords(CItem& item, const std::vector<MultiComponentRecord>& records);
/// Shows a change to the item's pieces.
void PlaceMultiAgain(CItem& item);
