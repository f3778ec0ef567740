// The mahjong table of the 3D program: a board of draggable pieces that shows `MahjongGame` and turns the player's
// moves into its requests. It never moves a piece for good by itself: a drop asks the model, and the piece then
// takes the place that the model gives it.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "client3d/windows/interface_gump.h"
#include "client3d/windows/login/message_boxes.h"
#include "mahjong/commands.h"
#include "seam/mahjong_ui.h"

class MahjongGame;
struct MahjongPlace;

namespace MahjongId {
constexpr int kBoard = 1606500;
constexpr int kFirstScore = 1606501; ///< To 1606504, for the seats 1, 0, 3 and 2.
constexpr int kScoreButton = 1606505;
constexpr int kDealerUi = 1606506;
constexpr int kFirstName = 1606507; ///< To 1606510, for the seats 3, 0, 1 and 2.
constexpr int kDice = 1606511;
constexpr int kReady = 1606512;
constexpr int kTableAction1 = 1606550;
constexpr int kShowScores = 1606551;
constexpr int kTableAction2 = 1606552;
constexpr int kSecondOption = 1606553;
constexpr int kPickTile = 1606554;
constexpr int kPickSeat1 = 1606555;
constexpr int kPickSeat2 = 1606556;
} // namespace MahjongId

class CMahjongBoardGump;

/// A piece on the board, drawn from one gump art turned to its direction.
class CMahjongPiece : public CElement {
public:
    explicit CMahjongPiece(CMahjongBoardGump& board);

    CMahjongBoardGump& Board() const { return board_; }
    void OnLeftDrag(int grabX, int grabY, int dx, int dy) override;

protected:
    /// Sized to the art as it lies in that direction.
    void ShowArt(int art, int direction, HueId hue = 0);
    /// Where the player would put the piece, or none when it may not go there.
    virtual std::optional<Point> Fit(Point topLeft) const = 0;
    virtual bool MayMove() const = 0;

    CMahjongBoardGump& board_;
};

class CMahjongTileElement : public CMahjongPiece {
public:
    static constexpr Ticks kSlideTime = 1000;

    CMahjongTileElement(CMahjongBoardGump& board, int tileId);

    void Refresh() override;
    void Animate() override;
    void OnLeftClick(int px, int py) override;
    void OnLeftDoubleClick(int px, int py) override;
    void OnLeftDragEnd() override;
    bool OnRightClick(int px, int py) override;
    bool AcceptsEvent(ElementEvent event) const override;

    const int tileId;

protected:
    std::optional<Point> Fit(Point topLeft) const override;
    bool MayMove() const override;

private:
    Point slideFrom_;
    Point slideTo_;
    Ticks slideStart_ = 0; ///< 0 while it lies still.
};

class CMahjongDealerElement : public CMahjongPiece {
public:
    explicit CMahjongDealerElement(CMahjongBoardGump& board);

    void Refresh() override;
    void OnLeftDoubleClick(int px, int py) override;
    void OnLeftDragEnd() override;
    bool OnRightClick(int px, int py) override;
    CUnicodeString GetToolTipText() const override;
    bool AcceptsEvent(ElementEvent event) const override;

protected:
    std::optional<Point> Fit(Point topLeft) const override;
    bool MayMove() const override;
};

class CMahjongWallBreakElement : public CMahjongPiece {
public:
    explicit CMahjongWallBreakElement(CMahjongBoardGump& board);

    void Refresh() override;
    void OnLeftDragEnd() override;
    bool OnRightClick(int px, int py) override;
    bool AcceptsEvent(ElementEvent event) const override;

protected:
    std::optional<Point> Fit(Point topLeft) const override;
    bool MayMove() const override;
};

class CMahjongDice : public CElement {
public:
    static constexpr HueId kHoverHue = 53;

    CMahjongDice(int atX, int atY, int count);

    void SetDice(const std::vector<int>& faces);
    void Refresh() override;
    void OnLeftDoubleClick(int px, int py) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    bool AcceptsEvent(ElementEvent event) const override { return event == ElementEvent::kLeftDoubleClick; }

    std::vector<int> faces;
    HueId hue = 0;
};

/// The dealer's controls; the board hears its children.
class CMahjongDealerUI : public CInterfaceGump {
public:
    CMahjongDealerUI();
    void OnChildAdded(CElement* child) override;
    void Refresh() override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;

private:
    WeakHandle<CElement> showScores_;
    WeakHandle<CElement> secondOption_;
};

/// How many points to give; its OK hands the amount to a dragger that the player drops on a seat.
class CMahjongScoreBox : public CInterfaceNumberEntryBox {
public:
    CMahjongScoreBox(CMahjongBoardGump& board, int score);
    ~CMahjongScoreBox() override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;

    WeakHandle<CMahjongBoardGump> board;
};

class CMahjongScoreDragger : public CInterfaceGump {
public:
    CMahjongScoreDragger(CMahjongBoardGump& board, int points);
    void OnLeftDrag(int grabX, int grabY, int dx, int dy) override;
    void OnLeftDragEnd() override;
    void OnLeftClick(int px, int py) override;
    bool AcceptsEvent(ElementEvent event) const override { return event == ElementEvent::kLeftDrag; }

    WeakHandle<CMahjongBoardGump> board;
    int amount = 0;
};

class CMahjongBoardGump : public CInterfaceGump {
public:
    explicit CMahjongBoardGump(MahjongGame& game);

    MahjongGame& Game() const { return game_; }
    CMahjongTileElement* Tile(int id) const;

    void Refresh() override;
    void RefreshIndicators();
    /// What lies higher comes to the front.
    void Restack();
    void OnChildAdded(CElement* child) override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    void OnLeftClick(int px, int py) override;
    bool OnRightClick(int px, int py) override;
    void OnClosing() override;

    /// The seat meant by a point of the board, for the seat picks and the points.
    static std::optional<int> SeatAt(Point local);
    /// A pick mode that waits for the target cursor, or none.
    std::optional<MahjongRequest> pickMode;
    WeakHandle<CMahjongScoreBox> scoreBox;

private:
    void StartPick(MahjongRequest mode);
    void OpenScoreBox();

    MahjongGame& game_;
    std::vector<CMahjongTileElement*> tiles_;
    CMahjongDice* dice_ = nullptr;
    CMahjongDealerElement* dealer_ = nullptr;
    CMahjongWallBreakElement* wallBreak_ = nullptr;
    WeakHandle<CMahjongDealerUI> dealerUi_;
    /// By their places from the first id, as the layout made them.
    std::array<WeakHandle<CElement>, 4> scoreTexts_;
    std::array<WeakHandle<CElement>, 4> nameTexts_;
    WeakHandle<CElement> readyToggle_;
};

/// The open board, or none.
CMahjongBoardGump* FindMahjongBoard();

class KretdMahjongBoard : public MahjongUi {
public:
    void OpenBoard(MahjongGame& game) override;
    void CloseBoard() override;
    void OnTableChanged() override;
    void OnTileChanged(int id) override;
    void OnIndicatorsChanged() override;
    void OnPiecesSettled() override;
};
