// An item or a mobile as the test server keeps it.
#pragma once

#include <functional>
#include <string>

#include "base/geometry.h"
#include "base/ids.h"

struct SceneObject {
    static constexpr int kFullHealth = 70;
    static constexpr int kFullMana = 60;

    std::string name;
    GraphicId graphic = 0; ///< The body of a mobile.
    TilePos position;      ///< Inside a container, the place in its window.
    HueId hue = 0;
    std::uint16_t amount = 1;
    std::uint8_t direction = 0;
    std::uint8_t flags = 0;
    std::uint8_t notoriety = 1;
    Serial parent = 0; ///< The container or the wearer; 0 on the ground.
    int layer = 0;     ///< Not 0 while it is worn.
    std::function<void(SceneObject&)> onDoubleClick;
    std::function<void()> onDescribed; ///< Each time the client has been told of it on the ground.

    // Of a mobile.
    int hits = kFullHealth;
    int mana = kFullMana;
    bool isPet = false;
    std::function<void()> onDeath;

    // The scene sets these.
    Serial serial = 0;
    bool shown = false; ///< The client has been told of this object on the ground.

    bool IsMobile() const { return !IsItemSerial(serial); }
};

/// What character creation decides. A style of 0 means none.
struct Appearance {
    bool female = false;
    HueId skinHue = 0;
    GraphicId hairStyle = 0;
    HueId hairHue = 0;
    GraphicId beardStyle = 0;
    HueId beardHue = 0;
    HueId shirtHue = 0;
    HueId pantsHue = 0;
};
