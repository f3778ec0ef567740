/*
 * Builds the interface's pictures from outlines, a small palette and repeating noise. Larger
 * pictures are layered from a few helpers: plates carry the buttons, boxes, gems and icons, while
 * panels supply frames and bars, which are cut out of one larger panel. Layers go from back to
 * front, so the order of drawing calls decides what stays visible. Sets of pictures come back in a
 * fixed order that callers index or store under running numbers. The functions share constants but
 * no changing state, so each call stands alone.
 */
#include "sample_data/gumps/kit.h"

#include <cmath>

#include "base/text.h"

namespace {

// The period of the grain in pixels. Frame and bar pieces that repeat are cut to this length, so
// changing it moves every cut with it.
constexpr int kRepeat = 32;

float LightOf(ButtonLook look)
{
    return look == kHoveredLook ? 1.28f : look == kPressedLook ? 0.78f : 1;
}

Rgba GrainAt(Finish finish, Spot at)
{
    // Both tables are indexed by the value of `Finish`, so their order must follow the enum. The
    // last two entries have no roughness, which leaves fields in one flat colour.
    constexpr Rgba kColours[] = {kSlate, kParchment, kLeather, kIvory, Rgb(0x161C2B)};
    constexpr float kRoughness[] = {0.14f, 0.045f, 0.2f, 0, 0};
    // The coarse noise is sampled at a quarter of the scale with a period of 8, the fine one at
    // full scale with 32, so both repeat after 32 pixels. Subtracting 1 lets the grain darken as
    // well as lighten.
    const float grain = Noise(at.x / 4, at.y / 4, 1, kRepeat / 4) + Noise(at.x, at.y, 2, kRepeat) - 1;
    return kColours[static_cast<int>(finish)] * (1 + kRoughness[static_cast<int>(finish)] * grain);
}

/// The largest lettering, up to `pixelSize`, that fits the width.
Painting FitText(std::string_view text, int width, int pixelSize, Rgba colour)
{
    // Counting UTF-16 units rather than bytes is what recognises "✕" as one character. Such a
    // symbol is drawn a quarter larger and returned without a width check, whereas a lone "S" or
    // "?" takes the text path below.
    const std::u16string characters = Utf8ToUniStr(text);
    if (characters.size() == 1 && characters[0] > 0xFF)
        return PaintSymbol(text, pixelSize * 5 / 4, colour);
    Painting line = PaintText(text, pixelSize, colour, pixelSize < 12 ? Lettering::SansBold : Lettering::SerifBold);
    // Retries one pixel smaller until the line fits. Size 7 ends the recursion even if the line is
    // still too wide, so a very long text can exceed `width`. The lettering may change on the way,
    // as sizes below 12 use the sans face.
    return line.GetSize().width <= width || pixelSize <= 7 ? line : FitText(text, width, pixelSize - 1, colour);
}

void DrawShadowed(Painting& target, const Painting& sign, Point shift = {})
{
    // The dark copy goes first and one pixel further down and right, so the sign covers all but
    // its edge. `shift` moves both together.
    target.DrawCentred(sign.Lit(0.1f), shift + Point{1, 1}).DrawCentred(sign, shift);
}

/// A glossy face in a brass rim.
Painting PaintPlate(Size size, Rgba colour, float radius, bool sunken)
{
    Painting plate(size);
    const Rect box = plate.Bounds();
    const Outline face = BoxOutline(box.Grown(-2), std::max(radius - 2, 0.f));
    // Each layer is one pixel further in: shadow to the edge, brass from 1, the coloured face from
    // 2.
    plate.Fill(BoxOutline(box, radius), kShadow).Emboss(BoxOutline(box.Grown(-1), radius - 1), kBrass, sunken ? -1 : 1);
    return plate.Shade([&](Spot at) {
        // Runs from 0 at the top to 1 at the bottom. A raised plate goes from 1.15 down to 0.55 of
        // its colour; a sunken one reverses that, so it seems lit from inside its lower edge.
        const float down = at.y / size.height;
        // An outline gives a distance that is negative inside. Half minus that distance, clamped,
        // softens the rim over one pixel: -0.5 is opaque, 0 half clear and 0.5 empty.
        return (colour * Mix(1.15f, 0.55f, sunken ? 1 - down : down)).Faded(Clamp01(0.5f - face(at)));
    });
}

void DrawBrassBorder(Painting& panel)
{
    const Rect box = panel.Bounds();
    // Both sides must reach 40 pixels for the thick rail and the corner studs. The studs take 10
    // pixels at each end, leaving at least 20 between them.
    const bool roomy = std::min(box.Width(), box.Height()) >= 40;
    const Outline edge = BoxOutline(box.Grown(-1), 3);
    const float width = roomy ? 3 : 1;
    panel.Stroke(BoxOutline(box, 4), width + 2, kShadow);
    // Turns the solid box into a ring reaching `width` pixels inwards. With a width of 3,
    // distances 0 and -3 both give 0, the ring's two edges, and -1.5 gives -1.5, its middle.
    panel.Emboss([&](Spot at) { return std::abs(edge(at) + width / 2) - width / 2; }, kBrass, 1);
    if (!roomy)
        return;
    for (const float x : {5.f, box.right - 5.f}) {
        for (const float y : {5.f, box.bottom - 5.f})
            panel.Fill(DiscOutline({x, y}, 5), kShadow).Emboss(DiscOutline({x, y}, 4), kBrass * 1.1f, 2);
    }
}

} // namespace

