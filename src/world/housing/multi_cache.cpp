/*
 * Keeps house designs in a list with the latest used in front, and carries them to and from a text
 * file. `Locate` decides for look-ups, edits and evictions alike which entry belongs to a house:
 * the serial and the position must both match an item in the world. `Find` raises the usage count
 * and `Save` lowers it, and `Trim` goes by that count when there are too many entries. The file
 * keeps the list's order, so `Load` restores who was used last.
 */
#include "world/housing/multi_cache.h"

#include "base/report.h"
#include "base/text.h"
#include "platform/files.h"
#include "settings/player_files.h"
#include "settings/server_settings.h"
#include "world/housing/number_lines.h"
#include "world/objects/multi_pieces.h"
#include "world/objects/world_objects.h"

namespace {

constexpr int kMaxUsageCount = 50;
constexpr std::string_view kFileName = "Multicache.dat";
constexpr std::string_view kVersionWord = "ver";
constexpr int kFileVersion = 5;
constexpr std::size_t kRecordFields = 5;
constexpr std::size_t kHeaderFields = 6; ///< The usage count may follow.

using Numbers = std::vector<std::int64_t>;

bool IsOutdatedVersionLine(std::string_view line)
{
    const std::size_t word = line.find(kVersionWord);
    if (word == std::string_view::npos)
        return false;
    // The current line, " ver 5", gives 5 and is not outdated; " ver 4" is, and ends the reading
    // there. A version word with no number after it is passed over.
    const Numbers version = ScanNumbers(line.substr(word + kVersionWord.size()));
    return !version.empty() && version[0] < kFileVersion;
}

TilePos ToPosition(const Numbers& numbers, std::size_t first)
{
    const auto field = [&](std::size_t index) { return static_cast<std::int16_t>(numbers[first + index]); };
    return {field(0), field(1), field(2)};
}

// The fields are serial, revision, record count, x, y, z and perhaps the usage count. The record
// count at index 2 is left to the caller.
MultiCacheEntry ToEntry(const Numbers& header)
{
    const int usageCount = header.size() > kHeaderFields ? static_cast<std::int16_t>(header[kHeaderFields]) : 1;
    return {
        static_cast<Serial>(header[0]), static_cast<std::uint32_t>(header[1]), ToPosition(header, 3), {}, usageCount};
}

std::vector<MultiCacheEntry> ParseEntries(std::string_view text)
{
    std::vector<MultiCacheEntry> entries;
    MultiCacheEntry open;
    std::int64_t recordsLeft = 0;
    // A last line without its end may have lost digits.
    for (const std::string_view line : SplitIntoLines(text.substr(0, text.rfind('\n') + 1))) {
        if (IsOutdatedVersionLine(line))
            break;
        const Numbers numbers = ScanNumbers(line);
        // The count of numbers tells the lines apart: six or more open an entry, exactly five are
        // a record. An entry is stored only when its last promised record arrives, so a new header
        // drops an unfinished one, and a header that promises no records yields nothing.
        if (numbers.size() >= kHeaderFields) {
            open = ToEntry(numbers);
            recordsLeft = numbers[2];
        } else if (numbers.size() == kRecordFields && recordsLeft > 0) {
            open.records.push_back(
                {static_cast<GraphicId>(numbers[0]), static_cast<HueId>(numbers[1]), ToPosition(numbers, 2)});
            if (--recordsLeft == 0)
                entries.push_back(open);
        }
    }
    return entries;
}

std::string FormatEntry(const MultiCacheEntry& entry)
{
    // Serial and revision are written as signed numbers, and `ToEntry` casts them back: a revision
    // of 4294967295 is written as -1 and read as the same value again.
    std::string text = Format("%d\t%d\t%zu\t%d\t%d\t%d\t%d\n", static_cast<std::int32_t>(entry.serial),
                              static_cast<std::int32_t>(entry.revision), entry.records.size(), entry.position.x,
                              entry.position.y, entry.position.z, entry.usageCount);
    for (const auto& [graphic, hue, offset] : entry.records)
        text += Format("%d\t%d\t%d\t%d\t%d\n", graphic, hue, offset.x, offset.y, offset.z);
    return text;
}

} // namespace

