// Keeps the windows of world objects in step with the world. A window is tied to its object by its `owner`.
#pragma once

#include "seam/object_windows_ui.h"

struct GumpRegistry;

/// Attaches the rules by which the family's windows open from their art numbers.
void RegisterObjectWindowOpeners(GumpRegistry& registry);

class ObjectWindows : public ObjectWindowsUi {
public:
    ObjectWindows();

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

    void OnObjectLeftWorld(Serial object) override;
    void OnObjectDestroyed(Serial object) override;
    void OnMobileHidden(Serial mobile) override;
    void CloseWindowsOnDeath() override;

    void OpenAmountPicker(Serial stack) override;
    void ShowHeldItem() override;
    void HideHeldItem() override;

    void OnPropertyListChanged(Serial object) override;
    bool IsListedInShop(Serial item) const override;
};
