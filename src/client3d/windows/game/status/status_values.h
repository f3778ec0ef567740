// The numbers that windows show of a mobile's status. A definition places an element with a value id; the builder
// binds it to the mobile (or, for the player's own ids, to the player); the status packets then fill every element
// bound to the mobile by its id. docs/protocol.md lists which value each id shows and which packet feeds it.
#pragma once

#include <map>
#include <optional>

#include "base/singleton.h"
#include "seam/status_ui.h"
#include "world/status/status_record.h"

class CElement;

namespace ValueId {
constexpr int kHits = 5;
constexpr int kMana = 6;
constexpr int kStamina = 7;
constexpr int kStrength = 10;
constexpr int kDexterity = 11;
constexpr int kIntelligence = 13;
constexpr int kGold = 15;
constexpr int kArmour = 17;
constexpr int kWeight = 19;
constexpr int kFollowers = 21;
constexpr int kStatCap = 23;
constexpr int kLuck = 25;
constexpr int kDamage = 1000002;
constexpr int kName = 30003;
constexpr int kTithing = 140616;
} // namespace ValueId

/// The last full status of each mobile that a window shows, so that a window opened later starts with it.
struct ShownStatus : Singleton<ShownStatus> {
    std::map<Serial, StatusRecord> records;

    const StatusRecord* RecordOf(Serial serial) const;
    /// Keeps the record, and forgets those of mobiles that no element shows any more.
    void Keep(Serial serial, const StatusRecord& status);
};

/// Every element bound to the serial whose id is a value id shows its value of the record.
void ShowStatusValues(Serial serial, const StatusRecord& status);
/// The hit points, mana or stamina (or all three) of the mobile, as the world holds them now.
void ShowVitals(Serial mobile, VitalKind kind);
/// The value of one element, from what is known of its mobile; for elements that a definition has just made.
void FillStatusValue(CElement* element);
/// The player's 32-bit value of the last status field, for id 140616.
void ShowTithingPoints(CElement* element);
/// A value id that the status packets fill.
bool IsStatusValueId(int id);
