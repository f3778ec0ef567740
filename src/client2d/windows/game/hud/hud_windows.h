// The windows that float over the world, as the core and the window system reach them.
#pragma once

#include "seam/hud_ui.h"

struct GumpRegistry;

/// Attaches the rules by which the family's windows open from their art numbers.
void RegisterHudOpeners(GumpRegistry& registry);

class HudWindows final : public HudUi, public NameAnswerUi {
public:
    /// Registers the menu bar, the radar, the name bars and the item properties.
    HudWindows();

    void OnItemPropsChanged() override;
    void ShowEquipmentInfo(Serial object, std::u16string_view title, std::u16string_view details) override;
    void OpenContextMenuFromServer() override;
    void CloseContextMenu() override;
    void ShowDamage(Serial mobile, int amount, HueId hue) override;
    void SetQuestArrow(TilePoint tile, bool active) override;
    void OnObjectNamed(Serial object, std::string_view name) override;
    void StopAwaitingName() override;
    void CloseWindows(ClosableWindow kind, Serial owner) override;
};
