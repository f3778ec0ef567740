// The toolbar of house customization: pages of pieces, the tools, the storeys and the commands.
#pragma once

#include "client2d/ui/controls/toggle.h"
#include "client2d/ui/window_gump.h"
#include "client2d/windows/game/housing/level_buttons.h"
#include "seam/house_design_ui.h"
#include "world/housing/design_lists.h"

#include <map>

/// Closing it ends the customization.
class CHouseCustomizationGump : public CWindowGump {
public:
    explicit CHouseCustomizationGump(Point at);

    /// Shows the page anew, with the design's counts and levels.
    void Refresh();
    /// Turns to the piece's page and arms the tool for it.
    void SelectFound(GraphicId graphic, const FoundComponent& found);

    void Update() override;
    void OnLButtonDown(Point at) override;
    CUnicodeString GetTooltipText(Point screen) override;

protected:
    void Paint(Surface canvas) override;
    void OnClose() override;

private:
    CButtonGump& AddButton(Point at, GumpArtId art, int tooltipId, GumpAction action);
    void AddToolButtons();
    void AddPageControls();
    void AddCommandButtons();

    /// Without a category, the commands. Without a group, the overview of a category that has groups.
    void ShowPage(std::optional<DesignCategory> category, std::optional<int> group);
    void OpenCategory(DesignCategory category);
    void TurnPage(int by);
    bool Shows(DesignCategory category) const { return category_ == category && group_; }
    int CountPages() const;
    DesignPage LoadPage();

    std::optional<int> CellAt(Point at) const;
    void OnCellClicked(int cell);
    void Select(GraphicId graphic) const;

    void PaintCells(Surface canvas) const;
    void PaintFrame(Surface canvas) const;

    std::optional<DesignCategory> category_;
    std::optional<int> group_;
    std::map<DesignCategory, int> pageIndexes_;
    DesignPage page_;

    LevelButtons levelButtons_{*this};
    ToggleControl* erase_ = nullptr;
    ToggleControl* alternates_ = nullptr;
    CGump* back_ = nullptr;
    std::vector<CGump*> pagingButtons_;
    std::vector<CGump*> roofButtons_;
    std::vector<CGump*> commandButtons_;
    std::vector<CGump*> stairsLabels_;
};

class HouseToolbarUi : public HouseDesignUi {
public:
    void OpenBuilder() override;
    void CloseBuilder() override;
    void RefreshBuilder() override;
    void OnComponentPicked(GraphicId graphic, const FoundComponent& found) override;
};
