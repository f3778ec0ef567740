/*
 * Shows one MahjongGame as a board of child elements and turns clicks, drags and buttons into
 * calls on it. The pieces hold no game state: their Refresh reads place, direction and look from
 * the model. News comes back through KretdMahjongBoard, which finds the open board and refreshes
 * the part that changed. Tile and seat picks share pickMode with the target cursor: a button sets
 * both, and a later click on a tile or the board ends them. Points to give pass from the score box
 * to a dragger, and from its drop to the game.
 */
#include "client3d/windows/mahjong/mahjong_board.h"

#include <algorithm>

#include "client3d/ui/callbacks.h"
#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/text_elements.h"
#include "data/cliloc.h"
#include "mahjong/mahjong_game.h"
#include "mahjong/mahjong_module.h"
#include "pixels/gump_art.h"
#include "platform/clock.h"
#include "world/objects/target_mode.h"
#include "world/objects/world_objects.h"
#include "world/world_actions.h"

namespace {

constexpr GumpArtId kTileBackArt = 11340; ///< The faces follow it, by value.
constexpr GumpArtId kFirstDealerArt = 11300;
constexpr GumpArtId kWallBreakArt = 11320;
// The same id as face 1 (11279 + 1), so the art of that face sets the cell size for all dice.
constexpr GumpArtId kDieCellArt = 11280;
constexpr GumpArtId kDieFaceBase = 11279; ///< Plus the face, 1 to 6.

// The tiles are created here, so the first Refresh finds a different place in the model and they
// slide out to it as the board opens.
constexpr Point kTileStart{310, 310};
constexpr Point kDealerStart{300, 300};
constexpr Point kWallBreakStart{200, 200};
constexpr Point kDiceAt{515, 530};

constexpr MessageId kLeaveQuestion = 1062694;
constexpr MessageId kFirstWindTooltip = 1062710;
constexpr int kWallBreakTooltip = 1062770;
constexpr int kDiceTooltip = 1062769;

constexpr int kScoreMinimum = 0;
constexpr int kScoreStart = 30000;
constexpr int kScoreMaximum = 120000;
// Indexed by the counter's place in the layout, with the seat as the value: the third counter,
// index 2, shows seat 3.
constexpr int kScoreSeats[] = {1, 0, 3, 2}; ///< Of the counters 1606501 to 1606504.
constexpr int kNameSeats[] = {3, 0, 1, 2};  ///< Of the name texts 1606507 to 1606510.

constexpr int kActiveColour = 0xFFF0;
constexpr std::uint32_t kActiveStyle = 0xC000;
constexpr int kPlainColour = 0xFFFF;
constexpr std::uint32_t kPlainStyle = 0xF000;

// Toggles and buttons tell their state as a value between their own limits, so "on" or "pressed"
// is the value at its maximum, whatever number that is.
bool IsAtMaximum(const CElementValue& message)
{
    return message.value == message.max;
}

// Takes null, because the layout may not have supplied the text. Colour and style are set only on
// a real text element; others get just the words.
void SetText(CElement* element, std::u16string_view text, int colour, std::uint32_t style)
{
    if (element == nullptr)
        return;
    element->SetDisplayText(text);
    if (auto* words = element->As<CTextElement>()) {
        words->SetColor(colour);
        words->SetStyle(style);
    }
}

CUnicodeString NameOf(const MahjongPlayer* player)
{
    if (player == nullptr)
        return u"[---]";
    const CUnicodeString name = player->name.empty() ? u"???" : UniStrFromAscii(player->name);
    return (player->flags & kMahjongPlayerToggle) != 0 ? u"[" + name + u"]" : name;
}

// Uses the element's own limits, the counterpart of IsAtMaximum, so a state set here reads back
// the same way.
void SetToggle(CElement* toggle, bool on)
{
    if (toggle != nullptr)
        toggle->SetValue(on ? toggle->GetMax() : toggle->GetMin());
}

// Clamped to the screen, so a drag that leaves the window still gives a point inside it: at a
// width of 800, x stays within 0 to 799. The inner max keeps the upper bound from falling below
// the lower one when the screen size is 0, which std::clamp does not allow.
Point MouseOnScreen()
{
    const Size screen = Host().ScreenSize();
    const Point mouse = GetMousePosition();
    return {std::clamp(mouse.x, 0, std::max(screen.width - 1, 0)),
            std::clamp(mouse.y, 0, std::max(screen.height - 1, 0))};
}

// Needs an element whose x and y count from the screen's corner, as the mouse does. With the mouse
// at x 400, a width of 100 and x at 20, it moves by 330 to 350, and its middle lies at 400.
void CentreOnMouse(CElement* element)
{
    const Point mouse = GetMousePosition();
    element->MoveBy(mouse.x - element->width / 2 - element->x, mouse.y - element->height / 2 - element->y);
}

/// A server's target cursor that a click on the board answers with the player himself.
void TargetPlayerWhileTargeting()
{
    // Find is asked before Get, so the world is used only once it is known to exist.
    if (IsTargetMode() && WorldObjects::Find() != nullptr && WorldObjects::Get().player)
        TargetWorldObject(GetPlayer());
}

// Callback of the leave question. It touches only the box and the game, not the board, so it needs
// no handle to a board that may be gone by the time of the answer.
void LeaveBoard(CElement* box)
{
    CloseRootGump(box);
    LeaveMahjongGame();
}

} // namespace

