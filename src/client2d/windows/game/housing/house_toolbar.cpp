/*
 * Drives house customization from one bar: category buttons choose a page of pieces, a press on a
 * cell arms a tool, and command buttons act on the design. The chosen category, group and page
 * index are the state on which the rest depends; `ShowPage` sets the first two, and `Refresh`
 * loads the page from them and decides which controls are visible. Painting, tooltips and presses
 * then read the loaded page, so a change to that state needs a `Refresh` before it shows.
 * Refreshes and picked pieces that arrive through `HouseToolbarUi` reach the toolbar only while
 * one is open.
 */
#include "client2d/windows/game/housing/house_toolbar.h"

#include "client2d/ui/gump_manager.h"
#include "client2d/ui/html/html_view.h"
#include "data/cliloc.h"
#include "pixels/ascii_text.h"
#include "pixels/gump_background.h"
#include "pixels/piece_picture.h"
#include "session/help/help.h"
#include "world/housing/design_tools.h"

#include <span>

namespace {

constexpr Size kToolbarSize{640, 172};
// Left, top, right and bottom: 376 by 120 pixels, which is eight cells of 47 across and two rows
// of 60 down. `CellAt` divides by these sizes, so the four constants must change together.
constexpr Rect kCellArea{132, 36, 508, 156};
constexpr int kCellWidth = 47;
constexpr int kRowHeight = 60;
constexpr int kCellsPerRow = 8;
constexpr GumpArtId kCommandButtonArt = 2445;

struct CategoryButton {
    DesignCategory category;
    Point at;
    GumpArtId art;
    int tooltip;
};

constexpr CategoryButton kCategoryButtons[] = {
    {DesignCategory::Walls, {9, 41}, 22100, 1061016},   {DesignCategory::Doors, {39, 40}, 22103, 1061017},
    {DesignCategory::Floors, {70, 40}, 22106, 1061018}, {DesignCategory::Stairs, {9, 72}, 22109, 1061019},
    {DesignCategory::Roof, {39, 72}, 22408, 1063364},   {DesignCategory::Misc, {69, 72}, 22115, 1061021},
};

struct CommandButton {
    DesignCommand command;
    Point at;
    std::u16string_view label;
    int tooltip;
};

constexpr CommandButton kCommandButtons[] = {
    {DesignCommand::Backup, {150, 50}, u"Backup", 1061041}, {DesignCommand::Restore, {150, 90}, u"Restore", 1061043},
    {DesignCommand::Synch, {270, 50}, u"Synch", 1061044},   {DesignCommand::Clear, {270, 90}, u"Clear", 1061045},
    {DesignCommand::Commit, {390, 50}, u"Commit", 1061042}, {DesignCommand::Revert, {390, 90}, u"Revert", 1061047},
};

struct PlacedArt {
    GumpArtId art;
    Point at;
};

/// The arrows that show which way each door of a page swings.
std::vector<PlacedArt> GetDoorArrows(int page)
{
    // `page` counts from zero. Indexes 15 to 23 have layouts of their own with two or four arrows;
    // any other index, 0 included, falls through to the full set of eight.
    if (page == 15)
        return {{22402, {219, 133}}, {22405, {404, 133}}};
    if (page >= 16 && page <= 18)
        return {{22405, {245, 39}}, {22407, {290, 39}}, {22400, {337, 39}}, {22402, {380, 39}}};
    if (page >= 19 && page <= 23)
        return {{22400, {245, 39}}, {22401, {290, 39}}, {22406, {337, 39}}, {22407, {380, 39}}};
    return {{22400, {151, 39}},  {22401, {196, 39}},  {22402, {219, 133}}, {22403, {266, 136}},
            {22405, {357, 136}}, {22405, {404, 133}}, {22406, {431, 39}},  {22407, {474, 39}}};
}

// These categories open on an overview from which a group is picked. The others open straight at
// group 0, so `Shows` is true for them at once.
bool HasGroups(DesignCategory category)
{
    return category == DesignCategory::Walls || category == DesignCategory::Misc || category == DesignCategory::Roof;
}

void Show(std::span<CGump* const> gumps, bool shown)
{
    for (CGump* gump : gumps)
        gump->visible = shown;
}

void PaintCounters(Surface canvas)
{
    constexpr int kFont = 9;
    constexpr int kBaseLine = 152;
    const auto draw = [&](int x, const std::string& text, bool atLimit) {
        DrawAsciiText(canvas, {x, kBaseLine}, kFont, atLimit ? 38 : 1153, text);
    };

    const CHouseDesign& design = CHouseDesign::Get();
    const std::string components = std::to_string(design.ComponentCount());
    // Right-aligned against x 79, so that more digits grow to the left and the colon at 84 stays
    // put: a text 20 pixels wide starts at 59. The limit counts as reached at equality.
    draw(79 - GetAsciiTextWidth(kFont, components), components,
         design.ComponentCount() >= design.ComputeMaxComponents());
    draw(84, ":", false);
    draw(94, std::to_string(design.FixtureCount()), design.FixtureCount() >= design.GetMaxFixtures());
    draw(524, std::to_string(design.GetDesignCost()), false);
}

} // namespace

