// What the world tells a program that repaints the changed parts of a flat picture, and the effect sequences that only
// such a program plays. A program that has no such part owns none; the core then tells it nothing of this.
#pragma once

#include "base/geometry.h"
#include "base/ids.h"
#include "base/singleton.h"

class CMobile;
struct ActionAnimation;

/// The square of tiles around a centre.
struct TileRange {
    TilePoint center;
    int range = 0;
};

class WorldPresenter2D : public Singleton<WorldPresenter2D> {
public:
    virtual ~WorldPresenter2D() = default;

    virtual void InvalidateWholeScreen() = 0;
    /// Redraws what is in one range but not in the other; with `alwaysOutside`, also all that is not in the second.
    virtual void InvalidateObjectsCrossingRange(TileRange before, TileRange after, bool alwaysOutside) = 0;
    /// The land has closed over the player's head: what was drawn above must not show through.
    virtual void OnUndergroundEntered() = 0;

    /// Opens a sequence of effects, actions and sounds. False when one is open already.
    virtual bool BeginSequence() = 0;
    /// Closes the open sequence and plays it so many times. False when none is open.
    virtual bool PlaySequence(int repeatCount) = 0;
    /// True when an open sequence took the request, which then must not be carried out now.
    virtual bool RecordAction(CMobile& mobile, const ActionAnimation& action) = 0;
    virtual bool RecordSound(int soundId, TilePos position) = 0;
};

/// The whole view must be drawn again.
inline void InvalidateWorldView()
{
    if (WorldPresenter2D* presenter = WorldPresenter2D::Find())
        presenter->InvalidateWholeScreen();
}
