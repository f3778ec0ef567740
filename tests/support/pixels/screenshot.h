// Pictures for a person to look at.
#pragma once

#include <string_view>

#include "base/byte_reader.h"
#include "pixels/surface.h"

/// The picture as a PNG file's bytes.
Bytes EncodePng(Surface picture);
void WritePng(std::string_view path, Surface picture);

/// Writes `name`.png into the folder that $KESTRAL_SCREENSHOTS names; without that variable it does nothing.
void SaveScreenshot(std::string_view name, Surface picture);
