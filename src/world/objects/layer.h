// The places on a mobile where an item is worn. The server may use any number below `kLayerCount`.
#pragma once

constexpr int kLayerHeld = 0; ///< On the mouse cursor.
constexpr int kLayerOneHanded = 1;
constexpr int kLayerTwoHanded = 2;
constexpr int kLayerBackpack = 21;
constexpr int kLayerMount = 25;
constexpr int kLayerCount = 30;
