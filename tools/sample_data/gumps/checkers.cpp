// A checkerboard and its pieces: the board is a container, and its window shows the pieces by pictures of their own.
#include "sample_data/gumps/kit.h"
#include "sample_data/world/statics.h"

namespace {

constexpr Rgba kLightSquare = Rgb(0xE4CC98);
constexpr Rgba kDarkSquare = Rgb(0x5A3A22);
constexpr Rgba kLightWood = Rgb(0xF2E6C8);
constexpr Rgba kDarkWood = Rgb(0x8A2A22);
constexpr int kSquares = 8;
// The light piece is at 2331 and the dark one at 2332.
constexpr GumpArtId kBoardWindow = 2330; ///< The window of `SampleArt::kCheckerboard`; its pieces follow it.

// Paints from the outside in, each layer over the last: leather, an oak rim, the 64 squares and a
// thin line around them. The size is the field plus the corner's offset on both sides, which
// centres the field. Position and square size come from SampleGump, so the picture follows when
// those constants change.
Painting PaintBoard()
{
    constexpr Point kCorner = SampleGump::kFirstSquare;
    constexpr int kSide = kSquares * SampleGump::kSquareSide;
    Painting board({2 * kCorner.x + kSide, 2 * kCorner.y + kSide});
    board.Emboss(BoxOutline(board.Bounds(), 10), kLeather, 4);
    const Rect field = Rect::At(kCorner, {kSide, kSide});
    board.Emboss(BoxOutline(field.Grown(8), 3), Rgba(kOak.colour) * 0.9f, 3);
    for (int row = 0; row < kSquares; ++row) {
        for (int column = 0; column < kSquares; ++column) {
            const Point at = kCorner + Point{column * SampleGump::kSquareSide, row * SampleGump::kSquareSide};
            const Rect square = Rect::At(at, {SampleGump::kSquareSide, SampleGump::kSquareSide});
            // The top left square is light, as 0 + 0 is even; the top right one, 0 + 7, is dark.
            board.Fill(square, (row + column) % 2 != 0 ? kDarkSquare : kLightSquare);
        }
    }
    return board.Stroke(BoxOutline(field), 1, kShadow);
}

/// A disc seen from above.
Painting PaintPiece(Rgba wood)
{
    // The inset is taken off twice, once for each side, so a piece placed that far inside its
    // square sits in the middle of it.
    constexpr int kSide = SampleGump::kSquareSide - 2 * SampleGump::kPieceInset;
    Painting piece({kSide, kSide});
    const Spot centre = piece.Centre();
    // Half a pixel less than half the side keeps the disc's rim inside the picture.
    piece.Emboss(DiscOutline(centre, kSide / 2.f - 0.5f), wood, 2.5f);
    piece.Stroke(DiscOutline(centre, kSide / 2.f - 4), 1, wood * 0.7f);
    return piece.Outlined(kShadow);
}

// The board as it lies in the world, with four squares a side instead of eight. Four times 5.5 is
// 22, from -11 to 11, which leaves a rim of one unit on the base of 24.
Sculpture Checkerboard()
{
    Sculpture board;
    board.Box({-12, -12, 0}, {12, 12, 2}, kDarkOak);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            // The squares start at height 2, the top of the base, and stand 0.3 above it, so the
            // wood doesn't hide them.
            const Float3 corner{-11.f + 5.5f * column, -11.f + 5.5f * row, 2};
            board.Box(corner, corner + Float3{5.5f, 5.5f, 0.3f},
                      {(row + column) % 2 != 0 ? kDarkSquare : kLightSquare});
        }
    return board;
}

Sculpture Checker(Rgba wood)
{
    Sculpture piece;
    piece.Rod({0, 0, 0}, {0, 0, 2}, 5, {wood, GrainPattern});
    return piece;
}

void AddCheckers(SampleData& data)
{
    data.AddGumps({{kBoardWindow, PaintBoard()},
                   {kBoardWindow + 1, PaintPiece(kLightWood)},
                   {kBoardWindow + 2, PaintPiece(kDarkWood)}});
    // The container flag goes to the board alone; the pieces are plain items that lie in it.
    data.AddStatic(SampleArt::kCheckerboard, {"checkerboard", Flag::kArticleA | Flag::kContainer, 1, 5},
                   Loose(Checkerboard()));
    // Both colours share this record and differ just in their art id and their wood.
    const RawStaticTile piece{.name = "checker", .flags = Flag::kArticleA, .height = 1, .weight = 1};
    data.AddStatic(SampleArt::kLightChecker, piece, Loose(Checker(kLightWood)));
    data.AddStatic(SampleArt::kDarkChecker, piece, Loose(Checker(kDarkWood)));
}

const SampleContent kContent(AddCheckers);

} // namespace
