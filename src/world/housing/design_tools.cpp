/*
 * Turns the armed tool and the cursor into previews, commands and local changes of the house.
 * Arming enters target mode; a click comes back through OnTarget, which arms the tool again and
 * then erases, picks or places. ApplyToolAtCursor marks the pieces at stake, and GetDrawHue gives
 * the hues of these marks. `tool_` is the tool that was chosen, while Tool() reports it only as
 * long as its target holds the cursor, so the two can differ.
 */
#include "world/housing/design_tools.h"

#include "seam/house_design_ui.h"
#include "seam/world_presenter.h"
#include "world/housing/design_edits.h"
#include "world/housing/design_rules.h"
#include "world/housing/multi_placement.h"
#include "world/objects/item.h"
#include "world/objects/multi_pieces.h"
#include "world/objects/target_mode.h"

namespace {

constexpr HueId kRefusedHue = 38;
constexpr HueId kNotCarriedHue = 43;
constexpr int kRoofStep = 3;
constexpr int kHighestRoofLevel = 6;

/// The target of an armed tool, which knows it by its type.
struct DesignTarget {
    // Must reach target mode as this very type: wrapped in another callable, Tool() would not find
    // it and would report Idle.
    void operator()(CDrawable& object) const { DesignTools::Get().OnTarget(&object); }
};

int GetFloorHeight()
{
    return GetLevelBand(CHouseDesign::Get().GetLevel()).low;
}

/// The piece that the eraser would remove. The foundation and the first storey are erased from either.
const MultiPiece* FindErasablePiece(const CItem& house, const CDrawable* object)
{
    const int level = CHouseDesign::Get().GetLevel();
    const LevelBand band = level <= 1 ? LevelBand{0, GetLevelBand(1).high} : GetLevelBand(level);
    const MultiPiece* piece = house.multi->FindPiece(object);
    return piece != nullptr && band.Holds(piece->object->graphic, piece->offset.z) ? piece : nullptr;
}

void Erase(const CItem& house, const CDrawable* object)
{
    const MultiPiece* piece = FindErasablePiece(house, object);
    if (piece == nullptr || piece->object->graphic == kBareFloorGraphic)
        return;
    // Copied out first, so that nothing reads `piece` once the local erase has changed the house.
    const MultiComponentRecord record = piece->Record();
    SendDesignCommand(IsRoofPiece(record.graphic) ? DesignCommand::EraseRoof : DesignCommand::Erase,
                      {record.graphic, record.offset.x, record.offset.y, record.offset.z});
    ApplyLocalErase(house, record);
}

void Pick(const CDrawable* object)
{
    // These checks must come before the cast, which holds only for a CTileObject.
    if (object == nullptr || !object->HasTileData() || object->IsMobile())
        return;
    const GraphicId graphic = static_cast<const CTileObject*>(object)->graphic;
    if (const std::optional<FoundComponent> found = CHouseDesign::Get().Lists().FindComponent(graphic))
        HouseDesignUi::Get().OnComponentPicked(graphic, *found);
}

void PlaceStaircase(const CItem& house, int multiId, TilePos offset)
{
    SendDesignCommand(DesignCommand::PlaceStaircase, {multiId, offset.x, offset.y});
    // The command goes out either way, but only an active design is also changed here.
    if (!CHouseDesign::Get().IsActive())
        return;
    // Two storey heights, where a single piece passes one, match the two levels that
    // CanPlaceStaircase examines.
    for (const MultiFileRecord& record : GetMultiFileRecords(multiId))
        ApplyLocalPlacement(house, {record.graphic, 0, offset + record.offset}, 2 * kStoreyHeight);
}

} // namespace

void DesignTools::Arm(DesignTool tool, int selected)
{
    tool_ = tool;
    selected_ = selected;
    Rearm();
}

DesignTool DesignTools::Tool() const
{
    const bool holdsTarget = IsTargetMode() && TargetMode::Get().callback.target<DesignTarget>() != nullptr;
    return holdsTarget ? tool_ : DesignTool::Idle;
}

void DesignTools::CancelTool()
{
    Arm(DesignTool::Idle);
}

