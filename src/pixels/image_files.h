// Pictures read from the files under the data folder: BMP, TGA and DDS (uncompressed with masks, or in 4 x 4 blocks
// of the DXT1, DXT3 and DXT5 kinds).
#pragma once

#include <optional>
#include <string_view>

#include "base/byte_reader.h"
#include "pixels/argb_image.h"

/// Nothing when the file is missing or not a picture that we read. Rows run from the top.
std::optional<ArgbImage> LoadImageFile(std::string_view path);
std::optional<ArgbImage> DecodeImage(ByteSpan bytes);
/// The same, and PNG and JPEG too, as a model file holds its pictures.
std::optional<ArgbImage> DecodeHeldImage(ByteSpan bytes);
/// Only the DDS forms above; the first level of a mip-mapped file.
std::optional<ArgbImage> DecodeDds(ByteSpan bytes);