// --- Pieces ---

CMahjongPiece::CMahjongPiece(CMahjongBoardGump& board) : board_(board)
{
    collapsible = false;
}

void CMahjongPiece::ShowArt(int art, int direction, HueId hue)
{
    // A piece on its side covers a different width and height than an upright one, so the size
    // comes from the turned art and not from the art itself.
    const Size size = MahjongPlace{{}, direction}.Covered(GetGumpArtSize(art)).GetSize();
    // A new buffer is made only when the size changes or none exists yet. Otherwise the old one is
    // cleared, since the previous art would show through the transparent parts of the new.
    if (size.width != width || size.height != height || buffer_.IsEmpty()) {
        width = size.width;
        height = size.height;
        CreateBuffer();
    } else {
        ClearBuffer();
    }
    // The turn is counted from upright in quarters, so an upright piece is drawn at 0 degrees.
    DrawGumpArt(art, 0, 0, false, hue, 0, TurnMahjongDirection(direction, -kMahjongUpright) * 90);
}

// The wanted corner is the mouse in the parent's coordinates less the point where the piece was
// grabbed. Fit then snaps it; when it gives none, the piece waits at its last good place until the
// mouse reaches another. The model hears nothing before the drag ends.
void CMahjongPiece::OnLeftDrag(int grabX, int grabY, int /*dx*/, int /*dy*/)
{
    if (!MayMove())
        return;
    BringToFront();
    Point mouse = MouseOnScreen();
    Parent()->ScreenToLocal(mouse.x, mouse.y);
    if (const std::optional<Point> at = Fit({mouse.x - grabX, mouse.y - grabY}))
        MoveBy(at->x - x, at->y - y);
}

// The id doubles as the index into the game's Tiles(), so it must lie within that list for as long
// as the element lives.
CMahjongTileElement::CMahjongTileElement(CMahjongBoardGump& board, int tile) : CMahjongPiece(board), tileId(tile)
{
    description = "element: mahjong tile";
    x = kTileStart.x;
    y = kTileStart.y;
}

void CMahjongTileElement::Refresh()
{
    const MahjongTile& tile = board_.Game().Tiles()[static_cast<std::size_t>(tileId)];
    // Raises the tile above all its siblings, whatever its level; Restack has to run afterwards to
    // bring back the order by level.
    BringToFront();
    // A running slide is restarted even if the tile happens to be at its new place just now, or
    // Animate would carry it on to the old goal. The new slide starts from where the tile is, so
    // it does not jump.
    if (tile.place.at != Point{x, y} || slideStart_ != 0) {
        slideFrom_ = {x, y};
        slideTo_ = tile.place.at;
        // Never 0, since 0 stands for a tile that lies still.
        slideStart_ = std::max<Ticks>(GetTimeMs(), 1);
    }
    // A face without art falls back to the tile's back, so the element never ends up without a
    // size. A face-up tile of value 5 uses art 11345.
    const bool showsFace = tile.faceUp && !GetGumpArtSize(kTileBackArt + tile.value).IsEmpty();
    ShowArt(kTileBackArt + (showsFace ? tile.value : 0), tile.place.direction);
}

