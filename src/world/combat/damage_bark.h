// Shows the damage that a mobile took over its head.
#pragma once

#include "base/ids.h"

/// Nothing for no damage or an unknown object.
void ShowDamageBark(Serial mobile, int damage);
