// What the world and its target cursor tell target cycling, which stands above them. The owner of the world's state
// sets each hook once, before the first packet.
#pragma once

#include <functional>

#include "base/singleton.h"

class CItem;

struct TargetingHooks : Singleton<TargetingHooks> {
    std::function<void(const CItem&)> objectArrived;  ///< The server created or changed the object.
    std::function<void(const CItem&)> mobileTargeted; ///< The target cursor was answered with this mobile.
    std::function<void()> aimNextCursor;              ///< A spell was cast whose target cursor may aim by itself.
};
