/*
 * Draws the sticks, score and name in front of every seat and lets the player give points to
 * another seat. Drawing and hit testing share PlaceBeforeSeat, so the sticks can be pressed where
 * they are seen. Giving runs through two windows: the first takes an amount and opens the second,
 * whose sticks follow the mouse and send the amount when put down before another seat.
 */
#include "client2d/windows/mahjong/score_gumps.h"

#include "client2d/ui/gump_font.h"
#include "client2d/ui/gump_manager.h"
#include "client2d/windows/mahjong/board_gump.h"
#include "mahjong/mahjong_game.h"

namespace {

constexpr GumpArtId kStickArt = 11321;
constexpr int kStickCount = 3;

constexpr int kInset = 152;      ///< Of the sticks and labels, from the edge behind them.
constexpr int kFirstStick = 235; ///< Along that edge.
constexpr int kLabelLength = 177;
constexpr int kLabelFont = 2;
constexpr Pixel kPlainColour = Rgb555(30, 30, 30);
constexpr Pixel kActiveColour = Rgb555(31, 31, 0);

Size GetSticksSize()
{
    const Size stick = GetGumpArtSize(kStickArt);
    return {kStickCount * stick.width, stick.height};
}

void DrawSticks(Surface target)
{
    for (int i = 0; i < kStickCount; ++i)
        DrawGumpArt(target, {i * GetGumpArtSize(kStickArt).width, 0}, kStickArt);
}

std::string ScoreText(const MahjongGame& game, int seat)
{
    const MahjongPlayer* player = game.FindPlayerBySeat(seat);
    // Unless the option shows all scores, a seated player sees just their own and the rest read as
    // dashes.
    const bool isShown = (game.Table().optionFlags & kMahjongShowsAllScores) != 0 ||
                         (seat == kOwnSeat && game.FindLocalPlayer() != nullptr);
    return player != nullptr && isShown ? std::to_string(player->score) : "----";
}

std::string NameText(const MahjongPlayer* player)
{
    // A player entry with serial 0 counts as an empty seat.
    if (player == nullptr || player->serial == 0)
        return "[---]";
    const std::string name = player->name.empty() ? "???" : player->name;
    return player->bracketed ? "[" + name + "]" : name;
}

PixelBuffer PaintSeatLabel(const MahjongGame& game, int seat)
{
    const MahjongPlayer* player = game.FindPlayerBySeat(seat);
    const GumpFont scoreFont = GumpFont::Unicode(kLabelFont, kPlainColour);
    const GumpFont nameFont =
        player != nullptr && player->IsActive() ? GumpFont::Unicode(kLabelFont, kActiveColour) : scoreFont;
    const CUnicodeString name = UniStrFromAscii(NameText(player));

    PixelBuffer label({kLabelLength, scoreFont.LineHeight()});
    scoreFont.Draw(label.View(), {}, UniStrFromAscii(ScoreText(game, seat)));
    // Set to the right end: a name 40 wide starts at 177 - 40 = 137.
    nameFont.Draw(label.View(), {kLabelLength - nameFont.Width(name), 0}, name);
    return label;
}

/// On the right and top sides a block stands a little off the place that would mirror the left and bottom ones.
struct FarSideShift {
    int along; ///< Further towards the seat's left hand.
    int depth; ///< Further from the edge.
};
constexpr FarSideShift kSticksShift{1, 1};
constexpr FarSideShift kLabelShift{2, 0};

/// The corner of an upright block that starts `along` pixels from a seat's left hand.
Point PlaceBeforeSeat(Size board, int seat, int along, Size block, FarSideShift shift)
{
    const int mirrored = along + block.width + shift.along;
    const int depth = kInset + block.height;
    // Left, bottom, right and top, for seats 0 to 3. On a board of 600 by 600, a 60 by 10 block at
    // 235 with the sticks' shift goes to (152, 235), (235, 438), (437, 304) and (304, 152).
    const Point corners[] = {{kInset, along},
                             {along, board.height - depth},
                             {board.width - depth - shift.depth, board.height - mirrored},
                             {board.width - mirrored, kInset}};
    return corners[seat];
}

void DrawBeforeSeat(Surface board, int seat, int along, const PixelBuffer& block, FarSideShift shift)
{
    // The turn is counted from the player's own seat, whose block is therefore upright. The clip
    // must be the whole board, or the places no longer match GetOwnScoreSticks.
    BlitPixelsRotated(board, PlaceBeforeSeat(board.Clip().GetSize(), seat, along, block.GetSize(), shift), block.View(),
                      TurnMahjongDirection(seat, -kOwnSeat), CopyPixelRowTransparent());
}

} // namespace

void DrawMahjongScores(Surface board, const MahjongGame& game)
{
    const PixelBuffer sticks(GetSticksSize());
    DrawSticks(sticks.View());
    // With sticks 50 wide the label starts at 235 + 4 * 50 - 1 = 434, past the sticks' end at 385.
    const int labelStart = kFirstStick + (kStickCount + 1) * GetGumpArtSize(kStickArt).width - 1;
    for (int seat = 0; seat < kMahjongSeatCount; ++seat) {
        DrawBeforeSeat(board, seat, kFirstStick, sticks, kSticksShift);
        DrawBeforeSeat(board, seat, labelStart, PaintSeatLabel(game, seat), kLabelShift);
    }
}

Rect GetOwnScoreSticks(Size board)
{
    return Rect::At(PlaceBeforeSeat(board, kOwnSeat, kFirstStick, GetSticksSize(), kSticksShift), GetSticksSize());
}

// A negative score is passed on as 0.
CMahjongScoreAmountGump::CMahjongScoreAmountGump(CMahjongTableGump& board, int score)
    : CStackGump({}, 0, std::max(score, 0)), board_(board)
{
}

void CMahjongScoreAmountGump::OnAmountChosen(int amount)
{
    OpenGump<CMahjongScoreDragGump>(board_, amount);
}

CMahjongScoreDragGump::CMahjongScoreDragGump(CMahjongTableGump& board, int amount)
    : CIconGump({}, GetSticksSize()), board_(board), amount_(amount)
{
    holdsCapture = true;
}

void CMahjongScoreDragGump::Paint(Surface canvas)
{
    DrawSticks(canvas);
}

void CMahjongScoreDragGump::OnOpened()
{
    const Point middle = LocalRect().Center();
    // The sticks' middle goes under the cursor, to agree with the press made up below.
    MoveTo(GetCursorPosition() - middle);
    SetMouseCaptureGump(this);
    // The class's own handler ignores presses, so the base one is called to begin the drag without
    // a button.
    CIconGump::OnLButtonDown(middle);
}

void CMahjongScoreDragGump::OnReleased(bool)
{
    // The middle of the sticks decides, not the mouse; away from another seat nothing is sent.
    if (const std::optional<int> seat = FindOtherMahjongSeat(board_.ScreenToLocal(ScreenRect().Center())))
        board_.Game().SendGivePoints(*seat, amount_);
    Close();
}
