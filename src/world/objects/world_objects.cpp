#include "world/objects/world_objects.h"

#include <cstdlib>

#include "data/tile_data.h"
#include "world/magic/spellbook.h"
#include "world/map/map_blocks.h"
#include "world/map/map_state.h"
#include "world/objects/course_map.h"
#include "world/objects/graphic_sets.h"

WorldObjects::WorldObjects()
{
    player = std::make_unique<CPlayerMobile>(0, 0, 0);
}

WorldObjects::~WorldObjects() = default;

CPlayerMobile& GetPlayer()
{
    return *WorldObjects::Get().player;
}

CItem* FindObjectBySerial(Serial serial)
{
    const WorldObjects& world = WorldObjects::Get();
    return serial == world.player->GetSerial() ? world.player.get() : world.bySerial.Find(serial);
}

CMobile* FindMobile(Serial serial)
{
    return AsMobile(FindObjectBySerial(serial));
}

CContainer* FindContainer(Serial serial)
{
    return AsContainer(FindObjectBySerial(serial));
}

CItem& CreateItem(Serial serial, GraphicId graphic, std::int8_t increment)
{
    if (graphic == kCorpseGraphic)
        return *new CCorpse(serial, graphic);
    if (IsCourseMapGraphic(graphic))
        return *new CCourseMap(serial, graphic, increment);
    if (IsSpellbookGraphic(graphic))
        return *new CSpellbook(serial, graphic, increment);
    if (IsContainerGraphic(graphic))
        return *new CContainer(serial, graphic, increment);
    return *new CItem(serial, graphic, increment);
}

CMobile& CreateMobile(Serial serial, BodyId body, std::int8_t increment)
{
    return *new CMobile(serial, body, increment);
}

namespace {

constexpr int kReach = 3;

bool IsInPlayersSight(TilePos position)
{
    constexpr int kEyeHeight = 12;
    const CPlayerMobile& player = GetPlayer();
    return IsLineClear(position, {player.x, player.y, player.z + kEyeHeight},
                       static_cast<std::uint32_t>(TileFlag::Impassable));
}

} // namespace

bool IsObjectReachable(const CTileObject& object)
{
    const CTileObject& seen = object.IsDynamic() ? static_cast<const CItem&>(object).GetOutermost() : object;
    return IsWithinRangeOfCenter(object, kReach) && IsInPlayersSight(seen.Position());
}

bool IsPlaceReachable(TilePos place)
{
    const TilePos away = place - GetPlayer().Position();
    return std::max(std::abs(away.x), std::abs(away.y)) <= kReach && IsInPlayersSight(place);
}

bool IsInUpdateRange(const CDrawable& object)
{
    return IsWithinRangeOfCenter(object, GetPlayer().GetUpdateRange());
}

TilePoint GetDistanceToPlayer(const CItem& object, TilePoint tile)
{
    const CItem& outermost = object.GetOutermost();
    if (outermost.IsPlayer())
        return {};
    const TilePos position = outermost.GetDestination();
    return {std::abs(position.x - tile.x), std::abs(position.y - tile.y)};
}

int GetTopZAt(TilePoint tile)
{
    constexpr int kNoGround = -127;
    const LandCorners corners = GetLandCornerZ(tile);
    int top = (corners[0] + corners[2]) / 2;
    for (const CTileObject& object : WorldObjects::Get().onGround) {
        if (object.x == tile.x && object.y == tile.y && !object.IsCulled())
            top = std::max(top, object.z + object.GetHeight());
    }
    return top == kNoGround ? 0 : top;
}

CTileObject* FindTileObjectAt(TilePos position)
{
    for (CTileObject& object : WorldObjects::Get().onGround) {
        if (object.x == position.x && object.y == position.y && object.z <= position.z &&
            position.z < object.z + object.GetHeight())
            return &object;
    }
    return nullptr;
}
