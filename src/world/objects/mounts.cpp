#include "world/objects/mounts.h"

#include <algorithm>

#include "data/def_tables.h"
#include "data/mob_types.h"
#include "data/tile_data.h"
#include "world/objects/item.h"

namespace {

constexpr BodyId kDefaultMountBody = 200;

struct Mount {
    GraphicId graphic;
    BodyId body;
    /// A mount without one is drawn with the animation that its tile data names.
    std::optional<int> riderRaise = std::nullopt;
};

constexpr Mount kMounts[] = {
    {16016, 276, 1}, {16017, 277, 0}, {16018, 284, 9},  {16020, 243, 1}, {16021, 169, -5}, {16023, 195, -5},
    {16024, 194, 1}, {16026, 193, 7}, {16027, 192, 9},  {16028, 191, 4}, {16029, 192, 9},  {16030, 190},
    {16032, 226},    {16033, 228},    {16034, 204},     {16035, 210},    {16036, 218},     {16037, 219},
    {16038, 220},    {16039, 116},    {16040, 117},     {16041, 114},    {16042, 115},     {16043, 170},
    {16044, 171},    {16045, 132, 4}, {16047, 120},     {16048, 121},    {16049, 119},     {16050, 118},
    {16051, 144},    {16052, 122, 9}, {16053, 177},     {16054, 178},    {16055, 179},     {16056, 188, 7},
    {16058, 187, 7}, {16059, 793, 9}, {16060, 791, -5}, {16061, 794, 1}, {16062, 799, 1},  {16069, 213, 1},
};

/// The items that show the bodies which may stand in for a missing one. The last serves for any other body.
constexpr Mount kStandIns[] = {{16031, 200}, {16034, 204}, {16035, 210}, {16069, 213}, {16036, 218},
                               {16037, 219}, {16032, 226}, {16033, 228}, {16038, 220}};

const Mount* FindMount(GraphicId graphic)
{
    const Mount* mount = std::ranges::find(kMounts, graphic, &Mount::graphic);
    return mount != std::end(kMounts) ? mount : nullptr;
}

} // namespace

BodyId GetMountBody(GraphicId graphic)
{
    const Mount* mount = FindMount(graphic);
    return mount ? mount->body : kDefaultMountBody;
}

bool IsMountBody(int body)
{
    return body == kDefaultMountBody || std::ranges::count(kMounts, body, &Mount::body) != 0;
}

MountLook GetMountLook(const CItem& mount)
{
    GraphicId graphic = mount.graphic;
    HueId hue = mount.hue;
    const CDefTable& substitutes = CDefTables::Get().body;
    if (const BodyId body = GetMountBody(graphic); substitutes.Has(body)) {
        // The item's own hue wins; the table's hue is used only for an item with hue 0.
        hue = hue != 0 ? hue : static_cast<HueId>(substitutes.Find(body)->value);
        // The search stops before the last row, so a miss returns that row and the result can be
        // dereferenced without a test. A replacement body of 204 gives item 16034; one that is not
        // listed gives 16038.
        graphic =
            std::ranges::find(kStandIns, std::end(kStandIns) - 1, substitutes.Resolve(body), &Mount::body)->graphic;
    }
    // Item 16018 is listed with a raise and gives body 284 and raise 9. Item 16030 is listed
    // without one, so like an unlisted item it takes its animation from the tile data.
    if (const Mount* listed = FindMount(graphic); listed && listed->riderRaise)
        return {listed->body, hue, *listed->riderRaise};
    return {GetStaticTileData(graphic).animId, hue};
}

std::optional<int> GetMountAction(BodyId mountBody, int riderAction)
{
    constexpr int kWalk = 0, kRun = 1, kStand = 2, kAttack = 5, kActionCount = 13;
    // Only animals have the rider's actions translated: 23 becomes 0, 24 becomes 1 and 25 becomes
    // 2.
    if (CMobTypeTable::IsAnimal(mountBody)) {
        if (riderAction == 5 || riderAction == 6 || riderAction == 25)
            return kStand;
        if (riderAction == 23 || riderAction == 24)
            return riderAction == 23 ? kWalk : kRun;
        if (riderAction >= 26 && riderAction <= 29)
            return CMobTypeTable::HasFlag4000(mountBody) ? kStand : kAttack;
    }
    // What was not translated keeps its number if the mount can have it: 4 stays 4, while 23 on a
    // mount that is no animal is not below 13 and gives no action.
    return riderAction < kActionCount ? std::optional(riderAction) : std::nullopt;
}
