// The buffs and similar effects that the server reports for the player, kept whether or not the buff bar is open.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/ids.h"
#include "base/singleton.h"

constexpr int kFirstAbility = 1001;
constexpr int kLastAbility = 1048;
constexpr GumpArtId kNoAbilityIcon = -1;

struct AbilityRecord {
    int masterId = 0;
    int subAbility = 0;
    int comp = 0;
    int iconKey = 0;
    int timeValue = 0;
    int byteValue = 0;
    std::array<bool, 3> flags{};
    int duration = -1;                  ///< Seconds; 0 or less is untimed.
    std::array<MessageId, 3> numbers{}; ///< In the server's order.
    std::u16string text;
};

/// The time left is with `CTimerManager`, under the master id.
struct BuffIconInfo {
    GumpArtId gumpId = kNoAbilityIcon;
    int duration = -1;
    MessageId title = 0;
    MessageId description = 0;
    std::u16string arguments;
    int masterId = 0;
};

enum class AbilityOperation { Add, Remove };

GumpArtId GetAbilityIconGumpId(int ability);

class CDataRepository : public Singleton<CDataRepository> {
public:
    /// Keeps the store, the ability's timer and its icon in step. Ignores a master id that is no ability.
    void UpdateFromServer(const AbilityRecord& record, AbilityOperation operation);
    /// For a buff bar that has just been created.
    void RefillBuffIcons() const;
    /// At logout.
    void Clear();

    /// In the order in which they were last added.
    const std::vector<AbilityRecord>& GetRecords() const { return records_; }

private:
    std::vector<AbilityRecord> records_;
};
