/*
 * Collects facts about the machine and the installation, writes them to a text file and sends them
 * to the server at most once an hour. `RunSystemSurvey` fills the shared record through a series
 * of probes, and `SendSystemSurveyIfDue` later sends that record, so the survey has to run first.
 * Both do nothing unless the server settings ask for metrics. The registry keeps the instance
 * number, the stage reached and the time of the last sending from one run to the next.
 */
#include "session/startup/system_survey.h"

#include <cstdlib>

#include "base/report.h"
#include "data/file_manager.h"
#include "data/language.h"
#include "net/shard_connection.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "platform/window.h"
#include "seam/program_traits.h"
#include "settings/server_settings.h"

namespace {

constexpr const char* kStageValue = "HarvestStageNew";
constexpr const char* kInstanceValue = "UniqueInstanceId";
constexpr const char* kLastSentValue = "LastHarvestTime";
constexpr std::uint32_t kFirstStage = 21;
constexpr std::int64_t kSecondsBetweenReports = 3600;

// Empty only when the value is absent. Text that is not a number reads as 0.
std::optional<std::uint32_t> ReadNumber(const char* name)
{
    const auto text = ReadRegistryValue(name);
    return text ? std::optional(static_cast<std::uint32_t>(std::strtoul(text->c_str(), nullptr, 10))) : std::nullopt;
}

// Keeps the low 32 bits, so times are stored modulo 2^32 and must be compared in the same width.
void WriteNumber(const char* name, std::int64_t number)
{
    WriteRegistryValue(name, std::to_string(static_cast<std::uint32_t>(number)));
}

void SurveyInstance(SurveyRecord& record)
{
    // The first run takes the clock as its number and later runs keep it. The value is read back
    // rather than used directly, so a registry that cannot be written gives 0 and not a new number
    // each time.
    if (!ReadNumber(kInstanceValue))
        WriteNumber(kInstanceValue, GetWallTimeSeconds());
    record.instance = ReadNumber(kInstanceValue).value_or(0);
}

void SurveySystem(SurveyRecord& record)
{
    constexpr std::uint64_t kFourMegabytes = 4 << 20;
    record.system = GetKernelVersion();
    // Rounds up to a multiple of 4 MB: 1022 MB becomes 256 blocks, which is 1024.
    record.memoryMegabytes =
        static_cast<std::uint32_t>((GetPhysicalMemoryBytes() + kFourMegabytes - 1) / kFourMegabytes * 4);
    record.language = GetLanguageCode();
}

void SurveyDisplay(SurveyRecord& record)
{
    constexpr int kNoDirectDrawAndNoDisplayKey = 1 | 32;
    const DisplayInfo display = GetDisplayInfo();
    record.screenWidth = display.size.width;
    record.screenHeight = display.size.height;
    record.colorDepth = display.bitsPerPixel;
    // The card is not looked up. The two bits make 33, so the text is always "Error code 0021".
    record.videoCard = Format("Error code %04x", kNoDirectDrawAndNoDisplayKey);
}

void IdentifyCpu(SurveyRecord& record)
{
    constexpr std::pair<std::string_view, std::uint8_t> kManufacturers[] = {
        {"GenuineIntel", 2}, {"AuthenticAMD", 3}, {"AMD ISBETTER", 3}, {"CyrixInstead", 4}, {"UMC UMC UMC", 5},
        {"NexGenDriven", 6}, {"CentaurHauls", 7}, {"RiseRiseRise", 8}, {"GenuineTMx86", 9}};
    constexpr std::uint32_t kFamilyWithoutCpuId = 5;

    const ProcessorInfo cpu = GetProcessorInfo();
    // Stays 1 when no vendor in the table matches.
    record.cpuManufacturer = 1;
    for (const auto& [vendor, number] : kManufacturers) {
        if (cpu.vendor.starts_with(vendor))
            record.cpuManufacturer = number;
    }
    const std::uint32_t bits = cpu.signature;
    // The signature packs its fields in bits: 0x906EA gives family 6, and model 0xE with 9 above
    // it, 0x9E or 158. A signature of 0 means that there was none to read, so the family is then a
    // fixed 5.
    record.cpuFamily = bits == 0 ? kFamilyWithoutCpuId : (bits >> 8 & 0xF) + ((bits >> 20 & 0xFF) << 4);
    record.cpuModel = (bits >> 4 & 0xF) + ((bits >> 16 & 0xF) << 4);
    record.cpuMegahertz = cpu.megahertz;
    // The field has one byte; without the limit, 300 processors would wrap to 44.
    record.cpuCount = static_cast<std::uint8_t>(std::min(cpu.count, 255));
}

void SurveyInstallation(SurveyRecord& record)
{
    constexpr int kHas2dClient = 1 << 1;
    constexpr int kHas3dClient = 1 << 2;
    const auto isInstalled = [](const char* program) {
        return FileExists(JoinPath(GetFolderOf(GetExecutablePath()), program));
    };
    record.distribution = static_cast<std::uint8_t>(ReadEditionId());
    record.clientRunning = ProgramTraits::Get().surveyClientNumber;
    // Each client found beside the program adds its bit, so both together give 6.
    record.clientsInstalled = (isInstalled("client") ? kHas2dClient : 0) | (isInstalled("kretd") ? kHas3dClient : 0);
    if (!FileExists(GetDataFilePath("map0.mul")))
        record.flags |= kSurveyPartialInstall;
}

/// The stage is stored before each probe, so that one that brings the program down is never tried again.
SurveyRecord CollectSystemSurvey()
{
    SurveyRecord record;
    // A stage left over means that a probe did not finish: 23, for example, stands for
    // `SurveyDisplay`. That number goes out in place of the instance, with the other fields at
    // their defaults. It is not cleared here, so later runs skip the probes too.
    if (const std::uint32_t unfinished = ReadNumber(kStageValue).value_or(0); unfinished >= kFirstStage) {
        record.instance = unfinished;
        return record;
    }
    std::uint32_t stage = kFirstStage;
    // The order of the probes fixes their stage numbers, 21 to 25. Moving one changes what a
    // reported number means.
    for (const auto probe : {SurveyInstance, SurveySystem, SurveyDisplay, IdentifyCpu, SurveyInstallation}) {
        WriteNumber(kStageValue, stage++);
        probe(record);
    }
    // Marks the survey as finished. It also leaves the value present, which
    // `SendSystemSurveyIfDue` takes as proof that the registry can be written.
    WriteNumber(kStageValue, 0);
    return record;
}

void WriteMetricsFile(const SurveyRecord& r)
{
    const auto flag = [&r](int bit) { return r.flags & bit ? "yes" : "no"; };
    const std::string text =
        Format("Instance Id: %u\r\n\r\nOS Version: %u.%u.%u\r\n\r\n", r.instance, r.system.major, r.system.minor,
               r.system.build) +
        Format("CPU Manufacturer: %d\r\nCPU Family: %u\r\nCPU Model: %u\r\n", r.cpuManufacturer, r.cpuFamily,
               r.cpuModel) +
        Format("CPU Clock Speed: %uMHz\r\nCPU Quantity: %d\r\n\r\n", r.cpuMegahertz, r.cpuCount) +
        Format("Physical Memory: %uMB\r\n\r\n", r.memoryMegabytes) +
        Format("Desktop Resolution and Color Depth: %dx%dx%d\r\n", r.screenWidth, r.screenHeight, r.colorDepth) +
        Format("DirectX Version: %d.%d\r\n", r.directXMajor, r.directXMinor) +
        Format("Video Card Description: %s\r\nVideo Card Vendor Id: %u\r\n", r.videoCard.c_str(), r.videoVendor) +
        Format("Video Card Device Id: %u\r\nVideo Card Memory: %uMB\r\n\r\n", r.videoDevice, r.videoMegabytes) +
        Format("Distribution: %d\r\nClient Running: %d\r\n", r.distribution, r.clientRunning) +
        Format("Clients Installed: %d\r\nPartial Install: %s\r\n\r\n", r.clientsInstalled,
               flag(kSurveyPartialInstall)) +
        Format("Language Preference: %s\r\n\r\nDVD-ROM drive: %s\r\n", r.language.c_str(), flag(kSurveyDvdDrive));
    if (!WritePlayerFile(OwnPathOf(GetDataFilePath("metrics.txt")), AsBytes(text)))
        ReportError("Cannot write metrics.txt.");
}

// The order and width of the fields are the packet's layout, so a field cannot be moved or resized
// here alone.
PacketBuffer BuildSystemSurveyPacket(const SurveyRecord& r)
{
    constexpr int kLayoutVersion = 2;
    // Cuts the text to one unit less than the field and fills the rest with zeros, so a terminator
    // always fits. With 4 units, a language code keeps at most three letters.
    const auto wideField = [](std::string_view text, std::size_t units) {
        CUnicodeString field = UniStrFromAscii(text.substr(0, units - 1));
        field.resize(units);
        return field;
    };
    ByteWriter packet = BeginPacket(PacketId::SystemSurvey);
    packet.U8(kLayoutVersion).U32(r.instance).U32(r.system.major).U32(r.system.minor).U32(r.system.build);
    packet.U8(r.cpuManufacturer).U32(r.cpuFamily).U32(r.cpuModel).U32(r.cpuMegahertz).U8(r.cpuCount);
    packet.U32(r.memoryMegabytes).U32(r.screenWidth).U32(r.screenHeight).U32(r.colorDepth);
    packet.U16(r.directXMajor).U16(r.directXMinor).WideUnits(wideField(r.videoCard, 64), std::endian::little);
    packet.U32(r.videoVendor).U32(r.videoDevice).U32(r.videoMegabytes);
    packet.U8(r.distribution).U8(r.clientRunning).U8(r.clientsInstalled).U8(r.flags);
    return packet.WideUnits(wideField(r.language, 4), std::endian::little);
}

} // namespace