// Moves in a straight line by the share of kSlideTime gone by: from 100 to 300, after 250 ms of
// 1000, the tile is at 100 + 200 * 250 / 1000 = 150. From 1000 ms on it takes the goal itself, so
// rounding leaves no offset, and the slide ends.
void CMahjongTileElement::Animate()
{
    if (slideStart_ != 0) {
        const Ticks elapsed = GetTimeMs() - slideStart_;
        Point at = slideTo_;
        if (elapsed < kSlideTime) {
            const auto between = [elapsed](int from, int to) {
                return from + static_cast<int>((to - from) * elapsed / kSlideTime);
            };
            at = {between(slideFrom_.x, slideTo_.x), between(slideFrom_.y, slideTo_.y)};
        } else {
            slideStart_ = 0;
        }
        MoveBy(at.x - x, at.y - y);
    }
    CElement::Animate();
}

// During a tile pick the click names this tile and goes no further. The pick ends even if the
// player is no longer active and nothing is sent.
void CMahjongTileElement::OnLeftClick(int px, int py)
{
    if (board_.pickMode == MahjongRequest::TileAction && IsTargetMode()) {
        if (board_.Game().IsLocalPlayerActive())
            board_.Game().SendTileAction(tileId);
        board_.pickMode.reset();
        LeaveTargetMode();
        return;
    }
    // Other clicks belong to the board, in its coordinates: a click at (5, 8) on a tile at (100,
    // 200) arrives as (105, 208). That lets a seat be picked through a tile lying on it.
    board_.OnLeftClick(px + x, py + y);
}

void CMahjongTileElement::OnLeftDoubleClick(int /*px*/, int /*py*/)
{
    board_.Game().FlipTile(tileId);
}

void CMahjongTileElement::OnLeftDragEnd()
{
    // Ends a slide still under way, which would otherwise pull the dropped tile off towards its
    // former goal before the model answers.
    slideStart_ = 0;
    board_.Game().MoveTile(tileId, {x, y});
}

bool CMahjongTileElement::OnRightClick(int /*px*/, int /*py*/)
{
    // An onlooker has no local player, so his click raises the tile but does not turn it; it
    // counts as handled all the same.
    if (board_.Game().FindLocalPlayer() != nullptr)
        board_.Game().RotateTile(tileId);
    BringToFront();
    return true;
}

bool CMahjongTileElement::AcceptsEvent(ElementEvent event) const
{
    return event == ElementEvent::kLeftDoubleClick || event == ElementEvent::kLeftDrag;
}

// Snaps with the direction that the model has now, as a turned tile covers other ground. None
// means the tile may not lie there, and the drag leaves it where it was.
std::optional<Point> CMahjongTileElement::Fit(Point topLeft) const
{
    const MahjongTile& tile = board_.Game().Tiles()[static_cast<std::size_t>(tileId)];
    if (const std::optional<MahjongPlace> place = SnapMahjongTileDrop({topLeft, tile.place.direction}))
        return place->at;
    return std::nullopt;
}

bool CMahjongTileElement::MayMove() const
{
    return board_.Game().MayTouchTile(tileId);
}

CMahjongDealerElement::CMahjongDealerElement(CMahjongBoardGump& board) : CMahjongPiece(board)
{
    description = "element: mahjong dealer indicator";
    x = kDealerStart.x;
    y = kDealerStart.y;
}

// Jumps to its place without a slide, unlike a tile. The wind picks the art: wind 2 shows 11302.
void CMahjongDealerElement::Refresh()
{
    const MahjongDealerIndicator& dealer = board_.Game().Table().dealer;
    MoveBy(dealer.place.at.x - x, dealer.place.at.y - y);
    ShowArt(kFirstDealerArt + dealer.wind, dealer.place.direction);
}

void CMahjongDealerElement::OnLeftDoubleClick(int /*px*/, int /*py*/)
{
    board_.Game().CycleDealerWind();
    // The text depends on the wind, so the tooltip is asked for again after the change.
    ShowToolTip();
}

void CMahjongDealerElement::OnLeftDragEnd()
{
    board_.Game().MoveDealer({x, y});
}

bool CMahjongDealerElement::OnRightClick(int /*px*/, int /*py*/)
{
    board_.Game().RotateDealer();
    return true;
}

