/*
 * Reads which support flags each graphic has, and answers from them whether two neighbouring
 * pieces join.
 */
#include "world/housing/supp_info.h"

#include "world/housing/number_lines.h"
#include "world/objects/direction.h"

namespace {

constexpr std::size_t kFlagCount = static_cast<std::size_t>(Support::Count);

std::string_view SkipName(std::string_view line)
{
    constexpr std::string_view kBlanks = " \t";
    return line.substr(std::min(line.find_first_of(kBlanks, line.find_first_not_of(kBlanks)), line.size()));
}

/// Straight directions count in twos, as the pairs of joints do.
Support JointTowards(int direction, int kind)
{
    // The kind is 0 or 1 within a pair, so direction 2 with kind 1 lies 3 places after
    // `JoinsNorthA`.
    return static_cast<Support>(static_cast<int>(Support::JoinsNorthA) + direction + kind);
}

} // namespace

void SuppInfo::Load()
{
    flags_.clear();
    for (const std::string& line : ReadDesignFile("suppinfo.txt")) {
        const std::vector<std::int64_t> numbers = ScanNumbers(SkipName(line));
        // The graphic comes before the flags, so a full line has one number more than there are
        // flags; shorter ones are skipped.
        if (numbers.size() <= kFlagCount)
            continue;
        std::bitset<kFlagCount> flags;
        for (std::size_t flag = 0; flag < kFlagCount; ++flag)
            flags[flag] = numbers[flag + 1] != 0;
        // The first line for a graphic wins, as `try_emplace` leaves an existing entry alone.
        flags_.try_emplace(static_cast<GraphicId>(numbers[0]), flags);
    }
}

bool SuppInfo::Has(GraphicId graphic, Support flag) const
{
    const auto found = flags_.find(graphic);
    return graphic != 0 && found != flags_.end() && found->second[static_cast<std::size_t>(flag)];
}

bool SuppInfo::Connects(GraphicId a, GraphicId b, int direction) const
{
    const auto joins = [&](int kind) {
        // Both pieces need a joint of the same kind, each on the side facing the other.
        return Has(a, JointTowards(direction, kind)) && Has(b, JointTowards(OppositeDirection(direction), kind));
    };
    return joins(0) || joins(1);
}
