/*
 * Keeps the interface's definitions and answers the builder's lookups by name or by id and kind.
 * Names fold case for A to Z only, and definitions and callbacks are searched front to back, so
 * the first match counts.
 */
#include "client3d/ui/interface_registry.h"

#include <algorithm>
#include <utility>

bool EqualsNoCaseWide(std::u16string_view a, std::u16string_view b)
{
    const auto lower = [](char16_t c) { return c >= 'A' && c <= 'Z' ? static_cast<char16_t>(c + 32) : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char16_t l, char16_t r) { return lower(l) == lower(r); });
}

void InterfaceDefinitions::Store(std::u16string_view name, std::vector<CUnicodeString> lines)
{
    for (auto& record : records_)
        if (EqualsNoCaseWide(record.name, name)) {
            record.lines = std::move(lines);
            return;
        }
    records_.push_back({CUnicodeString(name), std::move(lines)});
}

// The pointer leads into the vector, so a Store that adds a name, or a Clear, can leave it
// dangling.
const InterfaceDefinition* InterfaceDefinitions::Find(std::u16string_view name) const
{
    for (const auto& record : records_)
        if (EqualsNoCaseWide(record.name, name))
            return &record;
    return nullptr;
}

KeywordHandler InterfaceRegistry::FindKeyword(std::u16string_view keyword) const
{
    // Needs the toolkit's keywords registered: at() throws without "rect", while an unknown
    // keyword below gives null.
    if (EqualsNoCaseWide(keyword, u"rect"))
        return keywords.at(u"rect");
    const auto found = keywords.find(CUnicodeString(keyword));
    return found == keywords.end() ? nullptr : found->second;
}

UiCallback InterfaceRegistry::FindCallback(int elementId, int kind) const
{
    for (const auto& entry : callbacks)
        if (entry.id == elementId && entry.kind == kind)
            return entry.callback;
    return nullptr;
}
