// A frame of dressed, animated characters allocates nothing: poses, skinning and shadows go through buffers that
// were made before.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "data/equip_conv.h"
#include "data/file_manager.h"
#include "support/files/sample_folder.h"
#include "support3d/model_crowd.h"
#include "support3d/model_pictures.h"
#include "support3d/null_device.h"

namespace {

thread_local long long allocations = 0;

TEST(ModelFrameMemory, AFrameOfACrowdAllocatesNothing)
{
    FileManager files{SampleDataFolder()};
    EquipConvTable equipment;
    NullDevice device;
    SampleModels models{device};
    SceneContext context{device};
    context.options.shadows = true;
    ModelCrowd crowd(models.manager, 12);
    for (const ShadowQuality quality :
         {ShadowQuality::None, ShadowQuality::Blob, ShadowQuality::Projected, ShadowQuality::Offset}) {
        CGrannyModelNode::shadowQuality = quality;
        crowd.Frame(context, 0.03);
        const long long before = allocations;
        ASSERT_GT(before, 0);
        for (int frame = 0; frame < 5; ++frame) {
            crowd.Frame(context, 0.03);
        }
        EXPECT_EQ(allocations, before) << static_cast<int>(quality);
        EXPECT_GT(device.draws, 0);
    }
    CGrannyModelNode::shadowQuality = ShadowQuality::Offset;
}

} // namespace

// The whole test program counts its allocations. Kept out of line, or the compiler takes `free` for a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    ++allocations;
    return std::malloc(size);
}

void* operator new(std::size_t size)
{
    if (void* memory = operator new(size, std::nothrow))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    operator delete(memory);
}
