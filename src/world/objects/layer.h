// The places on a mobile where an item is worn. The server may use any number below `kLayerCount`.
#pragma once

#include <cstdint>

constexpr int kLayerHeld = 0; ///< On the mouse cursor.
constexpr int kLayerOneHanded = 1;
constexpr int kLayerTwoHanded = 2;
constexpr int kLayerShoes = 3;
constexpr int kLayerPants = 4;
constexpr int kLayerShirt = 5;
constexpr int kLayerHelm = 6;
constexpr int kLayerHair = 11;
constexpr int kLayerTorso = 13;
constexpr int kLayerFacialHair = 16;
constexpr int kLayerTunic = 17;
constexpr int kLayerArms = 19;
constexpr int kLayerCloak = 20;
constexpr int kLayerBackpack = 21;
constexpr int kLayerRobe = 22;
constexpr int kLayerSkirt = 23;
constexpr int kLayerLegs = 24;
constexpr int kLayerMount = 25;
constexpr int kLayerShopStock = 26;
constexpr int kLayerShopSingles = 27; ///< Wares that are sold one at a time.
constexpr int kLayerBank = 29;
constexpr int kLayerCount = 30;

/// Short names of the named layers, for the tables that list layers in an order. Layers without a name (7 to 10, 12,
/// 14, 15 and 18) keep their numbers there.
namespace LayerName {
enum : std::uint8_t {
    OneHanded = kLayerOneHanded,
    TwoHanded = kLayerTwoHanded,
    Shoes = kLayerShoes,
    Pants = kLayerPants,
    Shirt = kLayerShirt,
    Helm = kLayerHelm,
    Hair = kLayerHair,
    Torso = kLayerTorso,
    Beard = kLayerFacialHair,
    Tunic = kLayerTunic,
    Arms = kLayerArms,
    Cloak = kLayerCloak,
    Backpack = kLayerBackpack,
    Robe = kLayerRobe,
    Skirt = kLayerSkirt,
    Legs = kLayerLegs,
    Mount = kLayerMount,
};
} // namespace LayerName
