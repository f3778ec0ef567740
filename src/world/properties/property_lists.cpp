/*
 * Keeps property lists by serial and fills them through a queue of requests. A serial is queued
 * without a send time, ProcessPropertyRequests stamps and sends it when there is room, and
 * FinishPropertyList takes it off the queue and tells the item display and the object windows. In
 * the single-click mode, a newer revision of an object in the world only leaves an empty,
 * invalidated list, and the request waits for a click. The two maps of PropertyListCache are the
 * state that all of this shares.
 */
#include "world/properties/property_lists.h"

#include <utility>

#include "net/network.h"
#include "net/packet_buffer.h"
#include "net/requests/world_requests.h"
#include "net/session_state.h"
#include "platform/clock.h"
#include "seam/object_windows_ui.h"
#include "settings/settings_in_use.h"
#include "world/object_actions.h"
#include "world/objects/graphic_sets.h"
#include "world/objects/world_objects.h"
#include "world/properties/item_props.h"

namespace {

constexpr std::size_t kMaxCachedLists = 20'000;
constexpr std::size_t kTrimStep = 2'000;
constexpr int kMaxOutstanding = 15;
constexpr Ticks kRequestLifetime = 1500;

/// The held item has no object, but still needs its list.
bool IsHeld(Serial serial)
{
    return serial == ObjectActions::Get().held.serial;
}

PropertyList& FindOrAddList(Serial serial)
{
    auto& lists = PropertyListCache::Get().lists;
    // Trimming comes before the insertion, so it cannot take the entry whose reference is
    // returned. A serial that is already cached adds nothing and skips it. The cache can reach
    // 20,001 lists; the next new serial then removes up to 2,000.
    if (lists.size() > kMaxCachedLists && !lists.contains(serial))
        TrimPropertyCache(kTrimStep);
    return lists[serial];
}

bool IsStillWanted(Serial serial)
{
    return IsHeld(serial) || FindObjectBySerial(serial) || ObjectWindowsUi::Get().IsListedInShop(serial);
}

/// Gives the number of requests that still wait for their reply.
int DropStaleRequests(Ticks now)
{
    auto& requests = PropertyListCache::Get().requests;
    std::erase_if(requests, [now](const auto& request) {
        const auto& [serial, sentAt] = request;
        // A request without a reply for more than 1500 ms is forgotten rather than sent again,
        // which frees its place. One that was never sent does not age, but goes once nothing wants
        // its serial.
        return (sentAt && now - *sentAt > kRequestLifetime) || !IsStillWanted(serial);
    });
    return static_cast<int>(
        std::ranges::count_if(requests, [](const auto& request) { return request.second.has_value(); }));
}

} // namespace

bool IsPropertyListObject(const CTileObject& object)
{
    constexpr IdRange kDescribed[] = {{2979, 3086}, {3723, 3734}, {3796, 3806},  {4453, 4484},
                                      {4759, 4766}, {7976, 7977}, {15946, 15957}};
    return object.IsContainer() || IsInRanges(object.graphic, kDescribed);
}

const PropertyList* FindPropertyList(Serial serial)
{
    const auto& lists = PropertyListCache::Get().lists;
    const auto found = lists.find(serial);
    return found == lists.end() ? nullptr : &found->second;
}

int GetPropertyCount(Serial serial)
{
    const PropertyList* list = FindPropertyList(serial);
    return list ? static_cast<int>(list->entries.size()) : 0;
}

bool IsPropertyListInvalidated(Serial serial)
{
    const PropertyList* list = FindPropertyList(serial);
    return list && list->invalidated;
}

bool NeedsPropertyRefresh(Serial serial, std::int32_t revision)
{
    const PropertyList* list = FindPropertyList(serial);
    // A missing list counts as outdated, and an equal revision does not.
    return !list || list->revision < revision;
}

void NotePropertyRevision(Serial serial, std::int32_t revision)
{
    if (!NeedsPropertyRefresh(serial, revision))
        return;
    if (SettingsInUse::Get().itemPropsDisplay == ItemPropsDisplay::SingleClick)
        InvalidatePropertyList(serial);
    else
        QueuePropertyRequest(serial);
}

