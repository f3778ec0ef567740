/*
 * Chooses the human or elf figure that represents a mobile, and lists the worn items to paint on
 * it. The list starts from GetOutfit, follows one of two fixed orders and leaves out what
 * IsEquipLayerHidden reports as covered.
 */
#include "world/appearance/paperdoll.h"

#include "world/appearance/outfit.h"
#include "world/objects/mobile.h"

namespace {

// Each pair is the body a mobile has and the figure shown for it.
constexpr std::pair<BodyId, BodyId> kFigureByBody[] = {
    {kManBody, kManBody},           {kManGhostBody, kManBody},
    {kManLookalikeBody, kManBody},  {kWomanBody, kWomanBody},
    {kWomanGhostBody, kWomanBody},  {kWomanLookalikeBody, kWomanBody},
    {kElfManBody, kElfManBody},     {kElfManGhostBody, kElfManBody},
    {kElfWomanBody, kElfWomanBody}, {kElfWomanGhostBody, kElfWomanBody},
};

using namespace LayerName;

constexpr LayerOrder kUsualOrder{Cloak, Shirt, Pants, Shoes, Legs, Torso, Tunic, 8,  9,    14,        15,       Arms,
                                 7,     Skirt, Robe,  12,    10,   Hair,  Beard, 18, Helm, OneHanded, TwoHanded};
// Differs from the usual order only in the cloak layer, which moves from the bottom to just below
// the hair.
constexpr LayerOrder kQuiverOrder{Shirt, Pants, Shoes, Legs, Torso, Tunic, 8,     9,  14,   15,        Arms,     7,
                                  Skirt, Robe,  12,    10,   Cloak, Hair,  Beard, 18, Helm, OneHanded, TwoHanded};

} // namespace

BodyId GetPaperdollBody(const CMobile& mobile)
{
    return GetPaperdollBody(mobile.graphic, mobile.race, (mobile.flags & kFemaleFlag) != 0);
}

// The table wins over race and sex, which decide only for bodies it does not list, such as a
// creature's.
BodyId GetPaperdollBody(BodyId body, int race, bool female)
{
    for (const auto& [shown, figure] : kFigureByBody)
        if (body == shown)
            return figure;
    if (race == kElfRace)
        return female ? kElfWomanBody : kElfManBody;
    return female ? kWomanBody : kManBody;
}

std::vector<const CItem*> ListPaperdollItems(const CMobile& mobile)
{
    const Outfit outfit = GetOutfit(mobile);
    std::vector<const CItem*> items;
    // The order depends on the animation of the item on the cloak layer, not on the layer alone.
    for (const int layer : GetTileAnimId(outfit[kLayerCloak]) == kQuiverAnim ? kQuiverOrder : kUsualOrder)
        if (outfit[layer] != nullptr && !IsEquipLayerHidden(layer, outfit))
            items.push_back(outfit[layer]);
    return items;
}
