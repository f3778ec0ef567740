// The isometric view at its busiest: 800 x 600, the town at night, 50 people on the move.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>

#include "client_support/crowded_client.h"
#include "client_support/drawn_town.h"
#include "pixels/art.h"
#include "world/objects/direction.h"

namespace {

struct BusyTown : DrawnTown {
    BusyTown()
    {
        SetGlobalLight(22);
        // Ten columns and five rows, two tiles apart, around the start: number 23 stands at x - 3,
        // y + 0, and number 49 at x + 9, y + 4.
        for (int i = 0; i < 50; ++i)
            crowd.push_back(&SpawnPerson(
                {SamplePlace::kStart.x - 9 + i % 10 * 2, SamplePlace::kStart.y - 4 + i / 10 * 2, 0}, kEast));
        crowdMoves.assign(crowd.size(), 0);
        // One frame is drawn here, so that the first one timed is not the town's first.
        Frame();
    }

    /// Everybody paces to and fro between two tiles, so the square stays as it is however long the run. The player
    /// turns before each step back.
    void Tick()
    {
        // A new step is asked for only when the queue is empty. Requests 0 and 1 go east, 2 and 3
        // west: the first of each pair turns the player, the second moves.
        if (world.walk.queue.empty())
            StartStep(playerRequests++ / 2 % 2 == 0 ? kEast : kWest);
        for (std::size_t i = 0; i < crowd.size(); ++i) {
            if (crowd[i]->queuedMoves.empty())
                Nudge(*crowd[i], crowdMoves[i]++ % 2 == 0 ? kSouth : kNorth);
        }
        RunLogic();
    }

    // `crowdMoves` runs beside this by index and counts the moves given to each person, so both
    // must keep the same length.
    std::vector<CMobile*> crowd;
    std::vector<int> crowdMoves;
    int playerRequests = 0;
};

// The yardstick for the frames below: one block copy of the screen's pixels, which relies on the
// rows lying in memory without gaps.
void FrameCopy(benchmark::State& state)
{
    DrawnTown town;
    const Surface frame = town.Frame();
    std::vector<Pixel> copy(town.screen.Pixels().size());
    for (auto _ : state) {
        std::memcpy(copy.data(), frame.Address({}), copy.size() * sizeof(Pixel));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FrameCopy);

// Nothing moves here, so the whole screen is invalidated on each pass to have it painted again.
void FullRepaint(benchmark::State& state)
{
    BusyTown town;
    for (auto _ : state) {
        InvalidateWholeScreen();
        town.Frame();
    }
}
BENCHMARK(FullRepaint);

// The clock stops while the game logic runs, so that only the drawing is timed.
void WalkingFrame(benchmark::State& state)
{
    BusyTown town;
    for (auto _ : state) {
        state.PauseTiming();
        town.Tick();
        state.ResumeTiming();
        town.Frame();
    }
}
BENCHMARK(WalkingFrame);

/// The whole program's frame, from the mouse to the window.
void StillFrame(benchmark::State& state)
{
    CrowdedClient client;
    for (auto _ : state)
        client.RunFrame();
}
BENCHMARK(StillFrame);

void SpriteBlit(benchmark::State& state)
{
    DrawnTown town;
    const ArtImage tree = GetArtImage(SampleArt::kOakLeaves);
    for (auto _ : state) {
        BlitArt(town.screen.View(), {101, 100}, tree, CopyPixelRow());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(SpriteBlit);

void SpriteBlitSdl(benchmark::State& state)
{
    // SDL uses the buffer's own memory and copies nothing, so a buffer must outlive its surface.
    // The pitch is 2 * width, at two bytes a pixel.
    const auto wrap = [](const PixelBuffer& buffer) {
        const auto [width, height] = buffer.GetSize();
        return std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>(
            SDL_CreateRGBSurfaceWithFormatFrom(buffer.View().Address({}), width, height, 15, 2 * width,
                                               SDL_PIXELFORMAT_RGB555),
            SDL_FreeSurface);
    };
    DrawnTown town;
    const ArtImage tree = GetArtImage(SampleArt::kOakLeaves);
    const PixelBuffer pixels(tree.GetSize());
    BlitArt(pixels.View(), {}, tree, CopyPixelRow());
    const auto sprite = wrap(pixels);
    const auto screen = wrap(town.screen);
    SDL_SetColorKey(sprite.get(), SDL_TRUE, kTransparent);
    // SDL encodes the sprite at its first blit, and later passes reuse that.
    SDL_SetSurfaceRLE(sprite.get(), 1);
    for (auto _ : state) {
        // Made anew on each pass, because SDL writes the clipped rectangle back into it.
        SDL_Rect at{101, 100, 0, 0};
        SDL_BlitSurface(sprite.get(), nullptr, screen.get(), &at);
    }
}
BENCHMARK(SpriteBlitSdl);

} // namespace
