/*
 * Paints squares of 64 x 64 radar pixels from the map's land and statics. `BuildRadarBlock` gives
 * a corner, the colour table and the conditions to a `BlockPainter`, which lays down the land of
 * every cell first and then the statics of each map block in the square. A height kept for each
 * cell decides whether a static may cover what is there. Darkness, canopies and the choice between
 * the wrapping part and the rest come from the `RadarConditions` passed in, so squares shown side
 * by side must be painted under equal conditions.
 */
#include "world/map/radar_block.h"

#include <array>

#include "data/data_file_reports.h"
#include "data/file_manager.h"
#include "data/hues.h"
#include "data/tile_data.h"
#include "pixels/colour.h"
#include "settings/world_view_settings.h"
#include "world/map/map_blocks.h"
#include "world/map/map_state.h"
#include "world/objects/environment.h"
#include "world/objects/graphic_sets.h"
#include "world/objects/world_objects.h"

namespace {

constexpr Pixel kNoColour = 0x7FFF;
constexpr Pixel kBlank = MakeColor16(243, 243, 243);
constexpr Pixel kOffTheMap = Rgb555(1, 1, 1);
constexpr GraphicId kHiddenLand = 2;

constexpr IdRange kUnshadedLand[] = {{168, 171}, {310, 311}, {500, 503}};
constexpr IdRange kBrightStatics[] = {{0x2206, 0x222C}, {0x223A, 0x2249}, {0x12EE, 0x131C}, {0x136E},
                                      {0x137E, 0x1382}, {0x2B3E, 0x2B65}, {0x3296, 0x3299}, {0x343B, 0x346C},
                                      {0x1559},         {0x1797, 0x179C}, {0x346E, 0x3485}, {0x3490, 0x34AB},
                                      {0x34B5, 0x34D5}, {0x34ED, 0x3530}};

/// The cells around its trunk that a tree covers.
constexpr Point kCanopies[3][17] = {
    {{0, 0},
     {0, -2},
     {1, -2},
     {-2, -1},
     {-1, -1},
     {0, -1},
     {1, -1},
     {2, -1},
     {-1, 0},
     {1, 0},
     {2, 0},
     {-2, 1},
     {-1, 1},
     {0, 1},
     {1, 1},
     {-1, 2},
     {0, 2}},
    {{0, 0},
     {-1, -2},
     {0, -2},
     {-1, -1},
     {0, -1},
     {1, -1},
     {2, -1},
     {-2, 0},
     {-1, 0},
     {1, 0},
     {2, 0},
     {-2, 1},
     {-1, 1},
     {0, 1},
     {1, 1},
     {0, 2},
     {1, 2}},
    {{0, 0},
     {-1, -2},
     {1, -2},
     {-2, -1},
     {-1, -1},
     {0, -1},
     {1, -1},
     {2, -1},
     {-1, 0},
     {1, 0},
     {-2, 1},
     {-1, 1},
     {0, 1},
     {1, 1},
     {2, 1},
     {-1, 2},
     {1, 2}},
};

/// By so many thousandths, but no further than keeps the colour's proportions.
Pixel Brighten(Pixel colour, int factor)
{
    // The cap keeps the brightest channel within 31, so no channel overflows and the hue does not
    // drift. For a brightest channel of 28 the factor 1280 becomes 31000 / 28 = 1107, which gives
    // 30. Factors below 1000 are never capped, and black is left out because it would divide by
    // zero.
    if (const int brightest = std::max({RedOf(colour), GreenOf(colour), BlueOf(colour)}); brightest != 0)
        factor = std::min(factor, 31000 / brightest);
    return Rgb555(RedOf(colour) * factor / 1000, GreenOf(colour) * factor / 1000, BlueOf(colour) * factor / 1000);
}

// Slope classes 1 to 4 darken and higher ones brighten, by two hundredths for each unit of
// roughness up to 20. The factor therefore stays between 600 and 1400: class 2 with roughness 5
// gives 900.
Pixel ShadeBySlope(Pixel colour, TilePoint tile)
{
    constexpr int kMaxSteepness = 20;
    constexpr int kLastShadyClass = 4;
    const auto [slopeClass, roughness] = ClassifyLandSlope(tile, 0);
    if (slopeClass == 0)
        return colour;
    const int steepness = std::min(roughness, kMaxSteepness);
    return Brighten(colour, 1000 + (slopeClass <= kLastShadyClass ? -20 : 20) * steepness);
}

Pixel ReplaceNoColour(Pixel colour)
{
    return colour == kNoColour ? kBlank : colour;
}

class BlockPainter {
public:
    BlockPainter(Point corner, const RadarColours& colours, const RadarConditions& conditions)
        : corner_(corner), colours_(colours), conditions_(conditions)
    {
    }

