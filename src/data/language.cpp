/*
 * Finds out the player's language and loads its texts. `InitLocalization` fixes the order: the
 * language records come first, because detection looks codes up in them, and the message files
 * last, because their names contain the detected code. The results live in `Languages`. Its list
 * `known` must never be empty, and its last record is the default language, which the lookups fall
 * back on.
 */
#include "data/language.h"

#include <algorithm>

#include "data/cliloc.h"
#include "data/file_manager.h"
#include "data/iff.h"
#include "data/string_table.h"
#include "platform/user_locale.h"

namespace {

constexpr std::size_t kCodeLength = 3;
constexpr std::size_t kMaxCodeChunkSize = 1024;
constexpr IffTag kCodeChunk = MakeIffTag("CODE");

/// In the order of `LanguageIndex`.
constexpr std::string_view kIndexedCodes[] = {"enu", "kor", "jpn", "deu", "fra", "esp"};

constexpr std::string_view kStandardTables[] = {"intro",   "gt_0000", "gt_1010", "gt_2000", "gt_2310",
                                                "gt_2400", "gt_5000", "gt_5400", "chat",    "optnkret"};

struct LocaleCode {
    std::string_view localePrefix;
    std::string_view code;
};

/// The first match counts.
constexpr LocaleCode kLocaleCodes[] = {
    {"de", "deu"}, {"es", "esp"}, {"fr", "fra"},    {"it", "ita"}, {"ja", "jpn"},    {"ko", "kor"},    {"nl", "nld"},
    {"pl", "plk"}, {"ru", "rus"}, {"pt_BR", "ptb"}, {"pt", "ptg"}, {"zh_TW", "cht"}, {"zh_HK", "cht"}, {"zh", "chs"},
};

// The result views a literal in the table, so it outlives the local locale text.
std::string_view CodeOfUserLocale()
{
    // The added underscore makes prefixes match whole parts only: "de" becomes "de_" and matches,
    // while "kok_IN" is not taken for "ko". "pt_BR" must stand before "pt" in the table, or
    // Brazilian locales would get "ptg".
    const std::string locale = GetUserLocaleName() + '_';
    for (const auto& [prefix, code] : kLocaleCodes) {
        if (locale.starts_with(std::string(prefix) + '_'))
            return code;
    }
    return {};
}

/// The default language for an unknown code.
const CLanguage& FindLanguage(std::string_view code)
{
    const std::vector<CLanguage>& known = Languages::Get().known;
    // Only the first three characters count, in lower case, so "DEUx" finds "deu". Of several
    // records with the same code the first one wins.
    const auto found = std::ranges::find(known, ToLowerAscii(code.substr(0, kCodeLength)), &CLanguage::code);
    return found == known.end() ? known.back() : *found;
}

CLanguage ReadLanguage(Iff& iff)
{
    CLanguage language;
    // The reads follow the order of the fields in the chunk, so they cannot be rearranged.
    language.code = ToLowerAscii(iff.readString().substr(0, kCodeLength));
    const auto id = static_cast<std::uint8_t>(iff.readInt32(std::endian::little));
    // Only the low byte of the number is kept, and a question mark there (63) stands for no id.
    language.id = id == '?' ? 0 : id;
    language.name = iff.readString();
    language.country = iff.readString();
    return language;
}

void LoadClilocFiles()
{
    // English goes first, so that it stands in for every message that the player's language lacks.
    MegaCliloc::Get().Load("cliloc." + GetDefaultLanguageCode());
    if (GetLanguageCode() != GetDefaultLanguageCode())
        MegaCliloc::Get().Load("cliloc." + GetLanguageCode());
    for (const std::string_view name : kStandardTables)
        LoadStringTable(name);
}

} // namespace

void InitLocalization(std::string_view configuredCode)
{
    // Later calls return here, so a different configured code has no effect after the first.
    if (Languages::Get().initialized)
        return;
    LoadLanguageCodes();
    DetectUserLanguage(configuredCode);
    LoadClilocFiles();
    Languages::Get().initialized = true;
}

