// The server's descriptions of objects: a cache by serial, and paced requests for those that are missing or outdated.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/ids.h"
#include "base/singleton.h"
#include "world/objects/property_lists_in_use.h"

class CTileObject;

struct PropertyEntry {
    MessageId message = 0;
    std::u16string arguments; ///< Separated by tabs.
};

struct PropertyList {
    std::vector<PropertyEntry> entries; ///< The name first; no message twice.
    std::int32_t revision = 0;
    bool invalidated = false; ///< A newer revision exists and nobody has asked for it yet.
};

struct PropertyListCache : Singleton<PropertyListCache> {
    std::map<Serial, PropertyList> lists;
    std::map<Serial, std::optional<Ticks>> requests; ///< When each was sent.
    bool batching = false;                           ///< The server takes many serials in one request.
};

/// Containers, mobiles and a few graphics, such as signs, that have properties though they cannot be moved.
bool IsPropertyListObject(const CTileObject& object);

/// Null when none is cached.
const PropertyList* FindPropertyList(Serial serial);
int GetPropertyCount(Serial serial);
bool IsPropertyListInvalidated(Serial serial);
bool NeedsPropertyRefresh(Serial serial, std::int32_t revision);
/// The server has named an object's revision: ask for a newer list, in the single-click mode only once clicked.
void NotePropertyRevision(Serial serial, std::int32_t revision);

void QueuePropertyRequest(Serial serial);
/// Marks the list of something that stands in the world, and asks for any other.
void InvalidatePropertyList(Serial serial);
/// Leaves an empty, invalidated list.
void ResetPropertyList(Serial serial);
/// One step of the tick's logic group.
void ProcessPropertyRequests();
/// When the single-click mode begins, and when it ends.
void CancelPropertyRequests();
void RequestInvalidatedLists();

// A reply: delete, store every entry, finish.
void DeletePropertyList(Serial serial);
void StorePropertyList(Serial serial, std::int32_t revision, MessageId message, std::u16string arguments);
void FinishPropertyList(Serial serial);

/// Removes the lists of vanished objects first, then those of contents, then any but the held item's.
void TrimPropertyCache(std::size_t count);
/// When the character enters the world.
void ClearPropertyLists();
