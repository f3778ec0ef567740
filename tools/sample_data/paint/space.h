// Points and placements in the space of sculptures: x runs east, y south and z up, in units of about a pixel.
#pragma once

#include <cmath>
#include <numbers>

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

struct Float3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Float3 operator+(Float3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Float3 operator-(Float3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Float3 operator*(float scale) const { return {x * scale, y * scale, z * scale}; }
    constexpr float Dot(Float3 other) const { return x * other.x + y * other.y + z * other.z; }
    constexpr Float3 Cross(Float3 b) const { return {y * b.z - z * b.y, z * b.x - x * b.z, x * b.y - y * b.x}; }
    float Length() const { return std::sqrt(Dot(*this)); }
    Float3 Unit() const { return *this * (1 / (Length() + 1e-9f)); }
};

constexpr Float3 Mix(Float3 from, Float3 to, float share)
{
    return from + (to - from) * share;
}

/// On a level circle around the origin, `turns` of the way round.
inline Float3 Around(float turns, float radius, float z = 0)
{
    return {radius * std::cos(turns * kFullTurn), radius * std::sin(turns * kFullTurn), z};
}

/// Where a thing's own axes and origin lie. The calls that derive one from another work in the thing's own axes.
struct Stance {
    Float3 x{1, 0, 0};
    Float3 y{0, 1, 0};
    Float3 z{0, 0, 1};
    Float3 origin;

    constexpr Float3 Direction(Float3 own) const { return x * own.x + y * own.y + z * own.z; }
    constexpr Float3 operator()(Float3 own) const { return origin + Direction(own); }
    constexpr Stance operator*(const Stance& own) const
    {
        return {Direction(own.x), Direction(own.y), Direction(own.z), (*this)(own.origin)};
    }

    constexpr Stance Moved(Float3 by) const { return {x, y, z, (*this)(by)}; }
    constexpr Stance Scaled(Float3 by) const { return {x * by.x, y * by.y, z * by.z, origin}; }
    constexpr Stance Scaled(float by) const { return Scaled({by, by, by}); }

    /// Turns x towards y.
    Stance Yawed(float degrees) const { return {Swing(x, y, degrees), Swing(y, x, -degrees), z, origin}; }
    /// Tips z towards y.
    Stance Pitched(float degrees) const { return {x, Swing(y, z, -degrees), Swing(z, y, degrees), origin}; }
    /// Tips z towards x.
    Stance Rolled(float degrees) const { return {Swing(x, z, -degrees), y, Swing(z, x, degrees), origin}; }

    constexpr Stance Inverse() const
    {
        const float scale = 1 / x.Dot(y.Cross(z));
        const Float3 a = y.Cross(z) * scale, b = z.Cross(x) * scale, c = x.Cross(y) * scale;
        return {{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}, {-a.Dot(origin), -b.Dot(origin), -c.Dot(origin)}};
    }

private:
    static Float3 Swing(Float3 axis, Float3 towards, float degrees)
    {
        const Float3 share = Around(degrees / 360, 1);
        return axis * share.x + towards * share.y;
    }
};
