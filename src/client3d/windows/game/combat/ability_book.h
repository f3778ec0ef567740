// The book of weapon abilities: two spreads of index that list the abilities, then a spread for each ability with
// its icon, its name and the weapons that have it.
#pragma once

#include "client3d/windows/desktop/desktop_window.h"
#include "client3d/windows/game/documents/book_gump.h"

struct InterfaceRegistry;

namespace AbilityBookId {
constexpr int kBook = 1606000;
constexpr int kPage = 1606400;
constexpr int kFirstIndexList = 1606202;
constexpr int kSecondIndexList = 1606203;
constexpr int kName = 1606401;
constexpr int kLeftAlone = 1606402;
constexpr int kIcon = 1606403;
constexpr int kFirstWeapons = 1606404;
constexpr int kMoreWeapons = 1606405;
/// The button of the menu that opens the book.
constexpr int kOpenButton = 10085;
} // namespace AbilityBookId

class CWeaponAbilitiesBook : public CInterfaceBookBase, public KretdDesktopWindow {
public:
    CWeaponAbilitiesBook();

    CElement* CreatePage(int page) override;
    /// Fills the index lists as their pages are built.
    void OnChildAdded(CElement* child) override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    std::optional<DesktopRecord> SaveToDesktop() const override;
};

/// One ability's page, or its row in an index list.
class CWeaponAbilityPageGump : public CInterfaceGump {
public:
    explicit CWeaponAbilityPageGump(int abilityNumber);
    void Build(std::u16string_view definition);

    void OnChildAdded(CElement* child) override;
    void OnLeftDoubleClick(int px, int py) override;
    bool AcceptsEvent(ElementEvent event) const override;
    /// Only the hit element's rectangle takes the mouse.
    bool HitTest(int px, int py, bool force) override;

    int ability;
    WeakHandle<CElement> hitElement;

private:
    /// The ability's icon, drawn into the decoration, with its description as the tool tip.
    void ShowIcon(CElement& decoration) const;
};

/// Raises the open book, or opens one.
CWeaponAbilitiesBook* OpenWeaponAbilitiesBook();
void RegisterAbilityBook(InterfaceRegistry& registry);
