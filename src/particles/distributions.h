// The value sources of particle systems: every rate, lifetime, duration, start position and start velocity is asked
// of a distribution each time it is needed.
//
// The age of a request says how many seconds ago the value is wanted: time-based classes evaluate at the library
// clock less the age; counting classes ignore it and pass it on. Calls change the state of counting and time-based
// classes, so their number and order matter. A child that could not be built counts as the constant 0.
#pragma once

#include <memory>
#include <vector>

#include "particles/point.h"
#include "particles/tags.h"

class PsIff;

// The primary template has no GetValue: float returns its value directly and PsPoint through the
// caller's storage, so each has a specialisation below. Another V would compile but could not be
// asked for anything.
template <class V>
class Distribution {
public:
    virtual ~Distribution() = default;
};

template <>
class Distribution<float> {
public:
    virtual ~Distribution() = default;
    virtual float GetValue(float age) = 0;
};

template <>
class Distribution<PsPoint> {
public:
    virtual ~Distribution() = default;
    // The caller supplies the storage and gets a reference back. GetPoint copies through that
    // reference, so an override must return one that is still valid after the call.
    virtual PsPoint& GetValue(PsPoint& out, float age) = 0;
};

class FloatDistribution : public Distribution<float> {
public:
    explicit FloatDistribution(PsTag classTag) : classTag_(classTag) {}
    PsTag GetClassTag() const { return classTag_; }
    /// Reads the class FORM at the reader, leaving the reader after it.
    virtual void Load(PsIff& iff, PsLoadContext context) = 0;

private:
    PsTag classTag_;
};

class PointDistribution : public Distribution<PsPoint> {
public:
    explicit PointDistribution(PsTag classTag) : classTag_(classTag) {}
    PsTag GetClassTag() const { return classTag_; }
    virtual void Load(PsIff& iff, PsLoadContext context) = 0;
    // Not virtual: the work goes through the GetValue of the actual kind. Each call is a request
    // of its own, so calling it twice for one particle may give two different points.
    PsPoint GetPoint(float age)
    {
        PsPoint out;
        return GetValue(out, age);
    }

private:
    PsTag classTag_;
};

using FloatSource = std::unique_ptr<FloatDistribution>;
using PointSource = std::unique_ptr<PointDistribution>;

/// The value of a child that may be absent.
float ValueOf(const FloatSource& source, float age);

/// The standard normal quantile of u, by a rational approximation; -7 for the smallest u.
float NormalQuantile(float u);

class PointFloatDistribution : public FloatDistribution {
public:
    // Used twice: the constructor labels the object with it, and RegisterKinds in managers.cpp
    // registers the factory under it. It therefore has to equal the tag of the FORM in the files.
    static constexpr PsTag kTag = PsTagOf("POFD");
    explicit PointFloatDistribution(float value = 0.0F) : FloatDistribution(kTag), value_(value) {}
    void Load(PsIff& iff, PsLoadContext context) override;
    float GetValue(float age) override;

private:
    float value_;
};

/// A constant, as the classes make for their defaults.
FloatSource ConstantFloat(float value);

// Starts as the standard normal, mean 0 and deviation 1, the distribution whose quantile
// NormalQuantile approximates: u = 0.5 lies at the mean.
class GaussianFloatDistribution : public FloatDistribution {
public:
    static constexpr PsTag kTag = PsTagOf("GAFD");
    GaussianFloatDistribution() : FloatDistribution(kTag) {}
    void Load(PsIff& iff, PsLoadContext context) override;
    float GetValue(float age) override;

private:
    float mean_ = 0.0F;
    float deviation_ = 1.0F;
};

class LinearFloatDistribution : public FloatDistribution {
public:
    static constexpr PsTag kTag = PsTagOf("LIFD");
    LinearFloatDistribution() : FloatDistribution(kTag) {}
    void Load(PsIff& iff, PsLoadContext context) override;
    float GetValue(float age) override;

private:
    float minimum_ = -1.0F;
    float maximum_ = 1.0F;
};

// Owns its target through a unique_ptr, so the object cannot be copied and its counter belongs to
// one owner.
class BlendCountFloatDistribution : public FloatDistribution {
public:
    static constexpr PsTag kTag = PsTagOf("BCFD");
    BlendCountFloatDistribution() : FloatDistribution(kTag) {}
    void Load(PsIff& iff, PsLoadContext context) override;
    float GetValue(float age) override;

private:
    std::int32_t count_ = 1;
    std::int32_t counter_ = 0;
    float from_ = 0.0F;
    float to_ = 0.0F;
    FloatSource target_;
};