std::list<MultiCacheEntry>::iterator CMultiCache::Locate(Serial serial)
{
    const CItem* house = FindObjectBySerial(serial);
    return std::ranges::find_if(entries_, [&](const MultiCacheEntry& entry) {
        return house != nullptr && entry.serial == serial && entry.position == house->Position();
    });
}

MultiCacheEntry* CMultiCache::Find(Serial serial)
{
    const auto entry = Locate(serial);
    if (entry == entries_.end())
        return nullptr;
    if (entry->usageCount < kMaxUsageCount)
        ++entry->usageCount;
    // Splicing relinks the list node without copying it, so the iterator stays valid and the
    // returned pointer holds until the entry is erased.
    entries_.splice(entries_.begin(), entries_, entry);
    return &*entry;
}

void CMultiCache::Add(MultiCacheEntry entry)
{
    Evict(entry.serial);
    entries_.push_front(std::move(entry));
    Trim();
}

void CMultiCache::Evict(Serial serial)
{
    if (const auto entry = Locate(serial); entry != entries_.end())
        entries_.erase(entry);
}

/// Spares the most recently used tenth; of the rest the least used goes first, and of equals the oldest.
void CMultiCache::Trim()
{
    int& limit = ServerSettings::Get().houseCacheSize;
    // `limit` refers to the setting itself, so a value below 1 is corrected there too. That also
    // keeps the search range from being empty: more entries than `limit` means more than are
    // spared.
    limit = std::max(limit, 1);
    const int spared = std::max(limit / 10, 1);
    while (std::ssize(entries_) > limit) {
        // The search runs from the back, and the first of equal counts wins, which is the oldest.
        // With a limit of 30, the 3 entries at the front are out of its reach. The base of a
        // reverse iterator lies one past its element, hence the step back before erasing.
        const auto victim = std::ranges::min_element(entries_.rbegin(), std::prev(entries_.rend(), spared), {},
                                                     &MultiCacheEntry::usageCount);
        entries_.erase(std::prev(victim.base()));
    }
}

void CMultiCache::Apply(Serial serial)
{
    // An entry is found only if its house is in the world, so the second look-up is not null.
    if (const MultiCacheEntry* entry = Find(serial))
        BuildMultiPiecesFromRecords(*FindObjectBySerial(serial), entry->records);
}

void CMultiCache::AddComponent(Serial serial, const MultiComponentRecord& record)
{
    if (MultiCacheEntry* entry = Find(serial)) {
        entry->records.push_back(record);
        ++entry->revision;
    }
}

void CMultiCache::RemoveComponent(Serial serial, const MultiComponentRecord& record)
{
    MultiCacheEntry* entry = Find(serial);
    if (entry == nullptr)
        return;
    if (const auto found = std::ranges::find(entry->records, record); found != entry->records.end()) {
        entry->records.erase(found);
        ++entry->revision;
    }
}

void CMultiCache::Load()
{
    entries_.clear();
    for (MultiCacheEntry& entry : ParseEntries(ReadTextFile(GetPlayerFileToRead(kFileName)).value_or(""))) {
        entries_.push_back(std::move(entry));
        Trim();
    }
}

void CMultiCache::Save()
{
    std::string text = Format(" ver %d\n", kFileVersion);
    for (MultiCacheEntry& entry : entries_) {
        // The count falls in memory as well as in the file, so a design that is no longer looked
        // up loses its standing with each save and may drop below zero.
        --entry.usageCount;
        text += FormatEntry(entry);
    }
    if (!WritePlayerFile(GetPlayerFileToWrite(kFileName), AsBytes(text)))
        ReportError("Cannot save the house designs.\n");
}
