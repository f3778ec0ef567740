// The house builder of the 3D program: the window in which the owner of a customizable house picks pieces from
// pictured lists in tabs, chooses a tool, switches floors and sends the design commands. The design itself is
// `CHouseDesign`'s and the tools are `DesignTools`'; the window shows them and calls them.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "client3d/ui/lists.h"
#include "client3d/windows/interface_gump.h"
#include "seam/house_design_ui.h"
#include "world/housing/design_lists.h"

namespace HouseBuilderId {
constexpr int kBuilder = 160000;
constexpr int kWallsTab = 160001;
constexpr int kFloorsTab = 160002;
constexpr int kDoorsTab = 160003;
constexpr int kStairsTab = 160005;
constexpr int kRoofTab = 160006;
constexpr int kTeleportersTab = 160007;
constexpr int kMiscTab = 160008;
constexpr int kSystemTab = 160009;
constexpr int kEraser = 1600010;
constexpr int kEyedropper = 1600011;
constexpr int kFirstLevelMode = 1600016; ///< To 1600019.
constexpr int kCounts = 1600021;
constexpr int kCost = 1600023;
constexpr int kFirstLevel = 1600024; ///< To 1600027.
constexpr int kBackToGroups = 161001;
constexpr int kPreviousPage = 161002;
constexpr int kNextPage = 161003;
constexpr int kPictures = 161004;
constexpr int kAlternates = 161005;
constexpr int kFirstCommand = 161006; ///< To 161011.
constexpr int kCommit = 161008;
constexpr int kRoofUp = 161012;
constexpr int kRoofDown = 161013;
constexpr int kRoofLevel = 161014;
} // namespace HouseBuilderId

/// One tab of pieces; without a category it is the tab of the design commands.
class CHouseBuilderTab : public CInterfaceGump {
public:
    CHouseBuilderTab(std::u16string_view layout, std::optional<DesignCategory> category);

    void OnChildAdded(CElement* child) override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    void Show() override;

    /// Shows the pieces, or the groups, of the page.
    void FillList();
    /// Sets the walls' toggle between their usual and their alternate styles.
    void ShowAlternates(bool alternate);
    int CountPages() const;
    bool HasGroups() const;

    std::optional<DesignCategory> category;
    int page = 0;
    int group = -1; ///< The overview of the groups, in the tabs that have them.
    int doorLayout = 1;
    WeakHandle<CBaseList> pictures;

private:
    void Pick(int cell);
    void ShowRoofLevel();

    // The children that the tab uses, found as its layout adds them.
    WeakHandle<CElement> alternates_;
    WeakHandle<CElement> previousPage_;
    WeakHandle<CElement> nextPage_;
    WeakHandle<CElement> backToGroups_;
    WeakHandle<CElement> roofLevel_;
};

class CHouseBuilderGump : public CInterfaceGump {
public:
    static constexpr int kTabCount = 8;

    CHouseBuilderGump();

    void OnChildAdded(CElement* child) override;
    void Refresh() override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    void Animate() override;
    void OnClosing() override;

    void ShowBuilderTab(int index);
    /// Turns to the piece's page in its tab.
    void ShowFound(GraphicId graphic, const FoundComponent& found);
    CHouseBuilderTab* Tab(int index) const { return tabs_[static_cast<std::size_t>(index)]; }

private:
    void RefreshLevels();

    std::array<CHouseBuilderTab*, kTabCount> tabs_{};
    std::optional<std::array<int, 4>> shownCounts_;
    WeakHandle<CElement> counts_;
    WeakHandle<CElement> cost_;
    /// The window's own buttons of each level, from the first.
    std::array<std::vector<WeakHandle<CElement>>, 4> levelModeButtons_;
    std::array<std::vector<WeakHandle<CElement>>, 4> levelButtons_;
};

/// The open builder, or none.
CHouseBuilderGump* FindHouseBuilder();
/// The Escape key while a builder is open: the tool is put away, the window stays. False without a builder.
bool ResetHouseBuilderTool();

class KretdHouseDesigner : public HouseDesignUi {
public:
    void OpenBuilder() override;
    void CloseBuilder() override;
    void RefreshBuilder() override;
    void OnComponentPicked(GraphicId graphic, const FoundComponent& found) override;
};