void QueuePropertyRequest(Serial serial)
{
    // An entry that is already there keeps its send time, so asking again neither sends a second
    // request nor extends the wait for the first.
    PropertyListCache::Get().requests.try_emplace(serial);
}

void InvalidatePropertyList(Serial serial)
{
    const CItem* object = FindObjectBySerial(serial);
    if (object && !object->GetParent())
        ResetPropertyList(serial);
    else
        QueuePropertyRequest(serial);
}

void ResetPropertyList(Serial serial)
{
    // With revision 0, any positive revision that the server names later counts as newer.
    FindOrAddList(serial) = {{}, 0, true};
}

void ProcessPropertyRequests()
{
    if (!IsInWorld() && !IsGameConnectionOpen())
        return;

    PropertyListCache& cache = PropertyListCache::Get();
    const Ticks now = GetTimeMs();
    // Stale requests must go first, or they would take up places. With 12 still waiting for a
    // reply there is room for 3 more, taken in the order of their serials; the rest stay queued
    // for a later call.
    const int room = kMaxOutstanding - DropStaleRequests(now);
    std::vector<Serial> due;
    for (auto& [serial, sentAt] : cache.requests) {
        if (!sentAt && std::ssize(due) < room) {
            sentAt = now;
            due.push_back(serial);
        }
    }

    if (!cache.batching) {
        for (const Serial serial : due)
            SendPacket(BuildPropertyRequest(serial));
    } else if (!due.empty()) {
        SendPacket(BuildPropertyBatchRequest(due));
    }
}

void CancelPropertyRequests()
{
    // The queue is emptied before the loop. A serial without a list gets an empty, invalidated
    // one, which is how RequestInvalidatedLists can find it again later.
    for (const auto& [serial, sentAt] : std::exchange(PropertyListCache::Get().requests, {}))
        ResetPropertyList(serial);
}

void RequestInvalidatedLists()
{
    for (const auto& [serial, list] : PropertyListCache::Get().lists) {
        if (list.invalidated)
            QueuePropertyRequest(serial);
    }
}

void DeletePropertyList(Serial serial)
{
    PropertyListCache::Get().lists.erase(serial);
}

void StorePropertyList(Serial serial, std::int32_t revision, MessageId message, std::u16string arguments)
{
    PropertyList& list = FindOrAddList(serial);
    // Another revision discards the old entries, while further entries of the same revision add to
    // the list.
    if (list.revision != revision)
        list = {{}, revision};
    list.invalidated = false;
    // A message that is already listed is removed and added again at the end, with its new
    // arguments.
    std::erase_if(list.entries, [message](const PropertyEntry& entry) { return entry.message == message; });
    list.entries.push_back({message, std::move(arguments)});
}

void FinishPropertyList(Serial serial)
{
    // The request goes even if the reply stored no entry, so its place is free before the displays
    // are told.
    PropertyListCache::Get().requests.erase(serial);
    OnPropertyListArrived(serial);
    ObjectWindowsUi::Get().OnPropertyListChanged(serial);
}

void TrimPropertyCache(std::size_t count)
{
    using Test = bool (*)(const CItem*);
    constexpr Test kPasses[] = {
        [](const CItem* object) { return object == nullptr; },
        [](const CItem* object) { return object && object->GetParent(); },
        [](const CItem*) { return true; },
    };
    auto& lists = PropertyListCache::Get().lists;
    // The passes share `count`, so a later one removes only what the earlier ones left over: of
    // 2,000 to remove, 1,500 lists of vanished objects leave 500 for the contents.
    for (const Test isExpendable : kPasses) {
        for (auto list = lists.begin(); list != lists.end() && count > 0;) {
            if (!IsHeld(list->first) && isExpendable(FindObjectBySerial(list->first))) {
                list = lists.erase(list);
                --count;
            } else {
                ++list;
            }
        }
    }
}

void ClearPropertyLists()
{
    PropertyListCache::Get().requests.clear();
    // Asking for as many as there are lets the last pass run to the end, so only the held item's
    // list can remain.
    TrimPropertyCache(PropertyListCache::Get().lists.size());
}
