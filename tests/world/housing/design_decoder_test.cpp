/*
 * Passes one short byte array to DecodeHouseDesign under different encodings and counts, and
 * compares the records it returns.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "world/housing/design_decoder.h"

namespace {

constexpr MultiComponentRecord kHouseItem{1, 0, {}};

TEST(HouseDesigns, PlainRecordsFollowTheHouseItemUpToTheirCountAndAnUnknownEncodingIsRefused)
{
    // Graphic, then x, y and z; the third record is cut short after its graphic.
    const std::uint8_t bytes[] = {0x00, 0x64, 1, 0xFF, 7, 0x00, 0x65, 2, 3, 0, 0x00, 0x66};
    using Records = std::vector<MultiComponentRecord>;
    // Graphics are read high byte first and coordinates are signed, so 0xFF is -1. The cut record
    // keeps its graphic with zero coordinates.
    const Records all{kHouseItem, {100, 0, {1, -1, 7}}, {101, 0, {2, 3, 0}}, {102, 0, {}}};

    EXPECT_EQ(DecodeHouseDesign({DesignEncoding::Plain, 3, bytes}, std::nullopt), all);
    EXPECT_EQ(DecodeHouseDesign({DesignEncoding::Plain, 1, bytes}, std::nullopt),
              Records(all.begin(), all.begin() + 2));
    EXPECT_EQ(DecodeHouseDesign({DesignEncoding::None, 3, bytes}, std::nullopt), Records{kHouseItem});
    EXPECT_EQ(DecodeHouseDesign({DesignEncoding::Planes, 3, bytes}, std::nullopt), Records{kHouseItem})
        << "planes are laid over a foundation";
    // No value at all, so a caller can tell a refusal from an empty design.
    EXPECT_EQ(DecodeHouseDesign({static_cast<DesignEncoding>(9), 3, bytes}, std::nullopt), std::nullopt);
}

} // namespace
