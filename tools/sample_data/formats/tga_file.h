// Pictures as uncompressed 32-bit TGA files, rows from the top, with eight bits of alpha.
#pragma once

#include <cstdint>
#include <functional>

#include "base/byte_reader.h"
#include "base/geometry.h"

/// `argbAt` gives 0xAARRGGBB for each pixel.
Bytes EncodeTga(Size size, const std::function<std::uint32_t(int x, int y)>& argbAt);