void DesignTools::Rearm()
{
    LeaveTargetMode();
    SetMarks({});
    CHouseDesign::Get().Tiles().HighlightDesignTile(std::nullopt);
    // Makes the next mouse move build the preview anew, even on the same tile.
    previewedTile_.reset();
    if (tool_ == DesignTool::Idle)
        return;

    // Must come before Paints(), which asks Tool() and so needs the target in place. Otherwise no
    // piece would be loaded for the preview.
    EnterTargetMode(DesignTarget());
    const auto graphic = static_cast<GraphicId>(selected_);
    if (Paints())
        CMultiPlacement::Get().LoadFromObjectList({{graphic, 0, {0, 0, GetRoofLift(graphic)}}});
    else if (tool_ == DesignTool::Staircase)
        CMultiPlacement::Get().LoadFromMultiFile(selected_);
}

void DesignTools::AdjustRoofHeight(int steps)
{
    roofLevel_ = std::clamp(roofLevel_ + steps, 1, kHighestRoofLevel);
    // The preview was loaded with the old lift, so it has to be loaded again.
    Rearm();
    HouseDesignUi::Get().RefreshBuilder();
}

// At roof level 4 an ordinary piece is lifted by (4 - 2) * 3 = 6 and a deep one by (4 - 3) * 3 =
// 3. At level 1 they get -3 and -6.
int DesignTools::GetRoofLift(GraphicId graphic) const
{
    // The lowest roof level lies one step below the floor, and a deep piece one more.
    return roofMode_ ? (roofLevel_ - (IsDeepRoofPiece(graphic) ? 3 : 2)) * kRoofStep : 0;
}

std::optional<TilePoint> DesignTools::CursorTile() const
{
    return GetTileAtScreenPoint(GetCursorInView() + Point{0, CHouseDesign::Get().GetFloorPixelOffset()});
}

int DesignTools::GetPreviewZ(TilePoint tile) const
{
    const CItem* house = CHouseDesign::Get().House();
    // Must come first, since CanPlaceAt uses the house without a check.
    if (house == nullptr)
        return 0;
    // A stair piece that fits stands at the house's own height; on a refused tile it is shown at
    // the level's floor.
    return house->z + (tool_ == DesignTool::StairPiece && CanPlaceAt(tile) ? 0 : GetFloorHeight());
}

bool DesignTools::CanPlaceAt(TilePoint tile) const
{
    const TilePoint offset = tile - CHouseDesign::Get().House()->Position().XY();
    if (tool_ == DesignTool::Staircase)
        return CanPlaceStaircase(selected_, offset);
    if (tool_ == DesignTool::StairPiece)
        return CanPlaceStairPiece(offset);
    return CanPlacePiece(static_cast<GraphicId>(selected_), offset);
}

void DesignTools::ApplyToolAtCursor(bool force)
{
    const CItem* house = CHouseDesign::Get().House();
    if (house != nullptr && Tool() == DesignTool::Erase)
        PreviewErase(*house);
    else if (house != nullptr && Places())
        PreviewPlacement(*house, force);
}

void DesignTools::PreviewPlacement(const CItem& house, bool force)
{
    const std::optional<TilePoint> tile = CursorTile();
    // A move within one tile is skipped unless forced. With no tile under the cursor the last
    // preview stays.
    if (!tile || (tile == previewedTile_ && !force))
        return;
    previewedTile_ = tile;
    SetMarks(MarkReplacedPieces(house, *tile - house.Position().XY()));
    const TilePos onFloor{tile->x, tile->y, house.z + GetFloorHeight()};
    // The floor tile is lit only when no piece is marked, so one or the other shows where the
    // placement goes.
    CHouseDesign::Get().Tiles().HighlightDesignTile(marks_.empty() ? std::optional(onFloor) : std::nullopt);
    CMultiPlacement::Get().SetHue(CanPlaceAt(*tile) ? 0 : kRefusedHue);
}

std::vector<DesignTools::DesignMark> DesignTools::MarkReplacedPieces(const CItem& house, TilePoint offset) const
{
    const bool staircase = tool_ == DesignTool::Staircase;
    if (!staircase && !IsTallPiece(static_cast<GraphicId>(selected_)))
        return {};

    const int level = CHouseDesign::Get().GetLevel();
    // On level 1 a stair piece goes below the floor, to the house's own height, so the band of
    // level 0 is searched.
    LevelBand band = GetLevelBand(tool_ == DesignTool::StairPiece && level == 1 ? 0 : level);
    TileBounds box{offset, offset};
    if (staircase) {
        band.high += kStoreyHeight;
        box = GetMultiBounds(GetMultiFileRecords(selected_)).Moved(offset);
    }

    std::vector<DesignMark> marks;
    for (const auto& [object, at] : house.multi->Pieces()) {
        // A piece with the chosen graphic would not change, so it gets no mark. For a staircase
        // `selected_` is a multi id and must not be compared with graphics.
        if (!box.Contains(at.XY()) || !band.Holds(object->graphic, at.z) ||
            (!staircase && object->graphic == selected_))
            continue;
        const bool blocks = staircase && IsTallPiece(object->graphic) && FindMark(*object) != nullptr;
        marks.push_back({object.get(), blocks ? kRefusedHue : kDesignHighlightHue});
    }
    return marks;
}

