// Books, boards, maps, signs and tips.
#include "sample_data/catalog.h"
#include "sample_data/gumps/kit.h"

namespace {

/// The corner of a page, folded over. It lies over the book's cover, so it keeps off its outer edges.
Painting PaintDogEar(bool left)
{
    constexpr Size kSize{38, 31};
    // Points are written for the left ear; for the right one x is mirrored, so 14 becomes 24 and
    // 37 becomes 1.
    const auto at = [left](float x, float y) { return Spot{left ? x : kSize.width - x, y}; };
    Painting corner(kSize);
    // This triangle and the fold are the two halves of one square, split from (37, 7) to (14, 30).
    // The darker half is where the page is folded away.
    corner.Fill(PolygonOutline({at(14, 7), at(37, 7), at(14, 30)}), kParchment * 0.62f);
    const Outline fold = PolygonOutline({at(37, 7), at(37, 30), at(14, 30)});
    corner.Fill(fold, kIvory).Stroke(fold, 1, kLeather);
    // A small arrow on the fold that points outwards: its tip is at x = 25 on the left ear and,
    // mirrored, at 13 on the right one.
    return corner.Fill(PolygonOutline({at(25, 23), at(33, 18), at(33, 28)}), kLeather);
}

// The dark half points south and the red one north. They meet at y = 18 and are painted after the
// level needle, so they cover its middle.
Painting PaintCompass()
{
    Painting rose({36, 36});
    rose.Stroke(DiscOutline(rose.Centre(), 12), 1, kLeather);
    rose.Fill(PolygonOutline({{0, 18}, {18, 14}, {36, 18}, {18, 22}}), kLeather);
    rose.Fill(PolygonOutline({{14, 18}, {22, 18}, {18, 36}}), kInk);
    return rose.Fill(PolygonOutline({{14, 18}, {18, 0}, {22, 18}}), kRuby);
}

// The sheet is 22 pixels smaller than the board both ways, so centring it leaves an even leather
// frame of 11.
Painting PaintSignboard()
{
    Painting board = PaintPanel({260, 150}, Finish::Leather);
    return board.DrawCentred(PaintPanel({238, 128}, Finish::Parchment));
}

/// The 3D message window: its head with the rule under the captions, its sheet and its foot, which tile down.
Painting PaintSheetStrip(Size size)
{
    return PaintBackground(size, Finish::Parchment);
}

void AddDocumentGumps(SampleData& data)
{
    constexpr Size kButton{64, 22};
    constexpr Size kMapButton{104, 20};
    // Lists run on from their first id: the book is 510, its left ear 511 and its right ear 512,
    // while the gem is 5020 and the compass 5021. Buttons take three ids each, so adding a look to
    // one would run into the next, as with 27110, 27113 and 27116.
    data.AddGumps({
        {510, Paintings{PaintBook({418, 242}, Rgb(0x7A2E28)), PaintDogEar(true), PaintDogEar(false)}},
        {5020, Paintings{PaintGem(11, kRuby), PaintCompass()}},
        {27100, PaintFrame(Finish::Parchment)},
        {27110, PaintButtons({110, 22}, "New message")},
        {27113, PaintButtons(kButton, "Reply")},
        {27116, PaintButtons(kButton, "Post", kEmerald)},
        {27120, PaintButtons(kMapButton, "Plot course")},
        {27123, PaintButtons(kMapButton, "Stop plotting", kEmerald)},
        {27126, PaintButtons(kMapButton, "Clear course", kRuby)},
        {27130, PaintButtons({76, 22}, "Previous")},
        {27133, PaintButtons(kButton, "Next")},
        {SampleGump::kSignboard, PaintSignboard()},
        {2080, PaintPanel({290, 36}, Finish::Leather)},
        {2081, PaintSheetStrip({274, 32})},
        {2083, PaintSheetStrip({274, 14})},
        {2101, Painting({16, 2}, kLeather)},
        {2703, Painting({12, 12}, kBrass)},
        {1209, Painting({10, 10}, kLeather)},
        {1210, Painting({10, 10}, kBrass)},
    });
}

const SampleContent kContent(AddDocumentGumps);

} // namespace
