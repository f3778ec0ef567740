/*
 * Keeps a fixed table of followed mobiles, each with its watchers, and sends the query and close
 * packets that go with it. Subscribe fills a slot, evicting the oldest outsider if need be, and
 * Unsubscribe frees a slot when its last watcher leaves. Serial 0 marks a free slot, so the
 * lookups refuse it as a mobile.
 */
#include "world/status/status_subscriptions.h"

#include <algorithm>
#include <utility>

#include "net/network.h"
#include "net/requests/world_requests.h"
#include "platform/clock.h"
#include "world/party/party.h"

StatusSubscriptions::StatusSubscriptions(std::function<void(StatusWatcher)> close) : close_(std::move(close)) {}

StatusSubscriptions::Slot* StatusSubscriptions::SlotOf(Serial serial)
{
    const auto found = std::ranges::find(slots_, serial, &Slot::serial);
    return serial != 0 && found != slots_.end() ? &*found : nullptr;
}

bool StatusSubscriptions::IsSubscribed(Serial serial) const
{
    return serial != 0 && std::ranges::find(slots_, serial, &Slot::serial) != slots_.end();
}

void StatusSubscriptions::Subscribe(Serial serial, StatusWatcher watcher)
{
    if (serial == 0)
        return;
    const PacketBuffer query = BuildMobileQueryPacket(MobileQuery::Status, serial);
    Slot* slot = SlotOf(serial);
    // With no one to show further updates, the close follows the query at once.
    if (slot == nullptr && watcher == nullptr) {
        SendPacket(query);
        SendCloseStatusBar(serial);
        return;
    }
    // A mobile already followed keeps its one slot; a new one needs a free slot and, outside the party, a place
    // among the ten.
    while (slot == nullptr) {
        // Worked out anew on each pass, since Evict changes the table. With ten outsiders
        // followed, an eleventh gets no slot even if some are free; one is evicted, and the next
        // pass counts nine and takes a slot.
        const bool inParty = FindPartyMember(serial);
        const auto outside = std::ranges::count_if(
            slots_, [](const Slot& each) { return each.serial != 0 && !FindPartyMember(each.serial); });
        const auto free = std::ranges::find(slots_, Serial{0}, &Slot::serial);
        if (free != slots_.end() && (inParty || outside < kMostOutsideParty)) {
            slot = &*free;
            slot->serial = serial;
        } else if (!Evict()) {
            // Party members fill every slot, so the mobile is given up without a query.
            return;
        }
    }
    // Asking again also renews the mobile's place in the eviction order.
    slot->lastRequest = GetSecondsSinceStart();
    if (std::ranges::find(slot->watchers, watcher) == slot->watchers.end())
        slot->watchers.push_back(watcher);
    SendPacket(query);
}

bool StatusSubscriptions::Evict()
{
    Slot* oldest = nullptr;
    for (Slot& slot : slots_)
        if (slot.serial != 0 && !FindPartyMember(slot.serial) &&
            (oldest == nullptr || slot.lastRequest < oldest->lastRequest))
            oldest = &slot;
    if (oldest == nullptr)
        return false;
    // The slot is free before any watcher closes, so that their leaving finds nothing more to close.
    const Serial serial = std::exchange(oldest->serial, 0);
    oldest->lastRequest = 0.0;
    // Moved out of the slot, because a closing watcher may call Unsubscribe and change the slot's
    // list while the loop below runs.
    const std::vector<StatusWatcher> watchers = std::exchange(oldest->watchers, {});
    SendCloseStatusBar(serial);
    for (const StatusWatcher watcher : watchers)
        if (watcher != nullptr && close_)
            close_(watcher);
    return true;
}

void StatusSubscriptions::Unsubscribe(StatusWatcher watcher)
{
    if (watcher == nullptr)
        return;
    for (Slot& slot : slots_) {
        // Passes over slots that this watcher was not in and those that others still watch.
        if (std::erase(slot.watchers, watcher) == 0 || !slot.watchers.empty() || slot.serial == 0)
            continue;
        const Serial serial = std::exchange(slot.serial, 0);
        slot.lastRequest = 0.0;
        SendCloseStatusBar(serial);
    }
}

void StatusSubscriptions::NoteRequest(Serial serial)
{
    if (Slot* slot = SlotOf(serial))
        slot->lastRequest = GetSecondsSinceStart();
}
