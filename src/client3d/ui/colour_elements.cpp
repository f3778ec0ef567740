/*
 * Draws hue swatches and lets the user choose among them in a grid. The picker paints its palette
 * once into its own buffer and shows selection and hover as outlines in a separate child frame, so
 * pointer movement never repaints the swatches. UpdateFrame also records the hue under the
 * pointer, which a previewer with the same id reads from its sibling each time it draws. Blocks
 * and viewers simply show the one hue they hold.
 */
#include "client3d/ui/colour_elements.h"

#include <algorithm>
#include <numeric>

#include "client3d/ui/interface_state.h"
#include "data/hues.h"
#include "pixels/gump_art.h"
#include "pixels/primitives.h"

namespace {

constexpr std::size_t kSwatchShade = 22;
constexpr Pixel kOpaque = 0x8000;
constexpr Pixel kSelectedFrame = 0xFFFF;
constexpr Pixel kHoveredFrame = 0xFF00;

// Both ends are included, so 1101 to 1147 gives 47 hues. The last must not lie below the first, or
// the size could wrap to a huge number.
std::vector<int> HueRange(int first, int last)
{
    std::vector<int> hues(static_cast<std::size_t>(last - first + 1));
    std::iota(hues.begin(), hues.end(), first);
    return hues;
}

std::vector<int> PaletteOf(int mode)
{
    switch (mode) {
    case 1:
    case 2:
        return HueRange(1101, 1147);
    case 3:
    case 4:
    case 5:
    case 6:
        return HueRange(1, 1000);
    case 7:
        return {1245, 1899, 2100, 1071, 588, 589, 590, 190, 1190, 864, 884, 870, 999,  989, 850,  2306,
                1900, 899,  1400, 1000, 883, 904, 900, 885, 1342, 896, 897, 898, 1898, 996, 1308, 997};
    case 8:
        return {51,   52,  53,  54,  55,  56,  256, 1719, 518, 528, 619, 706, 712, 483,  568, 872, 1436,
                2130, 141, 142, 143, 144, 145, 344, 345,  346, 347, 348, 349, 444, 1828, 87,  295, 302,
                498,  592, 796, 797, 798, 799, 800, 801,  802, 803, 804, 805, 901, 902,  903, 904, 905};
    default:
        return HueRange(1001, 1056);
    }
}

} // namespace

// Hue 0 gets the top bit cleared and any other hue gets it set: a shade of 0x1234 becomes 0x9234
// for a nonzero hue and stays 0x1234 for hue 0.
Pixel HueSwatchColour(int hue)
{
    const Pixel shade = GetHue(hue).colours[kSwatchShade];
    return hue != 0 ? static_cast<Pixel>(shade | kOpaque) : static_cast<Pixel>(shade & ~kOpaque);
}

CColorBlock::CColorBlock(int elementId, int atX, int atY, int w, int h, int blockHue) : hue(blockHue)
{
    description = "element : color block";
    id = elementId;
    x = atX;
    y = atY;
    width = w;
    height = h;
    CreateBuffer();
    Refresh();
}

// A hidden block is filled with 0 instead of its swatch, so a change of visibility needs another
// Refresh to show in the buffer.
void CColorBlock::Refresh()
{
    if (!Buffer().IsEmpty())
        Pixels().Fill({0, 0, width, height}, visible ? HueSwatchColour(hue) : 0);
    drawn = false;
    Invalidate();
}

CColorPreviewer::CColorPreviewer(int elementId, int atX, int atY, int w, int h, int blockHue)
    : CColorBlock(elementId, atX, atY, w, h, blockHue)
{
    description = "element : color previewer";
}

// Polls the first sibling picker with this id just before drawing, so no callback has to link the
// two. Refreshing only on a changed hue avoids invalidating the element on every draw.
void CColorPreviewer::Draw(const std::optional<Rect>& clip)
{
    if (Parent() != nullptr)
        for (CElement* sibling = Parent()->FirstChild(); sibling != nullptr; sibling = sibling->NextSibling())
            if (const auto* picker = sibling->As<CColorPicker>(); picker != nullptr && sibling->id == id) {
                const int hovered = picker->hoveredHue;
                if (hovered != hue) {
                    hue = hovered;
                    Refresh();
                }
                break;
            }
    CElement::Draw(clip);
}

CColorViewer::CColorViewer(int elementId, int atX, int atY, int w, int h, int blockHue)
    : CColorBlock(elementId, atX, atY, w, h, blockHue)
{
    description = "element : color viewer";
    RegisterReference(0);
}

void CColorViewer::SetValue(int v)
{
    hue = v;
    Refresh();
}

// The limits are ignored; only the value matters, and it is taken as a hue without a check.
void CColorViewer::SetRange(int /*newMin*/, int v, int /*newMax*/)
{
    SetValue(v);
}

CColorPicker::CColorPicker(int elementId, int atX, int atY, int w, int h, int gridColumns, int gridRows,
                           UiCallback click, UiCallback hover)
    : columns(gridColumns), rows(gridRows), clickCallback(click), hoverCallback(hover)
{
    description = "element : color picker";
    id = elementId;
    x = atX;
    y = atY;
    width = w;
    height = h;
    auto frame = std::make_unique<CElement>();
    // The frame reaches one pixel beyond the picker on each side, so that outlines of the
    // outermost cells fit around them.
    frame->x = frame->y = -1;
    frame->width = w + 2;
    frame->height = h + 2;
    frame->inputLocked = true;
    frame->CreateBuffer();
    frame_ = Adopt(std::move(frame));
    CreateBuffer();
}

void CColorPicker::AttachTo(CElement* parent)
{
    SetContainer(parent);
    // A minHue of 0 means no palette yet, as the palettes here start at 1 or higher. One chosen
    // before attaching is therefore kept.
    if (!IsClosed() && minHue == 0)
        SetPalette(6);
}

