/*
 * Checks the hue and step arithmetic on plain values, and that CreateItem leaves the making of a
 * spellbook to the makeSpellbook hook. The hook's object is the one returned and the one later
 * found by its serial.
 */
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "net/tick_clock.h"
#include "support/data/small_data.h"
#include "world/objects/container.h"
#include "world/objects/direction.h"
#include "world/objects/graphic_sets.h"
#include "world/objects/mobile_steps.h"
#include "world/objects/world_hooks.h"
#include "world/objects/world_objects.h"

namespace {

constexpr GraphicId kSpellbookArt = 3834;

TEST(Hues, AreNormalized)
{
    // 2999 is the highest number kept, and 3000 becomes 1. The two top bits survive that, but
    // 0x4000 without a number gives 0.
    const std::pair<HueId, HueId> cases[] = {{0, 0},    {0x8000, 0x8000},        {0x4000, 0},     {2999, 2999},
                                             {3000, 1}, {0xC000 | 3000, 0xC001}, {0x8005, 0x8005}};
    for (const auto& [given, expected] : cases)
        EXPECT_EQ(NormalizeHue(given), expected) << given;
}

TEST(MobileSteps, AStepCoversItsTileOnScreenFrameByFrame)
{
    struct Case {
        int direction, frame, frames;
        Point offset;
    };
    // A step east is {22, 22} in all, so frame 2 of 4 gives {11, 11}. Zero frames count as one,
    // hence 3 * 44 = 132, and bit 8 of a direction is ignored.
    const Case cases[] = {{kNorth, 4, 4, {22, -22}}, {kEast, 2, 4, {11, 11}},      {kSouthEast, 1, 4, {0, 11}},
                          {kWest, 0, 4, {0, 0}},     {kNorthEast, 3, 0, {132, 0}}, {kSouth | 8, 4, 4, {-22, 22}}};
    for (const Case& c : cases)
        EXPECT_EQ(ComputeStepPixelOffset(c.direction, c.frame, c.frames), c.offset) << c.direction << " " << c.frame;
}

/// A book that the test owns, where the rooms above would make a spellbook.
struct TestBook : CContainer {
    using CContainer::CContainer;
    // The serial table must not keep a pointer to a dead book. The fixture's table outlives the
    // book, which is local to the test.
    ~TestBook() override { WorldObjects::Get().bySerial.Remove(GetSerial(), *this); }
};

struct ItemFactory : testing::Test, SmallData {
    TickClock clock;
    WorldHooks hooks;
    WorldObjects objects;
};

TEST_F(ItemFactory, ASpellbookIsMadeByTheRoomsAboveTheObjects)
{
    std::vector<std::tuple<Serial, GraphicId, int>> asked;
    std::unique_ptr<TestBook> book;
    hooks.makeSpellbook = [&](Serial serial, GraphicId graphic, std::int8_t increment) -> CItem& {
        asked.emplace_back(serial, graphic, increment);
        book = std::make_unique<TestBook>(serial, graphic, increment);
        return *book;
    };
    const CItem& made = CreateItem(0x40000001, kSpellbookArt, 2);
    EXPECT_EQ(&made, book.get());
    EXPECT_EQ(asked, (std::vector<std::tuple<Serial, GraphicId, int>>{{0x40000001, kSpellbookArt, 2}}));
    EXPECT_EQ(FindContainer(0x40000001), book.get());
    EXPECT_FALSE(IsSpellbookGraphic(kSpellbookArt + 1));
}

} // namespace