CUnicodeString CMahjongDealerElement::GetToolTipText() const
{
    // Winds count from 1 and the mask wraps them into the four texts: 1 gives 1062710, 4 gives
    // 1062713 and 5 is 1062710 again.
    return GetClilocString(kFirstWindTooltip + ((board_.Game().Table().dealer.wind - 1) & 3));
}

bool CMahjongDealerElement::AcceptsEvent(ElementEvent event) const
{
    return event == ElementEvent::kLeftDoubleClick || event == ElementEvent::kLeftDrag;
}

// Always has an answer, unlike a tile's Fit, so the indicator follows the mouse from one snapped
// position to the next.
std::optional<Point> CMahjongDealerElement::Fit(Point topLeft) const
{
    return SnapMahjongPosition({topLeft, board_.Game().Table().dealer.place.direction}, kMahjongDealerSize).at;
}

bool CMahjongDealerElement::MayMove() const
{
    return board_.Game().IsLocalPlayerActive();
}

CMahjongWallBreakElement::CMahjongWallBreakElement(CMahjongBoardGump& board) : CMahjongPiece(board)
{
    description = "element: mahjong wall break indicator";
    x = kWallBreakStart.x;
    y = kWallBreakStart.y;
    toolTipNumber = kWallBreakTooltip;
}

void CMahjongWallBreakElement::Refresh()
{
    const Point at = board_.Game().Table().wallBreak.place.at;
    MoveBy(at.x - x, at.y - y);
    // Drawn upright whatever the model's place says of direction; Fit likewise passes only a
    // position.
    ShowArt(kWallBreakArt, kMahjongUpright);
}

void CMahjongWallBreakElement::OnLeftDragEnd()
{
    board_.Game().SendWallBreakMove({x, y});
}

// This piece does not turn, so a right click just raises it and is used up here.
bool CMahjongWallBreakElement::OnRightClick(int /*px*/, int /*py*/)
{
    BringToFront();
    return true;
}

bool CMahjongWallBreakElement::AcceptsEvent(ElementEvent event) const
{
    return event == ElementEvent::kLeftDrag;
}

std::optional<Point> CMahjongWallBreakElement::Fit(Point topLeft) const
{
    return SnapMahjongPosition({topLeft}, kMahjongWallBreakSize).at;
}

bool CMahjongWallBreakElement::MayMove() const
{
    return board_.Game().IsLocalPlayerActive();
}

// Starts with every die at 1, until the board's first Refresh brings the real values.
CMahjongDice::CMahjongDice(int atX, int atY, int count) : faces(static_cast<std::size_t>(count), 1)
{
    description = "element: mahjong dice";
    id = MahjongId::kDice;
    x = atX;
    y = atY;
    collapsible = false;
    toolTipNumber = kDiceTooltip;
}

// The number of values may differ from before; Refresh sizes the element to it.
void CMahjongDice::SetDice(const std::vector<int>& values)
{
    faces = values;
    Refresh();
}

void CMahjongDice::Refresh()
{
    const Size cell = GetGumpArtSize(kDieCellArt);
    width = cell.width * static_cast<int>(faces.size());
    height = cell.height;
    CreateBuffer();
    // One cell a die from left to right: with cells 30 wide, the second starts at 30 and two dice
    // are 60 wide. The clamp keeps a value outside 1 to 6 from reaching art that is no die face.
    for (std::size_t i = 0; i < faces.size(); ++i)
        DrawGumpArt(kDieFaceBase + std::clamp(faces[i], 1, 6), static_cast<int>(i) * cell.width, 0, false, hue, 0, 0);
}

void CMahjongDice::OnLeftDoubleClick(int /*px*/, int /*py*/)
{
    // Only asks for a roll. The faces change when the board's Refresh passes on the table's dice.
    if (auto* board = ParentAs<CMahjongBoardGump>())
        board->Game().SendRollDice();
}

void CMahjongDice::OnMouseEnter()
{
    // The hue is drawn into the buffer, so a change shows only after a redraw.
    hue = kHoverHue;
    Refresh();
}

void CMahjongDice::OnMouseLeave()
{
    hue = 0;
    Refresh();
}

// --- The dealer's controls ---

