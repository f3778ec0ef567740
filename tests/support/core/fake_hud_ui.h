// Records what is to float over the world.
#pragma once

#include "seam/hud_ui.h"
#include "support/call_log.h"

// Logs each call with its serials and numbers and drops the texts, so a test can tell which object
// was named or described but not with what words.
struct FakeHudUi : HudUi, NameAnswerUi, CallLog {
    void OnItemPropsChanged() override { Log("OnItemPropsChanged"); }
    void ShowEquipmentInfo(Serial object, std::u16string_view, std::u16string_view) override
    {
        Log("ShowEquipmentInfo", object);
    }
    // The logged name is "OpenContextMenu", without the method's ending.
    void OpenContextMenuFromServer() override { Log("OpenContextMenu"); }
    void CloseContextMenu() override { Log("CloseContextMenu"); }
    void ShowDamage(Serial mobile, int amount, HueId hue) override { Log("ShowDamage", mobile, amount, hue); }
    // Tile (10, 20) with the arrow on is logged as "SetQuestArrow 10 20 1".
    void SetQuestArrow(TilePoint tile, bool active) override { Log("SetQuestArrow", tile.x, tile.y, active); }
    void OnObjectNamed(Serial object, std::string_view) override { Log("OnObjectNamed", object); }
    void StopAwaitingName() override { Log("StopAwaitingName"); }
    void CloseWindows(ClosableWindow kind, Serial owner) override { Log("CloseWindows", kind, owner); }
};
