// What every loader of the particle files shares: building an item through its kind's manager, and entering the
// forms of the format so that a missing or damaged one is stepped over and the class keeps its defaults.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "particles/ps_iff.h"

/// Builds the current item, a chunk "NAME" naming a file or an inline FORM, through the manager of `T`; null, with
/// the item stepped over, when it cannot be built. Defined for the seven kinds that have a manager.
template <class T>
std::unique_ptr<T> PsCreateFromIff(PsIff& iff, PsLoadContext context);

namespace ps_loading {

constexpr PsTag kChild = PsTagOf("CHLD");
constexpr PsTag kInfo = PsTagOf("INFO");
constexpr PsTag kVersion0 = PsTagOf("0000");
constexpr PsTag kVersion1 = PsTagOf("0001");
constexpr PsTag kVersion2 = PsTagOf("0002");
constexpr PsTag kVersion3 = PsTagOf("0003");

/// Enters the FORM the reader stands on (the factory chose it by its tag); an item of another kind is stepped over.
inline bool EnterClassForm(PsIff& iff, PsTag tag)
{
    if (iff.enterForm(tag, true))
        return true;
    iff.skipItem();
    return false;
}

/// Enters the current item when it is the FORM `tag`, without stepping over anything else.
inline bool EnterFormIf(PsIff& iff, PsTag tag)
{
    return iff.isCurrentForm() && iff.getCurrentTag() == tag && iff.enterForm(tag, true);
}

inline bool EnterChunkIf(PsIff& iff, PsTag tag)
{
    return iff.isCurrentChunk() && iff.getCurrentTag() == tag && iff.enterChunk(tag, true);
}

/// The version form the class FORM holds first: one of `known`, else 0 with that item stepped over.
template <std::size_t N>
PsTag EnterVersion(PsIff& iff, const PsTag (&known)[N])
{
    if (iff.isCurrentForm()) {
        const PsTag version = iff.getCurrentTag();
        if (std::find(std::begin(known), std::end(known), version) != std::end(known) && iff.enterForm(version, true))
            return version;
    }
    iff.skipItem();
    return 0;
}

/// Room for a count from a file, bounded by what the open form can hold (an item takes at least 8 bytes).
inline std::size_t BoundedCount(const PsIff& iff, std::int32_t count)
{
    return static_cast<std::size_t>(std::clamp(count, 0, iff.bytesLeft() / 8 + 1));
}

/// Builds up to `count` items of the open form in order, the null ones included.
template <class T>
std::vector<std::unique_ptr<T>> ReadItems(PsIff& iff, PsLoadContext context, std::int32_t count)
{
    std::vector<std::unique_ptr<T>> items;
    items.reserve(BoundedCount(iff, count));
    for (std::int32_t i = 0; i < count && !iff.atEnd(); ++i)
        items.push_back(PsCreateFromIff<T>(iff, context));
    return items;
}

/// The next item of the open form, or null when none is left.
template <class T>
std::unique_ptr<T> ReadItem(PsIff& iff, PsLoadContext context)
{
    return iff.atEnd() ? nullptr : PsCreateFromIff<T>(iff, context);
}

} // namespace ps_loading
