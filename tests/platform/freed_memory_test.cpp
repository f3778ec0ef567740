#include "platform/freed_memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kOwnAllocator = true;
#else
constexpr bool kOwnAllocator = false;
#endif

constexpr std::size_t kMegabyte = 1024 * 1024;

} // namespace

TEST(FreedMemory, PagesFreedBelowALiveBlockGoBackToTheSystem)
{
    if (kOwnAllocator)
        GTEST_SKIP() << "the sanitizer's allocator keeps its own freed memory";
    // 64 MB in blocks smaller than the allocator maps by themselves, then one that stays live above them all, so
    // that freeing the rest leaves it in the middle of the heap.
    constexpr std::size_t kBlock = 64 * 1024;
    std::vector<std::unique_ptr<char[]>> blocks;
    for (std::size_t i = 0; i < 64 * kMegabyte / kBlock; ++i) {
        blocks.push_back(std::make_unique<char[]>(kBlock));
        std::memset(blocks.back().get(), 1, kBlock);
    }
    const auto live = std::make_unique<char[]>(kBlock);
    std::memset(live.get(), 1, kBlock);
    blocks.clear();

    const std::size_t held = ResidentBytes();
    ReturnFreedMemory();
    const std::size_t after = ResidentBytes();
    ASSERT_GT(held, 0U);
    EXPECT_LT(after + 48 * kMegabyte, held) << "held " << held / kMegabyte << " MB, then " << after / kMegabyte;
    EXPECT_EQ(live[kBlock - 1], 1) << "what is live stays";
}
