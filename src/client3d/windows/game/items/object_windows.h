// The windows of world objects as the core sees them: containers, paperdolls, the radar, the amount box and the
// held item. Windows of other families (shops, books, profiles, maps) are reached through their families.
#pragma once

#include "seam/object_windows_ui.h"
#include "seam/opened_windows.h"

class CInterfaceContainerGump;

/// The container's open window raised, or a new one, at the next cascade place or where it was kept.
CInterfaceContainerGump* OpenContainerGump(Serial container);

/// Past `kMaxServerWindows` containers that the server opened, a new one closes the oldest.
class KretdObjectWindows : public ObjectWindowsUi {
public:
    void OpenContainer(Serial container, ServerWindowId look) override;
    void OpenShop(Serial vendor) override;
    void OpenRadar(bool large) override;
    void OpenNumberedWindow(Serial owner, ServerWindowId window) override;
    void OpenSpellbook(Serial book) override;
    void OpenPaperdoll(const Paperdoll& paperdoll) override;
    void ShowProfile(const CharacterProfile& profile) override;
    bool RaiseCourseMap(Serial map) override;
    void CloseRadar() override;
    void CloseShop(Serial vendor) override;
    void CloseBankContainer() override;
    void CloseUnreachableWindows() override;
    void RefreshRadar() override;

    void OnContentAdded(Serial container, CItem& item) override;
    void OnContentRemoved(Serial container, const CItem& item) override;
    void OnEquipmentChanged(Serial mobile, int layer) override;
    void OnSpellbookChanged() override;
    void OnPlayerUpdated() override;

    void OnObjectLeftWorld(Serial object) override;
    void OnObjectDestroyed(Serial object) override;
    void OnMobileHidden(Serial mobile) override;
    void CloseWindowsOnDeath() override;

    void OpenAmountPicker(Serial stack) override;
    void ShowHeldItem() override;
    void HideHeldItem() override;

    void OnPropertyListChanged(Serial object) override;
    bool IsListedInShop(Serial item) const override;

private:
    OpenedWindows<CInterfaceContainerGump> containers_;
};
