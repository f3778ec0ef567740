// The texts that tooltip numbers and gump art ids stand for.
#pragma once

#include "base/singleton.h"
#include "base/text.h"

#include <vector>

struct TooltipTexts : Singleton<TooltipTexts> {
    std::vector<std::vector<CUnicodeString>> tables; ///< Loaded at the first request.
};

/// Art ids, numbers from 100000 of the "tooltips" table, and localized messages from 500000. Empty when there is none.
CUnicodeString GetGumpTooltipText(int number);
