/*
 * Shows the house design's piece lists and turns clicks into armed tools, level changes and design
 * commands. The builder window creates its eight tabs up front and shows one at a time. A tab
 * fills its list from the design's `DesignLists`, and a choice either opens a group or arms a tool
 * in `DesignTools`. Clicks climb from cell to list to tab, and what a tab does not handle goes on
 * to the base class. Design and tools are shared single objects, so the window reads them again
 * through `Refresh` and `Animate` instead of keeping copies of the design.
 */
#include "client3d/windows/game/housing/house_builder.h"

#include <algorithm>
#include <cstdio>

#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/lists.h"
#include "client3d/ui/small_widgets.h"
#include "data/cliloc.h"
#include "pixels/piece_picture.h"
#include "world/housing/design_tools.h"
#include "world/housing/house_design.h"

namespace {

using namespace HouseBuilderId;

constexpr int kCellWidth = 47;
constexpr int kCellsInARow = 8;
constexpr int kGroupsPerPage = 16;
constexpr int kRoofStep = 1;
constexpr MessageId kLimitsTooltip = 1061039;
constexpr std::size_t kCountsLength = 127;

// A layout without a category is the tab of the design commands, which has no piece list.
struct TabLayout {
    const char16_t* layout;
    std::optional<DesignCategory> category;
};

/// In the order of the builder's tabs.
const TabLayout kTabs[CHouseBuilderGump::kTabCount] = {
    {u"housebuilderwalls", DesignCategory::Walls},
    {u"housebuilderfloors", DesignCategory::Floors},
    {u"housebuilderdoors", DesignCategory::Doors},
    {u"housebuilderStairs", DesignCategory::Stairs},
    {u"housebuildermisc", DesignCategory::Misc},
    {u"housebuildersystem", std::nullopt},
    {u"housebuilderteleporters", DesignCategory::Teleporters},
    {u"housebuilderroof", DesignCategory::Roof},
};

/// The tab buttons of the builder, the tab that each shows, and whether it is the roof's.
struct TabButton {
    int button;
    int tab;
};
// The ids do not run in tab order: 160006 is the roof, which is tab 7. The numbers are indexes
// into `kTabs`, so both tables have to change together.
constexpr TabButton kTabButtons[] = {{kWallsTab, 0}, {kFloorsTab, 1}, {kDoorsTab, 2},       {kStairsTab, 3},
                                     {kMiscTab, 4},  {kSystemTab, 5}, {kTeleportersTab, 6}, {kRoofTab, 7}};
constexpr int kSystemTabIndex = 5;
constexpr int kRoofTabIndex = 7;

// `kCommit`, 161008, is left out on purpose of the table's path: `Notify` sends it through
// `CHouseDesign::Commit` instead.
constexpr std::pair<int, DesignCommand> kCommands[] = {
    {161006, DesignCommand::Backup}, {161007, DesignCommand::Synch},  {161009, DesignCommand::Restore},
    {161010, DesignCommand::Clear},  {161011, DesignCommand::Revert},
};

// Falls back to tab 0, the walls, when no tab has the category.
int TabOfCategory(DesignCategory category)
{
    for (int tab = 0; tab < CHouseBuilderGump::kTabCount; ++tab)
        if (kTabs[tab].category == category)
            return tab;
    return 0;
}

/// A picture of the list: a piece, named after its graphic.
class CHouseBuilderCell : public CElement {
public:
    // The name carries the graphic as decimal text, and `CHouseBuilderTab::Pick` reads it back
    // from there. Graphic 0 makes an empty cell that only holds a place.
    CHouseBuilderCell(GraphicId graphic, int cellHeight, int index, MessageId tooltip, bool available)
    {
        description = "element : house builder cell";
        width = kCellWidth;
        height = cellHeight;
        toolTipNumber = tooltip != 0 ? static_cast<int>(tooltip) : -1;
        SetNameA(std::to_string(graphic));
        CreateBuffer();
        if (graphic == 0)
            return;
        // The picture sits in the middle of its cell; the lower row a little lower.
        const int drop = index >= kCellsInARow ? 4 : 1;
        const Rect cell = Rect::At({0, drop}, {width, height - drop});
        DrawPieceInCell(Pixels(), cell, cell.GetSize(), graphic, available);
        drawn = false;
        Invalidate();
    }