CMahjongDealerUI::CMahjongDealerUI()
{
    description = "interface gump: mahjong dealer ui";
    BuildFromInterfaceDef(this, u"mahjongboarddealerui", 0, BuildFlag::kNoAttach);
    id = MahjongId::kDealerUi;
}

void CMahjongDealerUI::OnChildAdded(CElement* child)
{
    // Only direct children count as the two toggles; deeper ones go straight to the base class.
    if (child->Parent() == this) {
        TakeChild(showScores_, child, MahjongId::kShowScores);
        TakeChild(secondOption_, child, MahjongId::kSecondOption);
    }
    CInterfaceGump::OnChildAdded(child);
}

// Sets the toggles from the table's flags, so one that the player flipped returns to the model's
// state at the next refresh.
void CMahjongDealerUI::Refresh()
{
    if (auto* board = ParentAs<CMahjongBoardGump>()) {
        const std::uint8_t flags = board->Game().Table().optionFlags;
        SetToggle(showScores_.Get(), (flags & kMahjongShowsAllScores) != 0);
        SetToggle(secondOption_.Get(), (flags & kMahjongSecondOption) != 0);
    }
    CElement::Refresh();
}

// Hands on what its own children say with the sender unchanged, because the board's Notify tells
// the controls apart by the sender's id.
bool CMahjongDealerUI::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    if (Parent() != nullptr && sender != nullptr && sender->Parent() == this)
        return Parent()->Notify(sender, message, from);
    return CInterfaceGump::Notify(sender, message, from);
}

// --- Giving points ---

CMahjongScoreBox::CMahjongScoreBox(CMahjongBoardGump& owner, int score)
    : CInterfaceNumberEntryBox(u"", nullptr, nullptr, 6, kScoreMinimum, kScoreMaximum, score, u"stackgump"),
      board(&owner)
{
    description = "Interface Gump: magjong score quantity gump";
}

CMahjongScoreBox::~CMahjongScoreBox() = default;

// Either the OK button or a submit from the number field accepts the amount. The dragger is opened
// before the box closes, as the amount is read from the box. If the board is gone, accepting
// merely closes the box; cancel closes it in any case.
bool CMahjongScoreBox::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    if (sender != nullptr && message.kind == CElementValue::kSubmitted) {
        const bool ok = (sender->id == ElementId::kOk && IsAtMaximum(message)) || sender->id == BoxId::kNumberEntry;
        if (ok && board)
            OpenOnDesktop<CMahjongScoreDragger>(*board, GetValue());
        if (ok || (sender->id == ElementId::kCancel && IsAtMaximum(message))) {
            CloseElement(this);
            return true;
        }
    }
    return CInterfaceNumberEntryBox::Notify(sender, message, from);
}

// Placed under the mouse and dragged from the start, so the player carries the points without
// having to grab them first.
CMahjongScoreDragger::CMahjongScoreDragger(CMahjongBoardGump& owner, int points) : board(&owner), amount(points)
{
    description = "interface gump: mahjong score dragger";
    BuildFromInterfaceDef(this, u"mahjongscoretilesdragger", 0, 0);
    CentreOnMouse(this);
    BeginElementDrag(this);
}

void CMahjongScoreDragger::OnLeftDrag(int grabX, int grabY, int dx, int dy)
{
    CInterfaceGump::OnLeftDrag(grabX, grabY, dx, dy);
}

void CMahjongScoreDragger::OnLeftDragEnd()
{
    // The handle can still reach a board that is closed but not yet destroyed, hence both tests.
    if (CMahjongBoardGump* owner = board.Get(); owner != nullptr && !owner->IsClosed()) {
        const Point mouse = GetMousePosition();
        // Turned into the board's own coordinates, as SeatAt expects: a board at (100, 50) and the
        // mouse at (300, 250) give (200, 200). A drop outside the board or on no other player's
        // seat gives nothing.
        const Point local = mouse - owner->ScreenPosition();
        if (Rect::At({}, {owner->width, owner->height}).Contains(local)) {
            if (const std::optional<int> seat = CMahjongBoardGump::SeatAt(local))
                owner->Game().SendGivePoints(*seat, static_cast<std::uint32_t>(amount));
        }
    }
    // Closes after any drop, so a missed one has to begin again at the score button.
    CloseElement(this);
}

void CMahjongScoreDragger::OnLeftClick(int /*px*/, int /*py*/)
{
    TargetPlayerWhileTargeting();
}

