// Records what the world tells the windows of its objects.
#pragma once

#include "seam/object_windows_ui.h"
#include "support/call_log.h"
#include "world/objects/item.h"

// Writes the window calls of the world into one log, so a test can check their order across
// containers, shops, spellbooks and the held item. Objects and records are reduced to serials,
// which stay readable after the object itself is gone. Two questions are answered from fields that
// the test sets, and neither is logged.
struct FakeObjectWindowsUi : ObjectWindowsUi, CallLog {
    // The container comes first and the look second, the order `Count` needs for its numbers.
    void OpenContainer(Serial container, ServerWindowId look) override { Log("OpenContainer", container, look); }
    void OpenShop(Serial vendor) override { Log("OpenShop", vendor); }
    void OpenRadar(bool large) override { Log("OpenRadar", large); }
    void OpenNumberedWindow(Serial owner, ServerWindowId window) override { Log("OpenNumberedWindow", owner, window); }
    void OpenSpellbook(Serial book) override { Log("OpenSpellbook", book); }
    void OpenPaperdoll(const Paperdoll& paperdoll) override { Log("OpenPaperdoll", paperdoll.mobile); }
    void ShowProfile(const CharacterProfile& profile) override { Log("ShowProfile", profile.mobile); }
    // True for the one serial in `openCourseMap`, as if that map had a window to raise. Opening a
    // map through another fake does not change the answer.
    bool RaiseCourseMap(Serial map) override { return map == openCourseMap; }
    void CloseRadar() override { Log("CloseRadar"); }
    void CloseShop(Serial vendor) override { Log("CloseShop", vendor); }
    void CloseBankContainer() override { Log("CloseBankContainer"); }

    void CloseUnreachableWindows() override { Log("CloseUnreachableWindows"); }
    void RefreshRadar() override { Log("RefreshRadar"); }

    // Container 7 receiving item 9 gives "OnContentAdded 7 9"; the item's serial is read during
    // the call and no reference to it is kept.
    void OnContentAdded(Serial container, CItem& item) override { Log("OnContentAdded", container, item.GetSerial()); }
    void OnContentRemoved(Serial container, const CItem& item) override
    {
        Log("OnContentRemoved", container, item.GetSerial());
    }
    void OnEquipmentChanged(Serial mobile, int layer) override { Log("OnEquipmentChanged", mobile, layer); }
    void OnSpellbookChanged() override { Log("OnSpellbookChanged"); }

    void OnObjectLeftWorld(Serial object) override { Log("OnObjectLeftWorld", object); }
    void OnObjectDestroyed(Serial object) override { Log("OnObjectDestroyed", object); }
    void OnMobileHidden(Serial mobile) override { Log("OnMobileHidden", mobile); }
    void CloseWindowsOnDeath() override { Log("CloseWindowsOnDeath"); }

    void OpenAmountPicker(Serial stack) override { Log("OpenAmountPicker", stack); }
    void ShowHeldItem() override { Log("ShowHeldItem"); }
    void HideHeldItem() override { Log("HideHeldItem"); }

    void OnPropertyListChanged(Serial object) override { Log("OnPropertyListChanged", object); }
    // One item at a time can count as listed, and `OpenShop` and `CloseShop` have no effect on it.
    bool IsListedInShop(Serial item) const override { return item == listedInShop; }

    // Left at 0, this matches no serial but 0, so `RaiseCourseMap` reports false for other maps.
    Serial openCourseMap = 0;
    Serial listedInShop = 0;
};
