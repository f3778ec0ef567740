// Whose status the server keeps sending. The server sends a mobile's status from the query that asks for it until
// the close; the table asks for every mobile that something shows and closes every mobile that nothing shows any
// more, and follows at most ten mobiles outside the party, letting the one asked for longest ago go for a newer one.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "base/ids.h"
#include "base/singleton.h"

/// What shows a mobile's status: a window of the program, which the table never owns and only compares. Null stands
/// for a one-time request.
using StatusWatcher = const void*;

class StatusSubscriptions : public Singleton<StatusSubscriptions> {
public:
    static constexpr std::size_t kSlots = 20;
    /// Mobiles outside the party that are followed at once.
    static constexpr int kMostOutsideParty = 10;

    /// Closes a watcher whose mobile had to go to make room. It is still subscribed until it unsubscribes.
    explicit StatusSubscriptions(std::function<void(StatusWatcher)> close);

    /// Asks for the mobile's status, and to go on sending it while the watcher is there. Without a watcher and
    /// without a subscription, the mobile's status is asked for once. A watcher is listed once however often it asks.
    void Subscribe(Serial serial, StatusWatcher watcher);
    /// The watcher has gone: every mobile that it was the last to show is closed.
    void Unsubscribe(StatusWatcher watcher);
    /// The mobile's status has just been asked for by other means: a followed mobile counts as asked for now, so
    /// that it is the last to be let go. Nothing for a mobile that is not followed.
    void NoteRequest(Serial serial);

    struct Slot {
        Serial serial = 0; ///< 0 when free.
        double lastRequest = 0.0;
        std::vector<StatusWatcher> watchers;
    };
    const std::array<Slot, kSlots>& Slots() const { return slots_; }
    bool IsSubscribed(Serial serial) const;

private:
    /// Makes room by letting go of the mobile outside the party that was asked for longest ago. False when there is
    /// none.
    bool Evict();
    Slot* SlotOf(Serial serial);

    std::array<Slot, kSlots> slots_;
    std::function<void(StatusWatcher)> close_;
};