CHouseCustomizationGump::CHouseCustomizationGump(Point at) : CWindowGump(at, kToolbarSize)
{
    hitShape = HitShape::PixelsOrChildren;
    AddToolButtons();
    AddPageControls();
    AddCommandButtons();
    // Comes last because it ends in `Refresh`, which dereferences `alternates_` and `back_` and
    // would meet null pointers before the controls are added.
    OpenCategory(DesignCategory::Walls);
}

CButtonGump& CHouseCustomizationGump::AddButton(Point at, GumpArtId art, int tooltipId, GumpAction action)
{
    CButtonGump& button = Add<CButtonGump>(at, ToolbarArts(art), std::move(action));
    button.tooltip = tooltipId;
    return button;
}

void CHouseCustomizationGump::AddToolButtons()
{
    // Capturing `button` by reference holds because it refers to an element of the static table,
    // not to a copy made for the loop.
    for (const CategoryButton& button : kCategoryButtons)
        AddButton(button.at, button.art, button.tooltip, [this, &button] { OpenCategory(button.category); });

    erase_ = &Add<ToggleControl>({9, 100}, ToggleArts{22118, 22120});
    erase_->tooltip = 1061022;
    // Switching it off arms `Idle`, so the eraser doesn't outlast its checked look.
    erase_->onChanged = [](bool on) { DesignTools::Get().Arm(on ? DesignTool::Erase : DesignTool::Idle); };
    AddButton({39, 100}, 22121, 1061023, [] { DesignTools::Get().Arm(DesignTool::Eyedropper); });
    // No category at all stands for the command page; `Refresh` shows the command buttons only
    // then.
    AddButton({69, 100}, 22124, 1061024, [this] { ShowPage(std::nullopt, std::nullopt); });
    AddButton({460, 18}, 22153, 1061037, [] {
        constexpr HelpTopicId kHouseDesignTopic = 143;
        ShowHelpTopic(kHouseDesignTopic, true);
    });
}

void CHouseCustomizationGump::AddPageControls()
{
    pagingButtons_ = {&AddButton({110, 63}, 22053, 1061028, [this] { TurnPage(-1); }),
                      &AddButton({510, 63}, 22056, 1061027, [this] { TurnPage(1); })};
    roofButtons_ = {&AddButton({305, 0}, 22411, 1063393, [] { DesignTools::Get().AdjustRoofHeight(-1); }),
                    &AddButton({349, 0}, 22414, 1063392, [] { DesignTools::Get().AdjustRoofHeight(1); })};
    // Half the width of art 5538 is taken off 175, so a width of 30 gives x 160. The dereference
    // relies on `Refresh` showing the button only while a category is set. Reopening the category
    // also takes its overview back to the first page.
    back_ = &AddButton({175 - GetGumpArtSize(5538).width / 2, 5}, 22050, 1061025, [this] { OpenCategory(*category_); });

    alternates_ = &Add<ToggleControl>({229, 9}, ToggleArts{22059, 22062});
    alternates_->tooltip = 1061026;
    // Keeps the page index, so the same page is loaded again with the flag changed.
    alternates_->onChanged = [this](bool) { Refresh(); };

    // One label for each half of the cell area: on the stairs page the upper row holds whole
    // staircases and the lower one single pieces, as `OnCellClicked` treats them.
    for (const auto& [message, top] : {std::pair{1062113, 51}, std::pair{1062114, 111}}) {
        CHtmlView& label = Add<CHtmlView>({137, top}, Size{90, 50},
                                          HtmlFlag::ReadOnly | HtmlFlag::NoScrollBar | HtmlFlag::NoBackground);
        label.SetText(GetClilocString(message), kWhite);
        stairsLabels_.push_back(&label);
    }
}

