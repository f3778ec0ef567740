// The list of what a character took along to another shard, kept in translog.txt in the data folder, whatever folder
// the client was started from.
#include "base/report.h"
#include "data/cliloc.h"
#include "data/file_manager.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "session/handlers/handlers.h"
#include "settings/account_settings.h"
#include "settings/settings_in_use.h"

namespace {

constexpr char kLogName[] = "translog.txt";
/// The file never grows past this. A trim leaves the newest whole records that fit in less, so that the records
/// that follow are appended until the bound is met again.
constexpr std::size_t kLogBound = 1 << 20;
constexpr std::size_t kTrimmedSize = kLogBound * 3 / 4;
constexpr std::uint32_t kMarker = 187;
constexpr std::size_t kMaxArgumentUnits = 511;

// What each part adds to the byte counts in the packet.
constexpr int kHeaderBytes = 16;
constexpr int kItemHeaderBytes = 8;
constexpr int kEntryHeaderBytes = 6;
constexpr int kEndMarkBytes = 4;

std::uint32_t ReadLittleEndian(PacketReader& packet)
{
    return ByteReader(packet.Take(sizeof(std::uint32_t))).U32();
}

const std::string kRule = std::string(80, '-') + "\n";
/// Where a record begins, after the line break that ends the one before.
const std::string kRecordStart = "\n" + kRule + "Date: ";

std::string FormatHeader(std::uint32_t transferId)
{
    return kRule +
           Format("Date: %s\nAccount: %s\nServer: %s\nCharacter: %s\nTransfer ID: %u\n",
                  FormatLocalTime("%a %b %e %H:%M:%S %Y").c_str(), AccountSettings::Get().acctId.c_str(),
                  SettingsInUse::Get().shardName.c_str(), AccountSettings::Get().playerName.c_str(), transferId) +
           kRule + "\n";
}

/// Adds a line for each of the item's entries. Gives the bytes that they count for.
std::uint64_t LogEntries(PacketReader& packet, std::uint32_t itemLength, std::string& log)
{
    std::uint64_t sum = 0;
    while (sum < itemLength) {
        const MessageId message = packet.U32();
        if (message == 0 && sum + kEndMarkBytes >= itemLength)
            break;
        const std::uint16_t announced = packet.U16();
        const ByteSpan bytes = packet.Take(message != 0 ? announced : 0);
        if (!packet.Ok())
            break;
        const CUnicodeString arguments = ByteReader(bytes).WideText(std::endian::little).substr(0, kMaxArgumentUnits);
        log += message != 0 ? UniStrToAscii(GetFormattedCliloc(message, arguments)) + "\n" : "Transfer Crate\n";
        sum += kEntryHeaderBytes + bytes.size();
    }
    return sum;
}

/// Appends the record, or, when the file would pass its bound, writes it anew with the newest whole records.
bool AddToLog(const WritablePath& path, const std::string& record)
{
    if (GetFileSize(path.Text()).value_or(0) + record.size() <= kLogBound)
        return AppendToFile(path, AsBytes(record));
    const std::string old = ReadTextFile(path.Text()).value_or("");
    // Past the bound, so more than the trimmed size: the kept part of the old file begins at a record at or after this.
    const std::size_t earliest = old.size() + record.size() - kTrimmedSize;
    const std::size_t found = old.find(kRecordStart, earliest - 1);
    // When no older record fits, only the new one stays.
    const std::size_t kept = found == std::string::npos ? old.size() : std::min(found + 1, old.size());
    return WritePlayerFile(path, AsBytes(old.substr(kept) + record));
}

void HandleTransferLogPacket(PacketReader packet)
{
    const std::uint32_t marker = packet.U32();
    const std::uint32_t total = packet.U32();
    const std::uint32_t transferId = ReadLittleEndian(packet);
    packet.Skip(2 * sizeof(std::uint32_t));
    if (marker != kMarker || !packet.Ok())
        return;

    std::string log = FormatHeader(transferId);
    for (std::uint64_t consumed = kHeaderBytes; consumed < total;) {
        const std::uint32_t item = ReadLittleEndian(packet);
        const std::uint32_t itemLength = ReadLittleEndian(packet);
        if (!packet.Ok())
            break;
        log += Format("Item %u - ", item);
        consumed += kItemHeaderBytes + LogEntries(packet, itemLength, log);
        log += "\n";
    }
    if (!AddToLog(OwnPathOf(GetDataFilePath(kLogName)), log + "\n\n"))
        ReportError("Could not write %s.", kLogName);
}

} // namespace

void RegisterTransferLogHandlers(PacketDispatcher& dispatcher)
{
    dispatcher.Register(PacketId::TransferLog, HandleTransferLogPacket);
}