void RunSystemSurvey()
{
    if (!ServerSettings::Get().collectMetrics)
        return;
    SystemSurvey::Get().record = CollectSystemSurvey();
    WriteMetricsFile(SystemSurvey::Get().record);
}

// The first report is due at once, as no time is stored yet. The time lives in the registry, so
// restarting the program does not bring the next report forward.
void SendSystemSurveyIfDue()
{
    // Without a registry that can be written there would be no way to keep to the hour.
    if (!ServerSettings::Get().collectMetrics || !ReadNumber(kStageValue))
        return;
    const auto lastSent = ReadNumber(kLastSentValue);
    // At 3599 seconds it is too early, at 3600 it is due. If the clock was set back, the
    // difference wraps to a huge number and the report goes out, rather than waiting for the old
    // time to come round.
    if (lastSent && static_cast<std::uint32_t>(GetWallTimeSeconds() - *lastSent) < kSecondsBetweenReports)
        return;
    SendPacket(BuildSystemSurveyPacket(SystemSurvey::Get().record));
    WriteNumber(kLastSentValue, GetWallTimeSeconds());
}

// True when at least one of the given bits is set.
bool HasSurveyFlag(std::uint8_t bits)
{
    return (SystemSurvey::Get().record.flags & bits) != 0;
}

int GetTimeZoneHours()
{
    // Turns the sign round and drops part hours towards zero: 330 minutes gives -5, and -210 gives
    // 3.
    return -GetTimeZoneMinutes() / 60;
}

int ReadEditionId()
{
    // Names are compared by their beginning, so a longer name must stand before the one it
    // extends. With "Win32_QRN3D" first, its FanEvent edition would give 7 instead of 6.
    constexpr std::pair<std::string_view, int> kEditions[] = {
        {"Win32_NX", 10},     {"Win32_TOV3D", 9},          {"Win32_TOV2D", 8}, {"Win32_QRN3D_FanEvent", 6},
        {"Win32_QRN3D", 7},   {"Win32_QRN2D_FanEvent", 4}, {"Win32_QRN2D", 5}, {"Win32_KRET", 3},
        {"Win32_KR_Full", 2}, {"Win32_basic_555", 1}};
    const Bytes file = FileManager::readWholeFile("verinfo").value_or(Bytes{});
    // The first line with a known name decides. A missing file has no such line and gives 0.
    for (const std::string_view line : SplitLines(AsText(file))) {
        for (const auto& [name, edition] : kEditions) {
            if (line.starts_with(name))
                return edition;
        }
    }
    return 0;
}
