/*
 * Fills a table indexed by body number from a text file and answers questions from it. A line
 * holds the body, a type word and hexadecimal flags; other lines are skipped, and a later line for
 * the same body replaces the earlier one.
 */
#include "data/mob_types.h"

#include "data/checked_table.h"
#include "data/file_manager.h"
#include "data/table_lines.h"

namespace {

/// A type is known by its first letter alone. In the order of `MobType`.
constexpr std::string_view kTypeLetters = "msahe";

constexpr std::uint32_t kActsAsHuman = 0x1000;
constexpr std::uint32_t kActsAsMonster = 0x2000;
constexpr int kFirstHumanBody = 400;

} // namespace

bool CMobTypeTable::LoadMobTypes()
{
    const auto file = FileManager::readWholeFile("mobtypes.txt");
    if (!file)
        return false;

    auto& records = Get().records_;
    for (const std::string& line : SplitTableLines(*file)) {
        int body = 0;
        char word[64] = {};
        unsigned flags = 0;
        // The widths keep the number within an `int` and the word within its buffer.
        if (std::sscanf(line.c_str(), "%9d %63s %x", &body, word, &flags) != 3 || body < 1 ||
            body >= std::ssize(records))
            continue;
        // The letter's position is the enum value: "sea_monster" gives 's', position 1,
        // `SeaMonster`.
        if (const auto type = kTypeLetters.find(ToLowerAscii(word).front()); type != kTypeLetters.npos)
            records[body] = {true, static_cast<MobType>(type), flags};
    }
    return true;
}

bool CMobTypeTable::IsHumanOrEquipment(int body)
{
    const MobType type = GetType(body);
    // `listed` is needed because unlisted bodies also have the type `Equipment`.
    return Find(body).listed && (type == MobType::Human || type == MobType::Equipment || HasFlag(body, kActsAsHuman));
}

bool CMobTypeTable::IsMonsterLike(int body)
{
    return body < kFirstHumanBody || IsAnimal(body) || GetType(body) == MobType::Monster ||
           HasFlag(body, kActsAsMonster);
}

const CMobTypeTable::Record& CMobTypeTable::Find(int body)
{
    return RecordOrDefault(Get().records_, body);
}
