// Pictures for a person to look at.
#pragma once

#include <string_view>

#include "pixels/surface.h"

void WritePng(std::string_view path, Surface picture);

/// Writes `name`.png into the folder that $KESTRAL_SCREENSHOTS names; without that variable it does nothing.
void SaveScreenshot(std::string_view name, Surface picture);
