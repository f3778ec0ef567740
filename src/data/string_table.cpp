/*
 * Parses string tables from IFF files and keeps them in one shared list. `LoadStringTable`
 * searches that list first and the disk second, both in the language order of `CodesToTry`, and
 * adds what it read. The list owns the tables: callers get plain pointers, which die when a reload
 * drops the table. Within a table, strings are found by position, by key or by time.
 */
#include "data/string_table.h"

#include <algorithm>

#include "base/report.h"
#include "data/checked_table.h"
#include "data/file_manager.h"
#include "data/iff.h"
#include "data/language.h"

namespace {

constexpr IffTag kInfo = MakeIffTag("INFO");
constexpr IffTag kText = MakeIffTag("TEXT");
constexpr IffTag kColours = MakeIffTag("COLR");
constexpr IffTag kFonts = MakeIffTag("FONT");
constexpr IffTag kPositions = MakeIffTag("POSN");
constexpr IffTag kTimes = MakeIffTag("TIME");
constexpr IffTag kKeys = MakeIffTag("TKEY");
constexpr IffTag kEntryChunks[] = {kText, kColours, kFonts, kPositions, kTimes, kKeys};

constexpr std::uint32_t kMaxKeysPerString = 1000;

// The order is the wanted language, the current one, the default one. Wanting "deu" while both
// others are "enu" gives deu, enu. An exact request stops after the first.
std::vector<std::string> CodesToTry(const StringTableRequest& request)
{
    std::vector<std::string> codes{request.code.empty() ? GetLanguageCode() : std::string(request.code.substr(0, 3))};
    if (request.exact)
        return codes;
    // Mostly these are one language, and each try of a missing file reads the folders again.
    for (std::string code : {GetLanguageCode(), GetDefaultLanguageCode()}) {
        if (std::ranges::find(codes, code) == codes.end())
            codes.push_back(std::move(code));
    }
    return codes;
}

Bytes ReadTableFile(std::string_view name, const StringTableRequest& request)
{
    // Language is the outer loop, so the wanted language in either folder beats a fallback in the
    // first. An empty file counts as missing.
    for (const std::string& code : CodesToTry(request)) {
        for (const char* folder : {"", "language\\"}) {
            auto file = FileManager::readWholeFile(folder + std::string(name) + '.' + code);
            if (file && !file->empty())
                return std::move(*file);
        }
    }
    return {};
}

} // namespace

CStringTable::CStringTable(std::string_view name, ByteSpan file) : name_(name)
{
    Iff iff(file, name);
    if (!iff.enterForm(MakeIffTag("DATA")) || !iff.enterForm(MakeIffTag("LANG")) || !iff.enterChunk(kInfo))
        return;
    // This must come before the other chunks, since the character size and the count steer how
    // they are read.
    ReadInfo(iff);
    iff.exitChunk(true);
    // Every string takes a byte at least, which keeps a wild count from driving a caller's loop.
    count_ = static_cast<int>(std::clamp<std::int64_t>(count_, 0, std::ssize(file)));

    while (!iff.atEnd()) {
        const IffTag tag = iff.getCurrentTag();
        if (std::ranges::count(kEntryChunks, tag) != 0) {
            iff.enterChunk(tag);
            ByteReader data(iff.readRest());
            bool whole = true;
            // Running out of data between two entries is no error; only an entry that is itself
            // cut, or cannot be read, clears `whole`.
            for (int index = 0; whole && index < count_ && !data.AtEnd(); ++index)
                whole = ReadEntry(tag, index, data) && data.Ok();
            if (!whole)
                iff.reportError("NOT ENOUGH DATA! Check string count.");
            else if (tag == kText && !data.AtEnd())
                iff.reportError("TOO MUCH DATA! Check string count.");
            iff.exitChunk();
        } else if (!iff.skipBlock()) {
            break;
        }
    }
}

void CStringTable::ReadInfo(Iff& iff)
{
    code_ = iff.readString();
    characterSize_ = iff.readInt32(std::endian::little);
    // This number and the one after the info name are unused, but must be read to reach the fields
    // behind them.
    iff.readInt32(std::endian::little);
    infoName_ = iff.readString();
    iff.readInt32(std::endian::little);
    count_ = iff.readInt32(std::endian::little);

    if (characterSize_ != 1 && characterSize_ != 2)
        iff.reportError("Illegal character size.");
    if (count_ <= 0)
        iff.reportError("stringCount <= 0.");
}

bool CStringTable::ReadEntry(IffTag chunk, int index, ByteReader& data)
{
    switch (chunk) {
    case kText:
        return ReadString(data);
    case kColours:
        // Three 32-bit channels are packed into one number, the first highest: from a colour of
        // zero, 0x12, 0x34 and 0x56 give 0x123456.
        for (int channel = 0; channel < 3; ++channel)
            StyleAt(index).colour = (StyleAt(index).colour << 8) + data.U32();
        break;
    case kFonts:
        StyleAt(index).font = data.I32();
        break;
    case kPositions:
        // Braces evaluate from left to right, so the two numbers are read in file order; function
        // arguments would not promise that.
        StyleAt(index).position = {data.I32(), data.I32()};
        break;
    case kTimes:
        // Ranges are stored in file order, because a range's place is also the index of its
        // string.
        times_.push_back({data.I32(), data.I32()});
        break;
    case kKeys:
        // `index` is not passed on: a key record names its string itself.
        ReadKeys(data);
        break;
    }
    // Numbers cut short are not noticed here; the caller tests `data.Ok()` after each entry.
    return true;
}

