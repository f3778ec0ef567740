/*
 * Gathers what a mobile or corpse has on into an array indexed by layer, then tells from that
 * array which layers are covered and in which sequence they are painted. Callers take the array
 * from GetOutfit and pass it to the other functions. The draw orders are constant tables with one
 * row per facing, and the torso piece decides between the standard and the torso-first set.
 * Covering and ordering are separate answers: an order also names layers that are empty or hidden,
 * so whoever paints has to skip those.
 */
#include "world/appearance/outfit.h"

#include "data/enabled_features.h"
#include "data/tile_data.h"
#include "settings/server_settings.h"
#include "world/objects/corpse.h"
#include "world/objects/direction.h"
#include "world/objects/graphic_sets.h"
#include "world/objects/layer.h"
#include "world/objects/mobile.h"

namespace {

using LayerOrders = std::array<LayerOrder, kDirectionCount>;

using namespace LayerName;

// clang-format off
constexpr LayerOrders kStandardOrders = {{
    {Shirt, Pants, Shoes, Legs, Torso, 8, 9, 14, 15, Arms, 7, Skirt,
     Tunic, Robe, 12, 10, Hair, Beard, 18, Helm, OneHanded, TwoHanded, Cloak},
    {Shirt, Pants, Shoes, Legs, Torso, 8, 9, 14, 15, Arms, 7, Skirt,
     Tunic, Robe, 12, 10, Hair, Beard, 18, Helm, OneHanded, Cloak, TwoHanded},
    {Shirt, Pants, Shoes, Legs, Torso, 8, 9, 14, 15, Arms, 7, Skirt,
     Tunic, Robe, 12, 10, Hair, Beard, 18, Helm, OneHanded, Cloak, TwoHanded},
    {Cloak, Shirt, Pants, Shoes, Legs, Torso, 8, 9, 14, 15, Arms, 7,
     Skirt, Tunic, Robe, 12, 10, Hair, Beard, 18, Helm, OneHanded, TwoHanded},
    {Shirt, Pants, Shoes, Legs, Torso, 8, 9, 14, 15, Arms, 7, Skirt,
     Tunic, Robe, 12, 10, Hair, Beard, 18, Helm, OneHanded, Cloak, TwoHanded},
    {Shirt, Pants, Shoes, Legs, Torso, 8, 9, 14, 15, Arms, 7, Skirt,
     Tunic, Robe, 12, 10, Hair, Beard, 18, Helm, OneHanded, Cloak, TwoHanded},
    {Shirt, Pants, Shoes, Legs, Torso, 8, 9, 14, 15, Arms, 7, Skirt,
     Tunic, Robe, 12, 10, Hair, Beard, 18, Helm, OneHanded, TwoHanded, Cloak},
    {Shirt, Pants, Shoes, Legs, Torso, 8, 9, 14, 15, Arms, 7, Skirt,
     Tunic, Robe, 12, 10, Hair, Beard, 18, Helm, OneHanded, TwoHanded, Cloak},
}};

// The standard rows with the torso piece moved down ahead of the shirt; in direction 3 the cloak
// still comes before it. Each row has to name all 23 layers once: a row that is one short still
// compiles, and its last entry becomes layer 0.
constexpr LayerOrders kTorsoFirstOrders = {{
    {Torso, Shirt, Pants, Shoes, Legs, 8, 9, 14, 15, Arms, 7, Skirt,
     Tunic, Robe, 12, 10, Hair, Beard, 18, Helm, OneHanded, TwoHanded, Cloak},
    {Torso, Shirt, Pants, Shoes, Legs, 8, 9, 14, 15, Arms, 7, Skirt,
     Tunic, Robe, 12, 10, Hair, Beard, 18, Helm, OneHanded, Cloak, TwoHanded},
    {Torso, Shirt, Pants, Shoes, Legs, 8, 9, 14, 15, Arms, 7, Skirt,
     Tunic, Robe, 12, 10, Hair, Beard, 18, Helm, OneHanded, Cloak, TwoHanded},
    {Cloak, Torso, Shirt, Pants, Shoes, Legs, 8, 9, 14, 15, Arms, 7,
     Skirt, Tunic, Robe, 12, 10, Hair, Beard, 18, Helm, OneHanded, TwoHanded},
    {Torso, Shirt, Pants, Shoes, Legs, 8, 9, 14, 15, Arms, 7, Skirt,
     Tunic, Robe, 12, 10, Hair, Beard, 18, Helm, OneHanded, Cloak, TwoHanded},
    {Torso, Shirt, Pants, Shoes, Legs, 8, 9, 14, 15, Arms, 7, Skirt,
     Tunic, Robe, 12, 10, Hair, Beard, 18, Helm, OneHanded, Cloak, TwoHanded},
    {Torso, Shirt, Pants, Shoes, Legs, 8, 9, 14, 15, Arms, 7, Skirt,
     Tunic, Robe, 12, 10, Hair, Beard, 18, Helm, OneHanded, TwoHanded, Cloak},
    {Torso, Shirt, Pants, Shoes, Legs, 8, 9, 14, 15, Arms, 7, Skirt,
     Tunic, Robe, 12, 10, Hair, Beard, 18, Helm, OneHanded, TwoHanded, Cloak},
}};

// A sitter's sleeves go under the torso piece, and except in direction 3 the helm is painted after
// the cloak. In directions 4 and 5 a two-handed item still goes over the helm.
constexpr LayerOrders kSeatedOrders = {{
    {Shirt, Pants, Shoes, Legs, Arms, Torso, 8, 9, 14, 15, 7, Skirt,
     Tunic, Robe, 12, 10, Hair, Beard, 18, OneHanded, TwoHanded, Cloak, Helm},
    {Shirt, Pants, Shoes, Legs, Arms, Torso, 8, 9, 14, 15, 7, Skirt,
     Tunic, Robe, 12, 10, Hair, Beard, 18, OneHanded, Cloak, TwoHanded, Helm},
    {Shirt, Pants, Shoes, Legs, Arms, Torso, 8, 9, 14, 15, 7, Skirt,
     Tunic, Robe, 12, 10, Hair, Beard, 18, OneHanded, Cloak, TwoHanded, Helm},
    {Cloak, Shirt, Pants, Shoes, Legs, Arms, Torso, 8, 9, 14, 15, 7,
     Skirt, Tunic, Robe, 12, 10, Hair, Beard, 18, Helm, OneHanded, TwoHanded},
    {Shirt, Pants, Shoes, Legs, Arms, Torso, 8, 9, 14, 15, 7, Skirt,
     Tunic, Robe, 12, 10, Hair, Beard, 18, OneHanded, Cloak, Helm, TwoHanded},
    {Shirt, Pants, Shoes, Legs, Arms, Torso, 8, 9, 14, 15, 7, Skirt,
     Tunic, Robe, 12, 10, Hair, Beard, 18, OneHanded, Cloak, Helm, TwoHanded},
    {Shirt, Pants, Shoes, Legs, Arms, Torso, 8, 9, 14, 15, 7, Skirt,
     Tunic, Robe, 12, 10, Hair, Beard, 18, OneHanded, TwoHanded, Cloak, Helm},
    {Shirt, Pants, Shoes, Legs, Arms, Torso, 8, 9, 14, 15, 7, Skirt,
     Tunic, Robe, 12, 10, Hair, Beard, 18, OneHanded, TwoHanded, Cloak, Helm},
}};
// clang-format on

constexpr IdRange kHoodedRobes[] = {{kDeathShroud, 8271}, {9859, 9863}, {12217}, {12659}};
constexpr IdRange kLegsOverShoes[] = {{5137}};
// Matched by animation number, unlike the graphics above, so items with different graphics that
// share an animation are treated alike.
constexpr IdRange kWidePantsAnims[] = {{491}, {506}, {512}};
constexpr IdRange kShortSkirtAnims[] = {{455}, {484}};
constexpr IdRange kTorsoFirstAnims[] = {{921, 925}};

bool HasGraphicIn(const CItem* item, std::span<const IdRange> graphics)
{
    return item != nullptr && IsInRanges(item->graphic, graphics);
}

bool HasAnimIn(const CItem* item, std::span<const IdRange> anims)
{
    return IsInRanges(GetTileAnimId(item), anims);
}

// A matching torso piece is not enough: either the character list flag or an edit server must be
// there too, or the usual orders apply.
bool PaintsTorsoFirst(const Outfit& outfit)
{
    return HasAnimIn(outfit[kLayerTorso], kTorsoFirstAnims) &&
           (HasCharacterListFlag(CharacterListFlag::TorsoFirstLayers) || ServerSettings::Get().HasEditServer());
}

template <class Wearer>
Outfit ListEquipment(const Wearer& wearer)
{
    // Needs no initial values because the loop writes each entry. The pointers are borrowed, so an
    // outfit must not be kept beyond the life of the items.
    Outfit outfit;
    for (int layer = 0; layer < kLayerCount; ++layer)
        outfit[layer] = wearer.GetEquipment(layer);
    return outfit;
}

} // namespace

