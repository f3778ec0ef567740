/*
 * Applies the plotting operations to a map's ordered list of pins, checking the index where one is
 * used.
 */
#include "world/objects/course_map.h"

void CCourseMap::EditPin(PinOperation operation, int index, Point pin)
{
    const bool exists = index >= 0 && index < std::ssize(pins_);
    switch (operation) {
    case PinOperation::Append:
        pins_.push_back(pin);
        break;
    case PinOperation::Insert:
        // An index equal to the count is allowed here, unlike for Move and Remove: with 3 pins,
        // inserting at 3 adds the pin at the end.
        if (exists || index == std::ssize(pins_))
            pins_.insert(pins_.begin() + index, pin);
        break;
    case PinOperation::Move:
        if (exists)
            pins_[index] = pin;
        break;
    case PinOperation::Remove:
        if (exists)
            pins_.erase(pins_.begin() + index);
        break;
    case PinOperation::Clear:
        pins_.clear();
        break;
    }
}
