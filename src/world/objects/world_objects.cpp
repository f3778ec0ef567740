/*
 * Finds the world's objects and creates them. The finders by serial go through FindObjectBySerial,
 * which tries the player before the index, and the typed ones narrow its result. CreateItem picks
 * the class from the graphic and returns a reference to the new item, with no smart pointer to
 * hold it.
 */
#include "world/objects/world_objects.h"

#include <cstdlib>

#include "data/tile_data.h"
#include "world/objects/course_map.h"
#include "world/objects/graphic_sets.h"
#include "world/objects/world_hooks.h"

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
    // The first match wins, so a graphic that also counts as a container still becomes a
    // spellbook.
    if (IsSpellbookGraphic(graphic))
        return WorldHooks::Get().makeSpellbook(serial, graphic, increment);
    if (IsContainerGraphic(graphic))
        return *new CContainer(serial, graphic, increment);
    return *new CItem(serial, graphic, increment);
}

CMobile& CreateMobile(Serial serial, BodyId body, std::int8_t increment)
{
    return *new CMobile(serial, body, increment);
}

TilePoint GetDistanceToPlayer(const CItem& object, TilePoint tile)
{
    const CItem& outermost = object.GetOutermost();
    if (outermost.IsPlayer())
        return {};
    // Measured from the destination: 100, 50 is 3 and 4 away from tile 97, 54.
    const TilePos position = outermost.GetDestination();
    return {std::abs(position.x - tile.x), std::abs(position.y - tile.y)};
}

CTileObject* FindTileObjectAt(TilePos position)
{
    // The top is exclusive: an object at z 10 with height 5 fills 10 to 14. One of height 0 fills
    // nothing and is not found.
    for (CTileObject& object : WorldObjects::Get().onGround) {
        if (object.x == position.x && object.y == position.y && object.z <= position.z &&
            position.z < object.z + object.GetHeight())
            return &object;
    }
    return nullptr;
}
