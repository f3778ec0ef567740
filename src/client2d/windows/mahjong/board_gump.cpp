/*
 * Shows the mahjong table as one window and turns the player's clicks on it into requests to the
 * game. The constructor builds the children before the first Refresh, which needs their pointers.
 * From then on the refresh methods copy the model's state into the children, while the children's
 * callbacks send requests. A left press can begin a drag of the score sticks or of the window, and
 * its release can answer a pending seat choice.
 */
#include "client2d/windows/mahjong/board_gump.h"

#include "client2d/ui/controls/toggle.h"
#include "client2d/ui/dialogs/text_window.h"
#include "client2d/ui/gump_manager.h"
#include "client2d/windows/mahjong/dice_gump.h"
#include "client2d/windows/mahjong/panel_gump.h"
#include "client2d/windows/mahjong/piece_gumps.h"
#include "client2d/windows/mahjong/score_gumps.h"
#include "client2d/windows/mahjong/text_gump.h"
#include "client2d/windows/window_kinds.h"
#include "data/cliloc.h"
#include "mahjong/mahjong_module.h"
#include "world/objects/target_mode.h"

namespace {

constexpr GumpArtId kBoardArt = 11264;
constexpr ToggleArts kToggleArts{.off = 11400, .on = 11410};

constexpr Point kFirstPosition{5, 32};
constexpr Rect kText = Rect::At({170, 170}, {336, 330});
constexpr Rect kQuestion = Rect::At({215, 260}, {240, 140});
constexpr Point kDicePosition{515, 530};
constexpr Point kTogglePosition{495, 643};

constexpr MessageId kLeaveQuestion = 1062694;
constexpr MessageId kSticksTooltip = 1062709;
constexpr int kToggleTooltip = 1062707;
constexpr int kDiceTooltip = 1062769;

} // namespace

CMahjongTableGump::CMahjongTableGump(MahjongGame& game) : CWindowGump(kFirstPosition, kBoardArt), game_(game)
{
    kind = WindowKind::Mahjong;
    owner = game.GetSerial();
    SetSize({kMahjongBoardSide, kMahjongBoardSide});
    CreateChildren();
    Refresh();
}

void CMahjongTableGump::CreateChildren()
{
    Add<CMahjongTextGump>(kText.Origin(), kText.GetSize());
    panel_ = &Add<CMahjongPanelGump>(*this);
    toggle_ = &Add<ToggleControl>(kTogglePosition, kToggleArts);
    toggle_->tooltip = kToggleTooltip;
    // This asks for the state; Refresh sets the toggle from the player's flags in the model.
    toggle_->onChanged = [this](bool checked) { game_.SendPlayerFlag(checked); };

    // Tiles must come in the order of their ids, since TileGump uses the id as an index.
    for (const MahjongTile& tile : game_.Tiles())
        tiles_.push_back(&Add<CMahjongTileGump>(game_, tile.id));
    dice_ = &Add<CDiceGump>(kDicePosition, std::ssize(game_.Table().dice), [this] { game_.SendRollDice(); });
    dice_->tooltip = kDiceTooltip;
    dealer_ = &Add<CMahjongDealerGump>(game_);
    wallBreak_ = &Add<CMahjongWallBreakGump>(game_);
}

void CMahjongTableGump::Refresh()
{
    Redraw();
    const auto& dice = game_.Table().dice;
    // The row got its number of dice when it was built, so the table may not list more later:
    // SetDie throws for an index past the end.
    for (int i = 0; i < std::ssize(dice); ++i)
        dice_->SetDie(i, dice[i]);
    panel_->Refresh();
    // Without a local player there are no flags to show, and the toggle keeps its last state.
    if (const MahjongPlayer* player = game_.FindLocalPlayer())
        toggle_->SetChecked((player->flags & kMahjongPlayerToggle) != 0);
}

void CMahjongTableGump::RefreshIndicators()
{
    dealer_->Refresh();
    wallBreak_->Refresh();
}

