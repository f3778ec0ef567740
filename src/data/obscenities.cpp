/*
 * Overwrites each match of a listed word in place, so the text keeps its length.
 */
#include "data/obscenities.h"

#include "data/strings.h"

void MaskObscenities(CUnicodeString& text)
{
    constexpr std::u16string_view kMasks = u"!@#$%&*";
    for (const CUnicodeString& word : ObsceneWords::Get().words) {
        // An empty word must be skipped, as a match of no length would never advance `next`.
        for (std::size_t next = 0; !word.empty();) {
            const int found = UniStrIStr(word, std::u16string_view(text).substr(next));
            if (found < 0)
                break;
            next += static_cast<std::size_t>(found);
            // The character picks its own mask: 'a' is 97, 97 % 7 is 6, giving '*'.
            for (const std::size_t end = next + word.size(); next < end; ++next)
                text[next] = kMasks[text[next] % kMasks.size()];
        }
    }
}

void MaskObscenitiesAscii(CAsciiString& text)
{
    CUnicodeString wide = UniStrFromAscii(text);
    MaskObscenities(wide);
    text = UniStrToAscii(wide);
}