    // Land has to come before the statics, because `PaintLand` sets a cell's height without
    // looking at the old one. The buffer is moved out of the painter at the end, so a painter can
    // paint only once.
    PixelBuffer Paint()
    {
        for (int y = 0; y < kRadarBlockSide; ++y)
            for (int x = 0; x < kRadarBlockSide; ++x)
                PaintLand({x, y});
        for (int x = 0; x < kRadarBlockSide; x += kTilesPerBlockSide)
            for (int y = 0; y < kRadarBlockSide; y += kTilesPerBlockSide)
                PaintStatics({x, y});
        return std::move(pixels_);
    }

private:
    static constexpr Rect kArea{0, 0, kRadarBlockSide, kRadarBlockSide};
    static constexpr int kTreeTop = 127;

    /// None for a cell outside the part of the facet that the player is in.
    std::optional<TilePoint> TileOf(Point cell) const
    {
        const MapState& map = MapState::Get();
        const TilePoint tile{corner_.x + cell.x, corner_.y + cell.y};
        if (!conditions_.beyondWrap)
            return WrapTile(tile, map.wrap);
        // In the part that does not wrap, tiles west of its border or off the map give nothing. On
        // the other side `WrapTile` always gives a tile: with a width of 5120, x = -1 becomes
        // 5119.
        return tile.x >= map.wrap.width && map.Contains(tile) ? std::optional(tile) : std::nullopt;
    }

    /// Unless something higher is there already.
    void Put(Point cell, int z, Pixel colour)
    {
        // Canopies and shifted roofs may reach past the square, and those cells are dropped. At
        // equal height the later static wins. Heights are stored no higher than 127, so a canopy
        // is covered only by something that reaches 127 itself.
        if (!kArea.Contains(cell) || z < heights_[cell.y][cell.x])
            return;
        heights_[cell.y][cell.x] = std::min(z, kTreeTop);
        pixels_.View().Set(cell, DarkenRadarColour(colour, conditions_.darkness));
    }

    void PaintLand(Point cell)
    {
        const std::optional<TilePoint> tile = TileOf(cell);
        const std::optional<MapCell> land = tile ? GetMapCell(*tile) : std::nullopt;
        Pixel colour = DarkenPixel(land ? colours_.OfLand(land->graphic) : kOffTheMap, conditions_.darkness);
        if (tile && land && !IsInRanges(land->graphic, kUnshadedLand))
            colour = ShadeBySlope(colour, *tile);
        heights_[cell.y][cell.x] = land ? land->z : 0;
        // The larger value is taken so that darkened land never comes out as the transparent
        // pixel, which the picture would leave undrawn.
        pixels_.View().Set(cell, std::max(colour, kOpaqueBlack));
    }

    // One lookup serves all 8 x 8 cells, which holds only while the square's corner lies on a map
    // block's corner. Otherwise the record offsets, which count from the map block, would land on
    // the wrong cells.
    void PaintStatics(Point firstCell)
    {
        const std::optional<TilePoint> tile = TileOf(firstCell);
        if (!tile)
            return;
        const int block = MapState::Get().BlockNumberOfTile(*tile);
        for (const StaticRecord& record : GetStaticsBlock(block))
            if (!IsNamelessGraphic(record.graphic))
                PaintStatic(record, firstCell + Point{record.offset.x, record.offset.y}, *tile + record.offset.XY());
    }