void CMahjongTableGump::Restack()
{
    // The others' moves must not take the keyboard from whatever the player is typing into.
    constexpr bool kKeepFocus = true;
    // A sorted copy leaves `tiles_` in the order of ids. With levels 1, 0, 0 the tiles 0, 1, 2 are
    // raised as 1, 2, 0, so tile 0 ends on top.
    std::vector<CMahjongTileGump*> tiles = tiles_;
    std::ranges::stable_sort(tiles, {}, [](const CMahjongTileGump* gump) { return gump->Tile().level; });

    // Each raise goes over the one before, so this order is the stack from bottom to top.
    dealer_->BringToFront(kKeepFocus);
    for (CMahjongTileGump* tile : tiles)
        tile->BringToFront(kKeepFocus);
    dice_->BringToFront(kKeepFocus);
    wallBreak_->BringToFront(kKeepFocus);
    if (question_)
        question_->BringToFront(kKeepFocus);
}

void CMahjongTableGump::Paint(Surface canvas)
{
    CWindowGump::Paint(canvas);
    DrawMahjongScores(canvas, game_);
}

bool CMahjongTableGump::HasMouse() const
{
    return GumpManager::Get().capture == this;
}

namespace {

/// The target callback of a seat action: a click on the board names the seat, and any other click is not for it.
struct SeatPick {
    CMahjongTableGump* board;
    MahjongRequest action;

    void operator()(CDrawable&) const {}
};

} // namespace

void CMahjongTableGump::AskForSeat(MahjongRequest action)
{
    EnterTargetMode(SeatPick{this, action});
}

void CMahjongTableGump::PickSeat()
{
    // The callback has another type when something else asked for a target; that one stays
    // pending.
    const SeatPick* pick = TargetMode::Get().callback.target<SeatPick>();
    if (pick == nullptr || pick->board != this)
        return;
    if (const std::optional<int> seat = FindOtherMahjongSeat(ScreenToLocal(GetCursorPosition())))
        game_.SendSeatAction(pick->action, *seat);
    // A click that names no other seat also ends the choice, without a request.
    LeaveTargetMode();
}

void CMahjongTableGump::OnLButtonDown(Point at)
{
    CWindowGump::OnLButtonDown(at);
    // Without a local player the sticks cannot be picked up, and a press there may move the
    // window.
    pressedOnSticks_ = GetOwnScoreSticks(GetSize()).Contains(at) && game_.FindLocalPlayer() != nullptr;
    movable = !pressedOnSticks_;
}

void CMahjongTableGump::OnMouseDrag(Point at)
{
    CWindowGump::OnMouseDrag(at);
    if (pressedOnSticks_ && clicks_.HasLeftPressPoint(at)) {
        // Cleared first, so that one press opens the amount window once at most.
        pressedOnSticks_ = false;
        clicks_ = {};
        OpenScoreAmount();
    }
}

void CMahjongTableGump::OnLButtonUp(Point at)
{
    // A quick drag from the sticks may end between two ticks.
    if (pressedOnSticks_)
        OnMouseDrag(at);
    pressedOnSticks_ = false;
    CWindowGump::OnLButtonUp(at);
    // The board shows no object of the world, so a target that the server asked for is not answered from it.
    if (HasMouse() && IsTargetMode())
        PickSeat();
}

void CMahjongTableGump::OpenScoreAmount()
{
    CloseGumps<CMahjongScoreAmountGump>();
    if (const MahjongPlayer* player = game_.FindLocalPlayer())
        OpenGump<CMahjongScoreAmountGump>(*this, player->score).PutUnderMouse();
}

void CMahjongTableGump::OnRButtonUp(Point)
{
    // The handle keeps a second right click from adding another question while the first stands.
    if (!question_)
        question_ = &Add<CTextWindow>(kQuestion.Origin(), kQuestion.GetSize(), GetClilocString(kLeaveQuestion),
                                      [this] { Close(); });
}

void CMahjongTableGump::OnMouseOver(Point)
{
    SetCursorType(IsTargetMode() ? kTargetCursor : kPointerCursor);
}

CUnicodeString CMahjongTableGump::GetTooltipText(Point screen)
{
    return GetOwnScoreSticks(GetSize()).Contains(ScreenToLocal(screen)) ? GetClilocString(kSticksTooltip) : u"";
}

void CMahjongTableGump::OnClose()
{
    // A pending SeatPick points at this board and must not outlive it.
    if (IsTargetMode())
        LeaveTargetMode();
    // Both windows hold a reference to the board.
    CloseGumps<CMahjongScoreAmountGump>();
    CloseGumps<CMahjongScoreDragGump>();
    LeaveMahjongGame();
}