    // A click on the picture is a choice in the list that holds it.
    void OnLeftClick(int px, int py) override
    {
        // The point is relative to this cell; adding the cell's own position makes it relative to
        // the parent.
        if (Parent() != nullptr)
            Parent()->OnLeftClick(px + x, py + y);
    }
    void OnLeftDoubleClick(int px, int py) override
    {
        if (Parent() != nullptr)
            Parent()->OnLeftDoubleClick(px + x, py + y);
    }
};

void SetValueOf(const std::vector<WeakHandle<CElement>>& buttons, int value)
{
    for (const WeakHandle<CElement>& button : buttons)
        if (CElement* shown = button.Get())
            shown->SetValue(value);
}

/// A window may lay out several buttons for one level; those of an earlier layout are gone.
void TakeLevelButton(std::array<std::vector<WeakHandle<CElement>>, 4>& buttons, CElement* child, int firstId)
{
    // Four ids in a row stand for levels 1 to 4. With a first id of 1600016, child 1600018 goes to
    // index 2, which is level 3.
    if (child->id < firstId || child->id >= firstId + static_cast<int>(buttons.size()))
        return;
    std::vector<WeakHandle<CElement>>& same = buttons[static_cast<std::size_t>(child->id - firstId)];
    // Handles to destroyed buttons are empty; dropping them here keeps the list from growing with
    // each new layout.
    std::erase_if(same, [](const WeakHandle<CElement>& old) { return !old; });
    same.push_back(child);
}

} // namespace

// --- Tabs ---

CHouseBuilderTab::CHouseBuilderTab(std::u16string_view layout, std::optional<DesignCategory> shows) : category(shows)
{
    description = "interface gump : house builder tab";
    // `HasGroups` reads the category, which the initializer list has already set. Page -1 stands
    // for a tab freshly opened on its overview and is read as page 0.
    if (HasGroups())
        page = -1;
    // The handles are filled by `OnChildAdded` while the layout is being built.
    BuildFromInterfaceDef(this, layout, 0, BuildFlag::kNoAttach);
}

bool CHouseBuilderTab::HasGroups() const
{
    return category == DesignCategory::Walls || category == DesignCategory::Misc || category == DesignCategory::Roof;
}

void CHouseBuilderTab::OnChildAdded(CElement* child)
{
    TakeChild(pictures, child, kPictures, "list");
    TakeChild(alternates_, child, kAlternates);
    TakeChild(previousPage_, child, kPreviousPage);
    TakeChild(nextPage_, child, kNextPage);
    TakeChild(backToGroups_, child, kBackToGroups);
    TakeChild(roofLevel_, child, kRoofLevel);
    CInterfaceGump::OnChildAdded(child);
}

void CHouseBuilderTab::ShowRoofLevel()
{
    if (CElement* level = roofLevel_.Get()) {
        // The level belongs to `DesignTools`, so it is read anew after each change instead of
        // being counted here.
        const int shown = DesignTools::Get().GetRoofLevel();
        level->SetValue(shown);
        level->SetDisplayText(UniStrFromAscii(std::to_string(shown)));
    }
}

void CHouseBuilderTab::ShowAlternates(bool alternate)
{
    // Only sets the toggle; `FillList` reads its value, nonzero meaning alternate, and must be
    // called afterwards.
    if (CElement* toggle = alternates_.Get())
        toggle->SetValue(alternate ? toggle->GetMax() : toggle->GetMin());
}

// Never gives less than 1, because `Notify` divides by the result when it turns pages.
int CHouseBuilderTab::CountPages() const
{
    if (!category)
        return 1;
    const DesignLists& lists = CHouseDesign::Get().Lists();
    // A negative group means the overview, whose pages hold one head piece for each group.
    // Otherwise a page is one style of the group, and tabs without groups use group 0.
    if (HasGroups() && group < 0)
        return std::max(lists.CountHeadPages(*category), 1);
    return std::max(lists.CountStyles(*category, HasGroups() ? group : 0), 1);
}

