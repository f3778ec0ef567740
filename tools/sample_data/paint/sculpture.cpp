/*
 * Turns convex solids into a sprite by sending a ray along the eye's direction through each sample
 * of a depth buffer. The Sculpture methods store every solid as a unit body with the stances that
 * place it. The Sighting constructor sizes the buffer, and Trace takes the rays into a body's own
 * axes and keeps the nearest surface. Shade reads the depths of neighbouring samples, so it relies
 * on all solids having been traced; Paint averages its colours into pixels.
 */
#include "sample_data/paint/sculpture.h"

namespace {

constexpr int kSamplesPerPixel = 2;
constexpr Float3 kSun{0, 0.72f, 0.69f};
constexpr Float3 kHighlight{0.33f, 0.62f, 0.71f};

/// The stretch of a ray that lies inside a convex body. Depth grows towards the eye.
struct Passage {
    // The passage is empty once far >= near. A miss is marked by setting far to 1e9, which near
    // never exceeds.
    float far = -1e9f;
    float near = 1e9f;
    Float3 normal;

    void Clip(Float3 start, Float3 step, const Solid::Plane& plane)
    {
        // A depth t lies inside when t * speed <= room. For the plane z <= 1, a start at z = 0 and
        // a step of 0.5 upwards, near becomes 1 / 0.5 = 2. A negative speed turns the inequality
        // round, so that plane bounds far instead.
        const float speed = plane.normal.Dot(step);
        const float room = plane.offset - plane.normal.Dot(start);
        if (std::abs(speed) < 1e-9f) {
            if (room < 0)
                far = 1e9f;
        } else if (speed < 0) {
            far = std::max(far, room / speed);
        } else if (room / speed < near) {
            near = room / speed;
            normal = plane.normal;
        }
    }

    /// To x² + y² + z² <= 1 for a ball, x² + y² <= (1 + taper * z)² for a cone.
    void ClipRound(Float3 start, Float3 step, const Solid& solid)
    {
        // Both bodies reduce to a * t² + 2 * b * t + c <= 0, with `gradient` as half the true
        // gradient, hence b² - a * c without a 4. This overwrites far and near where Clip narrows
        // them, so it has to run before any Clip.
        const float zWeight = solid.form == Solid::Form::Ball ? 1 : -solid.taper * solid.taper;
        const auto gradient = [&](Float3 at) { return Float3{at.x, at.y, zWeight * at.z - solid.taper}; };
        const float a = step.x * step.x + step.y * step.y + zWeight * step.z * step.z;
        const float b = gradient(start).Dot(step);
        const float c = gradient(start).Dot(start) - solid.taper * start.z - 1;
        const float discriminant = b * b - a * c;
        if (discriminant < 0 || a == 0) {
            far = 1e9f;
            return;
        }
        const float root = std::sqrt(discriminant);
        const float entry = (-b - root) / a;
        const float exit = (-b + root) / a;
        // A ray steeper than the cone's side crosses it once; its other root is on the mirrored cone past the tip.
        const bool widens = solid.taper * step.z > 0;
        // With a < 0 entry is the greater root, and one root alone bounds the real cone. The other
        // end is left to the cuts at z = -1 and z = 1, which also give the normal if that end is
        // the near one.
        if (a > 0 || widens)
            far = entry;
        if (a > 0 || !widens) {
            near = exit;
            normal = gradient(start + step * exit);
        }
    }
};

Stance ToScreen(Viewpoint view)
{
    // Moving along this direction changes neither screen coordinate: across cancels out, and 2 *
    // down equals up times the z given here. Its unit length makes depth count in the sculpture's
    // units.
    const Float3 eye = Float3{1, 1, 2 * view.down / view.up}.Unit();
    const float across = view.across * kSamplesPerPixel;
    const float down = view.down * kSamplesPerPixel;
    return {{across, down, eye.x}, {-across, down, eye.y}, {0, -view.up * kSamplesPerPixel, eye.z}};
}

Rect ScreenBounds(const Solid& solid, const Stance& onScreen)
{
    // `axes` holds what the unit body's three axes add to one screen axis. A ball of radius 3 in
    // kGridView has the row (4.125, -4.125, 0) and so reaches 5.83 samples, from -6 to 6 about its
    // centre at the origin. Cuts are ignored, so the rectangle may be larger than needed.
    const auto reach = [&](Float3 axes) {
        if (solid.form == Solid::Form::Cone)
            return std::hypot(axes.x, axes.y) * (1 + std::abs(solid.taper)) + std::abs(axes.z);
        return solid.form == Solid::Form::Ball ? axes.Length() : std::abs(axes.x) + std::abs(axes.y) + std::abs(axes.z);
    };
    const float width = reach({onScreen.x.x, onScreen.y.x, onScreen.z.x});
    const float height = reach({onScreen.x.y, onScreen.y.y, onScreen.z.y});
    const Float3 centre = onScreen.origin;
    return {Floor(centre.x - width), Floor(centre.y - height), Floor(centre.x + width) + 1,
            Floor(centre.y + height) + 1};
}

Stance NormalsOf(const Stance& stance)
{
    // The transposed inverse keeps normals at right angles to an unevenly stretched surface:
    // doubling x turns (1, 1, 0) into (0.5, 1, 0). Lengths are not kept, so Shade calls Unit().
    const Stance m = stance.Inverse();
    return {{m.x.x, m.y.x, m.z.x}, {m.x.y, m.y.y, m.z.y}, {m.x.z, m.y.z, m.z.z}};
}

Spot SpotOnFace(Float3 at, Float3 normal)
{
    if (normal.z > 0.95f)
        return {at.x, at.y};
    return {std::abs(normal.y) > std::abs(normal.x) ? at.x : at.y, at.z};
}

} // namespace

