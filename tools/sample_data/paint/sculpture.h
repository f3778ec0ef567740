// Models made of balls, boxes and cones, and the renderer that turns them into shaded sprites.
#pragma once

#include "sample_data/paint/painting.h"
#include "sample_data/paint/space.h"

/// What a solid is made of.
struct Stuff {
    Rgba colour;
    /// Brightness around 1, by the place on the face: across and up on a side, east and south on a top.
    float (*pattern)(Spot) = nullptr;
    float gloss = 0;
    bool glows = false;

    constexpr Stuff operator*(float light) const { return {colour * light, pattern, gloss, glows}; }
};

/// A convex body: a unit ball, or a stretched unit cone or box, less what its cuts take away.
struct Solid {
    enum class Form { Ball, Cone, Box };
    struct Plane {
        Float3 normal;
        float offset;
    };

    /// Takes away what lies beyond the point in the direction `outwards`, both in the axes that the solid was made in.
    Solid& Cut(Float3 point, Float3 outwards);

    Form form;
    Stance shape;  ///< From the unit body to the axes that it was made in.
    Stance stance; ///< From those to the sculpture's.
    Stuff stuff;
    float taper = 0; ///< A cone's radius is 1 + taper * z, for z from -1 to 1.
    std::vector<Plane> cuts;
};

class Sculpture {
public:
    /// The axes for the solids that are added from now on.
    Sculpture& In(const Stance& stance)
    {
        stance_ = stance;
        return *this;
    }

    Solid& Ball(Float3 centre, float radius, Stuff stuff) { return Egg(centre, {radius, radius, radius}, stuff); }
    Solid& Egg(Float3 centre, Float3 radii, Stuff stuff);
    Solid& Box(Float3 corner, Float3 opposite, Stuff stuff);
    Solid& Cone(Float3 from, float fromRadius, Float3 to, float toRadius, Stuff stuff);
    Solid& Rod(Float3 from, Float3 to, float radius, Stuff stuff) { return Cone(from, radius, to, radius, stuff); }
    /// A cone with round ends.
    void Limb(Float3 from, float fromRadius, Float3 to, float toRadius, Stuff stuff);
    void Add(const Sculpture& other);

    const std::vector<Solid>& Solids() const { return solids_; }

private:
    Solid& AddSolid(Solid::Form form, const Stance& shape, Stuff stuff);

    Stance stance_;
    std::vector<Solid> solids_;
};

/// A point lands at ((x - y) * across, (x + y) * down - z * up).
struct Viewpoint {
    float across;
    float down;
    float up;
    float edgeShade; ///< The brightness of the silhouette's rim.
};

constexpr float kHalfTile = 16;
constexpr float kUnitsPerZ = 4;
/// Matches the map's grid, for whatever must fit its tile.
constexpr Viewpoint kGridView{22.f / 32, 22.f / 32, 1, 1};
/// From lower down, which flatters people, trees and small things.
constexpr Viewpoint kPortraitView{0.707f, 0.38f, 0.92f, 0.62f};

/// A sculpture as it is seen, two samples to a pixel each way.
class Sighting {
public:
    /// `stance` places the whole sculpture. What lies behind `cover` is left out.
    Sighting(const Sculpture& sculpture, Viewpoint view, const Stance& stance = {}, const Sighting* cover = nullptr);

    /// The pixels of `area`, where (0, 0) is the sculpture's origin.
    Painting Paint(Rect area) const;
    /// Around all that shows.
    Rect Bounds() const;
    /// As static art, with the origin `lift` pixels above the bottom edge: by default, in the middle of the tile.
    Painting OnTile(int lift = 21) const;

private:
    struct Sample {
        float depth = -1e9f;
        int solid = -1;
        Float3 normal; ///< In the unit body's axes.
    };
    struct Seen {
        Stance fromScreen; ///< Into the unit body's axes.
        Stance normals;    ///< From the unit body's axes into the lit world's.
        Stuff stuff;
    };

    void Trace(const Solid& solid, Rect area, const Sighting* cover);
    const Sample& SampleAt(Point at) const;
    Rgba Shade(Point at) const;

    Viewpoint view_;
    Stance fromScreen_; ///< Into the world's axes.
    Rect area_;         ///< In samples.
    std::vector<Sample> samples_;
    std::vector<Seen> seen_;
};
