// The encodings in which the server sends the design of a customized house.
#pragma once

#include "world/objects/multi_records.h"

#include <optional>

enum class DesignEncoding : std::uint8_t { Plain, Compressed, None, Planes };

struct EncodedDesign {
    DesignEncoding encoding = DesignEncoding::Plain;
    std::size_t recordCount = 0;
    ByteSpan data;
};

/// The record of the house's own item, then at most `recordCount` pieces. None for an unknown encoding.
/// Planes are laid over the `foundation`'s bounds, and give no pieces without them.
std::optional<std::vector<MultiComponentRecord>> DecodeHouseDesign(const EncodedDesign& design,
                                                                   std::optional<TileBounds> foundation);
