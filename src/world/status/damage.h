// The numbers that rise from a mobile that was hurt.
#pragma once

#include "base/ids.h"

/// The flight of one number, from its making on.
class DamageMotion {
public:
    /// Starts below `previous`, the same mobile's last number, so as not to cover it.
    explicit DamageMotion(const DamageMotion* previous = nullptr);
    /// Starts so many pixels lower; a stagger below 1 or above the largest one starts at the head.
    static DamageMotion Staggered(int pixels);

    bool IsOver() const;
    /// In pixels down from the mobile's head.
    int Offset() const;
    /// The part of the offset that keeps it below the mobile's earlier number.
    int Stagger() const { return stagger_; }
    /// From 1 down to 0.
    float Opacity() const;

private:
    Ticks Age() const;

    Ticks start_;
    int stagger_ = 0;
};
