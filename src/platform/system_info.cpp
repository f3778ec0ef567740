/*
 * Asks the kernel, the CPUID instruction and /proc/cpuinfo afresh at each call and keeps nothing.
 * A source that fails leaves the default of its field.
 */
#include "platform/system_info.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace {

void ReadCpuId([[maybe_unused]] ProcessorInfo& info)
{
#if defined(__x86_64__) || defined(__i386__)
    unsigned unused = 0;
    unsigned vendor[3] = {};
    // The name lies in EBX, EDX, ECX in that order, while the call hands out EBX, ECX, EDX, hence
    // the swapped last two.
    if (__get_cpuid(0, &unused, &vendor[0], &vendor[2], &vendor[1]) != 0)
        info.vendor.assign(reinterpret_cast<const char*>(vendor), sizeof vendor);
    __get_cpuid(1, &info.signature, &unused, &unused, &unused);
#endif
}

std::uint32_t GetCpuClockMHz()
{
    unsigned megahertz = 0;
    if (std::FILE* file = std::fopen("/proc/cpuinfo", "r")) {
        char line[256];
        // Stops at the first processor's line. The number is read up to its decimal point, so
        // 2893.202 gives 2893.
        while (megahertz == 0 && std::fgets(line, sizeof line, file))
            std::sscanf(line, "cpu MHz : %u", &megahertz);
        std::fclose(file);
    }
    return megahertz;
}

} // namespace

KernelVersion GetKernelVersion()
{
    KernelVersion version;
    // A release of 6.1.0-13 gives 6, 1 and 0; numbers that are not there stay 0.
    if (utsname system{}; uname(&system) == 0)
        std::sscanf(system.release, "%u.%u.%u", &version.major, &version.minor, &version.build);
    return version;
}

ProcessorInfo GetProcessorInfo()
{
    ProcessorInfo info;
    ReadCpuId(info);
    info.megahertz = GetCpuClockMHz();
    info.count = static_cast<int>(std::max(sysconf(_SC_NPROCESSORS_ONLN), 0L));
    return info;
}

std::uint64_t GetPhysicalMemoryBytes()
{
    // An unknown page count is -1, which becomes 0 bytes.
    return static_cast<std::uint64_t>(std::max(sysconf(_SC_PHYS_PAGES), 0L) * sysconf(_SC_PAGESIZE));
}
