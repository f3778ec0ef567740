/*
 * Holds the records of what is being placed and turns them into short-lived preview objects for
 * each frame. A load fills `components_`, which alone makes the placement active; `ShowAtCursor`
 * then finds the tile and `ShowAt` builds the pieces there. The records stay until `Cancel` or the
 * next load, while the pieces are thrown away and made again.
 */
#include "world/housing/multi_placement.h"

#include "platform/input.h"
#include "seam/world_presenter.h"
#include "settings/game_window.h"
#include "world/housing/design_tools.h"
#include "world/map/reach.h"
#include "world/objects/world_objects.h"

CMultiPreviewPiece::CMultiPreviewPiece(const MultiComponentRecord& record, TilePos origin, DrawStyle style)
    : CTileObject(record.graphic)
{
    displayHue = record.hue;
    drawStyle = style;
    SetPosition(origin + record.offset);
}

bool CMultiPlacement::LoadFromMultiFile(int multiId, TilePos anchor)
{
    // Gathered apart from `components_`, so that an unknown multi leaves the current placement as
    // it was.
    std::vector<MultiComponentRecord> objects;
    for (const MultiFileRecord& record : GetMultiFileRecords(multiId))
        objects.push_back({record.graphic, 0, record.offset});
    if (objects.empty())
        return false;
    LoadFromObjectList(std::move(objects), anchor);
    return true;
}

void CMultiPlacement::LoadFromObjectList(std::vector<MultiComponentRecord> objects, TilePos anchor)
{
    components_ = std::move(objects);
    // With an anchor of (2, 1, 0), the component at (2, 1, 0) moves to zero and one at (3, 1, 0)
    // to (1, 0, 0).
    for (MultiComponentRecord& component : components_)
        component.offset = component.offset - anchor;
}

void CMultiPlacement::SetHue(HueId hue)
{
    for (MultiComponentRecord& component : components_)
        component.hue = hue;
}

void CMultiPlacement::Cancel()
{
    components_.clear();
    DeleteMultiPreviewPieces();
}

void CMultiPlacement::ShowAtCursor()
{
    if (!IsActive() || !cursorOverView)
        return;
    const DesignTools& tools = DesignTools::Get();
    if (const std::optional<TilePoint> tile =
            tools.Places() ? tools.CursorTile() : GetTileAtScreenPoint(GetCursorInView()))
        ShowAt(*tile);
}

void CMultiPlacement::ShowAt(TilePoint tile)
{
    DeleteMultiPreviewPieces();
    const DesignTools& tools = DesignTools::Get();
    // One height, taken at the cursor's tile, serves all the pieces, so the multi keeps its shape
    // on uneven land.
    const TilePos origin{tile.x, tile.y, tools.Places() ? tools.GetPreviewZ(tile) : GetTopZAt(tile)};
    const DrawStyle style = tools.Places() ? DrawStyle::Plain : DrawStyle::Translucent;
    for (const MultiComponentRecord& component : components_) {
        // The vector owns the pieces through pointers, so its growth does not move those already
        // placed in the world.
        CMultiPreviewPiece& piece =
            *pieces_.emplace_back(std::make_unique<CMultiPreviewPiece>(component, origin, style));
        piece.PlaceAt(piece.Position());
    }
}

Point GetCursorInView()
{
    return Input::Get().mouse - GetGameWindowOffset();
}

std::optional<TilePoint> GetTileAtScreenPoint(Point point)
{
    const CDrawable* land = WorldPresenter::Get().PickLandTileAtPoint(point);
    return land != nullptr ? std::optional(land->Position().XY()) : std::nullopt;
}
