// The player's own mobile, which lives as long as the world does.
#pragma once

#include "world/objects/mobile.h"

constexpr int kDefaultUpdateRange = 18;

class CPlayerMobile : public CMobile {
public:
    static constexpr int kFastWalkKeyCount = 5;

    CPlayerMobile(Serial serial, BodyId body, std::int8_t artIncrement) : CMobile(serial, body, artIncrement) {}

    /// The server cannot delete the player, who only leaves the world.
    void Release() override { RemoveFromWorld(); }

    /// Objects farther away than this many tiles are dropped.
    int GetUpdateRange() const { return updateRange_; }
    void SetUpdateRange(int range) { updateRange_ = range; }
    void ResetUpdateRange() { updateRange_ = kDefaultUpdateRange; }

    /// The slot that took the key, or `kFastWalkKeyCount` when all are full.
    int AddFastWalkKey(std::uint32_t key);
    /// A number that is no slot is ignored.
    void SetFastWalkKey(std::uint32_t key, int slot);
    /// Removes the first key; 0 when there is none.
    std::uint32_t TakeFastWalkKey();
    const std::array<std::uint32_t, kFastWalkKeyCount>& GetFastWalkKeys() const { return fastWalkKeys_; }

    void SetNotoriety(int value) override;
    /// Follows the queued step that is being shown, which the mobile's own step state knows nothing of.
    int ComputeDrawZ() override;
    void PlaceAt(TilePos position) override;
    void RemoveFromWorld() override;
    bool IsPlayer() const override { return true; }
    bool IsWithinRange(int, TilePoint) const override { return true; }
    bool IsCulled() const override { return !IsPlaced(); }

    std::optional<PlayerStats> stats; ///< As last reported.
    std::uint32_t gold = 0;
    int tithingPoints = 0;
    std::uint8_t movementFlags = 0;
    int personalLight = 0;

    Serial followSerial = 0; ///< 0 while the player follows nobody.
    Point followOffset;      ///< From the followed mobile to the player when following began.
    Serial warTarget = 0;    ///< Whom the player last swung at.

protected:
    TilePoint GetSortTile() const override;

private:
    int updateRange_ = kDefaultUpdateRange;
    std::array<std::uint32_t, kFastWalkKeyCount> fastWalkKeys_{};
};

/// Turns a player in war mode who has stood for a while towards the war target.
void FaceWarTarget();