void CHouseCustomizationGump::AddCommandButtons()
{
    for (const CommandButton& button : kCommandButtons) {
        // Copies the command, since the action runs long after the loop. A commit goes through the
        // design object, while the other commands are sent as they are.
        const auto send = [command = button.command] {
            if (command == DesignCommand::Commit)
                CHouseDesign::Get().Commit();
            else
                SendDesignCommand(command);
        };
        commandButtons_.push_back(
            &Add<CTextButtonGump>(button.at, ButtonArts{kCommandButtonArt}, CUnicodeString(button.label), send));
        commandButtons_.back()->tooltip = button.tooltip;
    }
}

void CHouseCustomizationGump::OnClose()
{
    CHouseDesign::Get().EndAndQuit();
}

void CHouseCustomizationGump::Update()
{
    CWindowGump::Update();
    // The tool also changes from outside: by the cancel key, for one.
    if (const bool erasing = DesignTools::Get().Tool() == DesignTool::Erase; erasing != erase_->IsChecked())
        erase_->SetChecked(erasing);
}

void CHouseCustomizationGump::OpenCategory(DesignCategory category)
{
    // Only categories with groups start over, because their index may still count styles inside a
    // group instead of overview pages. The others keep theirs: doors left at index 3 reopen at 3.
    if (HasGroups(category))
        pageIndexes_[category] = 0;
    ShowPage(category, HasGroups(category) ? std::nullopt : std::optional(0));
}

// Category and group must be set before `SetRoofMode`, since `Shows` reads both. An armed tool is
// dropped on each call, so a caller that wants one armed does that afterwards. `TurnPage` doesn't
// come through here and leaves the tool armed.
void CHouseCustomizationGump::ShowPage(std::optional<DesignCategory> category, std::optional<int> group)
{
    category_ = category;
    group_ = group;
    DesignTools::Get().CancelTool();
    DesignTools::Get().SetRoofMode(Shows(DesignCategory::Roof));
    Refresh();
}

// The page index has two meanings, and this count follows them: styles inside a group, or overview
// pages while no group is chosen.
int CHouseCustomizationGump::CountPages() const
{
    if (!category_)
        return 0;
    const DesignLists& lists = CHouseDesign::Get().Lists();
    return group_ ? lists.CountStyles(*category_, *group_) : lists.CountHeadPages(*category_);
}

void CHouseCustomizationGump::TurnPage(int by)
{
    if (const int pages = CountPages(); category_ && pages > 0) {
        int& index = pageIndexes_[*category_];
        // Adding `pages` keeps the remainder from going negative: from index 0 of 5, a step of -1
        // gives (0 - 1 + 5) % 5 = 4, and a step of 1 from 4 gives 0. The check above also keeps
        // the divisor from being zero.
        index = (index + by + pages) % pages;
        Refresh();
    }
}

DesignPage CHouseCustomizationGump::LoadPage()
{
    if (!category_)
        return {};
    const DesignCategory category = *category_;
    const DesignLists& lists = CHouseDesign::Get().Lists();
    // A category not visited before gets index 0 from the map here, which is why this method can't
    // be const.
    const int index = pageIndexes_[category];
    return group_ ? lists.GetCategoryStyle(category, *group_, index, alternates_->IsChecked())
                  : lists.GetCategoryHeads(category, index);
}

void CHouseCustomizationGump::Refresh()
{
    // Replaced before the redraw, as painting, tooltips and presses read `page_` without asking
    // the lists for the page again.
    page_ = LoadPage();
    levelButtons_.Refresh();
    alternates_->visible = Shows(DesignCategory::Walls);
    // Only a group chosen from an overview has somewhere to go back to; doors, for one, have a
    // group but no overview.
    back_->visible = category_ && group_ && HasGroups(*category_);
    Show(pagingButtons_, CountPages() > 1);
    Show(roofButtons_, Shows(DesignCategory::Roof));
    Show(stairsLabels_, Shows(DesignCategory::Stairs));
    Show(commandButtons_, !category_);
    Redraw();
}

