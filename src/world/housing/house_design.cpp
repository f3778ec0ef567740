/*
 * Keeps the pieces, draw styles, counts, legality grid and design tiles of one house in step from
 * `Begin` to `End`. Single changes come in through `AddPiece` and the removers, whole replacements
 * through `OnHouseRebuilt`; for the house being designed both lead to `Recount`, which feeds the
 * grid that `Commit` and `IsCarried` consult. The state hangs on `house_`, a serial and not a
 * pointer, so the item is looked up at each use and may be missing. `area_` must be set before the
 * grid is built, as the floor count depends on it.
 */
#include "world/housing/house_design.h"

#include "net/session_state.h"
#include "seam/house_design_ui.h"
#include "seam/world_presenter_2d.h"
#include "world/housing/design_tools.h"
#include "world/housing/multi_cache.h"
#include "world/objects/multi_pieces.h"
#include "world/objects/world_objects.h"

namespace {

constexpr int kFourStoreySide = 14;
constexpr int kPixelsPerHeight = 4;
/// Things up to this high above the player's feet are never in the way.
constexpr int kUnhiddenHeight = 5;
/// Stands for "nothing", in the place of a customized house's own item.
constexpr GraphicId kLastBlankGraphic = 1;

struct LevelStyles {
    DrawStyle tall;
    DrawStyle low;
};

/// By `LevelMode`.
constexpr LevelStyles kLevelStyles[] = {
    {DrawStyle::Normal, DrawStyle::Normal}, {DrawStyle::Translucent, DrawStyle::Normal},
    {DrawStyle::Hidden, DrawStyle::Normal}, {DrawStyle::Normal, DrawStyle::Translucent},
    {DrawStyle::Normal, DrawStyle::Hidden}, {DrawStyle::Translucent, DrawStyle::Translucent},
    {DrawStyle::Hidden, DrawStyle::Hidden},
};

CItem* FindMultiItem(Serial serial)
{
    CItem* item = FindObjectBySerial(serial);
    return item != nullptr && item->multi ? item : nullptr;
}

// A house that is not null must have a multi. The bounds come from the multi file and not from the
// pieces now standing, so editing does not change them. With the added row, y from -3 to 3 becomes
// -3 to 4.
std::optional<TileBounds> FindDesignArea(const CItem* house)
{
    const auto records =
        house != nullptr ? GetMultiFileRecords(house->multi->MultiId()) : std::vector<MultiFileRecord>();
    if (records.empty())
        return std::nullopt;
    TileBounds area = GetMultiBounds(records);
    ++area.max.y;
    return area;
}

bool IsPlayerInside(const CItem& house, const std::optional<TileBounds>& area)
{
    return area && area->Contains((GetPlayer().Position() - house.Position()).XY());
}

const CItem* FindHouseAtPlayer()
{
    for (const CItem& item : WorldObjects::Get().objects) {
        if (item.multi && IsPlayerInside(item, FindDesignArea(&item)))
            return &item;
    }
    return nullptr;
}

} // namespace

void SendDesignCommand(DesignCommand command, std::initializer_list<TypedArgument> arguments)
{
    SendPacket(BuildTypedCommandPacket(GetPlayerSerial(), static_cast<std::uint16_t>(command), arguments));
}

void CHouseDesign::Begin(Serial house)
{
    // No Quit for the old one: the server would take it for the end of the new one.
    End();
    // A serial that names no multi in the world gives way to the house the player stands in. With
    // none there either, the given serial is kept, and `House` is null for as long as it finds no
    // such item.
    const CItem* standIn = FindMultiItem(house) == nullptr ? FindHouseAtPlayer() : nullptr;
    house_ = standIn != nullptr ? standIn->GetSerial() : house;
    if (!IsRunning())
        return;

    lists_.Load();
    suppInfo_.Load();
    area_ = FindDesignArea(House());
    if (area_)
        grid_.emplace(*area_, GetFloorCount(), suppInfo_);
    OnHouseRebuilt(house_);
    HouseDesignUi::Get().OpenBuilder();
    InvalidateWorldView();
}

void CHouseDesign::End()
{
    if (!IsRunning())
        return;
    DesignTools::Get().CancelTool();
    DesignTools::Get().SetRoofMode(false);
    // Has to happen while `house_` is still set: afterwards `House` is null, and the pieces would
    // keep their faint or hidden styles.
    levelModes_ = {};
    ApplyLevelModes();

    house_ = 0;
    area_.reset();
    grid_.reset();
    tiles_.Clear();
    pieceCount_ = fixtureCount_ = 0;
    HouseDesignUi::Get().CloseBuilder();
    InvalidateWorldView();
}