// The grain depends only on the position, so a size that is a multiple of 32 tiles without a seam.
Painting PaintBackground(Size size, Finish finish)
{
    return Painting(size).Shade([&](Spot at) { return GrainAt(finish, at); });
}

Painting PaintPanel(Size size, Finish finish)
{
    Painting panel(size);
    const Outline edge = BoxOutline(panel.Bounds(), 4);
    const bool isField = finish == Finish::Field || finish == Finish::DarkField;
    panel.Shade([&](Spot at) {
        // Grows from 0 inside to 1 at the edge, over 4 pixels for a field and 9 for the rest. The
        // next line turns it into at most 30% ink.
        const float shade = SmoothStep(isField ? -4 : -9, 0, edge(at));
        return Mix(GrainAt(finish, at), kInk, 0.3f * shade).Faded(Clamp01(0.5f - edge(at)));
    });
    if (isField)
        panel.Stroke(edge, 1, kBrass * 0.7f);
    else
        DrawBrassBorder(panel);
    return panel;
}

Painting PaintTitledPanel(Size size, std::string_view title, Finish finish)
{
    const bool isLight = finish == Finish::Parchment || finish == Finish::Field;
    // Leaves 12 pixels free on either side.
    const Painting heading = FitText(title, size.width - 24, 14, isLight ? kInk : kBrass * 1.25f);
    // Offsets in `DrawCentred` count from the middle, so subtracting half the height puts the
    // heading's centre 17 pixels below the top. At a height of 520 the offset is -243, and 260 -
    // 243 = 17. The rule at 28 then closes the heading.
    return PaintPanel(size, finish)
        .DrawCentred(heading, {0, 17 - size.height / 2})
        .Fill(Rect{14, 28, size.width - 14, 29}, kBrass * 0.75f);
}

Paintings PaintFrame(Finish finish, int border)
{
    // Only the differences between neighbours are used, as the widths and heights of the pieces:
    // 12, 32 and 12 for a border of 12.
    const int cuts[] = {0, border, border + kRepeat, 2 * border + kRepeat};
    // The pieces come from a larger panel, so that no corner ornament reaches into an edge that repeats.
    const int starts[] = {0, border + kRepeat, border + 3 * kRepeat};
    // A border of 12 gives a side of 120 and pieces starting at 0, 44 and 108. Each jump skips
    // exactly one period of the grain, so the pattern still runs on where the pieces meet.
    const int side = 2 * border + 3 * kRepeat;
    const Painting whole = PaintPanel({side, side}, finish);
    Paintings pieces;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Size size{cuts[column + 1] - cuts[column], cuts[row + 1] - cuts[row]};
            pieces.push_back(whole.Cropped(Rect::At({starts[column], starts[row]}, size)));
        }
    }
    return pieces;
}