Solid& Solid::Cut(Float3 point, Float3 outwards)
{
    // The plane goes into the unit body's axes. A ball of radius 2 cut above z = 1 gets the normal
    // (0, 0, 2) and the offset 1, which means z <= 0.5 there.
    const Float3 normal{outwards.Dot(shape.x), outwards.Dot(shape.y), outwards.Dot(shape.z)};
    cuts.push_back({normal, outwards.Dot(point - shape.origin)});
    return *this;
}

Solid& Sculpture::AddSolid(Solid::Form form, const Stance& shape, Stuff stuff)
{
    // The reference points into solids_, so it is good until the next solid is added. The stance
    // is copied, and a later In() leaves this solid where it is.
    return solids_.emplace_back(Solid{form, shape, stance_, stuff});
}

Solid& Sculpture::Egg(Float3 centre, Float3 radii, Stuff stuff)
{
    return AddSolid(Solid::Form::Ball, Stance().Moved(centre).Scaled(radii), stuff);
}

Solid& Sculpture::Box(Float3 corner, Float3 opposite, Stuff stuff)
{
    const Stance shape = Stance().Moved(Mix(corner, opposite, 0.5f)).Scaled((opposite - corner) * 0.5f);
    Solid& box = AddSolid(Solid::Form::Box, shape, stuff);
    box.cuts = {{{1, 0, 0}, 1}, {{-1, 0, 0}, 1}, {{0, 1, 0}, 1}, {{0, -1, 0}, 1}, {{0, 0, 1}, 1}, {{0, 0, -1}, 1}};
    return box;
}

Solid& Sculpture::Cone(Float3 from, float fromRadius, Float3 to, float toRadius, Stuff stuff)
{
    const Float3 axis = (to - from) * 0.5f;
    const Float3 side = axis.Cross({0.31f, 0.83f, 0.17f}).Unit();
    const float radius = (fromRadius + toRadius) / 2;
    Solid& cone =
        AddSolid(Solid::Form::Cone, {side * radius, axis.Cross(side).Unit() * radius, axis, from + axis}, stuff);
    // Radii 3 and 1 have the mean 2 and give a taper of -0.5: the radius is 2 * 1.5 = 3 at z = -1
    // and 2 * 0.5 = 1 at z = 1.
    cone.taper = toRadius / radius - 1;
    cone.cuts = {{{0, 0, 1}, 1}, {{0, 0, -1}, 1}};
    return cone;
}

void Sculpture::Limb(Float3 from, float fromRadius, Float3 to, float toRadius, Stuff stuff)
{
    Cone(from, fromRadius, to, toRadius, stuff);
    Ball(from, fromRadius, stuff);
    Ball(to, toRadius, stuff);
}

void Sculpture::Add(const Sculpture& other)
{
    for (const Solid& solid : other.solids_)
        solids_.emplace_back(solid).stance = stance_ * solid.stance;
}

Sighting::Sighting(const Sculpture& sculpture, Viewpoint view, const Stance& stance, const Sighting* cover)
    : view_(view), fromScreen_(ToScreen(view).Inverse())
{
    const Stance toScreen = ToScreen(view) * stance;
    for (const Solid& solid : sculpture.Solids())
        area_ = area_.Union(ScreenBounds(solid, toScreen * solid.stance * solid.shape));
    // Trace finds its samples by the width of area_, so that must cover all solids before the
    // first is traced.
    samples_.resize(static_cast<std::size_t>(area_.Width()) * area_.Height());
    for (const Solid& solid : sculpture.Solids()) {
        const Stance placed = solid.stance * solid.shape;
        // Trace works on the last entry of seen_ and stores its index, so the entry has to go in
        // first.
        seen_.push_back({(toScreen * placed).Inverse(), NormalsOf(stance * placed), solid.stuff});
        Trace(solid, ScreenBounds(solid, toScreen * placed).Intersect(area_), cover);
    }
}