void DesignTools::PreviewErase(const CItem& house)
{
    const MultiPiece* piece =
        FindErasablePiece(house, WorldPresenter::Get().PickObjectAtPoint(GetCursorInView(), false));
    // A piece that already has its mark is left alone, so moving over it causes no redraw.
    if (piece == nullptr)
        SetMarks({});
    else if (FindMark(*piece->object) == nullptr)
        SetMarks({{piece->object.get(), kRefusedHue}});
}

void DesignTools::SetMarks(std::vector<DesignMark> marks)
{
    // After the swap `marks` holds the old set. Both sets are redrawn, the old to lose its hue and
    // the new to gain it. A piece may be gone by now, hence the check of its handle.
    marks_.swap(marks);
    for (const std::vector<DesignMark>* changed : {&marks, &marks_}) {
        for (const DesignMark& mark : *changed) {
            if (mark.piece)
                mark.piece->Invalidate();
        }
    }
}

// The pointer is good only until SetMarks replaces the marks.
const DesignTools::DesignMark* DesignTools::FindMark(const CTileObject& piece) const
{
    const auto found = std::ranges::find_if(marks_, [&](const DesignMark& mark) { return mark.piece == &piece; });
    return found != marks_.end() ? &*found : nullptr;
}

std::optional<HueId> DesignTools::GetDrawHue(const CTileObject& object) const
{
    const CHouseDesign& design = CHouseDesign::Get();
    if (!design.IsRunning())
        return std::nullopt;
    // A mark wins over the hue of a piece that is not carried, but only while a tool holds the
    // cursor.
    if (const DesignMark* mark = FindMark(object); mark != nullptr && design.IsActive() && Tool() != DesignTool::Idle)
        return mark->hue;
    return design.IsCarried(object) ? std::nullopt : std::optional(kNotCarriedHue);
}

void DesignTools::OnTarget(const CDrawable* object)
{
    const CItem* house = CHouseDesign::Get().House();
    if (house == nullptr) {
        CancelTool();
        return;
    }
    // Comes before the use because Places() goes through Tool() and needs the target in place. It
    // also clears the marks before a marked piece is erased or replaced.
    Rearm();
    if (tool_ == DesignTool::Erase)
        Erase(*house, object);
    else if (tool_ == DesignTool::Eyedropper)
        Pick(object);
    else if (Places())
        PlaceAtCursor(*house);
}

void DesignTools::PlaceAtCursor(const CItem& house)
{
    const std::optional<TilePoint> tile = CursorTile();
    if (!tile || !CanPlaceAt(*tile)) {
        // Rearm has just cleared the marks and reloaded the preview, so it is built again at once
        // to show the refusal.
        ApplyToolAtCursor(true);
        return;
    }
    // GetPreviewZ gives a world height. Less the house's position, it is the floor's height, or 0
    // for a stair piece.
    const TilePos offset = TilePos{tile->x, tile->y, GetPreviewZ(*tile)} - house.Position();
    if (tool_ == DesignTool::Staircase) {
        PlaceStaircase(house, selected_, offset);
        return;
    }

    const auto graphic = static_cast<GraphicId>(selected_);
    // Only the roof command carries a lift. Outside roof mode, an equal piece already at that
    // offset means that nothing is sent or changed.
    if (roofMode_)
        SendDesignCommand(DesignCommand::PlaceRoof, {graphic, offset.x, offset.y, GetRoofLift(graphic)});
    else if (house.multi->FindComponent(offset, graphic) == nullptr)
        SendDesignCommand(DesignCommand::Place, {graphic, offset.x, offset.y});
    else
        return;
    ApplyLocalPlacement(house, {graphic, 0, offset}, kStoreyHeight, GetRoofLift(graphic));
}
