/*
 * Lays out buttons and check boxes from two tables and turns presses into requests to the game. A
 * button either sends its action at once or has the board ask for a seat first. A box sends its
 * bit with the wanted state, and Refresh sets the boxes from the model's flags.
 */
#include "client2d/windows/mahjong/panel_gump.h"

#include "client2d/ui/controls/button.h"
#include "client2d/ui/controls/toggle.h"
#include "client2d/ui/pieces/pictures.h"
#include "client2d/windows/mahjong/board_gump.h"
#include "data/cliloc.h"
#include "mahjong/mahjong_game.h"

namespace {

constexpr GumpArtId kPanelArt = 11265;
constexpr ButtonArts kButtonArts{.up = 11390, .down = 11392, .over = 11391};
constexpr ToggleArts kCheckBoxArts{.off = 9720, .on = 9723};
constexpr Pixel kButtonLabelColour = Rgb555(30, 30, 30);
constexpr Point kOptionLabelOffset{35, 0};

struct PanelButton {
    Point at;
    MessageId label;
    int tooltip;
    MahjongRequest action;
    bool needsSeat;
};

constexpr PanelButton kButtons[] = {
    {{19, 80}, 1062700, 1062768, MahjongRequest::TableAction1, false},
    {{19, 120}, 1062702, 1062767, MahjongRequest::TableAction2, false},
    {{19, 160}, 1062705, 1062765, MahjongRequest::SeatAction1, true},
    {{19, 200}, 1062706, 1062766, MahjongRequest::SeatAction2, true},
};

struct PanelOption {
    Point at;
    MessageId label;
    int tooltip;
    std::uint8_t bit;
};

constexpr PanelOption kOptions[] = {
    {{25, 430}, 1062701, 1062764, kMahjongShowsAllScores},
    {{25, 470}, 1062703, 1062708, kMahjongSecondOption},
};

void Press(CMahjongTableGump& board, const PanelButton& button)
{
    if (button.needsSeat)
        board.AskForSeat(button.action);
    else
        board.Game().SendTableAction(button.action);
}

} // namespace

// Its left edge is the board's width, which puts it just outside the board's right side.
CMahjongPanelGump::CMahjongPanelGump(CMahjongTableGump& board) : CControl({board.Width(), 0}), board_(board)
{
    opaque = false;
    SetArt(kPanelArt);
    for (const PanelButton& row : kButtons) {
        // The references in the lambdas stay good: `row` is an element of a constant table, and
        // the board owns this panel.
        auto& button =
            Add<CTextButtonGump>(row.at, kButtonArts, GetClilocString(row.label), [&] { Press(board, row); });
        button.SetLabelColour(kButtonLabelColour);
        button.tooltip = row.tooltip;
    }
    for (const PanelOption& row : kOptions) {
        auto& box = Add<ToggleControl>(row.at, kCheckBoxArts);
        box.tooltip = row.tooltip;
        box.onChanged = [&](bool checked) { board.Game().SendOptionFlags(row.bit, checked); };
        // Kept in the order of `kOptions`, because Refresh pairs the two by index.
        options_.push_back(&box);
        Add<CLabelGump>(row.at + kOptionLabelOffset, GetClilocString(row.label), GumpFont::Unicode(1, kOpaqueBlack));
    }
}

void CMahjongPanelGump::Refresh()
{
    const MahjongGame& game = board_.Game();
    // The panel is hidden from a player who is not the active one, but its boxes are still kept up
    // to date.
    visible = game.IsLocalPlayerActive();
    for (std::size_t i = 0; i < options_.size(); ++i)
        options_[i]->SetChecked((game.Table().optionFlags & kOptions[i].bit) != 0);
}
