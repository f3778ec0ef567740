/*
 * Keeps one row of four numbers for each body below 2048 and answers lookups from those rows. The
 * constructor runs the loader, which goes through `Get()`, so the singleton must be reachable
 * while it is still being built.
 */
#include "data/body_conversions.h"

#include <cstdio>

#include "data/enabled_features.h"
#include "data/file_manager.h"
#include "data/table_lines.h"

namespace {

constexpr int kConvertibleBodies = 2048;

bool IsConvertible(int body)
{
    return body >= 0 && body < kConvertibleBodies;
}

} // namespace

BodyConversions::BodyConversions()
{
    LoadBodyConversions();
}

bool LoadBodyConversions()
{
    std::array<int, kExtraAnimSets> ids;
    ids.fill(kNoBodyConversion);
    auto& byBody = BodyConversions::Get().byBody;
    byBody.assign(kConvertibleBodies, ids);
    const auto file = ReadDataFile("bodyconv.def");
    if (!file)
        return false;

    for (const std::string& numbers : SplitTableLines(*file)) {
        int body = 0;
        const int found = std::sscanf(numbers.c_str(), "%d %d %d %d %d", &body, &ids[0], &ids[1], &ids[2], &ids[3]);
        // The line "5 -1 200 -1 -1" makes set 2 of body 5 give 200. A shorter line may have
        // overwritten part of `ids`, so the count is checked before the copy.
        if (found == 1 + kExtraAnimSets && IsConvertible(body))
            byBody[body] = ids;
    }
    return true;
}

int GetBodyConversion(int body, int set)
{
    const bool known = IsConvertible(body) && set >= 1 && set <= kExtraAnimSets;
    return known ? BodyConversions::Get().byBody[body][set - 1] : kNoBodyConversion;
}

ConvertedBody ConvertBody(int body)
{
    for (int set = 1; set <= kExtraAnimSets; ++set) {
        if (const int id = GetBodyConversion(body, set); id != kNoBodyConversion && IsExtraAnimFileEnabled(set))
            return {set, id};
    }
    return {0, body};
}
