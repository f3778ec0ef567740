// What floats over the 3D world, as the core reaches it: damage numbers, the context menu, the item properties, the
// quest arrow, and the closing of windows by kind at the server's word.
#pragma once

#include <string>

#include "seam/hud_ui.h"
#include "settings/setting_watch.h"

class CElement;

class KretdHud final : public HudUi {
public:
    KretdHud();

    void OnItemPropsChanged() override;
    void ShowEquipmentInfo(Serial object, std::u16string_view title, std::u16string_view details) override;
    void OpenContextMenuFromServer() override;
    void CloseContextMenu() override;
    void ShowDamage(Serial mobile, int amount, HueId hue) override;
    void SetQuestArrow(TilePoint tile, bool active) override;
    void OnObjectNamed(Serial object, std::string_view name) override;
    void CloseWindows(ClosableWindow kind, Serial owner) override;

private:
    /// Showing the item-properties icon or not applies the mode again.
    SettingWatch itemPropsIcon_;
};

/// Whether a top-level window is one of those that the server closes by that number.
bool IsClosableWindowOfKind(const CElement& window, ClosableWindow kind);