bool LoadLanguageCodes()
{
    Bytes file = FileManager::readWholeFile("language\\langcode.iff").value_or(Bytes{});
    // An empty file is treated like a missing one, and the second name is tried.
    if (file.empty())
        file = FileManager::readWholeFile("langcode.iff").value_or(Bytes{});
    if (file.empty())
        return false;

    Iff iff(file, "langcode.iff");
    // The result is true once a file has been read, even if its forms are not the expected ones.
    // In that case `known` keeps what it had.
    if (!iff.enterForm(MakeIffTag("DATA")) || !iff.enterForm(MakeIffTag("LANG")) || !iff.enterForm(MakeIffTag("WIN3")))
        return true;
    std::vector<CLanguage>& known = Languages::Get().known;
    while (!iff.atEnd()) {
        if (iff.isCurrentChunk(kCodeChunk)) {
            iff.enterChunk(kCodeChunk);
            // New records go to the front, which leaves the default at the back. It also means
            // that, for the same code, a later record in the file is found before an earlier one.
            if (iff.charsLeft() <= kMaxCodeChunkSize)
                known.insert(known.begin(), ReadLanguage(iff));
            else
                iff.reportError("Ignoring Unusually large CHUNK CODE.");
            // Leaving jumps to the chunk's end, so an oversized chunk that was not read, or one
            // read in part, does not disturb the next.
            iff.exitChunk();
        } else if (!iff.skipBlock()) {
            // Fewer than 8 stray bytes at the end of the form hold no header, so `atEnd` stays
            // false and nothing can be skipped. Without this break the loop would not end.
            break;
        }
    }
    return true;
}

void DetectUserLanguage(std::string_view wantedCode)
{
    Languages& languages = Languages::Get();
    // A configured code takes precedence over the system's locale.
    const std::string_view code = wantedCode.empty() ? CodeOfUserLocale() : wantedCode;
    // The default is reached in two ways: directly when the locale matches nothing, or through
    // `FindLanguage` when a code is given that has no record.
    languages.code = code.empty() ? GetDefaultLanguageCode() : FindLanguage(code).code;
    const auto* indexed = std::ranges::find(kIndexedCodes, languages.code);
    // The position in the list is the enum value, so "deu" gives 3 and the two orders must agree.
    // A language outside the list, such as "ita", gets the English index but keeps its own code.
    languages.index = indexed == std::end(kIndexedCodes) ? LanguageIndex::English
                                                         : static_cast<LanguageIndex>(indexed - kIndexedCodes);
}

const std::string& GetLanguageCode()
{
    return Languages::Get().code;
}

const std::string& GetDefaultLanguageCode()
{
    return Languages::Get().known.back().code;
}

const CLanguage& GetCurrentLanguage()
{
    // Takes the first record with the code, whereas `GetLanguageName` takes the last, so the two
    // can describe different records.
    return FindLanguage(GetLanguageCode());
}

const std::string& GetLanguageName()
{
    // Of several records with the code the last counts, which for English is the built-in one.
    const std::vector<CLanguage>& known = Languages::Get().known;
    const auto found = std::ranges::find(known.rbegin(), known.rend(), GetLanguageCode(), &CLanguage::code);
    return found == known.rend() ? known.back().name : found->name;
}

LanguageIndex GetLanguageIndex()
{
    return Languages::Get().index;
}

bool IsEastAsianLanguage()
{
    return GetLanguageIndex() == LanguageIndex::Korean || GetLanguageIndex() == LanguageIndex::Japanese;
}

int GetLanguageId(std::string_view code)
{
    // An empty code asks for the current language, and an unknown one gives the default language's
    // id.
    return (code.empty() ? GetCurrentLanguage() : FindLanguage(code)).id;
}
