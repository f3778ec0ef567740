#include "world/appearance/paperdoll.h"

#include "world/appearance/outfit.h"
#include "world/objects/mobile.h"

namespace {

constexpr std::uint8_t kFemaleFlag = 0x02;
constexpr int kElfRace = 2;
/// The animation of a quiver, which is worn on the layer of cloaks but over the clothes.
constexpr int kQuiverAnimation = 896;

constexpr std::pair<BodyId, BodyId> kFigureByBody[] = {
    {kManBody, kManBody},           {kManGhostBody, kManBody},
    {kManLookalikeBody, kManBody},  {kWomanBody, kWomanBody},
    {kWomanGhostBody, kWomanBody},  {kWomanLookalikeBody, kWomanBody},
    {kElfManBody, kElfManBody},     {kElfManGhostBody, kElfManBody},
    {kElfWomanBody, kElfWomanBody}, {kElfWomanGhostBody, kElfWomanBody},
};

constexpr LayerOrder kUsualOrder{20, 5, 4, 3, 24, 13, 17, 8, 9, 14, 15, 19, 7, 23, 22, 12, 10, 11, 16, 18, 6, 1, 2};
constexpr LayerOrder kQuiverOrder{5, 4, 3, 24, 13, 17, 8, 9, 14, 15, 19, 7, 23, 22, 12, 10, 20, 11, 16, 18, 6, 1, 2};

} // namespace

BodyId GetPaperdollBody(const CMobile& mobile)
{
    return GetPaperdollBody(mobile.graphic, mobile.race, (mobile.flags & kFemaleFlag) != 0);
}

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
    for (const int layer : GetTileAnimId(outfit[kLayerCloak]) == kQuiverAnimation ? kQuiverOrder : kUsualOrder)
        if (outfit[layer] != nullptr && !IsEquipLayerHidden(layer, outfit))
            items.push_back(outfit[layer]);
    return items;
}
