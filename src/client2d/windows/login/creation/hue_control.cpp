/*
 * Turns a palette into a flat list of hue table places, one for each cell, and keeps the index of
 * the chosen cell. The mouse and Choose both move that index, but only the mouse raises onChanged.
 * Places count from 0 and hues from 1, so 1 is added or taken wherever the two meet.
 */
#include "client2d/windows/login/creation/hue_control.h"

#include <algorithm>

#include "data/hues.h"
#include "pixels/gump_background.h"
#include "platform/random.h"

namespace {

constexpr GumpArtId kBackgroundArt = 3604;

// Read by cell number, so the count must match the grid: 4 x 8 cells here and 6 x 9 for the elf
// hair.
constexpr int kElfSkin[] = {1245, 1899, 2100, 1071, 588, 589, 590, 190, 1190, 864, 884, 870, 999,  989, 850,  2306,
                            1900, 899,  1400, 1000, 883, 904, 900, 885, 1342, 896, 897, 898, 1898, 996, 1308, 997};
constexpr int kFirstElfSkinCell = 21;
constexpr int kElfHair[] = {51,  52,  53,   54,   55,  56,  256, 1719, 518, 528, 619, 706, 712, 483,
                            568, 872, 1436, 2130, 141, 142, 143, 144,  145, 344, 345, 346, 347, 348,
                            349, 444, 1828, 87,   295, 302, 498, 592,  796, 797, 798, 799, 800, 801,
                            802, 803, 804,  805,  901, 902, 903, 904,  905, 901, 902, 903};
/// Each four rows of cloth start one hue further than the four before.
constexpr int kClothRowStarts[] = {201, 401, 801, 102};

Size GetGridSize(HuePalette palette)
{
    // In the order of HuePalette, whose value is the index.
    constexpr Size kSizes[] = {{8, 8}, {6, 8}, {4, 8}, {6, 9}, {20, 50}};
    return kSizes[static_cast<int>(palette)];
}

// The human palettes run down the columns: skin at row 2, column 1 is 1001 + 2 + 8 = 1011. Past
// 1057 the skin repeats its last entry, which fills the last column. Cloth at row 5, column 2 is
// 401 + 1 + 10 = 412.
int GetEntry(HuePalette palette, int row, int column)
{
    const int cell = row * GetGridSize(palette).width + column;
    switch (palette) {
    case HuePalette::HumanSkin:
        return std::min(1001 + row + 8 * column, 1057);
    case HuePalette::HumanHair:
        return std::min(1101 + row + 8 * column, 1148);
    case HuePalette::ElfSkin:
        return kElfSkin[cell];
    case HuePalette::ElfHair:
        return kElfHair[cell];
    default:
        return kClothRowStarts[row % 4] + row / 4 + 5 * column;
    }
}

} // namespace

CHueControl::CHueControl(Point at, Size size, HuePalette palette) : CGump(at, size), grid_(GetGridSize(palette))
{
    hitShape = HitShape::Rectangle;
    for (int row = 0; row < grid_.height; ++row) {
        for (int column = 0; column < grid_.width; ++column)
            entries_.push_back(GetEntry(palette, row, column));
    }
    if (palette == HuePalette::Cloth)
        chosen_ = RandomInt(static_cast<int>(entries_.size()));
    else if (palette == HuePalette::ElfSkin)
        chosen_ = kFirstElfSkinCell;
}

Rect CHueControl::CellRect(int cell) const
{
    // Cells are whole pixels and the remainder is split around the grid: 20 columns in a width of
    // 125 are 6 wide and start at 2. The minimum of 1 keeps OnMouseDrag from dividing by zero.
    const Size size{std::max(Width() / grid_.width, 1), std::max(Height() / grid_.height, 1)};
    const Point origin{Width() % grid_.width / 2, Height() % grid_.height / 2};
    return Rect::At(origin + Point{cell % grid_.width * size.width, cell / grid_.width * size.height}, size);
}

void CHueControl::OnMouseDrag(Point at)
{
    const Rect first = CellRect(0);
    // Clamping lets a drag into the margin or beyond the control pick the nearest edge cell.
    const int column = std::clamp((at.x - first.left) / first.Width(), 0, grid_.width - 1);
    const int row = std::clamp((at.y - first.top) / first.Height(), 0, grid_.height - 1);
    if (const int cell = row * grid_.width + column; cell != chosen_) {
        chosen_ = cell;
        Redraw();
        Notify(onChanged);
    }
}

void CHueControl::Choose(HueId hue)
{
    // Where a palette repeats an entry, the first cell with it is chosen.
    if (const auto cell = std::ranges::find(entries_, hue - 1); cell != entries_.end()) {
        chosen_ = static_cast<int>(cell - entries_.begin());
        Redraw();
    }
}

void CHueControl::OnLButtonUp(Point at)
{
    // The release picks too, so the cell under it counts even if no drag reported it, and
    // listeners hear of it before the grid hides.
    OnMouseDrag(at);
    visible = !hidesOnRelease;
}

void CHueControl::Paint(Surface canvas)
{
    TileGumpArt(canvas, kBackgroundArt);
    for (int cell = 0; cell < std::ssize(entries_); ++cell)
        canvas.Fill(CellRect(cell), GetHue(entries_[cell] + 1).colours.front());
    canvas.Fill(Rect::At(CellRect(chosen_).Center() - Point{1, 1}, {2, 2}), kWhite);
}
