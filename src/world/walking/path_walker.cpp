/*
 * Turns a found path into walk requests, a few at a time. `StartPath` fills the shared
 * `PathWalker` with tiles, and `StepAlongPath` consumes them tick by tick, passing each direction
 * to the walk queue. Following a mobile uses the same path: updates of the followed mobile replace
 * it, and `StopFollowing` clears it.
 */
#include "world/walking/path_walker.h"

#include <utility>

#include "base/text.h"
#include "data/cliloc.h"
#include "data/journal.h"
#include "seam/program_traits.h"
#include "settings/play_settings.h"
#include "world/map/map_state.h"
#include "world/objects/direction.h"
#include "world/objects/overhead_texts.h"
#include "world/objects/world_objects.h"
#include "world/walking/pathfinder.h"
#include "world/walking/walk_queue.h"

namespace {

constexpr int kPathNodeLimit = 500;
constexpr HueId kPathMessageHue = 945;
constexpr int kFollowNodeLimit = 100;
constexpr int kFollowDistance = 3;
constexpr int kServerRequestsPerPath = 19;
constexpr std::size_t kMaxStepsAhead = 2;

/// A failed search ends the path that was being walked.
bool StartPath(TilePos goal, int nodeLimit, int tolerance)
{
    // Searches from where the queued steps will end, not from where the player is shown, because
    // the new steps are appended behind those.
    const std::vector<TilePos> path = FindPath(GetQueuedPosition(), goal, nodeLimit, tolerance);
    PathWalker& walker = PathWalker::Get();
    walker.path.assign(path.begin(), path.end());
    walker.lastDirection = GetQueuedFacing();
    return !path.empty();
}

} // namespace

void PathfindTo(TilePos goal)
{
    if (!PlaySettings::Get().allowPathfind || WalkState::Get().blocked)
        return;
    // The exact tile is tried first; a neighbouring tile is accepted only when that fails.
    const bool found = StartPath(goal, kPathNodeLimit, 0) || StartPath(goal, kPathNodeLimit, 1);
    const ProgramTraits& traits = ProgramTraits::Get();
    if (const MessageId message = found ? traits.pathFoundMessage : traits.pathFailedMessage; message != 0)
        ShowOverheadText(GetPlayer(),
                         {.text = GetClilocString(message), .wide = true, .hue = kPathMessageHue, .font = 3});
    else
        ShowOverheadText(GetPlayer(), found ? "Pathfinding!" : "Can't get there");
}

void PathfindToTile(TilePos goal)
{
    PathWalker& walker = PathWalker::Get();
    // The count runs across all goals, so the request that is acted on decides the goal, whatever
    // the 18 before it named.
    if (++walker.serverRequests < kServerRequestsPerPath)
        return;
    walker.serverRequests = 0;
    ShowOverheadText(GetPlayer(), Format("%d %d %d", goal.x, goal.y, goal.z));
    if (StartPath(goal, kPathNodeLimit, 1))
        ShowOverheadText(GetPlayer(), Format("Pathfinding to %d, %d, %d.", goal.x, goal.y, goal.z));
}

void StepAlongPath()
{
    PathWalker& walker = PathWalker::Get();
    // Up to three steps are kept in the queue, so walking stays fluid without committing the whole
    // path in advance.
    if (walker.path.empty() || WalkState::Get().queue.size() > kMaxStepsAhead)
        return;
    // A single tile is the one already headed for, so nothing is left to ask.
    if (walker.path.size() == 1) {
        walker.path.clear();
        return;
    }
    const TilePos from = walker.path[0];
    const TilePos to = walker.path[1];
    const int direction = DirectionOfOffset({to.x - from.x, to.y - from.y}).value_or(walker.lastDirection);
    // The first request in a new direction only turns the player.
    if (direction == walker.lastDirection)
        walker.path.pop_front();
    walker.lastDirection = direction;
    RequestWalkStep(OctantOfDirection(direction), Pace::ByCursor);
}

void StartFollowing(const CMobile& mobile)
{
    CPlayerMobile& player = GetPlayer();
    ShowOverheadText(player, "Now following.", ProgramTraits::Get().followMessageHue);
    player.followSerial = mobile.GetSerial();
    player.followOffset = {player.x - mobile.x, player.y - mobile.y};
}

bool StopFollowing()
{
    // Clears the serial and tests it in one go, so callers may use this on every input. A path
    // walked while nobody is followed is left alone.
    if (std::exchange(GetPlayer().followSerial, 0) == 0)
        return false;
    PathWalker::Get().path.clear();
    ShowOverheadText(GetPlayer(), "Stopped following.", ProgramTraits::Get().followMessageHue);
    return true;
}

void FollowMobileUpdate(const CMobile& mobile)
{
    const Serial followed = GetPlayer().followSerial;
    if (followed == 0 || mobile.GetSerial() != followed || IsWithinRangeOfCenter(mobile, kFollowDistance))
        return;
    // A failure empties the path but keeps `followSerial`, so the next update of that mobile tries
    // again.
    if (StartPath(mobile.GetDestination(), kFollowNodeLimit, 1))
        return;
    if (const MessageId message = ProgramTraits::Get().followFailureMessage; message != 0)
        ShowUnicodeSystemMessage(0, kSystemFont, GetClilocString(message));
    else
        ShowSystemMessage(0, kSystemFont, "Can't get there (follow)");
}