bool CStringTable::ReadString(ByteReader& data)
{
    const std::size_t start = data.Offset();
    CUnicodeString text;
    if (characterSize_ == 1)
        text = UniStrFromAscii(data.Text());
    else if (characterSize_ == 2)
        text = data.WideText(std::endian::little);
    else
        return false;
    // A string that the chunk cuts off before its terminator is no string: it and those after it stay empty.
    if (data.Offset() - start <= text.size() * static_cast<std::size_t>(characterSize_))
        return false;
    strings_.push_back(std::move(text));
    return true;
}

void CStringTable::ReadKeys(ByteReader& data)
{
    // From now on `GetString` looks numbers up as keys, no longer as positions.
    keyed_ = true;
    const int index = data.I32();
    const std::uint32_t count = data.U32();
    // `data.Ok()` ends the loop when a wild count outruns the chunk.
    for (std::uint32_t i = 0; i < count && data.Ok(); ++i) {
        const int key = data.I32();
        // Keys beyond the limit are still read, so that the next record starts at the right place,
        // but are dropped.
        if (data.Ok() && i < kMaxKeysPerString)
            keys_.push_back({key, index});
    }
}

// Grows the list on demand, so it may be shorter than the strings. The reference holds only until
// the next growth.
CStringTable::Style& CStringTable::StyleAt(int index)
{
    if (index >= std::ssize(styles_))
        styles_.resize(static_cast<std::size_t>(index) + 1);
    return styles_[static_cast<std::size_t>(index)];
}

const CUnicodeString* CStringTable::StringAt(int index) const
{
    // A cut text chunk leaves fewer strings than `count_` says, so the smaller number is the
    // limit.
    return index >= 0 && index < std::min<std::int64_t>(count_, std::ssize(strings_)) ? &strings_[index] : nullptr;
}

bool CStringTable::Is(std::string_view name, std::string_view code, std::string_view infoName) const
{
    return EqualsNoCase(name_, name) && EqualsNoCase(code_, code) && EqualsNoCase(infoName_, infoName);
}

const CUnicodeString* CStringTable::GetString(int key) const
{
    if (!keyed_)
        return StringAt(key);
    // Keys are searched in file order; the first of two equal keys wins.
    const auto found = std::ranges::find(keys_, key, &Key::key);
    return found == keys_.end() ? nullptr : StringAt(found->index);
}

const CUnicodeString* CStringTable::GetStringForTime(int time, int& index) const
{
    // Both ends belong to the range, and the first match wins. With ranges 0 to 5 and 6 to 11,
    // time 6 gives index 1. No match gives -1, for which `StringAt` returns null.
    const auto found =
        std::ranges::find_if(times_, [time](TimeRange range) { return range.from <= time && time <= range.to; });
    index = found == times_.end() ? -1 : static_cast<int>(found - times_.begin());
    return StringAt(index);
}

CStringTable::Style CStringTable::GetStyle(int index) const
{
    return RecordOrDefault(styles_, index);
}

const CStringTable* FindStringTable(std::string_view name, const StringTableRequest& request)
{
    // The better language wins whatever order the tables were loaded in. Without an info name, the
    // table's own name is expected there.
    for (const std::string& code : CodesToTry(request)) {
        for (const auto& table : StringTables::Get().loaded) {
            if (table->Is(name, code, request.infoName.empty() ? name : request.infoName))
                return table.get();
        }
    }
    return nullptr;
}

const CStringTable* LoadStringTable(std::string_view name, const StringTableRequest& request)
{
    auto& loaded = StringTables::Get().loaded;
    if (request.reload) {
        const CStringTable* old = FindStringTable(name, {request.code, request.infoName});
        // When nothing was found `old` is null, which equals no table, so nothing is erased.
        std::erase_if(loaded, [old](const auto& table) { return table.get() == old; });
    }
    if (const CStringTable* table = FindStringTable(name, request))
        return table;

    const Bytes file = ReadTableFile(name, request);
    if (file.empty()) {
        if (request.required)
            ReportFatal("Cannot open the string table '%s'.\n", std::string(name).c_str());
        return nullptr;
    }
    auto table = std::make_unique<CStringTable>(name, file);

    // A file that calls itself something else is never found again, and must not be kept once for every request.
    for (const auto& earlier : loaded) {
        // The comparison uses the code and info name that the file states, not those requested.
        // The copy just parsed is then discarded.
        if (!request.reload && earlier->Is(name, table->GetCode(), table->GetInfoName()))
            return earlier.get();
    }
    // Only the owning pointers move on insertion, so pointers to earlier tables stay valid. At the
    // front, the newest table is found first.
    return loaded.insert(loaded.begin(), std::move(table))->get();
}

CUnicodeString GetTableString(std::string_view table, int key)
{
    const CStringTable* strings = LoadStringTable(table);
    const CUnicodeString* text = strings != nullptr ? strings->GetString(key) : nullptr;
    // The text is copied, so it outlives a reload of its table; an unknown key gives an empty
    // string.
    return text != nullptr ? *text : CUnicodeString();
}
