// How much of a text fits, by the same rules for both kinds of font.
#pragma once

#include <iterator>

#include "base/geometry.h"

/// The leading characters whose advances together stay below the width.
template <class Text, class AdvanceOf>
int CountCharsFitting(Text text, int width, AdvanceOf advanceOf)
{
    int count = 0;
    while (count < std::ssize(text) && (width -= advanceOf(text[count])) > 0)
        ++count;
    return count;
}

/// The largest index up to `length` whose caret lies within the box, edges included; 0 when none does.
template <class CaretOf>
int LastIndexInBox(std::size_t length, Size box, CaretOf caretOf)
{
    for (int index = static_cast<int>(length); index > 0; --index) {
        if (const Point caret = caretOf(index); caret.x <= box.width && caret.y <= box.height)
            return index;
    }
    return 0;
}
