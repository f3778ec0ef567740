// The survey of the player's computer: taken at start-up, written to metrics.txt and sent at most once an hour.
// With `CollectMetrics` off nothing is looked at, written or sent.
#pragma once

#include "base/singleton.h"
#include "base/text.h"
#include "net/packet_buffer.h"
#include "platform/system_info.h"

constexpr std::uint8_t kSurveyPartialInstall = 1 << 0;
constexpr std::uint8_t kSurveyDvdDrive = 1 << 4;

/// DirectX, the video card and the DVD drive are not probed, and stay at the values that mean "absent".
struct SurveyRecord {
    std::uint32_t instance = 0; ///< Or the stage at which an earlier survey stopped.
    KernelVersion system;
    std::uint8_t cpuManufacturer = 0;
    std::uint32_t cpuFamily = 0;
    std::uint32_t cpuModel = 0;
    std::uint32_t cpuMegahertz = 0;
    std::uint8_t cpuCount = 0;
    std::uint32_t memoryMegabytes = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    int colorDepth = 0;
    std::uint16_t directXMajor = 0;
    std::uint16_t directXMinor = 0;
    std::string videoCard;
    std::uint32_t videoVendor = 0;
    std::uint32_t videoDevice = 0;
    std::uint32_t videoMegabytes = 0;
    std::uint8_t distribution = 0;
    std::uint8_t clientRunning = 0;
    std::uint8_t clientsInstalled = 0;
    std::uint8_t flags = 0;
    std::string language;
};

struct SystemSurvey : Singleton<SystemSurvey> {
    SurveyRecord record;
};

void RunSystemSurvey();
void SendSystemSurveyIfDue();
bool HasSurveyFlag(std::uint8_t bits);

/// UTC is the local time plus this.
int GetTimeZoneHours();
/// The edition that `verinfo` names; 0 for none.
int ReadEditionId();
