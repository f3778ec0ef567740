// Whose properties are on show, and when: after a hover or, in the single-click mode, for a while after a click.
#pragma once

#include <optional>

#include "base/ids.h"
#include "settings/setting_values.h"
#include "settings/setting_watch.h"

class CItem;

struct ItemProps : Singleton<ItemProps> {
    ItemProps();

    Serial serial = 0;      ///< Hovered or clicked.
    Serial shown = 0;       ///< In the always-up mode it outlasts the hover.
    bool withAmount = true; ///< Whether the name line keeps a stack's count.
    std::optional<Ticks> hoverStart;
    std::optional<Ticks> clickTime;

    ItemPropsDisplay appliedMode;
    SettingWatch modeWatch;
};

ItemPropsDisplay GetItemPropsMode();
/// Stores it in the settings.
void SetItemPropsMode(ItemPropsDisplay mode);
void CycleItemPropsMode();

/// A movable item, a mobile, a corpse or a fixture with a list, and only while the server sends lists.
bool ShowsItemProps(const CItem& object);

/// May be called every tick: the same serial again changes nothing, and 0 ends the hover. Both hover functions do
/// nothing in the single-click mode, and a click does nothing in the others.
void BeginItemPropsHover(Serial serial, bool withAmount = true);
void EndItemPropsHover();
void ItemPropsClick(Serial serial, bool withAmount = true);
/// Asks the server for its name, or shows its properties.
void SingleClickObject(Serial object);

/// Once a frame.
void ItemPropsTick();
/// The server has sent this object's list.
void OnPropertyListArrived(Serial serial);
/// Shows nothing, whatever the mode.
void ResetItemProps();
