/*
 * Checks that moving one of three linked sliders makes the other two absorb the change, so that
 * the sum stays the same.
 */
#include "client2d/windows/login/creation/sliders.h"

#include "client_support/window_test.h"

namespace {

using Sliders = WindowTest;

TEST_F(Sliders, TheOtherTwoShareAChangeAsFarAsTheirRangeAllows)
{
    using Values = std::array<int, 3>;
    // In the first case 60 to 30 frees 30, 15 for each. In the second, 50 is needed but one slider
    // is already at 10, so the other gives it all.
    const struct {
        SliderRange range;
        Values before;
        int changed;
        Values after;
    } cases[] = {
        {{10, 60}, {60, 10, 10}, 0, {30, 25, 25}}, {{10, 60}, {10, 60, 10}, 0, {60, 10, 10}},
        {{0, 50}, {50, 50, 0}, 2, {25, 25, 50}},   {{0, 50}, {50, 50, 0}, 0, {0, 50, 50}},
        {{0, 50}, {0, 50, 50}, 1, {50, 0, 50}},    {{0, 0}, {0, 0, 0}, 1, {0, 0, 0}},
    };
    for (const auto& [range, before, changed, after] : cases) {
        CGump page;
        CSliderGroup group(page, {}, range, before);
        group[changed].SetValue(after[changed]);
        group.Rebalance(changed);
        EXPECT_EQ((Values{group[0].Value(), group[1].Value(), group[2].Value()}), after);
    }
}

} // namespace
