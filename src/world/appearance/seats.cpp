/*
 * Decides whether a mobile is shown seated, on which object and facing which way. FindSeatUnder
 * first asks CanSit about the mobile itself, then goes through the objects on its tile for one
 * whose graphic is in the chair table. That table entry also holds the facings from which
 * FindNearestAnimDirection chooses.
 */
#include "world/appearance/seats.h"

#include <cstdlib>

#include "data/def_tables.h"
#include "data/mob_types.h"
#include "world/animation/anim_group.h"
#include "world/grid/screen_grid.h"
#include "world/objects/direction.h"
#include "world/objects/mobile.h"
#include "world/walking/walk_queue.h"

namespace {

// Added to the four facing bits of a mask: 26 is 16 + 8 + 2, which allows east and west and only
// at rest.
constexpr std::uint8_t kOnlyAtRestBit = 0x10;

/// Sorted by graphic.
constexpr Seat kChairTable[] = {
    {1113, 5, 2, 2, 0},    {1114, 10, 2, 2, 0},  {1115, 5, 2, 2, 0},   {1116, 10, 2, 2, 0},  {2602, 15, -4, -4, 0},
    {2603, 15, -8, -8, 0}, {2860, 10, 2, 2, 0},  {2861, 5, 2, 2, 0},   {2862, 4, 6, 6, 0},   {2863, 2, 6, 6, 0},
    {2864, 8, -8, 8, 1},   {2865, 1, 0, 4, 1},   {2866, 4, 0, 0, 0},   {2867, 2, 0, 0, 0},   {2894, 2, 0, 0, 0},
    {2895, 4, 0, 0, 0},    {2896, 1, 0, 0, 1},   {2897, 8, 0, 0, 1},   {2898, 2, 0, 0, 0},   {2899, 4, 0, 0, 0},
    {2900, 1, 0, 0, 1},    {2901, 8, 0, 0, 1},   {2902, 2, 4, 4, 0},   {2903, 4, 4, 4, 0},   {2904, 8, 0, 8, 1},
    {2905, 1, 0, 8, 1},    {2906, 2, 8, 8, 0},   {2907, 4, 8, 8, 0},   {2908, 1, 0, 8, 1},   {2909, 8, 0, 8, 1},
    {2911, 10, 3, 14, 0},  {2912, 10, 3, 14, 0}, {2913, 10, 3, 14, 0}, {2914, 10, 3, 10, 0}, {2915, 10, 3, 10, 0},
    {2916, 10, 3, 10, 0},  {2917, 5, 3, 10, 0},  {2918, 5, 3, 10, 0},  {2919, 5, 3, 10, 0},  {2920, 5, 3, 10, 0},
    {2921, 5, 3, 10, 0},   {2922, 5, 3, 10, 0},  {2961, 4, 6, 6, 0},   {2962, 4, 6, 6, 0},   {2963, 2, 6, 6, 0},
    {2964, 2, 6, 6, 0},    {3315, 26, 2, 8, 0},  {3316, 26, 2, 8, 0},  {3318, 21, 2, 8, 0},  {3319, 21, 2, 8, 0},
    {4604, 15, 2, 7, 0},   {4632, 4, 4, 4, 0},   {4633, 2, 4, 4, 0},   {4634, 1, 0, 8, 3},   {4635, 8, 0, 8, 3},
    {5415, 2, 0, 0, 0},    {6001, 31, 0, 0, 0},  {6006, 31, 0, 0, 0},  {6009, 31, 0, 0, 0},  {7623, 10, 3, 10, 0},
    {7624, 10, 3, 10, 0},  {7625, 10, 3, 10, 0}, {7626, 5, 3, 10, 0},  {7627, 5, 3, 10, 0},  {7628, 5, 3, 10, 0},
    {7629, 10, 3, 10, 0},  {7630, 10, 3, 10, 0}, {7631, 10, 3, 10, 0}, {7632, 5, 3, 10, 0},  {7633, 5, 3, 10, 0},
    {7634, 10, 3, 10, 0},  {10840, 4, 0, 0, 0},  {10841, 2, 0, 0, 0},  {10842, 4, 0, 0, 0},  {10843, 4, 10, 10, 0},
    {10879, 2, 0, 0, 0},   {10880, 2, 0, 0, 0},  {11743, 5, 2, 2, 0},  {11744, 10, 2, 2, 0}, {11747, 2, 4, 4, 0},
    {11748, 4, 4, 4, 0},   {11749, 8, 4, 4, 0},  {11750, 1, 4, 4, 0},  {11755, 1, 4, 4, 0},  {11756, 4, 4, 4, 0},
    {11757, 2, 4, 4, 0},   {11758, 8, 4, 4, 0},  {11765, 2, 4, 4, 0},  {11766, 4, 4, 4, 0},  {12424, 5, 4, 4, 0},
    {12425, 5, 4, 4, 0},   {12426, 10, 4, 4, 0}, {12427, 10, 4, 4, 0}, {13805, 4, 0, 0, 0},  {13806, 2, 0, 0, 0},
    {15871, 5, 2, 2, 0},   {15872, 10, 2, 2, 0},
};

// The player's steps wait in the walk queue, those of others are counted in stepFramesLeft, so
// each needs its own test for being on the move. The graphic must belong to the human set as it
// stands, and its body must still be human after the substitution by the definition tables.
bool CanSit(const CMobile& mobile)
{
    const bool stepping = mobile.IsPlayer() ? !WalkState::Get().queue.empty() : mobile.stepFramesLeft != 0;
    return !stepping && !mobile.IsMounted() && !mobile.IsDead() && IsHumanSetAnim(mobile.graphic) &&
           CMobTypeTable::IsHuman(CDefTables::Get().body.Resolve(mobile.graphic));
}

} // namespace

