/*
 * Supplies particle effects with numbers and points that are fixed, random, or vary with calls or
 * time. Load reads a distribution from nested IFF forms, puts constants in place of missing
 * sources and sets the running state; GetValue then computes a result and often advances that
 * state. Point distributions scale their vectors by numbers from float sources, which may
 * themselves draw on further sources. All share one library clock and one library random
 * generator, so the number and order of GetValue calls affect the results.
 */
#include "particles/distributions.h"

#include <cmath>

#include "particles/loading.h"
#include "particles/ps_clock.h"
#include "particles/ps_random.h"

using namespace ps_loading;

namespace {

constexpr float kTurn = 6.2831855F;
// Limits the periods that one call may work off. A period of zero never reduces the elapsed time,
// so without the limit such a loop would not end.
constexpr int kMostCatchUpSteps = 101;
constexpr PsTag kDistributions = PsTagOf("FDIS");
constexpr PsTag kTimes = PsTagOf("TIME");

// The clock's time less the age: at 10 seconds, an age of 0.5 gives 9.5. A call with a greater age
// than the one before can therefore make time step back, and elapsed times shrink.
float Now(float age)
{
    return PsLibraryClock().GetSeconds() - age;
}

PsPoint ReadPoint(PsIff& iff)
{
    PsPoint point;
    point.x = iff.readFloat();
    point.y = iff.readFloat();
    point.z = iff.readFloat();
    return point;
}

// GetValue methods that use a source without testing it rely on this having run on it in Load,
// after the children were read.
void OrDefault(FloatSource& source, float value)
{
    if (!source)
        source = ConstantFloat(value);
}

/// Runs `read` inside the class FORM and its version "0000", when there are both.
template <class Read>
void ReadVersion0(PsIff& iff, PsTag classTag, Read read)
{
    // Without the class form nothing has been entered, so nothing is left either. Once inside, the
    // form is left even if no known version stands in it, which keeps the reader in step with the
    // items that follow.
    if (!EnterClassForm(iff, classTag))
        return;
    if (EnterVersion(iff, {kVersion0}) != 0) {
        read();
        iff.exitForm();
    }
    iff.exitForm();
}

/// Reads the chunk "INFO" of the open form when it stands next.
template <class Read>
void ReadInfo(PsIff& iff, Read read)
{
    if (EnterChunkIf(iff, kInfo)) {
        read();
        iff.exitChunk();
    }
}

/// Builds the items of the FORM "CHLD" that stands next, in order, into `sources`.
void ReadChildren(PsIff& iff, PsLoadContext context, std::initializer_list<FloatSource*> sources)
{
    if (!EnterFormIf(iff, kChild))
        return;
    // Items are told apart by order alone, so the list must name the sources in the file's order.
    for (FloatSource* source : sources)
        *source = ReadItem<FloatDistribution>(iff, context);
    iff.exitForm();
}

} // namespace

// For sources that may be null, as in the lists of children, which get no defaults.
float ValueOf(const FloatSource& source, float age)
{
    return source ? source->GetValue(age) : 0.0F;
}

// Turns an evenly spread number from 0 to 1 into a normally distributed one with mean 0 and
// deviation 1, by a rational approximation. About 0.025 gives -1.96, and 0.975 gives 1.96.
float NormalQuantile(float u)
{
    constexpr double kSmallest = 1.3300471835009e-12;
    // Keeps zero away from the logarithm. The formula itself yields about -7 at this limit, so
    // there is no visible jump.
    if (u <= kSmallest)
        return -7.0F;
    // The formula covers just the lower half, and the upper half mirrors it. An input of 1 becomes
    // 0 here and ends as 7.
    if (u > 0.5F)
        return -NormalQuantile(1.0F - u);
    const double s = std::sqrt(-2.0 * std::log(static_cast<double>(u)));
    const double z = s - (2.515517 + 0.802853 * s + 0.010328 * s * s) /
                             (1.0 + 1.432788 * s + 0.189269 * s * s + 0.001308 * s * s * s);
    return static_cast<float>(-z);
}

