// What a figure wears, which of it shows, and in which order it is painted.
#pragma once

#include <array>
#include <cstdint>

#include "base/ids.h"
#include "world/objects/layer.h"

class CCorpse;
class CItem;
class CMobile;

/// By layer; null where nothing is worn.
using Outfit = std::array<const CItem*, kLayerCount>;

/// A dying mobile has handed its things to its corpse, and is shown with those.
Outfit GetOutfit(const CMobile& mobile);
Outfit GetOutfit(const CCorpse& corpse);

/// The hooded shroud that ghosts wear.
constexpr GraphicId kDeathShroud = 8270;
/// The animation of a quiver, which is worn on the layer of cloaks but over the clothes.
constexpr int kQuiverAnim = 896;
/// The animation of a torso piece that has rules of its own.
constexpr int kShapedTorsoAnim = 538;

bool IsHairItem(const CItem* item);
/// The hooded shroud that ghosts wear.
bool WearsDeathShroud(const Outfit& outfit);

/// Whether another layer covers this one altogether.
bool IsEquipLayerHidden(int layer, const Outfit& outfit);

/// Bottom first. The mount and the backpack are not among them.
using LayerOrder = std::array<std::uint8_t, 23>;

const LayerOrder& GetLayerDrawOrder(int direction, const Outfit& outfit);
const LayerOrder& GetSeatedLayerDrawOrder(int direction, const Outfit& outfit);
