// What headers outside the settings need of them without the whole of `Settings`: the number of character slots and
// the modes of the item properties' display.
#pragma once

constexpr int kCharacterSlots = 6;

enum class ItemPropsDisplay { AtIcon, AlwaysUp, FollowMouse, SingleClick };
