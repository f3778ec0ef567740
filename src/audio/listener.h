// What sound and music need to know of the player. The world, which lies above them, provides it.
#pragma once

#include "base/geometry.h"
#include "base/singleton.h"

class AudioListener : public Singleton<AudioListener> {
public:
    virtual ~AudioListener() = default;

    /// Whether there is a player at all.
    virtual bool IsPresent() const = 0;
    virtual TilePos Position() const = 0;
    virtual int Facet() const = 0;
    /// In tiles, the short way round the map.
    virtual int DistanceTo(TilePos place) const = 0;
    virtual bool IsInWarMode() const = 0;
};
