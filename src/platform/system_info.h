// What the system tells about the computer. What it cannot tell is 0 or empty.
#pragma once

#include <cstdint>
#include <string>

struct KernelVersion {
    std::uint32_t major = 0;
    std::uint32_t minor = 0;
    std::uint32_t build = 0;
};

struct ProcessorInfo {
    std::string vendor;          ///< The twelve characters of CPUID leaf 0.
    std::uint32_t signature = 0; ///< EAX of CPUID leaf 1.
    std::uint32_t megahertz = 0;
    int count = 0;
};

KernelVersion GetKernelVersion();
ProcessorInfo GetProcessorInfo();
std::uint64_t GetPhysicalMemoryBytes();