// --- The board ---

CMahjongBoardGump::CMahjongBoardGump(MahjongGame& game) : CInterfaceGump(game.GetSerial()), game_(game)
{
    description = "interface gump: mahjong board";
    id = MahjongId::kBoard;
    BuildFromInterfaceDef(this, u"mahjongboard", game.GetSerial(), 0);
    // Set again so that it holds whatever the build did to it; FindMahjongBoard looks for this id.
    id = MahjongId::kBoard;
    if (BoundSerial() != game.GetSerial())
        RegisterReference(game.GetSerial());

    dealerUi_ = Adopt(std::make_unique<CMahjongDealerUI>());

    // The elements are kept in the order of Tiles(), which Tile() and Restack rely on: a tile's id
    // must be its index here.
    for (const MahjongTile& tile : game.Tiles()) {
        auto* element = Adopt(std::make_unique<CMahjongTileElement>(*this, tile.id));
        element->Refresh();
        tiles_.push_back(element);
    }
    dice_ = Adopt(std::make_unique<CMahjongDice>(kDiceAt.x, kDiceAt.y, static_cast<int>(game.Table().dice.size())));
    dealer_ = Adopt(std::make_unique<CMahjongDealerElement>(*this));
    wallBreak_ = Adopt(std::make_unique<CMahjongWallBreakElement>(*this));
    // The pieces must exist before these calls, and Restack comes last because each tile raised
    // itself in its own Refresh.
    RefreshIndicators();
    Refresh();
    Restack();
}

// Null for an id outside the list, so a change to an unknown tile can be passed over.
CMahjongTileElement* CMahjongBoardGump::Tile(int tileId) const
{
    return tileId >= 0 && tileId < static_cast<int>(tiles_.size()) ? tiles_[static_cast<std::size_t>(tileId)] : nullptr;
}

// Brings the texts, dice, dealer's controls and ready toggle up to date. It leaves the pieces
// alone; they have their own refreshes.
void CMahjongBoardGump::Refresh()
{
    const MahjongTable& table = game_.Table();
    const bool allScores = (table.optionFlags & kMahjongShowsAllScores) != 0;
    for (int i = 0; i < 4; ++i) {
        const MahjongPlayer* player = game_.FindPlayerBySeat(kScoreSeats[i]);
        // Without the option that shows all scores, only the first counter has a number. The
        // others read "----", as does a counter whose seat is empty.
        const bool shown = player != nullptr && (allScores || i == 0);
        SetText(scoreTexts_[static_cast<std::size_t>(i)].Get(),
                shown ? UniStrFromAscii(std::to_string(player->score)) : u"----", kPlainColour, kPlainStyle);

        const MahjongPlayer* named = game_.FindPlayerBySeat(kNameSeats[i]);
        const bool active = named != nullptr && named->IsActive();
        SetText(nameTexts_[static_cast<std::size_t>(i)].Get(), NameOf(named), active ? kActiveColour : kPlainColour,
                active ? kActiveStyle : kPlainStyle);
    }
    if (dice_ != nullptr)
        dice_->SetDice({table.dice.begin(), table.dice.end()});
    // Only the active player sees these controls. Their toggles are set before they are shown, so
    // no old state appears.
    if (CElement* dealerUi = dealerUi_.Get()) {
        if (game_.IsLocalPlayerActive()) {
            dealerUi->Refresh();
            dealerUi->Show();
        } else {
            dealerUi->Hide();
        }
    }
    const MahjongPlayer* own = game_.FindLocalPlayer();
    // Off for an onlooker, who has no player to read the flag from.
    SetToggle(readyToggle_.Get(), own != nullptr && (own->flags & kMahjongPlayerToggle) != 0);
}

void CMahjongBoardGump::RefreshIndicators()
{
    // The pieces are null until the constructor has made them, so a call during the build does
    // nothing.
    if (dealer_ != nullptr)
        dealer_->Refresh();
    if (wallBreak_ != nullptr)
        wallBreak_->Refresh();
}