void CHouseDesign::EndAndQuit()
{
    if (!IsRunning())
        return;
    End();
    SendDesignCommand(DesignCommand::Quit);
}

CItem* CHouseDesign::House() const
{
    return IsRunning() ? FindMultiItem(house_) : nullptr;
}

bool CHouseDesign::IsActive() const
{
    const CItem* house = House();
    return house != nullptr && IsPlayerInside(*house, area_);
}

int CHouseDesign::GetFloorCount() const
{
    // The row for steps is taken off the height, so a house of 13 by 13 gets one storey less than
    // `kMaxStoreys`, while 14 on either side gives them all. Without an area the smaller count
    // holds.
    const bool large = area_ && std::max(area_->Width(), area_->Height() - 1) >= kFourStoreySide;
    return large ? kMaxStoreys : kMaxStoreys - 1;
}

int CHouseDesign::ComputeMaxComponents() const
{
    if (!area_)
        return 0;
    // The sides come from a data file; no grid holds a larger house.
    const int width = std::min(area_->Width(), CHouseDesignGrid::kMaxSide);
    const int height = std::min(area_->Height() - 1, CHouseDesignGrid::kMaxSide);
    // For sides of 7 and three floors there are 36 floor tiles, 24 outer walls and 30 for the
    // foundation: 3 * 60 + 108 / 4 + 30 = 237. The product is taken before the division, so
    // rounding happens once for all floors together.
    const int floorTiles = (width - 1) * (height - 1);
    const int outerWalls = 2 * (width + height) - 4;
    const int foundation = 2 * height + 3 * width - 5;
    return GetFloorCount() * (floorTiles + outerWalls) + GetFloorCount() * floorTiles / 4 + foundation;
}

int CHouseDesign::GetLevel() const
{
    return IsActive() ? LevelAtHeight(GetPlayer().z - House()->z) : 0;
}

int CHouseDesign::GetFloorPixelOffset() const
{
    const CItem* house = House();
    return house != nullptr ? (GetPlayer().z - house->z) * kPixelsPerHeight : 0;
}

void CHouseDesign::SwitchLevel(int level)
{
    if (level < 1 || level > kMaxStoreys)
        return;
    SendDesignCommand(DesignCommand::SwitchLevel, {level});
    levelModes_ = {};
    ApplyLevelModes();
}

// The level must be 1 to `kMaxStoreys`; it is not checked here. After AllHidden, which is 6, comes
// (6 + 1) % 7 = 0, Shown.
void CHouseDesign::CycleLevelMode(int level)
{
    LevelMode& mode = levelModes_[level - 1];
    mode = static_cast<LevelMode>((static_cast<std::size_t>(mode) + 1) % std::size(kLevelStyles));
    ApplyLevelModes();
}

void CHouseDesign::ApplyLevelModes()
{
    const CItem* house = House();
    if (house == nullptr)
        return;
    for (const auto& [object, offset] : house->multi->Pieces()) {
        const int level = LevelAtHeight(offset.z + GetRoofSink(object->graphic));
        // Level 0, the foundation, has no mode of its own and stays normal; asking for its mode
        // would index -1.
        const LevelStyles styles = kLevelStyles[level == 0 ? 0 : static_cast<std::size_t>(GetLevelMode(level))];
        object->drawStyle = IsTallPiece(object->graphic) ? styles.tall : styles.low;
        object->Invalidate();
    }
    HouseDesignUi::Get().RefreshBuilder();
}

void CHouseDesign::Commit() const
{
    if (grid_ && grid_->IsLegal())
        SendDesignCommand(DesignCommand::Commit);
    else
        ShowDesignMessage("House not legal, not committing!");
}

void CHouseDesign::AddPiece(Serial serial, const MultiComponentRecord& record)
{
    CItem* house = FindMultiItem(serial);
    // A piece that is already there is dropped, so a server report of one placed here earlier
    // neither doubles it nor raises the cached revision again. The hue plays no part in the
    // comparison.
    if (house == nullptr || house->multi->FindComponent(record.offset, record.graphic) != nullptr)
        return;
    house->multi->AddMultiPiece(record);
    CMultiCache::Get().AddComponent(serial, record);
    if (!IsTallPiece(record.graphic))
        tiles_.RemoveDesignTile(house->Position() + record.offset);
    OnPiecesChanged(*house);
}