FloatSource ConstantFloat(float value)
{
    return std::make_unique<PointFloatDistribution>(value);
}

PointSource ConstantPoint(PsPoint point)
{
    return std::make_unique<PointPointDistribution>(point);
}

void PointFloatDistribution::Load(PsIff& iff, PsLoadContext)
{
    value_ = 0.0F;
    ReadVersion0(iff, kTag, [&] { ReadInfo(iff, [&] { value_ = iff.readFloat(); }); });
}

float PointFloatDistribution::GetValue(float)
{
    return value_;
}

void GaussianFloatDistribution::Load(PsIff& iff, PsLoadContext)
{
    ReadVersion0(iff, kTag, [&] {
        ReadInfo(iff, [&] {
            mean_ = iff.readFloat();
            deviation_ = iff.readFloat();
        });
    });
}

float GaussianFloatDistribution::GetValue(float)
{
    // Each call takes one number from the shared generator, whatever the age.
    return mean_ + deviation_ * NormalQuantile(PsLibraryRandom().NextUnit());
}

void LinearFloatDistribution::Load(PsIff& iff, PsLoadContext)
{
    ReadVersion0(iff, kTag, [&] {
        ReadInfo(iff, [&] {
            minimum_ = iff.readFloat();
            // The file stores the width of the range, not its upper end: 2 and 3 mean from 2 to 5.
            maximum_ = minimum_ + iff.readFloat();
        });
    });
}

float LinearFloatDistribution::GetValue(float)
{
    return minimum_ + (maximum_ - minimum_) * PsLibraryRandom().NextUnit();
}

// Prepares a value that moves in equal steps from one drawn target to the next, over a set number
// of calls.
void BlendCountFloatDistribution::Load(PsIff& iff, PsLoadContext context)
{
    ReadVersion0(iff, kTag, [&] {
        ReadInfo(iff, [&] { count_ = iff.readInt32(); });
        ReadChildren(iff, context, {&target_});
    });
    // The count divides.
    if (count_ < 1)
        count_ = 1;
    OrDefault(target_, 0.0F);
    counter_ = 0;
    // Two draws are needed before the first call, the start first and then the first target. If
    // the source is random or counts its calls, their order matters.
    from_ = target_->GetValue(0.0F);
    to_ = target_->GetValue(0.0F);
}

float BlendCountFloatDistribution::GetValue(float age)
{
    // With a count of 4, a start of 0 and a target of 8, the calls return 2, 4, 6 and 8. The
    // fourth makes the reached target the new start and draws the next one, so the line has no
    // jump.
    if (++counter_ >= count_) {
        from_ = to_;
        counter_ = 0;
        to_ = target_->GetValue(age);
    }
    return from_ + (to_ - from_) * static_cast<float>(counter_) / static_cast<float>(count_);
}

// Prepares the same kind of blend over time, with a period that is drawn anew for each stretch.
void BlendTimeFloatDistribution::Load(PsIff& iff, PsLoadContext context)
{
    ReadVersion0(iff, kTag, [&] { ReadChildren(iff, context, {&target_, &periodSource_}); });
    OrDefault(target_, 0.0F);
    OrDefault(periodSource_, 1.0F);
    elapsed_ = 0.0F;
    lastTime_ = Now(0.0F);
    period_ = periodSource_->GetValue(0.0F);
    from_ = target_->GetValue(0.0F);
    to_ = target_->GetValue(0.0F);
}

float BlendTimeFloatDistribution::GetValue(float age)
{
    const float t = Now(age);
    elapsed_ += t - lastTime_;
    lastTime_ = t;
    // Works off each period that has passed, since a call may come after several. The time left
    // over is kept, so the blend doesn't drift.
    for (int i = 0; i < kMostCatchUpSteps && elapsed_ >= period_; ++i) {
        elapsed_ -= period_;
        period_ = periodSource_->GetValue(age);
        from_ = to_;
        to_ = target_->GetValue(age);
    }
    // The period divides below. Halfway through a period of 2, at an elapsed time of 1, a blend
    // from 0 to 10 gives 5.
    if (period_ == 0.0F)
        period_ = 1.0F;
    return from_ + (to_ - from_) * elapsed_ / period_;
}

