// The designs of customized houses, kept between runs so that an unchanged house is not asked for again.
#pragma once

#include "base/singleton.h"
#include "settings/setting_watch.h"
#include "world/objects/multi_records.h"

#include <list>

struct MultiCacheEntry {
    Serial serial = 0;
    std::uint32_t revision = 0;
    TilePos position; ///< Of the house's item. A house that has moved has no entry.
    std::vector<MultiComponentRecord> records;
    int usageCount = 1; ///< Rises with every look-up and falls with every save.
};

/// Holds at most `HouseCacheSize` entries. An entry is found only while its house is in the world.
class CMultiCache : public Singleton<CMultiCache> {
public:
    /// Counts as a use, and moves the entry to the front.
    MultiCacheEntry* Find(Serial serial);
    /// Replaces the house's older entry.
    void Add(MultiCacheEntry entry);
    void Evict(Serial serial);
    /// Rebuilds the house from its entry.
    void Apply(Serial serial);

    // These keep an entry in step with a house that is being customized, and raise its revision as the server does.
    void AddComponent(Serial serial, const MultiComponentRecord& record);
    void RemoveComponent(Serial serial, const MultiComponentRecord& record);

    /// Replaces the entries with those of the character's file. An entry that is damaged or cut short is left out.
    void Load();
    void Save();

    /// The most recently used first.
    const std::list<MultiCacheEntry>& Entries() const { return entries_; }

private:
    std::list<MultiCacheEntry>::iterator Locate(Serial serial);
    void Trim();

    std::list<MultiCacheEntry> entries_;
    SettingWatch limitWatch_{ConfigKey::HouseCacheSize, [this] { Trim(); }};
};
