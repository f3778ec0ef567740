// The lists that make up the world, and the ways to find and create its objects.
#pragma once

#include "base/singleton.h"
#include "world/objects/corpse.h"
#include "world/objects/player_mobile.h"
#include "world/objects/serial_index.h"

/// Owns every item and mobile. Objects keep these lists up to date themselves.
struct WorldObjects : Singleton<WorldObjects> {
    WorldObjects();
    ~WorldObjects();

    ObjectList<CTileObject> onGround;     ///< Statics, items, mobiles and multi pieces that stand on a tile.
    ObjectList<CTileObject> lightSources; ///< Worn ones too.
    ObjectList<CTileObject> animatedTiles;
    ObjectList<CTileObject> foliage;
    ObjectList<CTileObject> multiComponents;
    ObjectList<CItem> objects; ///< Everything that has a serial, wherever it is.
    ObjectList<CMobile> mobiles;
    int mobileCount = 0;
    SerialIndex bySerial;

    std::vector<CMobile*> animating; ///< In the order in which their actions began.
    std::vector<CorpseLink> corpseLinks;
    /// Set for good by a notoriety of 100 or more. It changes the wording of the attack confirmation.
    bool usesNotorietyScale = false;

    std::unique_ptr<CPlayerMobile> player;
};

CPlayerMobile& GetPlayer();

/// The player, or else the newest object with that serial, or null.
CItem* FindObjectBySerial(Serial serial);
CMobile* FindMobile(Serial serial);
CContainer* FindContainer(Serial serial);

/// An item of the class that its graphic asks for. It is nowhere yet.
CItem& CreateItem(Serial serial, GraphicId graphic, std::int8_t increment = 0);
CMobile& CreateMobile(Serial serial, BodyId body, std::int8_t increment = 0);

/// How far the object, or what holds it, is from a tile along each axis. Nothing for the player.
TilePoint GetDistanceToPlayer(const CItem& object, TilePoint tile);
/// The newest object at the tile that fills this height, or null.
CTileObject* FindTileObjectAt(TilePos position);
