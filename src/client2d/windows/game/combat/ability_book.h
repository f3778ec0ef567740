// The book of weapon abilities: the two that the player's weapon has, an index, and two pages on each.
#pragma once

#include "client2d/windows/game/magic/reference_book.h"

class CCombatAbilityBookGump : public CReferenceBookGump {
public:
    CCombatAbilityBookGump();

    void Update() override;

protected:
    int PageCount() const override;
    void WritePage(int number, CGump& sheet) override;

private:
    void WriteWeaponPage(CGump& sheet);
    void WriteIndex(int firstAbility, CGump& sheet);

    std::pair<int, int> wielded_; ///< The primary and the secondary ability, as the pages have them.
};