void Sighting::Trace(const Solid& solid, Rect area, const Sighting* cover)
{
    const Stance& fromScreen = seen_.back().fromScreen;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            // The step, fromScreen.z, is not brought to unit length, so the passage is measured in
            // screen depth and compares between solids.
            const Float3 start = fromScreen({x + 0.5f, y + 0.5f, 0});
            Passage passage;
            if (solid.form != Solid::Form::Box)
                passage.ClipRound(start, fromScreen.z, solid);
            for (std::size_t i = 0; i < solid.cuts.size() && passage.far < passage.near; ++i)
                passage.Clip(start, fromScreen.z, solid.cuts[i]);
            Sample& sample = samples_[(y - area_.top) * area_.Width() + x - area_.left];
            if (passage.far >= passage.near || passage.near <= sample.depth)
                continue;
            // A covered sample loses its solid but keeps its depth, so it still hides what is
            // behind it and Shade does not take it for empty ground at the rim. `cover` needs the
            // same view for samples and depths to match.
            const bool hidden = cover && cover->SampleAt({x, y}).depth >= passage.near;
            sample = {passage.near, hidden ? -1 : static_cast<int>(seen_.size()) - 1, passage.normal};
        }
    }
}

const Sighting::Sample& Sighting::SampleAt(Point at) const
{
    static constexpr Sample kNothing;
    return area_.Contains(at) ? samples_[(at.y - area_.top) * area_.Width() + at.x - area_.left] : kNothing;
}

Rgba Sighting::Shade(Point at) const
{
    const Sample& sample = SampleAt(at);
    if (sample.solid < 0)
        return {};
    const Seen& seen = seen_[sample.solid];
    const Float3 normal = seen.normals.Direction(sample.normal).Unit();
    Rgba colour = seen.stuff.colour;
    if (seen.stuff.pattern)
        colour = colour * seen.stuff.pattern(SpotOnFace(fromScreen_({at.x + 0.5f, at.y + 0.5f, sample.depth}), normal));
    if (seen.stuff.glows)
        return colour;

    // A level top gets 0.56 + 0.52 * 0.69 + 0.04 = 0.96, a wall facing south 0.93 and one facing
    // east 0.61.
    float light = 0.56f + 0.52f * std::max(normal.Dot(kSun), 0.f) + 0.05f * normal.x + 0.04f * normal.z;
    // What overhangs a place shades it, and the rim of the whole is darkened to stand out from the ground.
    if (SampleAt(at + Point{-1, -3}).depth > sample.depth + 2.5f)
        light *= 0.72f;
    if (std::min({SampleAt(at + Point{1, 0}).depth, SampleAt(at - Point{1, 0}).depth, SampleAt(at + Point{0, 1}).depth,
                  SampleAt(at - Point{0, 1}).depth}) < -1e8f)
        light *= view_.edgeShade;
    return Mix(colour * light, Grey(1), seen.stuff.gloss * SmoothStep(0.86f, 1, normal.Dot(kHighlight)));
}

Rect Sighting::Bounds() const
{
    Rect bounds;
    for (int y = area_.top; y < area_.bottom; ++y) {
        for (int x = area_.left; x < area_.right; ++x) {
            // The shift rounds down, where a division would round towards zero: sample -3 belongs
            // to pixel -2, not -1.
            if (SampleAt({x, y}).solid >= 0)
                bounds = bounds.Union(Rect::At({x >> 1, y >> 1}, {1, 1}));
        }
    }
    return bounds;
}

Painting Sighting::Paint(Rect area) const
{
    Painting painting(area.GetSize());
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            Rgba mean;
            int hits = 0;
            for (const Point within : {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}}) {
                const Rgba colour = Shade(Point{x * kSamplesPerPixel, y * kSamplesPerPixel} + within);
                // A running mean of the samples that show: the first counts in full, the second by
                // half, the third by a third. Empty samples don't thin the colour, and a pixel
                // with fewer than two hits stays unpainted.
                if (colour.alpha > 0)
                    mean = Mix(mean, colour, 1.f / ++hits);
            }
            if (hits >= 2)
                painting.Set(Point{x, y} - area.Origin(), mean);
        }
    }
    return painting;
}

Painting Sighting::OnTile(int lift) const
{
    const Rect bounds = Bounds();
    // The same reach on both sides keeps the origin in the middle: bounds from -7 to 5 make a
    // painting 14 wide.
    const int reach = std::max(-bounds.left, bounds.right);
    return Paint({-reach, std::min(bounds.top, 0), reach, lift});
}
