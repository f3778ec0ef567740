// The inside of the player's status window.
#pragma once

#include "client2d/ui/gump.h"
#include "world/status/status_record.h"

/// Adds the name, the stats with their locks, the three gauges and the other numbers to `sheet`.
void BuildStatusSheet(CGump& sheet, const StatusRecord& status, const GumpAction& onLockChanged);