// Keeps times where the class above keeps a counter. The period has a source of its own, so it
// need not be a fixed number.
class BlendTimeFloatDistribution : public FloatDistribution {
public:
    static constexpr PsTag kTag = PsTagOf("BTFD");
    BlendTimeFloatDistribution() : FloatDistribution(kTag) {}
    void Load(PsIff& iff, PsLoadContext context) override;
    float GetValue(float age) override;

private:
    float period_ = 0.0F;
    float elapsed_ = 0.0F;
    float from_ = 0.0F;
    float to_ = 0.0F;
    FloatSource target_;
    FloatSource periodSource_;
    // Needed because requests differ in age: with the clock at 10, ages of 0.15 and 0.05 ask for
    // the times 9.85 and 9.95.
    float lastTime_ = 0.0F;
};

class HoldCountFloatDistribution : public FloatDistribution {
public:
    static constexpr PsTag kTag = PsTagOf("HCFD");
    HoldCountFloatDistribution() : FloatDistribution(kTag) {}
    void Load(PsIff& iff, PsLoadContext context) override;
    float GetValue(float age) override;

private:
    std::int32_t count_ = 1;
    std::int32_t counter_ = 0;
    float value_ = 0.0F;
    FloatSource valueSource_;
};

class HoldTimeFloatDistribution : public FloatDistribution {
public:
    static constexpr PsTag kTag = PsTagOf("HTFD");
    HoldTimeFloatDistribution() : FloatDistribution(kTag) {}
    void Load(PsIff& iff, PsLoadContext context) override;
    float GetValue(float age) override;

private:
    float period_ = 0.0F;
    float elapsed_ = 0.0F;
    float value_ = 0.0F;
    float lastTime_ = 0.0F;
    FloatSource valueSource_;
    FloatSource periodSource_;
};

// The children form an ordered list and index_ points into it. The list starts empty, when index 0
// names no child, so its size matters before any indexing.
class MultiCountFloatDistribution : public FloatDistribution {
public:
    static constexpr PsTag kTag = PsTagOf("MCFD");
    MultiCountFloatDistribution() : FloatDistribution(kTag) {}
    void Load(PsIff& iff, PsLoadContext context) override;
    float GetValue(float age) override;

private:
    std::size_t index_ = 0;
    std::vector<FloatSource> children_;
};

// Each entry carries its own length, so one index_ and one elapsed_ are enough to place a time in
// the sequence: with lengths 2 and 3, a time of 2.5 lies 0.5 into the second entry.
class MultiTimeFloatDistribution : public FloatDistribution {
public:
    static constexpr PsTag kTag = PsTagOf("MTFD");
    MultiTimeFloatDistribution() : FloatDistribution(kTag) {}
    void Load(PsIff& iff, PsLoadContext context) override;
    float GetValue(float age) override;

private:
    struct Entry {
        float duration;
        FloatSource source;
    };
    std::size_t index_ = 0;
    float elapsed_ = 0.0F;
    std::vector<Entry> entries_;
    float lastTime_ = 0.0F;
};

// The defaults agree with each other: 3 values from -1 to 1 need a step of (1 - -1) / (3 - 1) = 1,
// giving -1, 0 and 1. step_ depends on the other three, so a change to one of them has to be
// carried over to it; this formula has no answer for a count of 1.
class RampCountFloatDistribution : public FloatDistribution {
public:
    static constexpr PsTag kTag = PsTagOf("RCFD");
    RampCountFloatDistribution() : FloatDistribution(kTag) {}
    void Load(PsIff& iff, PsLoadContext context) override;
    float GetValue(float age) override;

private:
    float start_ = -1.0F;
    float end_ = 1.0F;
    float step_ = 1.0F;
    std::int32_t count_ = 3;
    std::int32_t index_ = 0;
};

class RampTimeFloatDistribution : public FloatDistribution {
public:
    static constexpr PsTag kTag = PsTagOf("RTFD");
    RampTimeFloatDistribution() : FloatDistribution(kTag) {}
    void Load(PsIff& iff, PsLoadContext context) override;
    float GetValue(float age) override;

private:
    float start_ = -1.0F;
    float end_ = 1.0F;
    FloatSource periodSource_;
    float period_ = 0.0F;
    float elapsed_ = 0.0F;
    float lastTime_ = 0.0F;
};