void CHouseDesign::RemovePiece(Serial serial, const MultiComponentRecord& record)
{
    CItem* house = FindMultiItem(serial);
    if (house == nullptr || !house->multi->RemoveComponent(record))
        return;
    CMultiCache::Get().RemoveComponent(serial, record);
    if (serial == house_ && !IsTallPiece(record.graphic))
        tiles_.AddDesignTile(house->Position() + record.offset, LevelAtHeight(record.offset.z));
    OnPiecesChanged(*house);
}

void CHouseDesign::RemovePiecesAt(Serial serial, TilePos offset)
{
    if (CItem* house = FindMultiItem(serial)) {
        house->multi->RemoveComponentsAt(offset);
        OnPiecesChanged(*house);
    }
}

void CHouseDesign::OnPiecesChanged(CItem& house)
{
    PlaceMultiAgain(house);
    if (&house == House())
        Recount();
}

void CHouseDesign::OnHouseRebuilt(Serial serial)
{
    if (serial != house_ || House() == nullptr)
        return;
    // The styles sit on the piece objects, so replaced pieces need the current modes applied anew.
    ApplyLevelModes();
    Recount();
    RebuildDesignTiles();
}

void CHouseDesign::OnPlayerMoved()
{
    if (!IsActive())
        return;
    tiles_.UpdateDesignTileVisibility();
    HouseDesignUi::Get().RefreshBuilder();
}

void CHouseDesign::OnRevisionAnnounced(Serial serial)
{
    if (!IsActive() || serial != house_)
        return;
    ApplyLevelModes();
    tiles_.UpdateDesignTileVisibility();
    HouseDesignUi::Get().RefreshBuilder();
}

// `House` must not be null here. Graphics up to `kLastBlankGraphic` are left out of the piece
// count, and so out of the design's cost.
void CHouseDesign::Recount()
{
    const std::vector<MultiComponentRecord> pieces = House()->multi->Records();
    pieceCount_ = fixtureCount_ = 0;
    for (const MultiComponentRecord& piece : pieces) {
        pieceCount_ += piece.graphic > kLastBlankGraphic ? 1 : 0;
        fixtureCount_ += lists_.IsFixture(piece.graphic) ? 1 : 0;
    }
    if (grid_)
        grid_->Recompute(pieces);
    HouseDesignUi::Get().RefreshBuilder();
}

void CHouseDesign::RebuildDesignTiles()
{
    tiles_.Clear();
    if (!area_ || std::max(area_->Width(), area_->Height()) > CHouseDesignGrid::kMaxSide)
        return;
    const CItem& house = *House();
    // Level 1 gets no tiles, and the first row, the first column and the row for steps are left
    // out. An area of x -3 to 3 and y -3 to 4 gives x -2 to 3 and y -2 to 3, which is 36 tiles a
    // level.
    for (int level = 2; level <= GetFloorCount(); ++level) {
        for (int x = area_->min.x + 1; x <= area_->max.x; ++x) {
            for (int y = area_->min.y + 1; y < area_->max.y; ++y)
                tiles_.AddDesignTile(house.Position() + TilePos{x, y, GetLevelBand(level).low}, level);
        }
    }
    for (const auto& [object, offset] : house.multi->Pieces()) {
        if (!IsTallPiece(object->graphic))
            tiles_.RemoveDesignTile(house.Position() + offset);
    }
}

bool CHouseDesign::IsHiddenByDesign(const CTileObject& object) const
{
    // `IsActive` looks the house up by its serial, so it is tested last; it also makes sure that
    // `House` is not null below. With the player at height 7, a thing at 12 stays in view, and one
    // at 13 only if it is a preview or a piece of this house.
    if (!IsRunning() || object.z <= GetPlayer().z + kUnhiddenHeight || object.IsMultiPreviewPiece() || !IsActive())
        return false;
    return !object.IsMultiComponent() || House()->multi->FindPiece(&object) == nullptr;
}

bool CHouseDesign::IsCarried(const CTileObject& object) const
{
    const CItem* house = House();
    // Without a house or a grid there is nothing to judge by, and the piece counts as carried.
    return house == nullptr || !grid_ || grid_->IsTileLegal(object.graphic, object.Position() - house->Position());
}
