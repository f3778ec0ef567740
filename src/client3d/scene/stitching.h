// The stitching rules of the worn models: which body regions each covers, which items it hides under others, and
// which models it replaces or removes; and the layer models of a character that the rules give.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "base/ids.h"
#include "world/objects/layer.h"

/// Equipment layers 1 to 25 (21 is the backpack, 25 the mount); slot 0 is unused.
constexpr int kEquipmentSlots = 26;
constexpr int kBodyPartTypes = 12;

/// The order in which the equipment update visits the layers, which is also the order of covering.
// clang-format off
constexpr std::array<int, 25> kLayerOrder = {
    kLayerCloak, 12, kLayerRobe, kLayerSkirt, kLayerTunic, 7, kLayerArms, kLayerTorso, kLayerLegs, kLayerShirt,
    kLayerShoes, kLayerPants, 8, 9, 14, 15, kLayerHelm, kLayerHair, kLayerFacialHair, 18, 10,
    kLayerOneHanded, kLayerTwoHanded, kLayerBackpack, kLayerMount};
// clang-format on

/// One layer of a character as the world objects see it.
struct EquipmentLayer {
    bool present = false;
    int animation = 0; ///< Of the item, from the tile data.
    HueId hue = 0;
    Serial serial = 0;
    GraphicId graphic = 0;
    int modelId = -1; ///< Worked out by `ComputeLayerModels`.
};

struct EquipmentLayers {
    std::array<EquipmentLayer, kEquipmentSlots> layers{};
    int faceNumber = 0; ///< Its low byte picks the face model.
};

/// The 16 region names, bit n for name n; exact, case counts.
int RegionBit(std::string_view name);

class StitchRule {
public:
    virtual ~StitchRule() = default;
    virtual void Apply(EquipmentLayers& layers, std::array<int, kBodyPartTypes>& bodyParts) const = 0;
};

class ReplaceRule : public StitchRule {
public:
    ReplaceRule(std::vector<int> ids, int replacement) : ids_(std::move(ids)), replacement_(replacement) {}
    void Apply(EquipmentLayers& layers, std::array<int, kBodyPartTypes>& bodyParts) const override;

protected:
    std::vector<int> ids_;
    int replacement_;
};

class RemoveRule : public ReplaceRule {
public:
    explicit RemoveRule(std::vector<int> ids) : ReplaceRule(std::move(ids), -1) {}
};

class HuedReplaceRule : public StitchRule {
public:
    HuedReplaceRule(int replacement, std::set<int> ids) : replacement_(replacement), ids_(std::move(ids)) {}
    void Apply(EquipmentLayers& layers, std::array<int, kBodyPartTypes>& bodyParts) const override;

private:
    int replacement_;
    std::set<int> ids_;
};

struct StitchEntry {
    int covers = 0;
    int coveredBy = -1; ///< -1: nothing hides it.
    std::vector<const StitchRule*> rules;
    int modelId = 0;
};

/// Body-part types: the regions that hide them and the ids that belong to them.
struct BodyPartType {
    int regions;
    int defaultId; ///< Of the 3000 series; the 2000 series is 1000 lower.
};
extern const std::array<BodyPartType, kBodyPartTypes> kBodyPartTypeTable;
bool IsBodyPartOfType(int id, int type);
/// The body-part type of an id, or -1.
int BodyPartTypeOf(int id);

class Stitching {
public:
    /// One definition holds at most this many ids; further ids of it are ignored.
    static constexpr std::size_t kMaxDefinitionIds = 100;

    /// Reads "stitchin.def"; a definition that is not closed is lost.
    void Load(std::string_view text);
    const StitchEntry* Find(int modelId) const;
    std::size_t Size() const { return entries_.size(); }

    /// The layer models of the items and the body-part models that the rules leave, into `BodyPartModels`.
    /// `convert` is the equipment conversion of an animation for the body.
    template <class Convert>
    void ComputeLayerModels(EquipmentLayers& layers, bool series2000, int body, Convert convert)
    {
        for (const int layer : kLayerOrder) {
            EquipmentLayer& slot = layers.layers[static_cast<std::size_t>(layer)];
            if (!slot.present) {
                continue;
            }
            int animation = slot.animation;
            if (!series2000 && layer != kLayerOneHanded && layer != kLayerTwoHanded && layer != kLayerMount) {
                animation += 1000;
            }
            slot.modelId = convert(body, animation);
        }
        ComputeBodyParts(layers, series2000, body);
    }
    int GetDefaultBodyPart(int type, bool series2000, bool forced, int body) const;

    std::array<int, kBodyPartTypes> bodyPartModels{};

private:
    void ComputeBodyParts(EquipmentLayers& layers, bool series2000, int body);

    std::map<int, StitchEntry> entries_;
    std::vector<std::unique_ptr<StitchRule>> rules_;
};
