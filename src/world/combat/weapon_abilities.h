// The special moves of weapons. Each weapon has a primary and a secondary one, and one of them may be armed.
#pragma once

#include <vector>

#include "base/ids.h"
#include "base/singleton.h"
#include "base/text.h"

/// They are numbered from 1.
constexpr int kWeaponAbilityCount = 29;
/// Stands for bare hands among the weapons.
constexpr GraphicId kBareHands = 0;
/// The typed command that arms an ability. Its one argument is the ability, or 0 to disarm.
constexpr std::uint16_t kArmAbilityCommand = 64;

struct WeaponAbilities : Singleton<WeaponAbilities> {
    int primary = 1;
    int secondary = 1;
    int armed = 0; ///< 0 for none.
};

constexpr bool IsWeaponAbility(int ability)
{
    return ability >= 1 && ability <= kWeaponAbilityCount;
}

/// "Invalid" for a number that is no ability. The name's number and the icon are then those of the first.
CUnicodeString GetWeaponAbilityName(int ability);
MessageId GetWeaponAbilityNameNumber(int ability);
MessageId GetWeaponAbilityDescriptionNumber(int ability);
GumpArtId GetWeaponAbilityIcon(int ability);
std::vector<GraphicId> GetAbilityWeapons(int ability);
/// Their names, one to a line.
CUnicodeString BuildAbilityWeaponText(int ability);
/// The names of at most `count` of them, from the one at `first` on.
CUnicodeString BuildAbilityWeaponText(int ability, int first, int count);

/// Of what the player wields; 1 for something that has none.
int GetPrimaryAbility();
int GetSecondaryAbility();
/// Once per logic step: follows a change of weapon, which disarms what the new one cannot do.
void UpdateWeaponAbilities();

/// Arms it, or disarms it when it is armed, and tells the server.
void SetCurrentWeaponAbility(int ability);
/// Tells nobody.
void ClearCurrentWeaponAbility();

/// The two special moves of a server that knows no weapon abilities.
void SendWrestleDisarmRequest();
void SendWrestleStunRequest();