// Rebuilds the list from `page`, `group` and the alternates toggle, then shows or hides the
// buttons that fit that state. Call it after changing any of these.
void CHouseBuilderTab::FillList()
{
    if (!category)
        return;
    const int shownPage = std::max(page, 0);
    if (category == DesignCategory::Doors) {
        // The door's page decides which layout is needed: page 17 gives variant 2, page 15 gives
        // 3, page 20 gives 4 and page 3 gives 1. The variant less one is the index into
        // `kDoorLayouts`.
        const int variant = shownPage >= 16 && shownPage <= 18   ? 2
                            : shownPage == 15                    ? 3
                            : shownPage >= 19 && shownPage <= 23 ? 4
                                                                 : 1;
        // Reloading only on a change keeps the layout while paging among doors of one variant.
        if (variant != doorLayout) {
            constexpr const char16_t* kDoorLayouts[] = {u"housebuilderdoors", u"housebuilderslidingdoors",
                                                        u"housebuilderreduceddoors", u"housebuilderinwardonlydoors"};
            doorLayout = variant;
            // Taken before the reload and set again after it, so that the tab ends up inside the
            // builder.
            CElement* builder = Parent();
            ReloadLayout(kDoorLayouts[variant - 1]);
            if (builder != nullptr)
                SetContainer(builder);
        }
    }
    // Read only after a possible reload, since a new layout brings a new list and the old pointer
    // would be stale.
    CBaseList* list = pictures.Get();
    if (list == nullptr)
        return;
    const DesignLists& lists = CHouseDesign::Get().Lists();
    const bool overview = HasGroups() && group < 0;
    const CElement* alternates = alternates_.Get();
    const DesignPage shown = overview ? lists.GetCategoryHeads(*category, shownPage)
                                      : lists.GetCategoryStyle(*category, HasGroups() ? group : 0, shownPage,
                                                               alternates != nullptr && alternates->GetValue() != 0);
    // The cells up to the last piece of the page; the empty ones before it keep their places.
    int count = std::clamp(shown.cellCount, 0, kDesignCellCount);
    // Cells 5, 0, 7, 0, 0 give a count of 3. The 0 in the middle stays, so a cell's position in
    // the list still equals its index in the page, which `Pick` relies on.
    while (count > 0 && shown.cells[static_cast<std::size_t>(count - 1)] == 0)
        --count;
    // More than eight cells take two rows. In a list 124 high, nine cells are 60 high each and
    // eight cells are 120.
    const int cellHeight = count > kCellsInARow ? (list->height - 4) / 2 : list->height - 4;

    list->Clear();
    for (int cell = 0; cell < count; ++cell)
        list->AddItem(std::make_unique<CHouseBuilderCell>(
                          shown.cells[static_cast<std::size_t>(cell)], std::max(cellHeight, 1), cell,
                          shown.tooltips[static_cast<std::size_t>(cell)], shown.IsAvailable()),
                      false);
    list->Layout();

    // With a single page, turning would lead back to the same one, so both arrows are hidden.
    const bool severalPages = CountPages() > 1;
    for (CElement* button : {previousPage_.Get(), nextPage_.Get()})
        if (button != nullptr)
            severalPages ? button->Show() : button->Hide();
    // Going back makes sense only inside a group, so the button is hidden in the overview and in
    // tabs without groups.
    if (CElement* back = backToGroups_.Get())
        overview || !HasGroups() ? back->Hide() : back->Show();
    if (CElement* toggle = alternates_.Get(); toggle != nullptr && category == DesignCategory::Walls)
        overview ? toggle->Hide() : toggle->Show();
}

// A tab with groups opens on its overview, whatever was shown before; the others keep their page.
// Code that wants a certain group must set it after this call, as `ShowFound` does.
void CHouseBuilderTab::Show()
{
    if (HasGroups()) {
        page = -1;
        group = -1;
        FillList();
    }
    if (category == DesignCategory::Roof)
        ShowRoofLevel();
    CInterfaceGump::Show();
}

