// What the 3D benchmarks share: Mesa draws on the calling thread unless the run says otherwise, so that processor
// time measures the frame whatever else the machine does; and the device's calls are counted per frame.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/gl/gl_device.h"

/// Set before any context is made: the benchmarks' static objects are made before their main runs.
inline const bool kMesaOnCallingThread = [] { return setenv("LP_NUM_THREADS", "0", 0) == 0; }();

inline void DumpLastFrame(RenderDevice* device, const char* name);

/// Adds up the device's counts of each frame shown, and reports them per frame beside the times. Where
/// KESTRAL_FRAME_DUMP names a folder, the frame that it counts as its 20th is written there as NAME.ppm, so that the
/// pictures of two builds can be compared pixel for pixel.
class FrameCounter {
public:
    explicit FrameCounter(const char* name) : name_(name) {}

    void Add(RenderDevice* device)
    {
        if (frames_ + 1 == kDumpedFrame)
            DumpLastFrame(device, name_);
        // The time of the thread that calls GL, the one that the frame waits for, from one frame shown to the next.
        const double now = ThreadSeconds();
        if (lastShown_ > 0)
            threadSeconds_ += now - lastShown_;
        lastShown_ = now;
        const auto* gl = dynamic_cast<const GlRenderDevice*>(device);
        if (gl == nullptr)
            return;
        const GlFrameCounts counts = gl->GetLastFrameCounts();
        total_.draws += counts.draws;
        total_.programSwitches += counts.programSwitches;
        total_.stateChanges += counts.stateChanges;
        total_.textureChanges += counts.textureChanges;
        total_.uploads += counts.uploads;
        total_.leftOut += counts.leftOut;
        total_.sentByDepth += counts.sentByDepth;
        ++frames_;
    }

    void Report(benchmark::State& state) const
    {
        if (frames_ == 0)
            return;
        const auto perFrame = [this](long long sum) { return static_cast<double>(sum) / static_cast<double>(frames_); };
        state.counters["draws"] = perFrame(total_.draws);
        state.counters["programs"] = perFrame(total_.programSwitches);
        state.counters["states"] = perFrame(total_.stateChanges);
        state.counters["textures"] = perFrame(total_.textureChanges);
        state.counters["uploads"] = perFrame(total_.uploads);
        state.counters["leftOut"] = perFrame(total_.leftOut);
        state.counters["byDepth"] = perFrame(total_.sentByDepth);
        if (frames_ > 1)
            state.counters["glThreadMs"] = threadSeconds_ * 1000.0 / static_cast<double>(frames_ - 1);
    }

private:
    struct Sums {
        long long draws = 0;
        long long programSwitches = 0;
        long long stateChanges = 0;
        long long textureChanges = 0;
        long long uploads = 0;
        long long leftOut = 0;
        long long sentByDepth = 0;
    };
    static double ThreadSeconds()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }

    static constexpr long long kDumpedFrame = 20;
    double lastShown_ = 0;
    double threadSeconds_ = 0;
    const char* name_;
    Sums total_;
    long long frames_ = 0;
};

/// The last frame shown, written as NAME.ppm into the folder that KESTRAL_FRAME_DUMP names.
inline void DumpLastFrame(RenderDevice* device, const char* name)
{
    const char* folder = std::getenv("KESTRAL_FRAME_DUMP");
    auto* gl = dynamic_cast<GlRenderDevice*>(device);
    if (folder == nullptr || gl == nullptr)
        return;
    const std::vector<std::uint8_t> pixels = gl->ReadShownFrame();
    const Size size = device->GetTargetSize();
    const std::string path = std::string(folder) + "/" + name + ".ppm";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return;
    std::fprintf(file, "P6\n%d %d\n255\n", size.width, size.height);
    std::fwrite(pixels.data(), 1, pixels.size(), file);
    std::fclose(file);
}