void HoldCountFloatDistribution::Load(PsIff& iff, PsLoadContext context)
{
    ReadVersion0(iff, kTag, [&] {
        ReadInfo(iff, [&] { count_ = iff.readInt32(); });
        ReadChildren(iff, context, {&valueSource_});
    });
    OrDefault(valueSource_, 0.0F);
    // A full counter makes the first GetValue draw a value.
    counter_ = count_;
}

float HoldCountFloatDistribution::GetValue(float age)
{
    // The counter starts at the count, which a file may give as the largest number there is.
    const std::int64_t next = std::int64_t{counter_} + 1;
    // With a count of 3, a value is drawn on the first call, repeated on the next two and replaced
    // on the fourth. A count of 1 or less draws on every call.
    if (next >= count_) {
        counter_ = 0;
        value_ = valueSource_->GetValue(age);
    } else {
        counter_ = static_cast<std::int32_t>(next);
    }
    return value_;
}

void HoldTimeFloatDistribution::Load(PsIff& iff, PsLoadContext context)
{
    constexpr float kFirstAge = 0.1F;
    ReadVersion0(iff, kTag, [&] { ReadChildren(iff, context, {&valueSource_, &periodSource_}); });
    OrDefault(valueSource_, 0.0F);
    OrDefault(periodSource_, 1.0F);
    lastTime_ = Now(0.0F);
    value_ = valueSource_->GetValue(kFirstAge);
    period_ = periodSource_->GetValue(kFirstAge);
    // Counts the first period as already over, so the first GetValue normally draws afresh. The
    // value drawn above still serves if that call's age sets the time back.
    elapsed_ = period_;
}

float HoldTimeFloatDistribution::GetValue(float age)
{
    const float t = Now(age);
    elapsed_ += t - lastTime_;
    lastTime_ = t;
    // Every missed period draws both a new period and a new value, even though just the last value
    // is returned. That keeps sources with state of their own in step.
    for (int i = 0; i < kMostCatchUpSteps && elapsed_ >= period_; ++i) {
        elapsed_ -= period_;
        period_ = periodSource_->GetValue(age);
        value_ = valueSource_->GetValue(age);
    }
    return value_;
}

// Prepares a list whose children take turns, one for each call.
void MultiCountFloatDistribution::Load(PsIff& iff, PsLoadContext context)
{
    bool loaded = false;
    ReadVersion0(iff, kTag, [&] {
        loaded = true;
        std::int32_t count = 0;
        ReadInfo(iff, [&] { count = iff.readInt32(); });
        if (count != 0 && EnterFormIf(iff, kDistributions)) {
            children_ = ReadItems<FloatDistribution>(iff, context, count);
            iff.exitForm();
        }
    });
    // A missing form leaves a single constant zero. A form that is there but has no children
    // leaves the list empty, which GetValue has to test for.
    if (!loaded)
        children_.push_back(ConstantFloat(0.0F));
    index_ = 0;
}

float MultiCountFloatDistribution::GetValue(float age)
{
    if (children_.empty())
        return 0.0F;
    const float value = ValueOf(children_[index_], age);
    // The index wraps as soon as it passes the end, so it is valid whenever the list is not empty.
    if (++index_ >= children_.size())
        index_ = 0;
    return value;
}

