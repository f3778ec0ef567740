// Walks the player along a found path: to a clicked tile, to one that the server names, or after a mobile.
#pragma once

#include "base/geometry.h"
#include "base/ids.h"
#include "base/singleton.h"

#include <deque>

class CMobile;

struct PathWalker : Singleton<PathWalker> {
    /// The tile being left comes first. Empty while no path is walked.
    std::deque<TilePos> path;
    int lastDirection = 0;
    int serverRequests = 0;
};

/// The player's own request, when the option allows it. Tells the outcome over the player's head.
void PathfindTo(TilePos goal);
/// The server's request. Only every 19th is acted on.
void PathfindToTile(TilePos goal);
/// Once per logic tick.
void StepAlongPath();

void StartFollowing(const CMobile& mobile);
/// Ends following and its path and says so; false, in silence, when nobody was followed.
bool StopFollowing();
/// Call when the server has moved a mobile: if it is the followed one and is getting away, the player goes after it.
void FollowMobileUpdate(const CMobile& mobile);
