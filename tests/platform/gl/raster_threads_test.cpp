/*
 * Checks that LimitSoftwareRasterThreads sets LP_NUM_THREADS to the processor count, capped at
 * four, when it is unset, and leaves a value that is already there alone. The environment belongs
 * to the whole process, so the fixture saves the variable before each test and puts it back
 * afterwards.
 */
#include "platform/gl/raster_threads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

namespace {

/// Puts LP_NUM_THREADS back as it was when the test began.
class RasterThreadsTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (const char* set = std::getenv("LP_NUM_THREADS"))
            saved_ = set;
    }
    void TearDown() override
    {
        if (saved_)
            setenv("LP_NUM_THREADS", saved_->c_str(), 1);
        else
            unsetenv("LP_NUM_THREADS");
    }

private:
    // Empty when the variable was unset. That differs from holding an empty string, which is put
    // back with setenv.
    std::optional<std::string> saved_;
};

TEST_F(RasterThreadsTest, AtMostFourWhereThePlayerChoseNone)
{
    unsetenv("LP_NUM_THREADS");
    LimitSoftwareRasterThreads();
    const unsigned processors = std::thread::hardware_concurrency();
    // hardware_concurrency returns 0 when the count is unknown, and that is expected to act like
    // one processor.
    if (processors <= 1) {
        EXPECT_EQ(std::getenv("LP_NUM_THREADS"), nullptr);
        return;
    }
    ASSERT_NE(std::getenv("LP_NUM_THREADS"), nullptr);
    EXPECT_EQ(std::string(std::getenv("LP_NUM_THREADS")), std::to_string(std::min(processors, 4U)));
}

TEST_F(RasterThreadsTest, ThePlayersOwnChoiceStands)
{
    // An empty value counts as a choice too.
    for (const char* chosen : {"0", "12", ""}) {
        setenv("LP_NUM_THREADS", chosen, 1);
        LimitSoftwareRasterThreads();
        EXPECT_EQ(std::string(std::getenv("LP_NUM_THREADS")), chosen);
    }
}

} // namespace
