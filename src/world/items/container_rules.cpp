/*
 * Decides how windows show and place a container's items and when a drag may begin. Nothing is
 * stored here. The bank and drag questions are answered from the player's equipment, the keys and
 * the target mode at the time of the call.
 */
#include "world/items/container_rules.h"

#include "data/tile_data.h"
#include "platform/input.h"
#include "world/appearance/outfit.h"
#include "world/object_actions.h"
#include "world/objects/target_mode.h"
#include "world/objects/world_objects.h"

bool IsShownInContainer(const CItem& item)
{
    return !TileFlags{item.GetTileFlags()}.Has(TileFlag::Wearable) || !IsHairItem(&item);
}

std::optional<GumpArtId> GetGamePieceArt(GraphicId graphic)
{
    constexpr int kFirstPiece = 13700;
    constexpr int kLastPiece = 13729;
    constexpr GumpArtId kFirstPieceArt = 2331;
    if (graphic < kFirstPiece || graphic > kLastPiece)
        return std::nullopt;
    // Graphic 13705, for instance, becomes art 2336.
    return kFirstPieceArt + graphic - kFirstPiece;
}

Point ClampItemPosition(Point at, Size picture, const Rect& area)
{
    // The left and top edges are applied last, so they win: width 50 in an area from 10 to 40
    // gives at most -10, then 10.
    return {std::max(std::min(at.x, area.right - picture.width), area.left),
            std::max(std::min(at.y, area.bottom - picture.height), area.top)};
}

bool IsInBank(const CItem& item)
{
    const CItem* bank = GetPlayer().GetEquipment(kLayerBank);
    return bank != nullptr && (&item == bank || item.IsInside(*bank));
}

void PickUpFromWindow(CItem& item)
{
    const KeyModifiers keys = Input::Get().modifiers;
    if (!IsTargetMode() && MayPickUp(item))
        BeginPickUp(item, keys.shift && keys.alt ? 1 : 0);
}