// Prepares a list whose entries take turns, each for its own duration.
void MultiTimeFloatDistribution::Load(PsIff& iff, PsLoadContext context)
{
    bool loaded = false;
    ReadVersion0(iff, kTag, [&] {
        loaded = true;
        std::int32_t count = 0;
        ReadInfo(iff, [&] { count = iff.readInt32(); });
        if (count == 0)
            return;
        std::vector<float> durations;
        if (EnterChunkIf(iff, kTimes)) {
            durations.resize(std::min<std::size_t>(BoundedCount(iff, count) * 2, static_cast<std::size_t>(count)));
            for (float& duration : durations)
                duration = iff.readFloat();
            iff.exitChunk();
        }
        std::vector<FloatSource> sources;
        if (EnterFormIf(iff, kDistributions)) {
            sources = ReadItems<FloatDistribution>(iff, context, count);
            iff.exitForm();
        }
        // Matches the durations to the sources that were read: extra ones are dropped and missing
        // ones become 0, so the loop below can use one index for both.
        durations.resize(sources.size(), 0.0F);
        for (std::size_t i = 0; i < sources.size(); ++i)
            entries_.push_back({durations[i], std::move(sources[i])});
    });
    if (!loaded)
        entries_.push_back({1.0F, ConstantFloat(0.0F)});
    index_ = 0;
    elapsed_ = 0.0F;
    lastTime_ = Now(0.0F);
}

float MultiTimeFloatDistribution::GetValue(float age)
{
    if (entries_.empty())
        return 0.0F;
    // Taken before the time moves on, so a call returns the entry that the previous call arrived
    // at. A change of entry shows one call later.
    const float value = ValueOf(entries_[index_].source, age);
    const float t = Now(age);
    elapsed_ += t - lastTime_;
    lastTime_ = t;
    // An entry with a duration of 0 is passed over at once. If all durations are 0, the step limit
    // ends the loop.
    for (int i = 0; i < kMostCatchUpSteps && elapsed_ >= entries_[index_].duration; ++i) {
        elapsed_ -= entries_[index_].duration;
        if (++index_ >= entries_.size())
            index_ = 0;
    }
    return value;
}

// Opens the forms itself instead of using ReadVersion0, because the two versions space their steps
// differently.
void RampCountFloatDistribution::Load(PsIff& iff, PsLoadContext)
{
    if (!EnterClassForm(iff, kTag))
        return;
    const PsTag version = EnterVersion(iff, {kVersion0, kVersion1});
    if (version != 0) {
        ReadInfo(iff, [&] {
            start_ = iff.readFloat();
            end_ = iff.readFloat();
            count_ = iff.readInt32();
        });
        if (version == kVersion1) {
            // Here the last step lands on the end: from 0 to 10 in 5 calls gives 0, 2.5, 5, 7.5
            // and 10. A count of 1 would divide by zero, so it stays at the start.
            step_ = count_ > 1 ? (end_ - start_) / static_cast<float>(count_ - 1) : 0.0F;
        } else {
            count_ = std::max(count_, 1);
            // Here the end is not reached: the same numbers give 0, 2, 4, 6 and 8 before the ramp
            // starts over.
            step_ = (end_ - start_) / static_cast<float>(count_);
        }
        iff.exitForm();
    }
    iff.exitForm();
    index_ = 0;
}

float RampCountFloatDistribution::GetValue(float)
{
    const std::int32_t i = index_;
    // The next index is stored first and the old one used for the result. With a count of 1 or
    // less it stays at 0.
    index_ = i + 1 >= count_ ? 0 : i + 1;
    return start_ + static_cast<float>(i) * step_;
}

void RampTimeFloatDistribution::Load(PsIff& iff, PsLoadContext context)
{
    ReadVersion0(iff, kTag, [&] {
        ReadInfo(iff, [&] {
            start_ = iff.readFloat();
            end_ = iff.readFloat();
        });
        ReadChildren(iff, context, {&periodSource_});
    });
    OrDefault(periodSource_, 1.0F);
    // A period of zero counts as over at once, so the first GetValue normally fetches the real one
    // from the source.
    period_ = 0.0F;
    elapsed_ = 0.0F;
    lastTime_ = Now(0.0F);
}

