// The texts that tooltip numbers and gump art ids stand for.
#pragma once

#include "base/singleton.h"
#include "base/text.h"

#include <vector>

class CStringTable;

struct TooltipTexts : Singleton<TooltipTexts> {
    std::vector<const CStringTable*> tables; ///< Looked for once, at the first request; null where there is none.
};

/// Art ids, numbers from 100000 of the "tooltips" table, and localized messages from 500000. Empty when there is none.
CUnicodeString GetGumpTooltipText(int number);
