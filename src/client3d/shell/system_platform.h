// The window, renderer and sound device of the player's machine, for `kretd`'s entry.
#pragma once

#include "client3d/shell/kretd.h"

KretdPlatform OpenSystemPlatform();