// The first choice in a tab with groups opens the group; a choice among pieces arms a tool.
void CHouseBuilderTab::Pick(int cell)
{
    CBaseList* list = pictures.Get();
    const CElement* chosen = list != nullptr ? list->ItemAt(cell) : nullptr;
    if (chosen == nullptr || !category)
        return;
    const int graphic = UniStrToIntAfterSpaces(chosen->name);
    // An empty cell is named 0, and a click on it does nothing.
    if (graphic == 0)
        return;
    if (HasGroups() && group < 0) {
        // Cell 3 on overview page 1 is group 3 + 1 * 16 = 19. The page then restarts at the
        // group's first style.
        group = cell + std::max(page, 0) * kGroupsPerPage;
        page = 0;
        FillList();
        return;
    }
    DesignTools& tools = DesignTools::Get();
    if (category == DesignCategory::Stairs) {
        // On the stairs tab the lower row, from cell 8, holds single pieces and the upper row
        // whole staircases. A staircase is armed by its multi instead of the pictured graphic, and
        // a multi of 0 arms nothing.
        if (cell >= kCellsInARow)
            tools.Arm(DesignTool::StairPiece, graphic);
        else if (const int multi = CHouseDesign::Get().Lists().GetStaircaseMulti(cell, std::max(page, 0)))
            tools.Arm(DesignTool::Staircase, multi);
        return;
    }
    tools.Arm(category == DesignCategory::Walls ? DesignTool::Wall : DesignTool::Piece, graphic);
}

bool CHouseBuilderTab::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    if (sender == nullptr)
        return CInterfaceGump::Notify(sender, message, from);
    switch (sender->id) {
    case kPreviousPage:
    case kNextPage: {
        // Other kinds of message from the arrows go on to the base class.
        if (message.kind != CElementValue::kSubmitted)
            break;
        const int pages = CountPages();
        // Going back adds `pages - 1` so that the remainder is never negative: with 5 pages, page
        // 0 goes to (0 + 4) % 5 = 4, and page 4 goes on to 0.
        const int step = sender->id == kNextPage ? 1 : pages - 1;
        page = (std::max(page, 0) + step) % pages;
        FillList();
        return true;
    }
    case kPictures:
        Pick(sender->GetValue());
        return true;
    case kBackToGroups:
        if (message.kind != CElementValue::kSubmitted)
            break;
        page = 0;
        group = -1;
        FillList();
        return true;
    case kAlternates:
        // The toggle already holds its new value, so filling the list again is enough.
        FillList();
        return true;
    case kRoofUp:
    case kRoofDown:
        if (message.kind != CElementValue::kSubmitted)
            break;
        DesignTools::Get().AdjustRoofHeight(sender->id == kRoofUp ? kRoofStep : -kRoofStep);
        // Shows what the tools now hold, which need not be the old level plus the step.
        ShowRoofLevel();
        return true;
    default:
        // Commands are taken only in the tab without a category. An id that matches none of them
        // falls through to the base class.
        if (!category && message.kind == CElementValue::kSubmitted) {
            if (sender->id == kCommit) {
                CHouseDesign::Get().Commit();
                return true;
            }
            for (const auto& [button, command] : kCommands)
                if (sender->id == button) {
                    SendDesignCommand(command);
                    return true;
                }
        }
        break;
    }
    return CInterfaceGump::Notify(sender, message, from);
}

// --- The builder ---