const Seat* FindSeat(GraphicId graphic)
{
    // The binary search relies on the table's order, so a new row must go in its sorted place. It
    // yields the first graphic not below the one sought: 2910 lands on 2911, and the comparison
    // below turns that into null.
    const Seat* seat = std::ranges::lower_bound(kChairTable, graphic, {}, &Seat::graphic);
    return seat != std::end(kChairTable) && seat->graphic == graphic ? seat : nullptr;
}

CTileObject* FindSeatUnder(const CMobile& mobile)
{
    if (!CanSit(mobile))
        return nullptr;
    for (CDrawable& drawable : CellObjects(TilePoint{mobile.x, mobile.y})) {
        CTileObject* object = AsTileObject(&drawable);
        // The object's own position must match the mobile's tile, and its height may differ by one
        // at most: a mobile at 10 sits on a seat at 9, 10 or 11, not at 12.
        if (!object || object->IsMobile() || object->x != mobile.x || object->y != mobile.y ||
            std::abs(object->z - mobile.z) > 1)
            continue;
        // A seat with the at-rest bit is passed over until the mobile is standing, and the search
        // goes on. The first object that fits wins.
        if (const Seat* seat = FindSeat(object->graphic);
            seat && (mobile.standing || (seat->mask & kOnlyAtRestBit) == 0))
            return object;
    }
    return nullptr;
}

int FindNearestAnimDirection(const Seat& seat, int direction)
{
    // Tries the smallest turns first, and the positive one of each pair before the negative. With
    // mask 10, east and west, a mobile facing north (0) fails at 0, skips the diagonals and takes
    // 2, east.
    for (const int turn : {0, 1, -1, 2, -2, 3, -3}) {
        const int candidate = TurnDirection(direction, turn);
        // Diagonals are odd and have no bit of their own; halving an even direction gives its bit,
        // so 6, west, tests bit 3.
        if (!IsDiagonal(candidate) && (seat.mask >> candidate / 2 & 1) != 0)
            return candidate;
    }
    // From a straight direction the turns above reach all but the opposite one, which is what
    // remains.
    return OppositeDirection(direction);
}
