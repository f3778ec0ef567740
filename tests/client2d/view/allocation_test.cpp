/*
 * Counts the heap allocations of the whole test program by replacing the global operators new and
 * delete, and checks that drawing a frame makes none. Each test first draws, so that buffers have
 * grown, then compares the counter before and after a frame.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "client_support/crowded_client.h"
#include "client_support/drawn_town.h"
#include "seam/shell_ui.h"
#include "world/objects/direction.h"

namespace {

// One counter per thread, so work on other threads does not disturb the comparison.
thread_local int allocations = 0;

TEST(FrameMemory, AFrameAllocatesNothing)
{
    DrawnTown town;
    SetGlobalLight(20);
    CMobile& rider = town.SpawnPerson(StepFrom(SamplePlace::kStart, kNorth), kEast);
    town.Dress(rider, {{SampleArt::kHorseMount}});
    town.SpawnPerson(SamplePlace::kBench, kEast);
    town.Frame();
    for (int tick = 0; tick < 10; ++tick) {
        town.StartStep(kEast);
        town.Nudge(rider, kEast);
        town.RunLogic();
        const int before = allocations;
        // Shows that the replaced operators are really in use; otherwise 0 would equal 0.
        ASSERT_GT(before, 0);
        town.Frame();
        EXPECT_EQ(allocations, before);
    }
}

TEST(FrameMemory, NorDoesAFrameOfTheWholeProgram)
{
    CrowdedClient client;
    client.Screenshot("crowd");
    client.Say(u".weather");
    client.Say(u".magic");
    client.Press({500, 480}, MouseButton::Right);
    for (int frame = 0; frame < 10; ++frame) {
        client.Wait(100);
        // Forces a full redraw, as a frame with nothing to draw would prove little.
        InvalidateWholeScreen();
        const int before = allocations;
        ShellUi::Get().DrawFrame();
        ASSERT_EQ(allocations, before) << "frame " << frame;
    }

    client.Release({500, 480}, MouseButton::Right);
    client.Wait(6000);
    const int before = allocations;
    client.RunFrame();
    EXPECT_EQ(allocations, before);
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
    // The throwing form goes through the counting one, so an allocation counts once either way.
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