std::optional<int> CHouseCustomizationGump::CellAt(Point at) const
{
    if (!kCellArea.Contains(at))
        return std::nullopt;
    const Point inside = at - kCellArea.Origin();
    // A page of one row has cells of double height, so its lower half still belongs to the first
    // eight. The point (230, 100) lies at (98, 64) inside the area, in column 98 / 47 = 2: cell 10
    // with two rows, cell 2 with one.
    const bool lowerRow = page_.cellCount > kCellsPerRow && inside.y >= kRowHeight;
    return inside.x / kCellWidth + (lowerRow ? kCellsPerRow : 0);
}

void CHouseCustomizationGump::OnLButtonDown(Point at)
{
    CWindowGump::OnLButtonDown(at);
    // A zero graphic marks an empty cell, which ignores the press.
    if (const std::optional<int> cell = CellAt(at); cell && page_.cells[*cell] != 0)
        OnCellClicked(*cell);
}

void CHouseCustomizationGump::OnCellClicked(int cell)
{
    if (!category_)
        return;
    const DesignCategory category = *category_;
    const DesignLists& lists = CHouseDesign::Get().Lists();
    int& index = pageIndexes_[category];
    if (!group_) {
        // On the overview a cell stands for a group, numbered on across the pages: cell 3 at page
        // index 2 is group 2 * `kDesignCellCount` + 3. A group without styles can't be opened.
        if (const int group = cell + index * kDesignCellCount; lists.CountStyles(category, group) > 0) {
            // `index` has counted overview pages until now and counts styles from here on, so it
            // must be reset before `ShowPage` loads the group.
            index = 0;
            ShowPage(category_, group);
        }
    } else if (category_ != DesignCategory::Stairs || cell >= kCellsPerRow) {
        // Outside the stairs each cell is a single piece; on the stairs page only those from the
        // second row on are.
        Select(page_.cells[cell]);
    } else if (const int staircase = lists.GetStaircaseMulti(cell, index); staircase != 0 && page_.IsAvailable()) {
        // The tool gets the staircase's multi, not the graphic in the cell. With a multi of zero
        // or an unavailable page it stays as it was.
        DesignTools::Get().Arm(DesignTool::Staircase, staircase);
    }
}

void CHouseCustomizationGump::Select(GraphicId graphic) const
{
    // Walls take precedence below, so the outcome is `Wall` for walls, `StairPiece` for stairs and
    // `Piece` for the rest. On an unavailable page nothing is armed.
    const DesignTool other = category_ == DesignCategory::Stairs ? DesignTool::StairPiece : DesignTool::Piece;
    if (page_.IsAvailable())
        DesignTools::Get().Arm(category_ == DesignCategory::Walls ? DesignTool::Wall : other, graphic);
}

void CHouseCustomizationGump::SelectFound(GraphicId graphic, const FoundComponent& found)
{
    // The index and the alternate flag are set first because `ShowPage` loads the page with them.
    // `Select` has to follow it, since `ShowPage` cancels the tool and `Select` tests the page
    // just loaded.
    pageIndexes_[found.category] = found.style;
    if (found.category == DesignCategory::Walls)
        alternates_->SetChecked(found.isAlternate);
    ShowPage(found.category, found.group);
    // A step may stand for a staircase or for itself, so the player chooses.
    if (found.category != DesignCategory::Stairs)
        Select(graphic);
}

CUnicodeString CHouseCustomizationGump::GetTooltipText(Point screen)
{
    constexpr Rect kCounters{38, 115, 123, 153};
    constexpr Rect kCost{522, 115, 607, 153};
    constexpr Rect kRoofLevel{400, 12, 425, 37};

    const Point at = ScreenToLocal(screen);
    if (kCounters.Contains(at)) {
        const CHouseDesign& design = CHouseDesign::Get();
        // The tab separates the two arguments of the text, the component limit first.
        const std::string limits = Format("%d\t%d", design.ComputeMaxComponents(), design.GetMaxFixtures());
        return GetFormattedCliloc(1061039, UniStrFromAscii(limits));
    }
    if (kCost.Contains(at))
        return GetClilocString(1061038);
    if (kRoofLevel.Contains(at))
        return GetClilocString(1070759);
    const std::optional<int> cell = CellAt(at);
    // An unavailable page is reported before a piece's own tooltip, and over empty cells too.
    if (cell && !page_.IsAvailable())
        return GetClilocString(1062930);
    if (cell && page_.tooltips[*cell] != 0)
        return GetClilocString(page_.tooltips[*cell]);
    return CWindowGump::GetTooltipText(screen);
}

