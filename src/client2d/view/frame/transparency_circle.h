// The circle around the player inside which tall statics fade out.
#pragma once

#include "pixels/art.h"

class CTransparencyCircle {
public:
    /// The radius is brought into 2 to 256.
    CTransparencyCircle(Point center, int radius) : center_(center), radius_(std::clamp(radius, 2, 256)) {}

    Rect GetBox() const { return Rect::At(center_, {}).Grown(radius_ + 1); }

    /// Like `BlitArt`, but the picture is the fainter the nearer it is to the centre.
    void BlitArtSeeThrough(Surface target, Point at, const ArtImage& image, const PixelOp& op) const;

    bool operator==(const CTransparencyCircle&) const = default;

private:
    void DrawRun(Pixel* destination, Point offset, PixelRun run, const PixelOp& op) const;

    Point center_;
    int radius_;
};
