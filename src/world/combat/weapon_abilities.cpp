/*
 * Maps the wielded weapon to its two special abilities and keeps track of which one is armed.
 * UpdateWeaponAbilities refreshes the pair from the player's hands, and SetCurrentWeaponAbility
 * arms or disarms one and tells the server. The remaining functions supply names, descriptions,
 * icons and weapon lists for an ability number, counted from 1.
 */
#include "world/combat/weapon_abilities.h"

#include <algorithm>

#include "data/cliloc.h"
#include "data/strings.h"
#include "net/requests/typed_command.h"
#include "world/objects/world_objects.h"

namespace {

struct Weapon {
    GraphicId graphic;
    int primary;
    int secondary;
};

constexpr Weapon kWeapons[] = {
    {kBareHands, 5, 11},
    {5380, 1, 7},  // sword
    {5382, 3, 13}, // staff
};
// For a one-handed item that is not in the table; both places then hold ability 1.
constexpr Weapon kNoWeapon{kBareHands, 1, 1};

constexpr MessageId kFirstNameMessage = 1028838;
constexpr MessageId kFirstDescriptionMessage = 1061693;
constexpr GumpArtId kFirstIcon = 20992;

// Ability 1 is index 0. An invalid number also gives 0, so its icon and name number are those of
// the first ability.
int IndexOf(int ability)
{
    return IsWeaponAbility(ability) ? ability - 1 : 0;
}

const Weapon* FindWeapon(GraphicId graphic)
{
    const Weapon* found = std::ranges::find(kWeapons, graphic, &Weapon::graphic);
    return found != std::end(kWeapons) ? found : nullptr;
}

// The one-handed layer is asked first, and an unknown item there does not stop the search of the
// other. The bare-hands row must stay in the table, because its lookup is dereferenced unchecked.
const Weapon& GetWieldedWeapon()
{
    for (const int layer : {kLayerOneHanded, kLayerTwoHanded}) {
        const CItem* held = GetPlayer().GetEquipment(layer);
        if (const Weapon* weapon = held != nullptr ? FindWeapon(held->graphic) : nullptr)
            return *weapon;
    }
    // A shield or a torch in the other hand leaves a fist free.
    return GetPlayer().GetEquipment(kLayerOneHanded) == nullptr ? *FindWeapon(kBareHands) : kNoWeapon;
}

} // namespace

CUnicodeString GetWeaponAbilityName(int ability)
{
    return IsWeaponAbility(ability) ? Capitalize(GetClilocString(GetWeaponAbilityNameNumber(ability))) : u"Invalid";
}

MessageId GetWeaponAbilityNameNumber(int ability)
{
    return kFirstNameMessage + IndexOf(ability);
}

// Expects a valid ability, since it does not go through IndexOf: 5 gives 1061697.
MessageId GetWeaponAbilityDescriptionNumber(int ability)
{
    return kFirstDescriptionMessage + ability - 1;
}

GumpArtId GetWeaponAbilityIcon(int ability)
{
    return kFirstIcon + IndexOf(ability);
}

std::vector<GraphicId> GetAbilityWeapons(int ability)
{
    std::vector<GraphicId> graphics;
    for (const Weapon& weapon : kWeapons)
        if (weapon.primary == ability || weapon.secondary == ability)
            graphics.push_back(weapon.graphic);
    return graphics;
}

CUnicodeString BuildAbilityWeaponText(int ability)
{
    return BuildAbilityWeaponText(ability, 0, kWeaponAbilityCount * 2);
}

CUnicodeString BuildAbilityWeaponText(int ability, int first, int count)
{
    const std::vector<GraphicId> weapons = GetAbilityWeapons(ability);
    CUnicodeString text;
    // Shows one page of the list: first 1 and count 2 give entries 1 and 2. A negative first
    // starts at entry 0 but still uses up count, so -1 and 3 give two entries.
    for (int at = std::max(first, 0); at < std::ssize(weapons) && at - first < count; ++at) {
        const GraphicId graphic = weapons[static_cast<std::size_t>(at)];
        text += (graphic == kBareHands ? u"Bare Hands" : GetClilocString(kFirstItemName + graphic)) + u'\n';
    }
    return Capitalize(text);
}

int GetPrimaryAbility()
{
    return WeaponAbilities::Get().primary;
}

int GetSecondaryAbility()
{
    return WeaponAbilities::Get().secondary;
}

void UpdateWeaponAbilities()
{
    WeaponAbilities& abilities = WeaponAbilities::Get();
    const Weapon& weapon = GetWieldedWeapon();
    abilities.primary = weapon.primary;
    abilities.secondary = weapon.secondary;
    // An armed ability survives a change of weapon if the new one offers it too, in either place.
    if (abilities.armed != weapon.primary && abilities.armed != weapon.secondary)
        ClearCurrentWeaponAbility();
}

void SetCurrentWeaponAbility(int ability)
{
    if (!IsWeaponAbility(ability))
        return;
    int& armed = WeaponAbilities::Get().armed;
    // Choosing the armed ability again disarms it. With 5 armed, 5 sends 0 and 11 sends 11.
    armed = armed == ability ? 0 : ability;
    SendPacket(BuildTypedCommandPacket(GetPlayer().GetSerial(), kArmAbilityCommand, {armed}));
}

// Changes only the local state; nothing is sent to the server.
void ClearCurrentWeaponAbility()
{
    WeaponAbilities::Get().armed = 0;
}

void SendWrestleDisarmRequest()
{
    SendPacket(BeginExtendedPacket(ExtendedCommand::WrestleDisarm));
}

void SendWrestleStunRequest()
{
    SendPacket(BeginExtendedPacket(ExtendedCommand::WrestleStun));
}
