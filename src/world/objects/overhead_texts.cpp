/*
 * Limits the texts over an object and carries an item's texts across its deletion. Showing a text
 * trims the older ones first, then hands the new one to `OverheadTextUi`. `SavePendingTexts` files
 * copies under the item's serial, `RestorePendingTexts` shows them on the object that has this
 * serial, and `AgePendingTexts` drops those not reclaimed.
 */
#include "world/objects/overhead_texts.h"

#include "base/text.h"
#include "world/objects/item.h"

namespace {

std::vector<OverheadText> GetTexts(const CTileObject& object)
{
    // The flag spares a lookup for objects that never showed a text, so it must be set before one
    // is shown.
    return object.mayHaveOverheadTexts ? OverheadTextUi::Get().GetTexts(object) : std::vector<OverheadText>();
}

void RemoveOldestTexts(CTileObject& object, int keep)
{
    const std::vector<OverheadText> texts = GetTexts(object);
    int removed = 0;
    for (int i = 0; i < std::ssize(texts) && std::ssize(texts) - removed > keep; ++i) {
        // Each removal shifts the later texts down by one. With A lasting, B, C, D and `keep` 2, B
        // goes at index 1 and then C, also at 1. Lasting texts count towards `keep`.
        if (!texts[i].lasting)
            OverheadTextUi::Get().RemoveText(object, i - removed++);
    }
}

} // namespace

void ShowOverheadText(CTileObject& object, const OverheadText& text)
{
    TrimOverheadTexts(object);
    object.mayHaveOverheadTexts = true;
    OverheadTextUi::Get().ShowText(object, text);
}

void ShowOverheadText(CTileObject& object, std::string_view text, HueId hue, int font)
{
    ShowOverheadText(object, {.text = UniStrFromAscii(text), .hue = hue, .font = font});
}

bool HasOverheadTexts(const CTileObject& object)
{
    return !GetTexts(object).empty();
}

void TrimOverheadTexts(CTileObject& object)
{
    RemoveOldestTexts(object, 2);
}

void ClearOverheadTexts(CTileObject& object)
{
    RemoveOldestTexts(object, 0);
}

void SavePendingTexts(CItem& object)
{
    for (OverheadText& text : GetTexts(object))
        PendingTexts::Get().entries.push_back({object.GetSerial(), std::move(text)});
}

void RestorePendingTexts(CItem& object)
{
    auto& entries = PendingTexts::Get().entries;
    for (const PendingTexts::Entry& entry : entries) {
        if (entry.serial == object.GetSerial())
            ShowOverheadText(object, entry.text);
    }
    // Erased only after the loop, which still walks these entries.
    std::erase_if(entries, [&](const PendingTexts::Entry& entry) { return entry.serial == object.GetSerial(); });
}

void AgePendingTexts()
{
    constexpr int kMaxAge = 4;
    auto& entries = PendingTexts::Get().entries;
    for (PendingTexts::Entry& entry : entries)
        ++entry.age;
    // An entry outlives four calls and goes at the fifth, when its age is 5.
    std::erase_if(entries, [](const PendingTexts::Entry& entry) { return entry.age > kMaxAge; });
}
