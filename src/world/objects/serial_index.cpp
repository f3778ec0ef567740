/*
 * Keeps the newest object of each serial in a map and the ones it displaced in a list, from which
 * removing the newest restores the latest.
 */
#include "world/objects/serial_index.h"

#include <algorithm>

void SerialIndex::Add(Serial serial, CItem& item)
{
    CItem*& newest = newest_[serial];
    if (newest)
        shadowed_.emplace_back(serial, newest);
    newest = &item;
}

void SerialIndex::Remove(Serial serial, CItem& item)
{
    if (Find(serial) != &item) {
        std::erase(shadowed_, std::pair(serial, &item));
        return;
    }
    const auto older = std::find_if(shadowed_.rbegin(), shadowed_.rend(),
                                    [serial](const auto& entry) { return entry.first == serial; });
    if (older == shadowed_.rend()) {
        newest_.erase(serial);
    } else {
        newest_[serial] = older->second;
        // base() points one past a reverse iterator's element, so stepping on first gives the
        // element itself.
        shadowed_.erase(std::next(older).base());
    }
}
