/*
 * Turns the world's light sources into a list of stamps for the view, and queues repaints for the
 * differences between two such lists. CollectLights finds what holds each source, picks shape,
 * place and colour, and drops lights that are out of view, culled or shut in.
 * InvalidateLightChanges compares lists by value, so its caller has to keep the earlier one.
 */
#include "client2d/view/light/light_sources.h"

#include "client2d/view/frame/scene_look.h"
#include "client2d/view/frame/viewport.h"
#include "client2d/view/views/mobile_figure.h"
#include "data/light_shapes.h"
#include "data/tile_data.h"
#include "world/grid/screen_grid.h"
#include "world/map/projection.h"
#include "world/objects/graphic_sets.h"
#include "world/objects/world_objects.h"

namespace {

struct ColouredGraphics {
    IdRange graphics;
    LightColour colour;
};

using enum LightColour;

// Both ends of a range belong to it, and GetLightColour takes the first row that matches.
constexpr ColouredGraphics kLightColours[] = {
    {{2555, 2580}, Orange},
    {{3553, 3562}, Ember},
    {{3629, 3632}, DimWhite},
    {{3633, 3635}, Red},
    {{3676, 3690}, Violet},
    {{3948}, Blue},
    {{4012}, Orange},
    {{4017}, Yellow},
    {{4846, 4941}, Ember},
    {{5703}, DimYellow},
    {{6217, 6224}, DimYellow},
    {{6227, 6234}, DimYellow},
    {{6522, 6569}, Yellow},
    {{6571, 6582}, Yellow},
    {{6587}, Red},
    {{7885, 7890}, Green},
    {{7979}, Red},
    {{8148}, Blue},
    {{12394, 12955}, Ember},
    {{13371, 13420}, Ember},
    {{13639, 13644}, Ember},
    {{14612, 14633}, Green},
    {{14662, 14692}, Violet},
    {{14695, 14714}, Violet},
    {{14732, 14751}, Ember},
    {{15874, 15883}, Green},
    {{15911, 15930}, Ember},
};

/// Magic fields have no shape of their own.
constexpr IdRange kGlowingFields[] = {{14612, 14633}, {15874, 15883}};
constexpr int kFieldShape = 2;

// The order of the tests decides: a glowing field comes before a wall, and both before the general
// rule. With colour off the first two are skipped, and a wall light that nothing holds takes its
// shape from its direction.
int ChooseShape(const CTileObject& source, bool isCarried, bool coloured)
{
    const StaticTileData& tile = GetStaticTileData(source.graphic);
    if (coloured && IsInRanges(source.graphic, kGlowingFields))
        return kFieldShape;
    if (coloured && tile.Has(TileFlag::Wall))
        return tile.quality;
    return isCarried ? tile.value : source.direction;
}

/// One cell stands in for the whole line of sight: the one in front.
bool IsShutIn(const CTileObject& holder)
{
    for (const CDrawable& object : CellObjects(TilePoint{holder.x + 1, holder.y + 1})) {
        // Land blocks whatever its flags, other things unless they pass light. The height must
        // exceed the holder's by more than 4: for a holder at 0, an object at 4 lets the light out
        // and one at 5 shuts it in.
        if (object.z > holder.z + 4 && !object.IsMobile() && !object.IsDrawSlice() &&
            (object.IsLand() || !TileFlags{object.GetTileFlags()}.Has(TileFlag::PassesLight)) && !object.IsCulled())
            return true;
    }
    return false;
}

void InvalidateMissing(const std::vector<Light>& lights, const std::vector<Light>& others)
{
    for (const Light& light : lights) {
        // Equal lights can be listed twice, and each takes its own share of darkness. Counting
        // notices when two become one, which a plain search would miss.
        if (std::ranges::count(lights, light) > std::ranges::count(others, light))
            QueueDirtyRect(light.area);
    }
}

} // namespace

LightColour GetLightColour(GraphicId graphic)
{
    for (const ColouredGraphics& row : kLightColours) {
        if (graphic >= row.graphics.first && graphic <= row.graphics.last)
            return row.colour;
    }
    return White;
}

void CollectLights(const SceneLook& look, std::vector<Light>& lights)
{
    lights.clear();
    if (look.darkness == 0)
        return;
    const Rect view = WorldViewport::Get().WorldRect();
    for (CTileObject& source : WorldObjects::Get().lightSources) {
        const CItem* const item = AsItem(&source);
        // Place, culling and the line of sight come from the parent if there is one, while the
        // graphic that decides shape and colour stays the source's own.
        CTileObject& holder = item && item->GetParent() ? *item->GetParent() : source;
        const CMobile* const carrier = AsMobile(&holder);
        const int shape = ChooseShape(source, &holder != &source, look.colouredLight);
        const Size size = GetLightShape(shape).size;
        const Point base = carrier ? GetMobileAnchor(*carrier) : GetTileBottom(holder.Position());
        // Centres the shape half a tile above the base point.
        const Rect area = Rect::At(base - Point{size.width / 2, size.height / 2 + kHalfTile}, size);
        // The overlap comes first, so a light outside the view costs no walk through a cell.
        if (area.Overlaps(view) && !holder.IsCulled() && !IsShutIn(holder))
            lights.push_back({area, shape, look.colouredLight ? GetLightColour(source.graphic) : Mono});
    }
}

void InvalidateLightChanges(const std::vector<Light>& before, const std::vector<Light>& now)
{
    if (before == now)
        return;
    // The first call finds lights that are gone, the second those that are new. A moved light
    // counts as both, so its old and its new area are queued.
    InvalidateMissing(before, now);
    InvalidateMissing(now, before);
}
