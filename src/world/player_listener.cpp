/*
 * Answers each query afresh from the world and map singletons and stores nothing itself, so a
 * replaced player or a changed facet shows at the next call.
 */
#include "world/player_listener.h"

#include "world/map/map_state.h"
#include "world/objects/world_objects.h"

bool PlayerListener::IsPresent() const
{
    return WorldObjects::Get().player != nullptr;
}

TilePos PlayerListener::Position() const
{
    return GetPlayer().Position();
}

int PlayerListener::Facet() const
{
    return MapState::Get().facet;
}

int PlayerListener::DistanceTo(TilePos place) const
{
    return GetWrappedTileDistance({place.x, place.y}, {Position().x, Position().y});
}

bool PlayerListener::IsInWarMode() const
{
    return GetPlayer().warMode;
}