// Raises the pieces from the bottom up, so the last one raised lies on top: the dealer indicator,
// the tiles, the dice, the wall break and then the dealer's controls.
void CMahjongBoardGump::Restack()
{
    // A copy is sorted, since tiles_ has to stay in the order of the ids. Levels 2, 0, 1 raise
    // tiles 1, 2, 0 in turn; the stable sort keeps tiles of the same level in id order.
    std::vector<CMahjongTileElement*> tiles = tiles_;
    std::ranges::stable_sort(tiles, {}, [this](const CMahjongTileElement* tile) {
        return game_.Tiles()[static_cast<std::size_t>(tile->tileId)].level;
    });
    if (dealer_ != nullptr)
        dealer_->BringToFront();
    for (CMahjongTileElement* tile : tiles)
        tile->BringToFront();
    if (dice_ != nullptr)
        dice_->BringToFront();
    if (wallBreak_ != nullptr)
        wallBreak_->BringToFront();
    if (CElement* dealerUi = dealerUi_.Get())
        dealerUi->BringToFront();
}

void CMahjongBoardGump::OnChildAdded(CElement* child)
{
    if (child->id >= MahjongId::kFirstScore && child->id < MahjongId::kFirstScore + 4)
        child->SetAll(kScoreMinimum, kScoreStart, kScoreMaximum);
    if (child->Parent() == this) {
        // The index is the place in the layout and not a seat number, despite its name; Refresh
        // finds the seat through kScoreSeats and kNameSeats.
        for (std::size_t seat = 0; seat < scoreTexts_.size(); ++seat) {
            TakeChild(scoreTexts_[seat], child, MahjongId::kFirstScore + static_cast<int>(seat));
            TakeChild(nameTexts_[seat], child, MahjongId::kFirstName + static_cast<int>(seat));
        }
        TakeChild(readyToggle_, child, MahjongId::kReady);
    }
    CInterfaceGump::OnChildAdded(child);
}

// Also gets the dealer's controls, passed on by CMahjongDealerUI. The cases only send requests or
// start a pick or the score box; what the board shows changes with the next Refresh.
bool CMahjongBoardGump::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    if (sender == nullptr || message.kind != CElementValue::kSubmitted)
        return CInterfaceGump::Notify(sender, message, from);
    switch (sender->id) {
    case MahjongId::kScoreButton:
        OpenScoreBox();
        return true;
    case MahjongId::kReady:
        game_.SendPlayerFlag(IsAtMaximum(message));
        return true;
    case MahjongId::kShowScores:
        game_.SendOptionFlags(kMahjongShowsAllScores, IsAtMaximum(message));
        return true;
    case MahjongId::kSecondOption:
        game_.SendOptionFlags(kMahjongSecondOption, IsAtMaximum(message));
        return true;
    case MahjongId::kTableAction1:
        game_.SendTableAction(MahjongRequest::TableAction1);
        return true;
    case MahjongId::kTableAction2:
        game_.SendTableAction(MahjongRequest::TableAction2);
        return true;
    case MahjongId::kPickTile:
        StartPick(MahjongRequest::TileAction);
        return true;
    case MahjongId::kPickSeat1:
        StartPick(MahjongRequest::SeatAction1);
        return true;
    case MahjongId::kPickSeat2:
        StartPick(MahjongRequest::SeatAction2);
        return true;
    default:
        return CInterfaceGump::Notify(sender, message, from);
    }
}

// Any target cursor already up is given up first, so two never overlap. That happens for an
// inactive player too, who then gets no new pick.
void CMahjongBoardGump::StartPick(MahjongRequest mode)
{
    if (IsTargetMode())
        LeaveTargetMode();
    pickMode.reset();
    if (!game_.IsLocalPlayerActive())
        return;
    pickMode = mode;
    // The cursor answers the board, not the world: a click elsewhere only ends the pick.
    EnterTargetMode([](CDrawable&) {});
}

std::optional<int> CMahjongBoardGump::SeatAt(Point local)
{
    return FindOtherMahjongSeat(local);
}

void CMahjongBoardGump::OnLeftClick(int px, int py)
{
    const bool seatPick = pickMode == MahjongRequest::SeatAction1 || pickMode == MahjongRequest::SeatAction2;
    if (seatPick && IsTargetMode()) {
        // Asked again here, as the player may have stopped being active since the pick began. A
        // click on no other seat ends the pick without a request.
        if (const std::optional<int> seat = SeatAt({px, py}); seat && game_.IsLocalPlayerActive())
            game_.SendSeatAction(*pickMode, *seat);
        pickMode.reset();
        LeaveTargetMode();
        return;
    }
    // With no cursor up, a pick still noted has ended elsewhere. It is dropped so that a later
    // cursor is not taken for its answer.
    if (!IsTargetMode())
        pickMode.reset();
    // A tile pick clicked beside the tiles also gets here: the player becomes the target, and the
    // pick's empty callback does nothing with him.
    TargetPlayerWhileTargeting();
    CInterfaceGump::OnLeftClick(px, py);
}

