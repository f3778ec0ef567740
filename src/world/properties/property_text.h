// Turns a property list into the rich text that tooltips, shop lists and name bars show.
#pragma once

#include <string>

#include "base/ids.h"

/// The name line. An item without a list is named after its graphic. `keepAmount` keeps the count of a stack.
std::u16string BuildPropertyTooltip(Serial serial, bool center, bool keepAmount);
/// The lines after the name. When there are none, `quiet` gives an empty text in place of saying so.
std::u16string BuildPropertyTooltipFull(Serial serial, bool center, bool quiet);
/// For a place that shows such a text plainly.
std::u16string WithoutMarkup(std::u16string_view markup);
