/*
 * Searches outward from the start, always taking the front of an open list that is sorted by cost
 * on insertion. `Reach` creates or improves a node for each tile that `CanStepFrom` allows, and
 * `TraceBack` follows the parent links once a goal node is taken. A tile at two heights makes two
 * nodes, because the height is part of the key.
 */
#include "world/walking/pathfinder.h"

#include "world/objects/direction.h"
#include "world/walking/movement_rules.h"

#include <cmath>
#include <list>
#include <map>
#include <tuple>

namespace {

constexpr int kMaxNodeLimit = 5000;
constexpr int kGoalHeightTolerance = 8;

struct PathNode {
    TilePos position;
    int steps = 0;
    float distance = 0; ///< In a straight line to the goal. Its precision decides between equally good paths.
    PathNode* parent = nullptr;
    std::vector<PathNode*> children;
    bool closed = false;

    // A diagonal adds one step like any other, yet can cut the distance by about 1.41. For a goal
    // at (3,3) on level ground, (0,0) costs 4.24 and (1,1) costs 3.83.
    float Cost() const { return static_cast<float>(steps) + distance; }

    /// Takes the way through `other` if that is shorter.
    bool Improve(PathNode& other)
    {
        if (other.steps + 1 >= steps)
            return false;
        steps = other.steps + 1;
        parent = &other;
        return true;
    }
};

void PropagateSaving(PathNode& improved)
{
    // Children may form loops, since every enterable neighbour is listed. The work still ends,
    // because a node is queued again only when its step count has strictly fallen.
    std::vector<PathNode*> pending{&improved};
    while (!pending.empty()) {
        PathNode& node = *pending.back();
        pending.pop_back();
        for (PathNode* child : node.children) {
            if (child->Improve(node))
                pending.push_back(child);
        }
    }
}

std::vector<TilePos> TraceBack(const PathNode& last)
{
    std::vector<TilePos> path;
    // The start ends the chain: its count is 0, so `Improve` can never give it a parent.
    for (const PathNode* node = &last; node != nullptr; node = node->parent)
        path.push_back(node->position);
    std::reverse(path.begin(), path.end());
    return path;
}

class PathSearch {
public:
    PathSearch(TilePos start, TilePos goal) : goal_(goal) { Reach(start, nullptr); }

    std::vector<TilePos> Run(int nodeLimit, int tolerance)
    {
        for (int count = 0; count < nodeLimit && !open_.empty(); ++count) {
            PathNode& node = *open_.front();
            open_.pop_front();
            node.closed = true;
            // Tested when a node is taken, not when it is reached. A start that already meets the
            // goal gives a path of one tile.
            if (IsGoal(node.position, tolerance))
                return TraceBack(node);
            Expand(node);
        }
        return {};
    }

private:
    bool IsGoal(TilePos position, int tolerance) const
    {
        return std::abs(goal_.x - position.x) <= tolerance && std::abs(goal_.y - position.y) <= tolerance &&
               std::abs(goal_.z - position.z) <= kGoalHeightTolerance;
    }

    float DistanceToGoal(TilePos from) const
    {
        const auto square = [](double value) { return value * value; };
        return static_cast<float>(
            std::sqrt(square(from.x - goal_.x) + square(from.y - goal_.y) + square(from.z - goal_.z)));
    }

    void Expand(PathNode& node)
    {
        for (int direction = 0; direction < kDirectionCount; ++direction) {
            if (const std::optional<int> z = CanStepFrom(node.position, direction)) {
                const TilePos next = StepFrom(node.position, direction);
                // Known neighbours are listed too, so a later saving can reach them through
                // `PropagateSaving`.
                node.children.push_back(&Reach({next.x, next.y, *z}, &node));
            }
        }
    }

    /// An open node that becomes cheaper keeps its place in the list.
    PathNode& Reach(TilePos position, PathNode* parent)
    {
        const auto [entry, isNew] = nodes_.try_emplace({position.x, position.y, position.z});
        PathNode& node = entry->second;
        if (isNew) {
            node.position = position;
            node.steps = parent != nullptr ? parent->steps + 1 : 0;
            node.distance = DistanceToGoal(position);
            node.parent = parent;
            // Goes in front of nodes of equal cost, so the newest of them is expanded first.
            const auto isNoCheaper = [&](const PathNode* other) { return other->Cost() >= node.Cost(); };
            open_.insert(std::find_if(open_.begin(), open_.end(), isNoCheaper), &node);
        } else if (node.Improve(*parent) && node.closed) {
            // Only closed nodes have children to update; an open one passes its lower count on
            // when it is expanded.
            PropagateSaving(node);
        }
        return node;
    }

    TilePos goal_;
    // Nodes are linked by raw pointers, which relies on a map never moving its elements. A
    // container that relocates them would break `parent`, `children` and `open_`.
    std::map<std::tuple<int, int, int>, PathNode> nodes_;
    std::list<PathNode*> open_;
};

} // namespace

std::vector<TilePos> FindPath(TilePos start, TilePos goal, int nodeLimit, int tolerance)
{
    return PathSearch(start, goal).Run(std::min(nodeLimit, kMaxNodeLimit), tolerance);
}
