// How far around the player the server reports objects. We ask for a range; the one in force is the player's.
#pragma once

#include <optional>

#include "base/ids.h"
#include "base/singleton.h"

constexpr int kMinUpdateRange = 5;
constexpr int kMaxUpdateRange = 18;

struct UpdateRange : Singleton<UpdateRange> {
    int desired = kMaxUpdateRange;
    bool automatic = true; ///< The range follows the size of the game window until the player changes it.
    std::optional<int> pending;
    std::optional<int> lastSent;
    Ticks lastRequestTime = 0;
};

void ResetUpdateRange();
/// Once per logic tick.
void UpdateUpdateRange();
/// Sends the pending value, unless the last request is too recent.
void RequestUpdateRange();

/// `keepDesired` leaves our own wish as it is.
void ApplyServerUpdateRange(int range, bool keepDesired);

// The player's own changes. All of them keep within the limits.
void SetUpdateRange(int range);
void AddUpdateRange(int change);
void IncreaseUpdateRange();
void DecreaseUpdateRange();
void SetMinUpdateRange();
void SetMaxUpdateRange();
void ShowUpdateRange();

// Whether what lies beyond the range is drawn shaded.
bool IsColorOutOfRangeOn();
void SetColorOutOfRange(bool on);
void ColorOutOfRangeOn();
void ColorOutOfRangeOff();
void ToggleColorOutOfRange();