CHouseBuilderGump::CHouseBuilderGump()
{
    description = "interface gump : house builder";
    DesignTools& tools = DesignTools::Get();
    // The tools outlive the window, so a tool or roof mode left from earlier is put away before
    // anything is shown.
    tools.CancelTool();
    tools.SetRoofMode(false);
    CloseGumpsForHouseCustomization();
    const bool fourStories = CHouseDesign::Get().GetFloorCount() >= 4;
    BuildFromInterfaceDef(this, fourStories ? u"housebuilder4story" : u"housebuilder3story", 0, 0);
    // `FindHouseBuilder` searches for this id.
    id = kBuilder;
    for (int tab = 0; tab < kTabCount; ++tab) {
        // The tab is adopted before it is filled, so it already has its parent if `FillList`
        // reloads a layout. The array keeps plain pointers; the builder owns the tabs.
        auto* made = Adopt(std::make_unique<CHouseBuilderTab>(kTabs[tab].layout, kTabs[tab].category));
        made->FillList();
        tabs_[static_cast<std::size_t>(tab)] = made;
    }
    // The limits are worked out when the text is asked for, so the tip follows the current design.
    // The tab character separates the two arguments of the message.
    if (auto* box = FindDescendantAs<CToolTipBox>(ElementId::kToolTipBox);
        box != nullptr && box->toolTipNumber == static_cast<int>(kLimitsTooltip))
        box->SetTextFunction([](int number) {
            const CHouseDesign& design = CHouseDesign::Get();
            const std::string arguments =
                std::to_string(design.ComputeMaxComponents()) + "\t" + std::to_string(design.GetMaxFixtures());
            return GetFormattedCliloc(number, UniStrFromAscii(arguments));
        });
    RegisterReference(0);
    Refresh();
    ShowBuilderTab(0);
}

// Hides the tabs first and then shows one; an index out of range leaves them all hidden.
void CHouseBuilderGump::ShowBuilderTab(int index)
{
    for (CHouseBuilderTab* tab : tabs_)
        if (tab != nullptr)
            tab->Hide();
    if (index >= 0 && index < kTabCount && tabs_[static_cast<std::size_t>(index)] != nullptr)
        tabs_[static_cast<std::size_t>(index)]->Show();
}

void CHouseBuilderGump::ShowFound(GraphicId graphic, const FoundComponent& found)
{
    const int index = TabOfCategory(found.category);
    CHouseBuilderTab* tab = Tab(index);
    // Must come before group and page are set, because showing a tab with groups resets both.
    ShowBuilderTab(index);
    if (tab->HasGroups())
        tab->group = found.group;
    tab->page = found.style;
    // The toggle has to be set before `FillList`, which reads it to choose between usual and
    // alternate pieces.
    if (found.category == DesignCategory::Walls)
        tab->ShowAlternates(found.isAlternate);
    tab->FillList();
    DesignTools::Get().Arm(found.category == DesignCategory::Walls ? DesignTool::Wall : DesignTool::Piece, graphic);
}

void CHouseBuilderGump::RefreshLevels()
{
    const CHouseDesign& design = CHouseDesign::Get();
    for (int level = 1; level <= 4; ++level) {
        const int mode = static_cast<int>(design.GetLevelMode(level));
        // The buttons know three states: mode 0 stays 0, odd modes show 1 and other even modes
        // show 2. Mode 3 shows as 1 and mode 4 as 2.
        SetValueOf(levelModeButtons_[static_cast<std::size_t>(level - 1)], mode == 0 ? 0 : mode % 2 == 1 ? 1 : 2);
    }
    for (int level = 1; level <= 4; ++level)
        SetValueOf(levelButtons_[static_cast<std::size_t>(level - 1)], design.GetLevel() == level ? 1 : 0);
}

void CHouseBuilderGump::OnChildAdded(CElement* child)
{
    TakeChild(counts_, child, kCounts);
    TakeChild(cost_, child, kCost);
    // Only direct children count as level buttons, so an element inside a tab is not taken for
    // one.
    if (child->Parent() == this) {
        TakeLevelButton(levelModeButtons_, child, kFirstLevelMode);
        TakeLevelButton(levelButtons_, child, kFirstLevel);
    }
    CInterfaceGump::OnChildAdded(child);
}

void CHouseBuilderGump::Refresh()
{
    RefreshLevels();
    CElement::Refresh();
}

