// The mahjong board with its panel, tiles, dice and markers, and the table that stands in the town.
#include "sample_data/gumps/kit.h"
#include "sample_data/world/statics.h"

namespace {

constexpr Rgba kFelt = Rgb(0x1E5C40);
constexpr Rgba kAmber = Rgb(0xD89A3A);
constexpr Rgba kBamboo = Rgb(0x1F7A3C);
constexpr Size kTile{20, 30};

Painting PaintBoard()
{
    constexpr int kSide = 670;
    // One strip serves all four sides. It starts at 150 and is 370 long, ending at 520, which
    // leaves 150 at the far end of the 670 pixel board too.
    Painting strip({370, 35});
    strip.Emboss(BoxOutline(strip.Bounds(), 4), kLeather, -2);

    Painting board({kSide, kSide});
    // Whole pixel coordinates give each pixel one value of its own, so the felt looks speckled
    // rather than smooth.
    board.Shade([](Spot at) { return kFelt * (0.94f + 0.12f * Scatter(Floor(at.x), Floor(at.y))); });
    board.Stroke(BoxOutline(board.Bounds()), 5, kLeather * 0.7f);
    board.Draw({150, 0}, strip).Draw({150, kSide - 35}, strip);
    // Turning makes the strip 35 wide and 370 high, so the right one starts at 670 - 35.
    board.Draw({0, 150}, strip.Turned(1)).Draw({kSide - 35, 150}, strip.Turned(1));
    board.Fill(BoxOutline({148, 148, 522, 522}, 8), kFelt * 0.7f);
    board.Emboss(BoxOutline({175, 175, 495, 495}, 6), kShadow * 1.6f, -2);
    // The brass line follows the outline filled above and comes last, so that no later layer
    // covers it.
    return board.Stroke(BoxOutline({148, 148, 522, 522}, 8), 1, kBrass);
}

Painting PaintSidePanel()
{
    Painting panel = PaintTitledPanel({170, 520}, "Mahjong", Finish::Parchment);
    const char* const lines[] = {"Drag a tile to move it,", "right-click to turn it,", "double-click to flip it."};
    // Counted from the panel's middle and raised by 18 before each line is drawn. The offsets are
    // thus 38, 56 and 74, which is 298, 316 and 334 from the top.
    int y = 20;
    for (const char* line : lines)
        panel.DrawCentred(PaintText(line, 12, kInk, Lettering::Serif), {0, y += 18});
    return panel;
}

/// Which cells of a three by three grid, row by row, hold the pips of a number.
constexpr int kPipCells[] = {0b000'010'000, 0b100'000'001, 0b100'010'001, 0b101'000'101, 0b101'010'101,
                             0b101'101'101, 0b101'111'101, 0b111'101'111, 0b111'111'111};

/// `pip` gives the shape of one, around its middle.
template <class Pip>
Painting WithPips(Painting face, int count, Spot step, Rgba colour, Pip pip)
{
    // `face` is a copy, so the caller's blank can be used again for the next number.
    const Spot centre = face.Centre();
    for (int cell = 0; cell < 9; ++cell) {
        // Column and row run from -1 to 1, so cell 4 falls on the centre and `step` is the
        // distance between neighbours.
        const int column = cell % 3 - 1;
        const int row = cell / 3 - 1;
        // Bit 0 is the top left cell and bit 8 the bottom right. `count` must be from 1 to 9, as
        // it is used as an index without a check. A 2 sets bits 0 and 8: on a 20 by 30 tile with a
        // step of 5 and 8, the pips sit at (5, 7) and (15, 23).
        if (kPipCells[count - 1] >> cell & 1)
            face.Fill(pip(Spot{centre.x + column * step.x, centre.y + row * step.y}), colour);
    }
    return face;
}

Painting PaintBlock(Size size, Rgba colour, float cornerRadius = 3)
{
    Painting block(size);
    const Outline edge = BoxOutline(block.Bounds(), cornerRadius);
    return block.Emboss(edge, colour, 2).Stroke(edge, 0.8f, colour * 0.4f);
}

Outline Dot(Spot at)
{
    return DiscOutline(at, 2.3f);
}

Outline Cane(Spot at)
{
    return LineOutline({at.x, at.y - 2.2f}, {at.x, at.y + 2.2f}, 2.2f);
}

/// The back; then dots, canes and numerals from 1 to 9, the four winds and the three dragons.
Paintings PaintTiles()
{
    const Painting blank = PaintBlock(kTile, kIvory);
    // Copies the blank for each sign, as drawing straight onto it would pile the signs up.
    const auto signedWith = [&blank](const Painting& sign) { return Painting(blank).DrawCentred(sign); };

    // The order here fixes the gump numbers. With the back at 0, dots take 1 to 9, canes 10 to 18,
    // numerals 19 to 27, winds 28 to 31 and dragons 32 to 34, so the set stored from 11340 ends at
    // 11374.
    Paintings tiles{PaintBlock(kTile, kAmber).DrawCentred(PaintSymbol("❖", 12, kAmber * 0.75f))};
    for (int count = 1; count <= 9; ++count)
        tiles.push_back(WithPips(blank, count, {5, 8}, kSapphire * 0.85f, Dot));
    for (int count = 1; count <= 9; ++count)
        tiles.push_back(WithPips(blank, count, {5, 8}, kBamboo, Cane));
    // The short red rule under the numeral sets these tiles apart from the other suits.
    for (int count = 1; count <= 9; ++count)
        tiles.push_back(signedWith(PaintText(std::to_string(count), 17, kRuby)).Fill(Rect{6, 24, 14, 25}, kRuby));
    for (const char* wind : {"E", "S", "W", "N"})
        tiles.push_back(signedWith(PaintText(wind, 14, kInk)));
    for (const Rgba dragon : {kRuby, kBamboo, kSapphire})
        tiles.push_back(signedWith(PaintSymbol("✦", 20, dragon)));
    return tiles;
}

Paintings PaintDice()
{
    // Two pixels wider than the die, which leaves a clear column on either side.
    Painting blank({26, 24});
    blank.DrawCentred(PaintBlock({24, 24}, kIvory, 5));
    Paintings dice;
    for (int count = 1; count <= 6; ++count)
        dice.push_back(WithPips(blank, count, {6, 6}, count == 1 ? kRuby : kInk, Dot));
    return dice;
}

Paintings PaintDealerMarks()
{
    Paintings marks;
    // Starts with north, while the wind tiles start with east, so an index into one set does not
    // suit the other.
    for (const char* wind : {"North", "East", "South", "West"})
        marks.push_back(PaintBlock({40, 20}, kRuby).DrawCentred(PaintText(wind, 10, kIvory, Lettering::SansBold)));
    return marks;
}

Painting PaintStick()
{
    Painting stick({12, 18});
    stick.DrawCentred(PaintBlock({8, 18}, kIvory, 2));
    return stick.Fill(DiscOutline({6, 6}, 1.6f), kRuby).Fill(DiscOutline({6, 12}, 1.6f), kRuby);
}

Sculpture GamingTable()
{
    Sculpture table;
    table.Rod({0, 0, 0}, {0, 0, 2}, 9, kDarkOak);
    // The column ends at 20, inside the table top that begins at 19, so no gap can show between
    // them.
    table.Rod({0, 0, 0}, {0, 0, 20}, 3, kDarkOak);
    table.Box({-15, -15, 19}, {15, 15, 22}, kDarkOak);
    table.Box({-13, -13, 22}, {13, 13, 22.5f}, {kFelt * 1.5f});
    // Four walls of tiles stand 9 units from the middle, each 12 long, 2 thick and 3 high. They
    // start at 22, below the felt's surface at 22.5, and so never seem to float.
    for (const float side : {-9.f, 9.f}) {
        table.Box({-6, side - 1, 22}, {6, side + 1, 25}, kLinen);
        table.Box({side - 1, -6, 22}, {side + 1, 6, 25}, kLinen);
    }
    return table;
}

void AddMahjong(SampleData& data)
{
    // The two states have numbers that are not adjacent, 9720 and 9723, so they are stored one by
    // one instead of as a set.
    const Paintings checkBoxes = PaintCheckBoxes(20);
    data.AddGumps({
        {2092, PaintArrow({14, 14}, Pointing::Down)},
        {4001, PaintPanel({240, 140})},
        {9720, checkBoxes[0]},
        {9723, checkBoxes[1]},
        {9780, PaintThumb({14, 20})},
        {11264, PaintBoard()},
        {11265, PaintSidePanel()},
        {11280, PaintDice()},
        {11300, PaintDealerMarks()},
        {11320, PaintGem(25, kSapphire)},
        {11321, PaintStick()},
        {11340, PaintTiles()},
        {11390, PaintButtons({132, 28}, "")},
        {11400, PaintGem(20, kSlate)},
        {11410, PaintGem(20, kEmerald)},
    });
    data.AddStatic(SampleArt::kMahjongTable, {"mahjong table", kObstacle, 6}, OnGrid(GamingTable()));
}

const SampleContent kContent(AddMahjong);

} // namespace