Size CColorPicker::CellSize() const
{
    // A grid of no columns or rows has cells of the whole size; more than the size gives cells of one pixel.
    return {std::max(columns > 0 ? width / columns : width, 1), std::max(rows > 0 ? height / rows : height, 1)};
}

void CColorPicker::SetPalette(int mode)
{
    hues_ = PaletteOf(mode);
    if (hues_.empty())
        return;
    // The fixed lists are unsorted, so the ends have to be searched for: mode 7 starts with 1245
    // and ends with 997, yet its range is 190 to 2306.
    minHue = *std::min_element(hues_.begin(), hues_.end());
    maxHue = *std::max_element(hues_.begin(), hues_.end());
    SetAll(minHue, minHue, maxHue);
    if (Buffer().IsEmpty())
        return;
    Invalidate();
    const Size cell = CellSize();
    // Limits the loop to the cells that have a hue. Negative dimensions count as 0, which also
    // keeps the loop from dividing by zero columns.
    const int count = std::min(std::max(columns, 0) * std::max(rows, 0), static_cast<int>(hues_.size()));
    for (int i = 0; i < count; ++i) {
        const Point at{i % columns * cell.width, i / columns * cell.height};
        Pixels().Fill(Rect::At(at, cell), HueSwatchColour(hues_[static_cast<std::size_t>(i)]) | kOpaque);
    }
    drawn = false;
    UpdateFrame();
}

// Returns the cell index in row order, or -1 outside the grid. With a width of 100 and 16 columns,
// cells are 6 wide, so x = 98 gives column 16 and is refused. The index may still exceed the
// palette, so callers compare it with the number of hues.
int CColorPicker::SwatchAt(Point local)
{
    if (!HitTest(local.x, local.y, false) || local.x < 0 || local.y < 0 || local.x >= GetWidth() ||
        local.y >= GetHeight())
        return -1;
    const Size cell = CellSize();
    const int column = local.x / cell.width;
    const int row = local.y / cell.height;
    return row < rows && column < columns ? column + columns * row : -1;
}

// Being within the range is not enough, since palettes can have gaps: in mode 7, 191 lies between
// 190 and 2306 but is refused.
void CColorPicker::SetValue(int v)
{
    if (v == value || std::find(hues_.begin(), hues_.end(), v) == hues_.end())
        return;
    ValueOps::SetValue(*this, v);
}

void CColorPicker::OnLeftClick(int px, int py)
{
    // Setting the value or running the callback may destroy the picker, so the handle is tested
    // before each further use.
    WeakHandle<CElement> self = this;
    const int swatch = SwatchAt({px, py});
    if (swatch >= 0 && swatch < static_cast<int>(hues_.size()))
        SetValue(hues_[static_cast<std::size_t>(swatch)]);
    // The callback also runs when the click hit no swatch; the value is then unchanged.
    if (self && clickCallback != nullptr)
        clickCallback(this);
    if (self)
        UpdateFrame();
}

void CColorPicker::OnMouseMove(int px, int py, int /*dx*/, int /*dy*/)
{
    const int swatch = SwatchAt({px, py});
    if (swatch < 0 || swatch >= static_cast<int>(hues_.size()))
        return;
    WeakHandle<CElement> self = this;
    if (hoverSelects)
        SetValue(hues_[static_cast<std::size_t>(swatch)]);
    if (self && hoverCallback != nullptr)
        hoverCallback(this);
    if (self)
        UpdateFrame();
}

void CColorPicker::UpdateFrame()
{
    CElement* frame = frame_.Get();
    if (frame == nullptr || frame->Buffer().IsEmpty())
        return;
    frame->Pixels().Fill({0, 0, frame->width, frame->height}, 0);
    const Size cell = CellSize();
    const auto outline = [&](int swatch, Pixel colour) {
        if (columns <= 0)
            return;
        const int left = swatch % columns * cell.width, top = swatch / columns * cell.height;
        // Frame coordinates are one pixel ahead of the picker's, so the outline surrounds the
        // cell. For a cell 10 wide at x = 10, it runs from 10 to 21 in the frame, which is 9 to 20
        // in the picker.
        const int right = left + cell.width - 1 + 2, bottom = top + cell.height - 1 + 2;
        // Swatches beyond the visible grid get no outline, as when a palette has more hues than
        // the grid has cells.
        if (left < 0 || top < 0 || right >= frame->width || bottom >= frame->height)
            return;
        const Surface target = frame->Pixels();
        DrawLine16(target, {left, top}, {right, top}, colour);
        DrawLine16(target, {right, top}, {right, bottom}, colour);
        DrawLine16(target, {right, bottom}, {left, bottom}, colour);
        DrawLine16(target, {left, bottom}, {left, top}, colour);
    };
    const auto selected = std::find(hues_.begin(), hues_.end(), value);
    // A value missing from the palette outlines the first swatch. The hover outline comes later
    // and so covers this one when both fall on the same cell.
    outline(selected == hues_.end() ? 0 : static_cast<int>(selected - hues_.begin()), kSelectedFrame);
    // Asks for the current pointer position, because SetPalette also calls this without a mouse
    // event.
    Point mouse = GetMousePosition();
    ScreenToLocal(mouse.x, mouse.y);
    const int hovered = SwatchAt(mouse);
    if (hovered >= 0 && hovered < static_cast<int>(hues_.size())) {
        outline(hovered, kHoveredFrame);
        hoveredHue = hues_[static_cast<std::size_t>(hovered)];
    } else {
        hoveredHue = 0;
    }
    frame->BringToFront();
    frame->drawn = false;
    frame->Invalidate();
}