float RampTimeFloatDistribution::GetValue(float age)
{
    const float t = Now(age);
    elapsed_ += t - lastTime_;
    lastTime_ = t;
    if (elapsed_ >= period_) {
        for (int i = 0; i < kMostCatchUpSteps; ++i) {
            elapsed_ -= period_;
            const float next = periodSource_->GetValue(age);
            // A period that is zero, negative or not a number is refused, and the previous one
            // stays in force.
            if (!(next > 0.0F))
                break;
            period_ = next;
            if (next > elapsed_)
                break;
        }
    }
    // No usable period has been found yet, and the division needs one. With a period of 4 and 1
    // second elapsed, a ramp from 0 to 10 stands at 2.5.
    if (period_ == 0.0F)
        period_ = 1.0F;
    return start_ + (end_ - start_) * elapsed_ / period_;
}

void SinFloatDistribution::Load(PsIff& iff, PsLoadContext)
{
    ReadVersion0(iff, kTag, [&] {
        ReadInfo(iff, [&] {
            frequency_ = iff.readFloat();
            offset_ = iff.readFloat();
            amplitude_ = iff.readFloat();
        });
    });
    phase_ = 0.0F;
    lastTime_ = Now(0.0F);
}

float SinFloatDistribution::GetValue(float age)
{
    const float t = Now(age);
    // The phase adds up the time between calls, with the frequency in turns per second: 0.5 over
    // one second adds half a turn. The age thus counts through the time difference.
    phase_ += (t - lastTime_) * frequency_ * kTurn;
    lastTime_ = t;
    return offset_ + amplitude_ * std::sin(phase_);
}

void PointPointDistribution::Load(PsIff& iff, PsLoadContext)
{
    point_ = {};
    ReadVersion0(iff, kTag, [&] { ReadInfo(iff, [&] { point_ = ReadPoint(iff); }); });
}

PsPoint& PointPointDistribution::GetValue(PsPoint& out, float)
{
    out = point_;
    return out;
}

void LinearPointDistribution::Load(PsIff& iff, PsLoadContext context)
{
    ReadVersion0(iff, kTag, [&] {
        ReadInfo(iff, [&] { direction_ = ReadPoint(iff); });
        ReadChildren(iff, context, {&coefficient_});
    });
    OrDefault(coefficient_, 0.0F);
}

PsPoint& LinearPointDistribution::GetValue(PsPoint& out, float age)
{
    // The vector is scaled by one number, so a coefficient that varies from 0 to 1 moves the point
    // along a line from the origin to the vector's tip.
    out = direction_ * coefficient_->GetValue(age);
    return out;
}

void BilinearPointDistribution::Load(PsIff& iff, PsLoadContext context)
{
    ReadVersion0(iff, kTag, [&] {
        ReadInfo(iff, [&] {
            a_ = ReadPoint(iff);
            b_ = ReadPoint(iff);
        });
        ReadChildren(iff, context, {&coefficientA_, &coefficientB_});
    });
    OrDefault(coefficientA_, 0.0F);
    OrDefault(coefficientB_, 0.0F);
}

PsPoint& BilinearPointDistribution::GetValue(PsPoint& out, float age)
{
    // Coefficients are drawn last to first. With random sources they share one generator, so
    // another order would give each a different number.
    const float b = coefficientB_->GetValue(age);
    const float a = coefficientA_->GetValue(age);
    out = a_ * a + b_ * b;
    return out;
}

void TrilinearPointDistribution::Load(PsIff& iff, PsLoadContext context)
{
    ReadVersion0(iff, kTag, [&] {
        ReadInfo(iff, [&] {
            a_ = ReadPoint(iff);
            b_ = ReadPoint(iff);
            c_ = ReadPoint(iff);
        });
        ReadChildren(iff, context, {&coefficientA_, &coefficientB_, &coefficientC_});
    });
    OrDefault(coefficientA_, 0.0F);
    OrDefault(coefficientB_, 0.0F);
    OrDefault(coefficientC_, 0.0F);
}

PsPoint& TrilinearPointDistribution::GetValue(PsPoint& out, float age)
{
    // Drawn from the last to the first here too, for the same reason.
    const float c = coefficientC_->GetValue(age);
    const float b = coefficientB_->GetValue(age);
    const float a = coefficientA_->GetValue(age);
    out = a_ * a + b_ * b + c_ * c;
    return out;
}