void CHouseCustomizationGump::Paint(Surface canvas)
{
    // The order matters: the tiles lie under the pieces, and the frame and then the counters are
    // drawn over both.
    TileGumpArtRect(canvas, Rect::At({121, 36}, {397, 120}), 3604);
    if (Shows(DesignCategory::Stairs))
        TileGumpArtRect(canvas, Rect::At({121, 96}, {397, 2}), 2604);
    PaintCells(canvas);
    PaintFrame(canvas);
    PaintCounters(canvas);

    if (Shows(DesignCategory::Doors)) {
        for (const PlacedArt& arrow : GetDoorArrows(pageIndexes_[DesignCategory::Doors]))
            DrawGumpArt(canvas, arrow.at, arrow.art);
    }
    // Follows the button's own flag, so this art is painted only when `Refresh` has made the
    // button visible.
    if (back_->visible)
        DrawGumpArt(canvas, {152, 0}, 22003);
    if (Shows(DesignCategory::Walls))
        DrawGumpArt(canvas, {218, 4}, 22004);
    if (Shows(DesignCategory::Roof)) {
        const int level = DesignTools::Get().GetRoofLevel();
        DrawGumpArt(canvas, {383, 4}, 22004);
        DrawAsciiText(canvas, {level == 1 ? 408 : 405, 31}, 3, 1257, std::to_string(level));
    }
}

void CHouseCustomizationGump::PaintCells(Surface canvas) const
{
    const bool twoRows = page_.cellCount > kCellsPerRow;
    const Size cellSize{kCellWidth, twoRows ? kRowHeight : 2 * kRowHeight};
    // In two rows a picture may take 58 of the cell's 60 pixels in height; in a single row it has
    // the full 120.
    const Size limit{kCellWidth, twoRows ? kRowHeight - 2 : cellSize.height};
    for (int cell = 0; cell < page_.cellCount; ++cell) {
        // The second row starts one pixel lower than `kRowHeight` alone would put it. Cell 10 is
        // in column 2 of that row: (132 + 2 * 47, 36 + 61) = (226, 97).
        const Point at =
            kCellArea.Origin() + Point{cell % kCellsPerRow * kCellWidth, cell / kCellsPerRow * (kRowHeight + 1)};
        if (page_.cells[cell] != 0)
            DrawPieceInCell(canvas, Rect::At(at, cellSize), limit, page_.cells[cell], page_.IsAvailable());
    }
}

void CHouseCustomizationGump::PaintFrame(Surface canvas) const
{
    constexpr int kTop = 17;
    constexpr GumpArtId kLeftEnd = 22000;
    constexpr GumpArtId kMiddle = 22001;
    const GumpArtId rightEnd = CHouseDesign::Get().GetFloorCount() == kMaxStoreys ? 22002 : 22009;
    // The middle is tiled between the two ends, whatever their widths: a right end 100 pixels wide
    // starts at 640 - 1 - 100 = 539.
    const int middleEnd = kToolbarSize.width - 1 - GetGumpArtSize(rightEnd).width;

    DrawGumpArt(canvas, {0, kTop}, kLeftEnd);
    DrawGumpArt(canvas, {middleEnd, kTop}, rightEnd);
    TileGumpArtRect(canvas, {GetGumpArtSize(kLeftEnd).width, kTop, middleEnd, kTop + GetGumpArtSize(kMiddle).height},
                    kMiddle);
}

void HouseToolbarUi::OpenBuilder()
{
    // Runs first, so that the new toolbar isn't among the windows which this call closes.
    CloseWorldGumps();
    OpenGump<CHouseCustomizationGump>(Point{50, 50});
}

void HouseToolbarUi::CloseBuilder()
{
    CloseGumps<CHouseCustomizationGump>();
}

void HouseToolbarUi::RefreshBuilder()
{
    // Without a toolbar there is nothing to bring up to date; the next one loads its page when it
    // is built.
    if (auto* toolbar = FindGump<CHouseCustomizationGump>())
        toolbar->Refresh();
}

void HouseToolbarUi::OnComponentPicked(GraphicId graphic, const FoundComponent& found)
{
    if (auto* toolbar = FindGump<CHouseCustomizationGump>())
        toolbar->SelectFound(graphic, found);
}
