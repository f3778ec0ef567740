// A checkerboard on the square, set up for a game. The server does not play: the player moves both sides.
#include "sample_data/catalog.h"
#include "test_server/scene/features.h"

namespace {

// Puts a board on the ground near the starting place and fills it with pieces as its contents. The
// pieces are plain items without rules of their own, so they are lifted and dropped like anything
// else in a container.
constexpr int kSquares = 8;
constexpr int kRowsOfPieces = 3;

// The column runs along x and the row along y, measured from the first square in the board's
// window and not in tiles of the world.
TilePos PlaceOnSquare(int row, int column)
{
    const Point at = SampleGump::kFirstSquare + Point{column * SampleGump::kSquareSide + SampleGump::kPieceInset,
                                                      row * SampleGump::kSquareSide + SampleGump::kPieceInset};
    return {at.x, at.y, 0};
}

} // namespace

void AddCheckerboard(Scene& scene)
{
    const SceneObject& board = scene.AddItem({.name = "a checkerboard",
                                              .graphic = SampleArt::kCheckerboard,
                                              .position = SamplePlace::kStart + TilePos{-3, 3, 0}});
    for (int row = 0; row < kSquares; ++row) {
        // Leaves rows 3 and 4 empty between the two sides.
        if (row >= kRowsOfPieces && row < kSquares - kRowsOfPieces)
            continue;
        const bool dark = row < kRowsOfPieces;
        // Row 0 starts at column 1 and row 1 at column 0, so the pieces stand on alternate
        // squares, four to a row and twelve to a side.
        for (int column = (row + 1) % 2; column < kSquares; column += 2) {
            scene.AddItem({.name = dark ? "a dark checker" : "a light checker",
                           .graphic = dark ? SampleArt::kDarkChecker : SampleArt::kLightChecker,
                           .position = PlaceOnSquare(row, column),
                           .parent = board.serial});
        }
    }
}