    void PaintStatic(const StaticRecord& record, Point cell, TilePoint tile)
    {
        const StaticTileData& data = GetStaticTileData(record.graphic);
        // The flags count as 0 or 1 and settle ties. With z 0 and height 20 a wall tops out at 19
        // and a roof at 21, so a flat floor at z 20 covers the wall but not the roof, whichever is
        // read first.
        const int top = record.offset.z + data.height + data.Has(TileFlag::Roof) - data.Has(TileFlag::Wall);
        Pixel colour = colours_.OfStatic(record.graphic, record.hue);
        if (data.Has(TileFlag::Foliage) && conditions_.canopies) {
            // The shape follows from the static's own place and graphic, so a tree looks the same
            // whenever its square is painted again. Each cell is lit by its offset: (-1, 2) gets a
            // factor of 1600 and (2, -1) one of 400.
            for (const Point offset : kCanopies[std::abs(top + record.graphic + tile.x + tile.y) % 3])
                Put(cell + offset, kTreeTop, Brighten(colour, 1000 + 200 * (offset.y - offset.x)));
            return;
        }
        if (IsInRanges(record.graphic, kBrightStatics))
            colour = Brighten(colour, 1280);
        // Low things are brightened more the taller they are: height 5 gives 1300, height 19 gives
        // 2140. From 20 up the colour stays as it is.
        if (data.height < 20)
            colour = Brighten(colour, 1000 + 60 * data.height);
        Put(GetRadarCell(record.graphic, cell), top, colour);
    }

    Point corner_;
    const RadarColours& colours_;
    const RadarConditions& conditions_;
    PixelBuffer pixels_{kArea.GetSize()};
    std::array<std::array<int, kRadarBlockSide>, kRadarBlockSide> heights_{};
};

} // namespace

// The first half of the table is land and the second half statics. A missing file is reported, but
// the table keeps its full size, so lookups stay within it.
RadarColours::RadarColours() : table_(2 * kTileCount)
{
    const Bytes file = FileManager::readWholeFile("radarcol.mul").value_or(Bytes());
    if (file.empty())
        ReportMissingDataFile("radarcol.mul");
    ByteReader reader(file);
    for (Pixel& colour : table_)
        colour = reader.U16() & kWhite;
}

Pixel RadarColours::OfLand(GraphicId graphic) const
{
    if (graphic >= kTileCount)
        return kOffTheMap;
    return graphic == kHiddenLand ? kBlank : ReplaceNoColour(table_[graphic]);
}

Pixel RadarColours::OfStatic(GraphicId graphic, HueId hue) const
{
    const Pixel colour = table_[kTileCount + (graphic & kGraphicMask)];
    // The red channel, 0 to 31, serves as the index into the hue's colours. The replacement comes
    // last, so it also catches a hue that yields the no-colour value.
    return ReplaceNoColour((hue & kHueNumberMask) != 0 ? GetHue(hue).colours[RedOf(colour)] : colour);
}

RadarConditions RadarConditions::Now()
{
    const MapState& map = MapState::Get();
    const Environment& light = Environment::Get();
    // A personal light at least as strong as the global one gives darkness 0, never a negative
    // value. A dead player sees the radar undarkened.
    return {.facet = map.facet,
            .beyondWrap = GetViewCenter().x >= map.wrap.width,
            .darkness = GetPlayer().IsDead() ? 0 : std::clamp(light.globalLight - light.personalLight, 0, kMaxDarkness),
            .canopies = GetCurrentSeason() < kWinter || WorldViewSettings::Get().treeCanopies};
}

Point GetRadarCell(GraphicId graphic, Point cell)
{
    return GetStaticTileData(graphic).Has(TileFlag::Roof) ? cell - Point{1, 1} : cell;
}

Pixel DarkenRadarColour(Pixel colour, int darkness)
{
    return std::max(DarkenPixel(colour, darkness), kOpaqueBlack);
}

PixelBuffer BuildRadarBlock(Point corner, const RadarColours& colours, const RadarConditions& conditions)
{
    return BlockPainter(corner, colours, conditions).Paint();
}