void CirclePointDistribution::Load(PsIff& iff, PsLoadContext context)
{
    ReadVersion0(iff, kTag, [&] {
        ReadInfo(iff, [&] {
            u_ = ReadPoint(iff);
            v_ = ReadPoint(iff);
        });
        ReadChildren(iff, context, {&angle_, &squaredRadius_});
    });
    OrDefault(angle_, 0.0F);
    OrDefault(squaredRadius_, 0.0F);
}

PsPoint& CirclePointDistribution::GetValue(PsPoint& out, float age)
{
    const float angle = angle_->GetValue(age);
    // The source gives the radius squared, so evenly spread values cover the disc's area evenly
    // instead of crowding at its centre. The absolute value keeps a negative number from the
    // square root.
    const float r = std::sqrt(std::fabs(squaredRadius_->GetValue(age)));
    // Angles are in turns: 0.25 is a quarter turn, which puts the point along the second vector.
    const float theta = angle * kTurn;
    out = u_ * (std::cos(theta) * r) + v_ * (std::sin(theta) * r);
    return out;
}

void CylinderPointDistribution::Load(PsIff& iff, PsLoadContext context)
{
    ReadVersion0(iff, kTag, [&] {
        ReadInfo(iff, [&] {
            // The axis stands between the two vectors of the round section in the file, so the
            // reads can't follow the order of the circle.
            u_ = ReadPoint(iff);
            w_ = ReadPoint(iff);
            v_ = ReadPoint(iff);
        });
        ReadChildren(iff, context, {&angle_, &height_, &squaredRadius_});
    });
    OrDefault(angle_, 0.0F);
    OrDefault(height_, 0.0F);
    OrDefault(squaredRadius_, 0.0F);
}

PsPoint& CylinderPointDistribution::GetValue(PsPoint& out, float age)
{
    // The draws run angle, height, squared radius; keep this order, as random sources share a
    // generator.
    const float angle = angle_->GetValue(age);
    const float h = height_->GetValue(age);
    const float r = std::sqrt(std::fabs(squaredRadius_->GetValue(age)));
    const float theta = angle * kTurn;
    out = u_ * (std::cos(theta) * r) + v_ * (std::sin(theta) * r) + w_ * h;
    return out;
}

void SpherePointDistribution::Load(PsIff& iff, PsLoadContext context)
{
    ReadVersion0(iff, kTag, [&] {
        ReadInfo(iff, [&] {
            u_ = ReadPoint(iff);
            w_ = ReadPoint(iff);
            v_ = ReadPoint(iff);
        });
        ReadChildren(iff, context, {&azimuth_, &polar_, &squaredRadius_});
    });
    OrDefault(azimuth_, 0.0F);
    OrDefault(polar_, 0.0F);
    OrDefault(squaredRadius_, 0.0F);
}

PsPoint& SpherePointDistribution::GetValue(PsPoint& out, float age)
{
    const float phi = azimuth_->GetValue(age) * kTurn;
    const float b = polar_->GetValue(age);
    const float q = squaredRadius_->GetValue(age);
    // Maps 0 to 1 onto -1 to 1, the cosine of the polar angle, so evenly spread input covers the
    // sphere's surface evenly. An input of 0.75 gives 0.5.
    float c = std::fmod(2.0F * b, 2.0F) - 1.0F;
    // The remainder keeps the sign of its input, so negative values land too low. For -0.25 the
    // line above gives -1.5, and adding 2 makes 0.5, the same as for 0.75.
    if (c < -1.0F)
        c += 2.0F;
    const float s = std::sqrt(std::fabs(q));
    // The distance from the axis at that height, by Pythagoras. The lower bound of zero keeps a
    // rounding error from putting a negative number under the root.
    const float rho = s * std::sqrt(std::max(0.0F, 1.0F - c * c));
    out = u_ * (std::cos(phi) * rho) + v_ * (std::sin(phi) * rho) + w_ * (s * c);
    return out;
}
