// Finds an object by its serial in constant time.
#pragma once

#include <unordered_map>
#include <vector>

#include "base/ids.h"

class CItem;

/// Two objects can share a serial, as when a mobile dies twice in quick succession. The newer one is found.
class SerialIndex {
public:
    void Add(Serial serial, CItem& item);
    void Remove(Serial serial, CItem& item);

    CItem* Find(Serial serial) const
    {
        const auto found = newest_.find(serial);
        return found == newest_.end() ? nullptr : found->second;
    }

private:
    std::unordered_map<Serial, CItem*> newest_;
    std::vector<std::pair<Serial, CItem*>> shadowed_; ///< Oldest first.
};
