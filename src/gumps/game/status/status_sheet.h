// The inside of the player's status window.
#pragma once

#include "gump/controls/button.h"
#include "world/status/status_record.h"

/// The button that shows whether a stat or a skill may rise (0), may fall (1) or is locked (2).
ButtonArts GetLockArts(int lock);

/// Adds the name, the stats with their locks, the three gauges and the other numbers to `sheet`.
void BuildStatusSheet(CGump& sheet, const StatusRecord& status, const GumpAction& onLockChanged);