bool CHouseBuilderGump::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    if (sender == nullptr || message.kind != CElementValue::kSubmitted)
        return CInterfaceGump::Notify(sender, message, from);
    DesignTools& tools = DesignTools::Get();
    for (const auto& [button, tab] : kTabButtons) {
        if (sender->id != button)
            continue;
        // The system tab leaves the armed tool and the roof mode alone. Any other tab puts the
        // tool away, and only the roof tab turns roof mode on.
        if (tab != kSystemTabIndex) {
            tools.CancelTool();
            tools.SetRoofMode(tab == kRoofTabIndex);
        }
        ShowBuilderTab(tab);
        return true;
    }
    if (sender->id == kEraser || sender->id == kEyedropper) {
        tools.Arm(sender->id == kEraser ? DesignTool::Erase : DesignTool::Eyedropper);
        return true;
    }
    if (sender->id >= kFirstLevelMode && sender->id < kFirstLevelMode + 4) {
        // Ids count from 0 and levels from 1: button 1600018 is 2 past the first, so level 3.
        CHouseDesign::Get().CycleLevelMode(sender->id - kFirstLevelMode + 1);
        RefreshLevels();
        return true;
    }
    if (sender->id >= kFirstLevel && sender->id < kFirstLevel + 4) {
        CHouseDesign::Get().SwitchLevel(sender->id - kFirstLevel + 1);
        RefreshLevels();
        return true;
    }
    return CInterfaceGump::Notify(sender, message, from);
}

void CHouseBuilderGump::Animate()
{
    const CHouseDesign& design = CHouseDesign::Get();
    // Used first, limits second: entry 0 is held against entry 2, and entry 1 against entry 3.
    const std::array<int, 4> counts = {design.ComponentCount(), design.FixtureCount(), design.ComputeMaxComponents(),
                                       design.GetMaxFixtures()};
    // `shownCounts_` starts empty, which differs from any counts, so the first call always writes
    // the text. Later calls write only after a change.
    if (counts != shownCounts_) {
        shownCounts_ = counts;
        constexpr const char* kRed = "<BASEFONT COLOR=#FF0000>";
        char counted[kCountsLength + 1];
        // A count turns red once it reaches its limit, so 10 of 10 is already red. The white tag
        // ends the first colour before the separator.
        std::snprintf(counted, sizeof counted, "%s%d<BASEFONT COLOR=#FFFFFF> : %s%d",
                      counts[0] >= counts[2] ? kRed : "", counts[0], counts[1] >= counts[3] ? kRed : "", counts[1]);
        if (CElement* shown = counts_.Get())
            shown->SetDisplayText(UniStrFromAscii(counted));
        if (CElement* cost = cost_.Get()) {
            cost->SetValue(design.GetDesignCost());
            cost->SetDisplayText(UniStrFromAscii(std::to_string(design.GetDesignCost())));
        }
    }
    CInterfaceGump::Animate();
}

void CHouseBuilderGump::OnClosing()
{
    // `Find` can give null, so closing works even when there are no tools.
    if (DesignTools* tools = DesignTools::Find())
        tools->CancelTool();
    CInterfaceGump::OnClosing();
}

CHouseBuilderGump* FindHouseBuilder()
{
    // Closed windows can still turn up in the search, so it goes on past them to one that is open.
    for (CElement* gump = FindTopLevelGumpById(nullptr, {kBuilder}); gump != nullptr;
         gump = FindTopLevelGumpById(gump, {kBuilder}))
        if (!gump->IsClosed())
            if (auto* builder = gump->As<CHouseBuilderGump>())
                return builder;
    return nullptr;
}

bool ResetHouseBuilderTool()
{
    if (FindHouseBuilder() == nullptr)
        return false;
    DesignTools::Get().CancelTool();
    return true;
}

void KretdHouseDesigner::OpenBuilder()
{
    // A builder that is open already is kept, with its tab and page.
    if (FindHouseBuilder() == nullptr)
        OpenOnDesktop<CHouseBuilderGump>();
}

void KretdHouseDesigner::CloseBuilder()
{
    // Ends because `FindHouseBuilder` passes over windows that are closed.
    while (CHouseBuilderGump* builder = FindHouseBuilder())
        CloseElement(builder);
}

void KretdHouseDesigner::RefreshBuilder()
{
    if (CHouseBuilderGump* builder = FindHouseBuilder())
        builder->Refresh();
}

void KretdHouseDesigner::OnComponentPicked(GraphicId graphic, const FoundComponent& found)
{
    if (CHouseBuilderGump* builder = FindHouseBuilder())
        builder->ShowFound(graphic, found);
}
