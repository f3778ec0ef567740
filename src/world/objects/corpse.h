// Corpses, and the links that tie a dying mobile to the corpse that will replace it.
#pragma once

#include <array>

#include "world/objects/container.h"

constexpr GraphicId kCorpseGraphic = 8198;
/// In a corpse's direction: the death's fall flag was clear.
constexpr std::uint8_t kFellBackwardsBit = 0x80;

class CCorpse : public CContainer {
public:
    static constexpr int kLastLayer = 26;

    CCorpse(Serial serial, GraphicId art) : CContainer(serial, art, 0) {}

    BodyId GetBody() const { return amount; }
    /// Layers outside 1 to `kLastLayer` are ignored.
    void SetEquipment(int layer, Serial item);
    /// What the body wore on that layer, while it still lies in the corpse.
    CItem* GetEquipment(int layer) const;

    bool IsCorpse() const override { return true; }
    std::uint32_t GetTileFlags() const override { return 0; }
    int GetHeight() const override { return 6; }

protected:
    int ComputeDepthKey() const override { return z + 1; }

private:
    std::array<Serial, kLastLayer + 1> equipment_{};
};

struct CorpseLink {
    Serial corpse = 0;
    Serial mobile = 0; ///< With `kDyingSerialBit`.
    int direction = 0;
    bool fallsForward = false;
};

/// Changes nothing when the corpse is linked already.
void AddCorpseLink(const CorpseLink& link);
CItem* FindCorpseForMobile(Serial mobile);
/// Whether either serial is linked.
bool IsCorpseLinked(Serial corpse, Serial mobile);
/// Ends the links of either serial, turns their corpses the way the body fell and, unless kept, releases the mobile.
void RemoveCorpseLink(Serial corpse, Serial mobile, bool keepMobile);
