/*
 * Reads lists of replacement ids from .def files and picks one of them for an id. `Load` parses
 * each line and passes it to the virtual `Add`, where the art and sound tables drop ids whose data
 * exists. `Resolve` asks the virtual `Has`, so the body tables can decline a stored entry at
 * lookup time.
 */
#include "data/def_tables.h"

#include <charconv>

#include "base/text.h"
#include "data/body_conversions.h"
#include "data/data_file_table.h"
#include "data/file_manager.h"
#include "data/records.h"
#include "data/tile_data.h"

namespace {

constexpr std::string_view kBlanks = " \t\r\n\v\f";
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kDigitsAndMinus = "0123456789-";

void SkipTo(std::string_view& text, std::string_view characters)
{
    text.remove_prefix(std::min(text.find_first_of(characters), text.size()));
}

void SkipOver(std::string_view& text, std::string_view characters)
{
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
}

std::optional<int> TakeNumber(std::string_view& text)
{
    int value = 0;
    // `from_chars` skips no blanks, so callers first move to the number. Digits that overflow an
    // `int` are consumed but give none.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return error == std::errc() ? std::optional(value) : std::nullopt;
}

/// `list` is what stands between the braces. Numbers need a comma between them; anything else there is ignored.
std::optional<std::vector<std::uint16_t>> ParseReplacements(std::string_view list)
{
    std::vector<std::uint16_t> ids;
    for (SkipTo(list, kDigits); !list.empty(); SkipTo(list, kDigits)) {
        const auto id = TakeNumber(list);
        // A digit before the next comma means that a comma is missing: after 1001 in "1001 1002"
        // the digit is at 1 and the comma at `npos`, so the list fails. After the last number both
        // are `npos` and it passes.
        if (!id || list.find_first_of(kDigits) < list.find(','))
            return std::nullopt;
        ids.push_back(static_cast<std::uint16_t>(*id));
    }
    return ids;
}

/// Content relies on this exact choice, so it has a generator of its own rather than the shared one.
std::size_t FirstRandomNumber(std::uint32_t seed)
{
    // Seed 0 gives 2531011 >> 16 = 38, so with three replacements `Resolve` picks 38 % 3 = 2, the
    // last.
    return (seed * 214013U + 2531011U) >> 16 & 0x7FFF;
}

} // namespace

std::optional<DefLine> CDefTable::ParseLine(std::string_view line)
{
    SkipOver(line, kBlanks);
    const auto id = TakeNumber(line);
    SkipTo(line, "{");
    const std::size_t close = line.find('}');
    if (!id || close == line.npos)
        return std::nullopt;
    auto replacements = ParseReplacements(line.substr(0, close));

    line.remove_prefix(close);
    SkipTo(line, kDigitsAndMinus);
    const auto value = TakeNumber(line);
    SkipOver(line, kDigitsAndMinus);
    SkipOver(line, kBlanks);
    // After the value only a '#' comment may follow, so "1000 {1001} 0 x" is refused.
    if (!replacements || !value || (!line.empty() && line.front() != '#'))
        return std::nullopt;
    return DefLine{static_cast<std::uint16_t>(*id), {std::move(*replacements), *value}};
}

void CDefTable::Load(std::string_view fileName)
{
    const Bytes file = ReadDataFile(fileName).value_or(Bytes{});
    for (const std::string_view text : SplitLines(AsText(file))) {
        // `Find` tells whether the id is stored. `Has` may say no for a stored body, and a later
        // line would then replace the first.
        if (auto line = ParseLine(text); line && Find(line->id) == nullptr)
            Add(line->id, std::move(line->entry));
    }
}

void CDefTable::Add(std::uint16_t id, DefEntry entry)
{
    entries_[id] = std::move(entry);
}

const DefEntry* CDefTable::Find(int id) const
{
    const auto found = entries_.find(id);
    return found == entries_.end() ? nullptr : &found->second;
}

int CDefTable::Resolve(int id, std::uint32_t seed) const
{
    if (!Has(id))
        return id;
    const std::vector<std::uint16_t>& replacements = Find(id)->replacements;
    // Empty braces are stored as an entry without replacements; the test avoids a remainder by
    // zero.
    return replacements.empty() ? id : replacements[FirstRandomNumber(seed) % replacements.size()];
}

void CArtDefTable::Load(std::string_view fileName)
{
    CDefTable::Load(fileName);
    int artId = kFirstStaticArtId;
    for (StaticTileData& tile : TileData::Get().statics) {
        // Only a flag already set is looked at, so it can be cleared but not gained. An id without
        // an entry resolves to itself and keeps its flag.
        if (tile.Has(TileFlag::PartialHue))
            tile.Set(TileFlag::PartialHue,
                     GetStaticTileData(Resolve(artId) - kFirstStaticArtId).Has(TileFlag::PartialHue));
        ++artId;
    }
}

void CArtDefTable::Add(std::uint16_t id, DefEntry entry)
{
    if (!GetMulRecord(DataFile::ArtIndex, DataFile::Art, id))
        CDefTable::Add(id, std::move(entry));
}

void CSoundDefTable::Add(std::uint16_t id, DefEntry entry)
{
    const auto sound = MulIndexEntry::Parse(GetFixedMulRecord(DataFile::SoundIndex, id));
    // A sound with nothing beyond its header counts as absent.
    if (sound.offset == -1 || sound.length <= kSoundHeaderSize)
        CDefTable::Add(id, std::move(entry));
}

bool CBodyDefTable::Has(int id) const
{
    // Asked at each lookup, so a changed feature mask counts without a reload.
    return CDefTable::Has(id) && ConvertBody(id).set == 0;
}

CDefTables::CDefTables()
{
    sound.Load("sound.def");
    gump.Load("gump.def");
    anim1.Load("anim1.def");
    anim2.Load("anim2.def");
    anim3.Load("anim3.def");
    anim4.Load("anim4.def");
    // Unlike the other loads, it also edits flags in `TileData`.
    art.Load("art.def");
    texterr.Load("texterr.def");
    body.Load("body.def");
    corpse.Load("corpse.def");
}
