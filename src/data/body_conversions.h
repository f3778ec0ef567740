// bodyconv.def: the number under which a body is stored in each of the extra animation sets.
#pragma once

#include <array>
#include <vector>

#include "base/singleton.h"

constexpr int kExtraAnimSets = 4;
constexpr int kNoBodyConversion = -1;

struct BodyConversions : Singleton<BodyConversions> {
    BodyConversions();

    std::vector<std::array<int, kExtraAnimSets>> byBody;
};

/// The table loads itself when it is made. False when the file is missing; no body is converted then.
bool LoadBodyConversions();

/// The body's number in extra set 1 to 4, or `kNoBodyConversion`. Any body may be asked for.
int GetBodyConversion(int body, int set);

struct ConvertedBody {
    int set = 0; ///< 0: the body stays in the main animation files.
    int body = 0;
};

/// The first enabled extra set that holds the body.
ConvertedBody ConvertBody(int body);