Paintings PaintBar(int height, Finish finish, int capWidth)
{
    // As in `PaintFrame`, one period is skipped on either side of the middle. A cap of 6 makes the
    // whole 108 wide, cut at 0 to 6, 38 to 70 and 102 to 108.
    const int width = 2 * capWidth + 3 * kRepeat;
    const Painting whole = PaintPanel({width, height}, finish);
    return {whole.Cropped({0, 0, capWidth, height}),
            whole.Cropped(Rect::At({capWidth + kRepeat, 0}, {kRepeat, height})),
            whole.Cropped({width - capWidth, 0, width, height})};
}

Painting PaintBook(Size size, Rgba cover)
{
    Painting book(size);
    const Rect box = book.Bounds();
    book.Fill(BoxOutline(box, 7), kShadow).Emboss(BoxOutline(box.Grown(-1), 6), cover, 2);
    book.Stroke(BoxOutline(box.Grown(-4), 4), 1, kBrass);
    // Each sheet is 2 pixels narrower per side and ends 1 pixel higher than the one before, so the
    // edges show as steps around the pages drawn last.
    for (int sheet = 0; sheet < 3; ++sheet)
        book.Emboss(BoxOutline({8 + 2 * sheet, 8, box.right - 8 - 2 * sheet, box.bottom - 7 - sheet}, 2),
                    kParchment * 0.8f, 1);
    const Outline pages = BoxOutline({14, 7, box.right - 14, box.bottom - 10}, 2);
    return book.Shade([&](Spot at) {
        // The shadow of the fold is 1 at the middle and falls to about 0.37 six pixels away, where
        // some 20% ink is left.
        const float gutter = std::exp(-std::abs(at.x - size.width / 2.f) / 6);
        return Mix(GrainAt(Finish::Parchment, at), kInk, 0.55f * gutter).Faded(Clamp01(0.5f - pages(at)));
    });
}

Painting PaintScroll(Size size)
{
    constexpr int kRoller = 16;
    Painting scroll(size);
    scroll.Draw({8, 0}, PaintBackground({size.width - 16, size.height}, Finish::Parchment));
    scroll.Stroke(BoxOutline({8, 0, size.width - 8, size.height}), 1, kInk);
    for (const int top : {0, size.height - kRoller}) {
        const Outline roll = BoxOutline({6, top, size.width - 6, top + kRoller}, 3);
        // The brass rod spans the full width and must come before the parchment roll, which hides
        // all but 6 pixels at each end.
        scroll.Emboss(BoxOutline({0, top + 4, size.width, top + kRoller - 4}, 4), kBrass, 2);
        scroll.Emboss(roll, kParchment * 0.88f, 4).Stroke(roll, 1, kInk);
    }
    return scroll;
}

Painting PaintButton(Size size, std::string_view label, ButtonLook look, Rgba colour)
{
    Painting button = PaintPlate(size, colour * LightOf(look), 4, look == kPressedLook);
    // Three fifths of the height, kept within 7 to 15: a height of 22 starts at 13, one of 52 at
    // 15. `FitText` may still shrink it.
    const int pixelSize = std::clamp(size.height * 3 / 5, 7, 15);
    DrawShadowed(button, FitText(label, size.width - 6, pixelSize, kIvory), {0, look == kPressedLook ? 1 : 0});
    return button;
}

Paintings PaintButtons(Size size, std::string_view label, Rgba colour)
{
    return {PaintButton(size, label, kNormalLook, colour), PaintButton(size, label, kHoveredLook, colour),
            PaintButton(size, label, kPressedLook, colour)};
}

Painting PaintArrow(Size size, Pointing pointing, ButtonLook look)
{
    Painting button = PaintButton(size, "", look);
    const int side = std::min(size.width, size.height);
    // A square canvas keeps its size when turned. The triangle points up, and the value of
    // `Pointing` is the number of quarter turns, from 0 for `Up` to 3 for `Left`.
    Painting arrow({side, side});
    arrow.Fill(
        PolygonOutline({{side * 0.5f, side * 0.27f}, {side * 0.76f, side * 0.66f}, {side * 0.24f, side * 0.66f}}),
        kIvory);
    DrawShadowed(button, arrow.Turned(static_cast<int>(pointing)));
    return button;
}