class SinFloatDistribution : public FloatDistribution {
public:
    static constexpr PsTag kTag = PsTagOf("SIFD");
    SinFloatDistribution() : FloatDistribution(kTag) {}
    void Load(PsIff& iff, PsLoadContext context) override;
    float GetValue(float age) override;

private:
    float lastTime_ = 0.0F;
    float frequency_ = 1.0F;
    float offset_ = 0.0F;
    float amplitude_ = 1.0F;
    float phase_ = 0.0F;
};

class PointPointDistribution : public PointDistribution {
public:
    static constexpr PsTag kTag = PsTagOf("PPPD");
    explicit PointPointDistribution(PsPoint point = {}) : PointDistribution(kTag), point_(point) {}
    void Load(PsIff& iff, PsLoadContext context) override;
    PsPoint& GetValue(PsPoint& out, float age) override;

private:
    PsPoint point_;
};

// Emitters put one of these where a position or velocity is absent or could not be built, so Emit
// can use its sources without a null test.
PointSource ConstantPoint(PsPoint point);

class LinearPointDistribution : public PointDistribution {
public:
    static constexpr PsTag kTag = PsTagOf("LIPD");
    LinearPointDistribution() : PointDistribution(kTag) {}
    void Load(PsIff& iff, PsLoadContext context) override;
    PsPoint& GetValue(PsPoint& out, float age) override;

private:
    FloatSource coefficient_;
    PsPoint direction_{1, 0, 0};
};

class BilinearPointDistribution : public PointDistribution {
public:
    static constexpr PsTag kTag = PsTagOf("BIPD");
    BilinearPointDistribution() : PointDistribution(kTag) {}
    void Load(PsIff& iff, PsLoadContext context) override;
    PsPoint& GetValue(PsPoint& out, float age) override;

private:
    PsPoint a_{1, 0, 0};
    PsPoint b_{0, 0, 1};
    FloatSource coefficientA_;
    FloatSource coefficientB_;
};

// With the default axes the coefficients are the coordinates themselves: 2, 3 and 4 stand for (2,
// 3, 4).
class TrilinearPointDistribution : public PointDistribution {
public:
    static constexpr PsTag kTag = PsTagOf("TRPD");
    TrilinearPointDistribution() : PointDistribution(kTag) {}
    void Load(PsIff& iff, PsLoadContext context) override;
    PsPoint& GetValue(PsPoint& out, float age) override;

private:
    PsPoint a_{1, 0, 0};
    PsPoint b_{0, 1, 0};
    PsPoint c_{0, 0, 1};
    FloatSource coefficientA_;
    FloatSource coefficientB_;
    FloatSource coefficientC_;
};

// The first source gives the square of the radius, so 9 means a radius of 3. Drawing the square
// evenly spreads points evenly over a disc: in a unit disc a quarter of the draws fall below 0.25,
// within radius 0.5, which is a quarter of the area. Drawing the radius evenly would crowd the
// centre.
class CirclePointDistribution : public PointDistribution {
public:
    static constexpr PsTag kTag = PsTagOf("CIPD");
    CirclePointDistribution() : PointDistribution(kTag) {}
    void Load(PsIff& iff, PsLoadContext context) override;
    PsPoint& GetValue(PsPoint& out, float age) override;

private:
    FloatSource squaredRadius_;
    FloatSource angle_;
    PsPoint u_{1, 0, 0};
    PsPoint v_{0, 0, 1};
};

// A circle in the plane of u_ and v_, with a height along w_. The default plane is that of the
// circle above, which leaves y for the height.
class CylinderPointDistribution : public PointDistribution {
public:
    static constexpr PsTag kTag = PsTagOf("CYPD");
    CylinderPointDistribution() : PointDistribution(kTag) {}
    void Load(PsIff& iff, PsLoadContext context) override;
    PsPoint& GetValue(PsPoint& out, float age) override;

private:
    FloatSource squaredRadius_;
    FloatSource angle_;
    FloatSource height_;
    PsPoint u_{1, 0, 0};
    PsPoint w_{0, 1, 0};
    PsPoint v_{0, 0, 1};
};

// The radius is squared here too: 4 means 2. The two angles have separate sources, so one can be
// held constant while the other varies.
class SpherePointDistribution : public PointDistribution {
public:
    static constexpr PsTag kTag = PsTagOf("SPPD");
    SpherePointDistribution() : PointDistribution(kTag) {}
    void Load(PsIff& iff, PsLoadContext context) override;
    PsPoint& GetValue(PsPoint& out, float age) override;

private:
    FloatSource squaredRadius_;
    FloatSource azimuth_;
    FloatSource polar_;
    PsPoint u_{1, 0, 0};
    PsPoint w_{0, 1, 0};
    PsPoint v_{0, 0, 1};
};
