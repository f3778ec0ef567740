// The player's current target, and the lists through which the macros step to choose one.
//
// With `CurrentStatusGump` on, a target only gets a health bar at its feet. With it off the target system is in use:
// the target gets a reticle and a window, and the select actions of the macros work.
#pragma once

#include <array>
#include <set>

#include "base/ids.h"
#include "base/singleton.h"

class CItem;

/// Hostiles, party members and followers are among the mobiles as well.
enum class TargetCategory { None = -1, Hostile, Party, Follower, Object, Mobile };
constexpr int kTargetCategoryCount = 5;

struct TargetCycling : Singleton<TargetCycling> {
    std::array<std::set<Serial>, kTargetCategoryCount> candidates;
    Serial selectedTargetSerial = 0; ///< 0 for none.
    int autoAimSteps = 0; ///< For so many more logic steps a target cursor is answered with the current target.
};

bool IsTargetSystemOn();
/// A ghost chooses no targets, nor does a player who is building a house.
bool IsTargetingBlocked();

// The lists.

TargetCategory GetTargetCategory(const CItem& object);
void ClassifyTargetCandidate(const CItem& object);
/// Takes it out of every list. The current target's windows close.
void RemoveTargetCandidate(Serial serial);
void RebuildTargetCycling();
/// Each makes one list agree with what the server has just said: followers, hostiles and the party.
void SyncCombatantCandidates();
void SyncSecondCombatantCandidates();
void SyncPartyCandidates();

// The current target.

/// Null when there is none.
CItem* GetCurrentTarget();
/// Shows its windows only in the target system.
void SetCurrentTarget(const CItem& object);
/// Makes it the current target and shows its windows in place of the last one's.
void OpenTargetGump(const CItem& object);
/// Also forgets the current target.
void CloseTargetGumps();
/// A double-clicked mobile becomes the target, unless the player means to get on it or off a mount.
void TargetDoubleClickedObject(const CItem& object);

// These make their choice the current and the last target. Null, with nothing changed, when there is no candidate.
CItem* SelectNextTarget(TargetCategory category, bool (*accepts)(const CItem&) = nullptr);
CItem* SelectPreviousTarget(TargetCategory category);
CItem* SelectNearestTarget(TargetCategory category);
void ReportNoTarget(TargetCategory category);

/// Answers the target cursor with the current target, after a question where that could be a crime.
void TargetSelectedObject();
/// After a cast, for a player who has chosen to cast at the current target without being asked.
void AimNextCursorAtTarget();

/// Once per logic step.
void TargetCyclingStep();
/// At login.
void ResetTargeting();
