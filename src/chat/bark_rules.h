// Overhead texts, or barks, however they are drawn: how long they stay, how they stack, and their journal lines.
#pragma once

#include <span>
#include <vector>

#include "base/geometry.h"
#include "base/ids.h"

struct OverheadText;

constexpr int kBarkWrapWidth = 250;

/// By `ScaleBarkTimes` and `BarkTimeModifier`; never less than two seconds.
Ticks GetBarkDuration(std::size_t characters);

/// Enters the text under the pending speaker, who is then forgotten. Font 8 keeps a text out of the journal.
void JournalBark(const OverheadText& text);

/// Where barks may lie in a game view: clear of the menu bar above and of the input line below.
Rect GetBarkBox(const Rect& view);

/// Piles barks up over `anchor`, the newest lowest, and keeps the pile inside `box`. Both lists run from the newest to
/// the oldest; the oldest barks get no place when there is no room for them.
std::vector<Point> StackBarks(std::span<const Size> barks, Point anchor, const Rect& box);