// Leaving is only offered here; the box is modal, and the board stays until the player agrees.
bool CMahjongBoardGump::OnRightClick(int /*px*/, int /*py*/)
{
    auto* box = OpenOkCancelBox(GetClilocString(kLeaveQuestion), LeaveBoard, CloseRootGump, u"MessageBoxOkCancel");
    box->MakeModal();
    return true;
}

void CMahjongBoardGump::OpenScoreBox()
{
    const MahjongPlayer* own = game_.FindLocalPlayer();
    if (own == nullptr)
        return;
    CMahjongScoreBox* box = scoreBox.Get();
    // A box already open is brought back to the mouse instead of opening a second one. A new one
    // starts with the player's whole score as the amount.
    if (box == nullptr || box->IsClosed()) {
        box = OpenOnDesktop<CMahjongScoreBox>(*this, own->score);
        scoreBox = box;
    }
    // Taken out of any container first, so that its position counts from the screen, as
    // CentreOnMouse needs.
    box->SetContainer(nullptr);
    CentreOnMouse(box);
    BeginElementDrag(box);
}

void CMahjongBoardGump::OnClosing()
{
    // Only a cursor that belongs to a pick is given up; one from the server stays when no pick is
    // noted.
    if (pickMode && IsTargetMode())
        LeaveTargetMode();
    pickMode.reset();
    CloseElement(scoreBox.Get());
    for (CElement* top = Interface().topFront; top != nullptr;) {
        // Read before the close, which may take the element out of the list.
        CElement* next = top->NextSibling();
        if (const auto* dragger = top->As<CMahjongScoreDragger>(); dragger && dragger->board.Get() == this)
            CloseElement(top);
        top = next;
    }
    // However the board closes, the game ends with it; a game that the server ended is gone already.
    if (const MahjongModule* module = MahjongModule::Find(); module && module->game && &*module->game == &game_)
        LeaveMahjongGame();
    CInterfaceGump::OnClosing();
}

// Searches on past closed boards, which can still be listed for a while, so the result is always
// one that may be refreshed.
CMahjongBoardGump* FindMahjongBoard()
{
    for (CElement* gump = FindTopLevelGumpById(nullptr, {MahjongId::kBoard}); gump != nullptr;
         gump = FindTopLevelGumpById(gump, {MahjongId::kBoard})) {
        if (!gump->IsClosed())
            if (auto* board = gump->As<CMahjongBoardGump>())
                return board;
    }
    return nullptr;
}

void KretdMahjongBoard::OpenBoard(MahjongGame& game)
{
    OpenOnDesktop<CMahjongBoardGump>(game);
}

void KretdMahjongBoard::CloseBoard()
{
    // Ends because FindMahjongBoard skips closed boards; it relies on CloseElement marking the
    // board closed at once.
    while (CMahjongBoardGump* board = FindMahjongBoard())
        CloseElement(board);
}

void KretdMahjongBoard::OnTableChanged()
{
    if (CMahjongBoardGump* board = FindMahjongBoard())
        board->Refresh();
}

void KretdMahjongBoard::OnTileChanged(int id)
{
    if (CMahjongBoardGump* board = FindMahjongBoard())
        if (CMahjongTileElement* tile = board->Tile(id))
            tile->Refresh();
}

// Separate from OnTableChanged, as the board's Refresh does not move the dealer indicator or the
// wall break.
void KretdMahjongBoard::OnIndicatorsChanged()
{
    if (CMahjongBoardGump* board = FindMahjongBoard())
        board->RefreshIndicators();
}

// Has to follow tile changes, since each refreshed tile puts itself in front of those that lie
// higher.
void KretdMahjongBoard::OnPiecesSettled()
{
    if (CMahjongBoardGump* board = FindMahjongBoard())
        board->Restack();
}