Outfit GetOutfit(const CMobile& mobile)
{
    // The player's own equipment is used even if its serial carries the dying bit. For others with
    // that bit the corpse is asked, and without a corpse the outfit is all nulls.
    if ((mobile.GetSerial() & kDyingSerialBit) == 0 || mobile.IsPlayer())
        return ListEquipment(mobile);
    const CCorpse* corpse = AsCorpse(FindCorpseForMobile(mobile.GetSerial()));
    return corpse ? GetOutfit(*corpse) : Outfit{};
}

Outfit GetOutfit(const CCorpse& corpse)
{
    return ListEquipment(corpse);
}

// Goes by the layer number kept in the quality field of the tile data, not by where the item is at
// the moment. Null is no hair.
bool IsHairItem(const CItem* item)
{
    return item && (item->GetTileData().quality == kLayerHair || item->GetTileData().quality == kLayerFacialHair);
}

bool WearsDeathShroud(const Outfit& outfit)
{
    return outfit[kLayerRobe] && outfit[kLayerRobe]->graphic == kDeathShroud;
}

// An empty layer can yield false, so callers test for an item as well. Layers without a case of
// their own, facial hair among them, are never reported as covered.
bool IsEquipLayerHidden(int layer, const Outfit& outfit)
{
    constexpr int kOpenRobeAnim = 553;
    constexpr int kApronAnim = 568;
    const CItem* const robe = outfit[kLayerRobe];
    const auto widePants = [&] { return HasAnimIn(outfit[kLayerPants], kWidePantsAnims); };
    const auto shortSkirt = [&] { return HasAnimIn(outfit[kLayerSkirt], kShortSkirtAnims); };
    switch (layer) {
    case kLayerShoes:
        return outfit[kLayerLegs] || HasGraphicIn(outfit[kLayerPants], kLegsOverShoes);
    case kLayerPants:
        return outfit[kLayerLegs] || (widePants() && (!shortSkirt() || GetTileAnimId(robe) != kOpenRobeAnim));
    case kLayerHelm:
    case kLayerHair:
        return HasGraphicIn(robe, kHoodedRobes);
    case kLayerTorso:
    case kLayerArms:
        // Any robe will do here, while the head above is covered only by the listed hooded ones.
        return robe != nullptr;
    case kLayerTunic:
        // Only the apron animation vanishes under a robe; other tunics stay and are painted before
        // the robe in each order.
        return robe && GetTileAnimId(outfit[kLayerTunic]) == kApronAnim;
    case kLayerSkirt:
        // A short skirt gives way to wide pants: skirt animation 455 is hidden with pants 491, but
        // shows with pants that are not in the wide list.
        return shortSkirt() && widePants();
    default:
        return false;
    }
}

// The mask drops bits that are not part of the facing before a row is picked. The reference is to
// a table that lives as long as the program, so callers may keep it.
const LayerOrder& GetLayerDrawOrder(int direction, const Outfit& outfit)
{
    return (PaintsTorsoFirst(outfit) ? kTorsoFirstOrders : kStandardOrders)[direction & kDirectionMask];
}

const LayerOrder& GetSeatedLayerDrawOrder(int direction, const Outfit& outfit)
{
    // The seated order would draw these sleeves and this torso piece under what they cover.
    constexpr int kStandingOrderArmsAnim = 528;
    const bool keepsStandingOrder = GetTileAnimId(outfit[kLayerArms]) == kStandingOrderArmsAnim ||
                                    GetTileAnimId(outfit[kLayerTorso]) == kShapedTorsoAnim;
    // Goes through GetLayerDrawOrder and not straight to the standard table, so that a torso-first
    // outfit keeps its order when seated.
    return keepsStandingOrder || PaintsTorsoFirst(outfit) ? GetLayerDrawOrder(direction, outfit)
                                                          : kSeatedOrders[direction & kDirectionMask];
}
