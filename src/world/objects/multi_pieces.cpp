/*
 * Turns a list of records into a multi: the first record restyles the item itself, and the others
 * become pieces owned by the item's `CMultiPieceList`. Records come from the data file through
 * `PlaceMulti` or from the caller through `BuildMultiPiecesFromRecords`, and both ways end in
 * `BuildPieces`. Building gives the pieces no position, so `MoveMulti` has to follow; it moves the
 * item first and then the pieces around it.
 */
#include "world/objects/multi_pieces.h"

#include "data/tile_data.h"
#include "seam/object_windows_ui.h"
#include "world/objects/item.h"

namespace {

void TakeRecord(CTileObject& object, const MultiComponentRecord& record)
{
    object.SetGraphic(record.graphic);
    object.hue = object.displayHue = record.hue;
}

// Assigning the new list destroys the old one with its pieces, so pointers to them end here. Empty
// `records` leave the item's graphic alone and give it an empty list.
void BuildPieces(CItem& item, int multiId, const std::vector<MultiComponentRecord>& records)
{
    item.RemoveFromGrid();
    item.multi = std::make_unique<CMultiPieceList>(multiId);
    for (const MultiComponentRecord& record : records) {
        // Compares addresses, not values, so a later record equal to the first still becomes a
        // piece.
        if (&record == &records.front())
            TakeRecord(item, record);
        else
            item.multi->AddMultiPiece(record);
    }
}

void BuildMultiPiecesFromFile(int multiId, CItem& item)
{
    std::vector<MultiComponentRecord> records;
    for (const MultiFileRecord& record : GetMultiFileRecords(multiId)) {
        // The first record is kept even when it is not visible, because it stands for the item.
        // Flags of 0, 1, 0 therefore keep the first two records.
        if (records.empty() || record.IsVisible())
            records.push_back({record.graphic, 0, record.offset});
    }
    // For an unknown multi the item stays without a list. `PlaceMulti` then moves the item alone
    // and tries the file again at its next call.
    if (!records.empty())
        BuildPieces(item, multiId, records);
}

void MoveMulti(CItem& item, TilePos position)
{
    item.MoveTo(position);
    if (item.multi)
        item.multi->PlaceAll(position);
}

} // namespace

MultiComponentRecord MultiPiece::Record() const
{
    return {object->graphic, object->hue, offset};
}

CMultiPieceList::CMultiPieceList(int multiId) : multiId_(multiId) {}
CMultiPieceList::~CMultiPieceList() = default;

std::vector<MultiComponentRecord> CMultiPieceList::Records() const
{
    std::vector<MultiComponentRecord> records;
    records.reserve(pieces_.size());
    for (const MultiPiece& piece : pieces_)
        records.push_back(piece.Record());
    return records;
}

void CMultiPieceList::AddMultiPiece(const MultiComponentRecord& record)
{
    if (record.graphic == 0 || record.graphic >= kTileCount)
        return;
    auto object = std::make_unique<CTileObject>(record.graphic);
    TakeRecord(*object, record);
    object->MarkMultiComponent();
    AddMultiComponent(*object);
    // Moving the pointer leaves the object at its address, so the reference passed on above stays
    // valid.
    pieces_.push_back({std::move(object), record.offset});
    // The larger distance on either axis counts, so an offset of -7, 3 gives 7. Removing pieces
    // does not reduce it.
    extent_ = std::max({extent_, std::abs(record.offset.x), std::abs(record.offset.y)});
}

void CMultiPieceList::PlaceAll(TilePos position)
{
    for (const MultiPiece& piece : pieces_)
        piece.object->MoveTo(position + piece.offset);
    placed_ = true;
    ObjectWindowsUi::Get().RefreshRadar();
}

const MultiPiece* CMultiPieceList::FindComponent(TilePos offset, GraphicId graphic) const
{
    const auto found = std::ranges::find_if(
        pieces_, [&](const MultiPiece& piece) { return piece.offset == offset && piece.object->graphic == graphic; });
    // Points into the vector, so the result holds only until pieces are added or removed.
    return found != pieces_.end() ? &*found : nullptr;
}

const MultiPiece* CMultiPieceList::FindPiece(const CDrawable* object) const
{
    const auto found =
        std::ranges::find_if(pieces_, [&](const MultiPiece& piece) { return piece.object.get() == object; });
    return found != pieces_.end() ? &*found : nullptr;
}

bool CMultiPieceList::RemoveComponent(const MultiComponentRecord& record)
{
    // Each piece is compared by its object's present graphic and hue. Of several equal pieces only
    // one goes.
    const auto found = std::ranges::find(pieces_, record, &MultiPiece::Record);
    if (found == pieces_.end())
        return false;
    pieces_.erase(found);
    return true;
}

void CMultiPieceList::RemoveComponentsAt(TilePos offset)
{
    std::erase_if(pieces_, [&](const MultiPiece& piece) { return piece.offset == offset; });
}

void PlaceMulti(CItem& item, TilePos position, int multiId)
{
    // A list with the same id survives, and with it a customized design, since
    // `BuildMultiPiecesFromRecords` carries the id over.
    if (item.multi && item.multi->MultiId() != multiId)
        item.multi.reset();
    if (!item.multi)
        BuildMultiPiecesFromFile(multiId, item);
    // Spares a repeated update the work of moving every piece. A newly built list is not yet
    // placed, so it is always moved, even when the item's position is unchanged.
    const bool standsThere = item.multi && item.multi->IsPlaced() && item.IsPlaced() && item.Position() == position;
    if (!standsThere)
        MoveMulti(item, position);
}

void BuildMultiPiecesFromRecords(CItem& item, const std::vector<MultiComponentRecord>& records)
{
    BuildPieces(item, item.multi ? item.multi->MultiId() : CMultiPieceList::kNoMultiId, records);
    PlaceMultiAgain(item);
}

void PlaceMultiAgain(CItem& item)
{
    MoveMulti(item, item.Position());
}