Paintings PaintArrows(Size size, Pointing pointing)
{
    return {PaintArrow(size, pointing, kNormalLook), PaintArrow(size, pointing, kHoveredLook),
            PaintArrow(size, pointing, kPressedLook)};
}

Paintings WithoutHover(Paintings three)
{
    // Relies on the order normal, hovered, pressed, and needs at least two pictures, as the second
    // is erased without a check.
    three.erase(three.begin() + kHoveredLook);
    return three;
}

Paintings PaintCheckBoxes(int side)
{
    const Painting off = PaintPlate({side, side}, kSlate * 0.7f, 3, true);
    // The low corner where both strokes of the tick meet; sharing the point keeps them joined at
    // any size.
    const Spot turn{side * 0.43f, side * 0.7f};
    Painting on = off;
    on.Fill(LineOutline({side * 0.26f, side * 0.52f}, turn, side / 7.f), kIvory);
    on.Fill(LineOutline(turn, {side * 0.74f, side * 0.29f}, side / 7.f), kIvory);
    return {off, on};
}

Paintings PaintRadioButtons(int side)
{
    const Painting off = PaintPlate({side, side}, kSlate * 0.7f, side / 2.f, true);
    // Embossing changes the painting it is called on, so the stone is set into a copy and `off`
    // stays empty.
    return {off, Painting(off).Emboss(DiscOutline(off.Centre(), side * 0.24f), kIvory * 0.95f, 1)};
}

Painting PaintTrack(Size size)
{
    // A lying track is painted upright and turned. The swapped size is taller than wide, so this
    // recurses only once.
    if (size.width > size.height)
        return PaintTrack({size.height, size.width}).Turned(1);
    Painting track(size, kBrass * 0.6f);
    // The groove reaches 32 pixels past both ends, which keeps its end bevels out of the picture
    // and lets the track repeat along its length.
    return track.Emboss(BoxOutline({1, -kRepeat, size.width - 1, size.height + kRepeat}), kSlate * 0.6f, -2);
}

Painting PaintThumb(Size size)
{
    Painting thumb = PaintPlate(size, kBrass * 1.1f, 3, false);
    const Point middle = thumb.Bounds().Center();
    for (const int y : {middle.y - 3, middle.y, middle.y + 3})
        thumb.Fill(Rect{4, y, size.width - 4, y + 1}, kInk.Faded(0.6f));
    return thumb;
}

Painting PaintGauge(Size size, Rgba colour)
{
    Painting gauge(size);
    // Brightest at 30% of the height, with a factor of 1.35, falling to 1.02 at the top and 0.58
    // at the bottom.
    gauge.Shade([&](Spot at) { return colour * (1.35f - 1.1f * std::abs(at.y / size.height - 0.3f)); });
    return gauge.Stroke(BoxOutline(gauge.Bounds()), 1, kShadow);
}

Painting PaintGem(int side, Rgba colour)
{
    return PaintPlate({side, side}, colour * 1.2f, side / 2.f, false)
        .Fill(DiscOutline({side * 0.4f, side * 0.35f}, side * 0.11f), kIvory.Faded(0.8f));
}

Painting PaintIcon(Size size, std::string_view glyph, Rgba colour)
{
    Painting icon = PaintPlate(size, colour, 4, false);
    // A 44 by 44 icon starts at 26, so a symbol is drawn at 32, while letters shrink until they
    // fit 36 pixels.
    DrawShadowed(icon, FitText(glyph, size.width - 8, std::min(size.width, size.height) * 3 / 5, kIvory));
    return icon;
}

Painting PaintLabel(Size size, std::string_view text, Rgba colour)
{
    // The two spare pixels leave room for the outline on both sides.
    const Painting line = FitText(text, size.width - 2, size.height * 3 / 4, colour);
    const Painting letters = Painting(size).DrawCentred(line);
    // The darkened copy carries the outline, and the bright letters go back on top at the same
    // place, since both pictures have the full size.
    return letters.Lit(0.1f).Outlined(kShadow).Draw({}, letters);
}
