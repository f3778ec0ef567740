// Posing a sequence: its controls blended by weight, the bones of a worn or attached sequence taken from its host,
// and the meshes skinned into buffers that were made with the sequence, so that a frame allocates nothing.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <span>
#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "client3d/scene/runtime/model_runtime.h"

namespace {

/// A row of a matrix, four numbers worked on side by side where the processor can.
#if defined(__SSE2__)
using Row = __m128;
// The load is unaligned, so a row may start at any float of a matrix.
Row LoadRow(const float* at)
{
    return _mm_loadu_ps(at);
}
Row Add(Row a, Row b)
{
    return _mm_add_ps(a, b);
}
Row Times(Row a, float by)
{
    return _mm_mul_ps(a, _mm_set1_ps(by));
}
#else
using Row = std::array<float, 4>;
Row LoadRow(const float* at)
{
    return {at[0], at[1], at[2], at[3]};
}
Row Add(Row a, Row b)
{
    return {a[0] + b[0], a[1] + b[1], a[2] + b[2], a[3] + b[3]};
}
Row Times(Row a, float by)
{
    return {a[0] * by, a[1] * by, a[2] * by, a[3] * by};
}
#endif

/// The first three numbers of a row.
Vector3 FirstThree(Row row)
{
    alignas(16) std::array<float, 4> numbers;
    // `Row` is a processor register type in one build and an array in the other; copying its 16
    // bytes reads both without a cast.
    std::memcpy(numbers.data(), &row, sizeof(numbers));
    return {numbers[0], numbers[1], numbers[2]};
}

/// What a place of a mesh is posed by: the first three rows of its bones' matrices blended by their weights, which
/// turn the normals of its corners, and where it is posed.
struct PosedPlace {
    Row rows[3];
    Row position;
};

/// The place of vertex `v` posed by its bones' matrices, a column of the matrices in each lane: each coordinate is
/// the same products and sums in the same order as one number at a time, so the same bits.
PosedPlace PoseVertex(const ModelMesh& mesh, std::size_t v, std::span<const Matrix4> skin)
{
    const auto& weights = mesh.weights[v];
    const auto rowOf = [](const Matrix4& matrix, int row) { return LoadRow(&matrix.m[Matrix4::Index(row, 0)]); };
    Row rows[4];
    // Only the first slot is tested. A vertex whose whole weight sits in another slot goes through
    // the blend below and comes to the same rows, only more slowly.
    if (weights[0] == 1.0F) {
        // Most vertices follow one bone.
        const Matrix4& matrix = skin[mesh.joints[v][0]];
        for (int row = 0; row < 4; ++row) {
            rows[row] = rowOf(matrix, row);
        }
    } else {
        constexpr std::array<float, 4> kNothing{};
        std::fill(std::begin(rows), std::end(rows), LoadRow(kNothing.data()));
        for (std::size_t i = 0; i < 4; ++i) {
            const float weight = weights[i];
            // An unused slot is skipped before its joint is looked up, so a zero weight costs no
            // matrix work.
            if (weight == 0.0F) {
                continue;
            }
            const Matrix4& matrix = skin[mesh.joints[v][i]];
            for (int row = 0; row < 4; ++row) {
                rows[row] = Add(rows[row], Times(rowOf(matrix, row), weight));
            }
        }
    }
    const Vector3 at = mesh.positions[v];
    // Points are row vectors: x, y and z scale the first three rows and row 3 is the move. With
    // unturned rows and a row 3 of (5, 0, 0), the point (1, 2, 3) is posed to (6, 2, 3).
    return {{rows[0], rows[1], rows[2]},
            Add(Add(Add(Times(rows[0], at.x), Times(rows[1], at.y)), Times(rows[2], at.z)), rows[3])};
}

// Row 3 is left out, because a normal is a direction and must not be moved with the bone. The
// result still carries the bones' scale and the shortening of the blend, so the caller has to make
// it length 1.
Row TurnedNormal(const PosedPlace& place, Vector3 normal)
{
    return Add(Add(Times(place.rows[0], normal.x), Times(place.rows[1], normal.y)), Times(place.rows[2], normal.z));
}

#if defined(__SSE2__)
/// Four normals, each in the first three lanes of its row, made of length 1 as `Normalize` makes each, to the bit:
/// four roots and four divisions at once.
void NormalizeFour(Row* normals)
{
    Row x = normals[0], y = normals[1], z = normals[2], w = normals[3];
    // Turns four normals into one register of x, one of y and one of z, so that each lane below
    // works on one normal. The fourth register takes no part and comes back as it was.
    _MM_TRANSPOSE4_PS(x, y, z, w);
    const __m128 length = _mm_sqrt_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(x, x), _mm_mul_ps(y, y)), _mm_mul_ps(z, z)));
    // A length of 0 divides to infinity here. Those lanes are not used: the mask below picks the
    // untouched numbers for them.
    const __m128 scale = _mm_div_ps(_mm_set1_ps(1.0F), length);
    // A normal of no length (or none at all) stays as it is.
    const __m128 scaled = _mm_cmpgt_ps(length, _mm_setzero_ps());
    const auto pick = [scaled, scale](__m128 lanes) {
        return _mm_or_ps(_mm_and_ps(scaled, _mm_mul_ps(lanes, scale)), _mm_andnot_ps(scaled, lanes));
    };
    x = pick(x);
    y = pick(y);
    z = pick(z);
    _MM_TRANSPOSE4_PS(x, y, z, w);
    normals[0] = x;
    normals[1] = y;
    normals[2] = z;
    normals[3] = w;
}

/// Writes a vertex whole: where it is posed, its normal and its place in the texture.
void StoreVertex(LitVertex& out, Row position, Row normal, const std::array<float, 2>& uv)
{
    // The two stores of four floats below cover exactly one vertex. With a larger `LitVertex` they
    // would leave part of it unwritten, with a smaller one they would run into the next.
    static_assert(sizeof(LitVertex) == 8 * sizeof(float));
    const __m128 texture = _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(uv.data()));
    // (x, y, z, nx) and (ny, nz, u, v).
    const __m128 zAndX = _mm_shuffle_ps(position, normal, _MM_SHUFFLE(0, 0, 2, 2));
    auto* at = reinterpret_cast<float*>(&out);
    // `zAndX` holds (z, z, nx, nx); its lanes 0 and 2 complete x and y to the first half of the
    // vertex.
    _mm_storeu_ps(at, _mm_shuffle_ps(position, zAndX, _MM_SHUFFLE(2, 0, 1, 0)));
    _mm_storeu_ps(at + 4, _mm_shuffle_ps(normal, texture, _MM_SHUFFLE(1, 0, 2, 1)));
}
#endif

/// Skins the mesh into `out`: each of its places posed once (the corners at one place are posed alike, to the
/// bit), then each corner's normal turned by its place's rows and made of length 1, four at a time.
void SkinMesh(const ModelMesh& mesh, std::span<const Matrix4> skin, std::span<LitVertex> out)
{
    const std::size_t count = out.size();
    // Without a `placeOf` entry for every vertex, each vertex counts as a place of its own. With
    // it, a box of 24 vertices whose corners share 8 places is posed 8 times instead of 24.
    const bool byPlace = mesh.placeOf.size() == count;
    const std::size_t places = byPlace ? mesh.places.size() : count;
    // Grows with the largest mesh and is kept, so that a frame allocates nothing.
    thread_local std::vector<PosedPlace> posed;
    // The buffer only grows, so entries past `places` may be left from another mesh and must not
    // be read. Each thread has its own, so threads that skin at the same time do not share it.
    if (posed.size() < places) {
        posed.resize(places);
    }
    for (std::size_t p = 0; p < places; ++p) {
        posed[p] = PoseVertex(mesh, byPlace ? mesh.places[p] : p, skin);
    }
    const PosedPlace* placed = posed.data();
    const std::uint16_t* placeOf = byPlace ? mesh.placeOf.data() : nullptr;
    const Vector3* normals = mesh.normals.data();
    const std::array<float, 2>* uvs = mesh.uvs.data();
    LitVertex* target = out.data();
    const auto placeAt = [&](std::size_t v) -> const PosedPlace& { return placed[placeOf ? placeOf[v] : v]; };
    std::size_t v = 0;
#if defined(__SSE2__)
    // A run of normals turned, then made of length 1 four at a time, then written with the rest of their vertices:
    // the roots and divisions of one four need not wait for those of the last.
    constexpr std::size_t kRun = 64;
    Row turned[kRun];
    for (; v + 4 <= count; v += kRun) {
        // Rounded down to whole fours. For 70 vertices the first run is 64 and the second is 4;
        // the last two are left to the plain loop below.
        const std::size_t run = std::min(kRun, (count - v) / 4 * 4);
        for (std::size_t k = 0; k < run; ++k) {
            turned[k] = TurnedNormal(placeAt(v + k), normals[v + k]);
        }
        for (std::size_t k = 0; k < run; k += 4) {
            NormalizeFour(turned + k);
        }
        for (std::size_t k = 0; k < run; ++k) {
            StoreVertex(target[v + k], placeAt(v + k).position, turned[k], uvs[v + k]);
        }
        // A short run is the last one. Leaving here, with `v` moved by just `run`, keeps the
        // loop's own step of `kRun` from skipping the vertices that remain.
        if (run < kRun) {
            v += run;
            break;
        }
    }
#endif
    // Takes the up to three vertices that the fours leave over, or the whole mesh where there is
    // no SSE2. It starts at the `v` that the block above left.
    for (; v < count; ++v) {
        const PosedPlace& place = placeAt(v);
        const Vector3 position = FirstThree(place.position);
        const Vector3 normal = Normalize(FirstThree(TurnedNormal(place, normals[v])));
        target[v] = {position.x, position.y, position.z, normal.x, normal.y, normal.z, uvs[v][0], uvs[v][1]};
    }
}

float DotQ(const Quaternion& a, const Quaternion& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

Quaternion Slerp(Quaternion a, Quaternion b, float f)
{
    float cosine = DotQ(a, b);
    // A quaternion and its negative are the same rotation. Turning `b` to the side of `a` makes
    // the blend take the shorter way round.
    if (cosine < 0.0F) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    float wa = 1.0F - f;
    float wb = f;
    // For nearly equal rotations the sine is close to 0 and the divisions would lose their
    // precision, so the plain weights 1 - f and f stay. Otherwise, from no turn to a quarter turn
    // at f = 0.5, the angle is 45 degrees and both weights are about 0.541.
    if (cosine < 0.9995F) {
        const float angle = std::acos(cosine);
        const float sine = std::sin(angle);
        wa = std::sin((1.0F - f) * angle) / sine;
        wb = std::sin(f * angle) / sine;
    }
    Quaternion q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    // The plain weights give a quaternion a little shorter than 1, which this puts right. A sum of
    // almost no length becomes the identity instead of being divided by nearly nothing.
    const float length = std::sqrt(DotQ(q, q));
    return length > 1e-6F ? Quaternion{q.x / length, q.y / length, q.z / length, q.w / length} : Quaternion{};
}

Vector3 Lerp(Vector3 a, Vector3 b, float f)
{
    return a + (b - a) * f;
}

/// The two keys around `time` and how far it lies between them.
struct KeySpan {
    std::size_t first = 0, second = 0;
    float fraction = 0.0F;
};

KeySpan FindKeys(const std::vector<float>& times, float time)
{
    // Gives key 0 for both ends, also when the list is empty; the caller must know that there is a
    // key before it uses the index.
    if (times.size() < 2 || time <= times.front()) {
        return {};
    }
    if (time >= times.back()) {
        return {times.size() - 1, times.size() - 1, 0.0F};
    }
    // The first key later than `time`. The two returns above leave only times strictly inside the
    // list, so `after` is at least 1 and never past the end, given ascending keys. For keys at 0,
    // 0.5 and 1 and a time of 0.75, it is key 2, the one before is key 1 and the fraction is 0.5.
    const auto after = static_cast<std::size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    const std::size_t before = after - 1;
    const float length = times[after] - times[before];
    return {before, after, length > 0.0F ? (time - times[before]) / length : 0.0F};
}

// Row 3 of a posed bone's matrix is the bone's position, which is what the callers here ask for.
Vector3 RowOf(const Matrix4& m, int row)
{
    return {m(row, 0), m(row, 1), m(row, 2)};
}

/// Möller and Trumbore's test; the distance along the ray, or a negative number for a miss.
float RayTriangle(Vector3 start, Vector3 direction, Vector3 a, Vector3 b, Vector3 c, float& u, float& v)
{
    // On a hit, `u` and `v` are the shares of corners `b` and `c` in the point that was hit, and
    // `a` has the rest, 1 - u - v. After a miss they hold whatever the test had reached.
    const Vector3 ab = b - a;
    const Vector3 ac = c - a;
    const Vector3 p = Cross(direction, ac);
    const float determinant = Dot(ab, p);
    // The ray runs along the triangle's plane, or the triangle has no area. Only the size of the
    // determinant is tested, not its sign, so triangles are hit from both sides.
    if (std::fabs(determinant) < 1e-9F) {
        return -1.0F;
    }
    const float inverse = 1.0F / determinant;
    const Vector3 s = start - a;
    u = Dot(s, p) * inverse;
    if (u < 0.0F || u > 1.0F) {
        return -1.0F;
    }
    const Vector3 q = Cross(s, ab);
    v = Dot(direction, q) * inverse;
    if (v < 0.0F || u + v > 1.0F) {
        return -1.0F;
    }
    // Measured in lengths of `direction`: with (0, 0, 2) and a triangle 6 units ahead, this is 3.
    // It is negative for a triangle behind the start, which therefore counts as a miss too.
    return Dot(ac, q) * inverse;
}

} // namespace

// Made for row vectors: rows 0 to 2 are where the bone's x, y and z axes go, each times its own
// scale, and row 3 is the move. The rotation must be of length 1. A quarter turn about y, (0,
// 0.707, 0, 0.707), takes z to x and x to -z.
Matrix4 BoneTransform::ToMatrix() const
{
    const auto [x, y, z, w] = rotation;
    Matrix4 m;
    m(0, 0) = (1 - 2 * (y * y + z * z)) * scale.x;
    m(0, 1) = 2 * (x * y + z * w) * scale.x;
    m(0, 2) = 2 * (x * z - y * w) * scale.x;
    m(1, 0) = 2 * (x * y - z * w) * scale.y;
    m(1, 1) = (1 - 2 * (x * x + z * z)) * scale.y;
    m(1, 2) = 2 * (y * z + x * w) * scale.y;
    m(2, 0) = 2 * (x * z + y * w) * scale.z;
    m(2, 1) = 2 * (y * z - x * w) * scale.z;
    m(2, 2) = (1 - 2 * (x * x + y * y)) * scale.z;
    m(3, 0) = translation.x;
    m(3, 1) = translation.y;
    m(3, 2) = translation.z;
    return m;
}

// Translation, rotation and scale have their own key times and are looked up separately, so a
// track may key one of them and leave the others at rest. Each list of values must be as long as
// its list of times.
BoneTransform Animation::Sample(const BoneTrack& track, float time, const BoneTransform& rest) const
{
    BoneTransform out = rest;
    if (!track.translations.empty()) {
        const auto keys = FindKeys(track.translationTimes, time);
        out.translation = Lerp(track.translations[keys.first], track.translations[keys.second], keys.fraction);
    }
    if (!track.rotations.empty()) {
        const auto keys = FindKeys(track.rotationTimes, time);
        out.rotation = Slerp(track.rotations[keys.first], track.rotations[keys.second], keys.fraction);
    }
    if (!track.scales.empty()) {
        const auto keys = FindKeys(track.scaleTimes, time);
        out.scale = Lerp(track.scales[keys.first], track.scales[keys.second], keys.fraction);
    }
    return out;
}

void ModelRuntime::AdvanceTime(double seconds)
{
    if (std::isfinite(seconds) && seconds > 0.0) {
        // No sequence is told of the step. Each compares the clock with its `posedAt_` when its
        // pose is next asked for.
        now_ += seconds;
    }
}

Sequence::Sequence(ModelRuntime& runtime, const Model& model) : runtime_(runtime), model_(model)
{
    const std::size_t bones = model.bones.size();
    locals_.resize(bones);
    weightSums_.resize(bones);
    world_.resize(bones);
    skin_.resize(bones);
    skinnedWith_.resize(bones);
    // Room for a track number per bone is taken now, so that starting an animation later need not
    // allocate it.
    for (auto& control : controls_) {
        control.tracks.reserve(bones);
    }
    skinned_.resize(model.meshes.size());
    made_.assign(model.meshes.size(), 0);
    // Marks the bones that the vertices name in any of their four slots, even one of weight 0.
    // `PoseSkin` then works out and compares matrices for these alone.
    std::vector<bool> held(bones);
    for (const ModelMesh& mesh : model.meshes) {
        for (const auto& joints : mesh.joints) {
            for (const std::uint8_t joint : joints) {
                if (joint < bones) {
                    held[joint] = true;
                }
            }
        }
    }
    for (std::size_t b = 0; b < bones; ++b) {
        if (held[b]) {
            skinningBones_.push_back(static_cast<std::uint16_t>(b));
        }
    }
    states_.resize(model.meshes.size());
    for (std::size_t m = 0; m < model.meshes.size(); ++m) {
        skinned_[m].resize(model.meshes[m].positions.size());
        const ModelMesh& mesh = model.meshes[m];
        // The states are views into the model's lists and into `skinned_`, set once here. The
        // buffers must therefore keep their size and be refilled in place; a resize would leave
        // the views pointing at freed memory.
        states_[m] = {&mesh.texture, skinned_[m], mesh.indices, mesh.places, mesh.placeIndices};
    }
}

Sequence::~Sequence()
{
    // Takes this sequence off the lists of those it follows, which would otherwise keep a pointer
    // to it after it is gone.
    StopWearingSequence();
    DetachSequence();
    // The followers' pointers are cleared directly. Calling their own `StopWearingSequence` or
    // `DetachSequence` would erase from this list while it is being walked.
    for (Sequence* dependent : dependents_) {
        if (dependent->skeleton_ == this) {
            dependent->skeleton_ = nullptr;
        }
        if (dependent->host_ == this) {
            dependent->host_ = nullptr;
        }
        dependent->poseDirty_ = true;
    }
}

// Poses the sequence first if need be. The name is a view of the model's own string and lives as
// long as the model.
BoneState Sequence::GetBoneState(int bone)
{
    if (bone < 0 || bone >= GetBoneCount()) {
        return {};
    }
    const auto pose = GetPose();
    return {model_.bones[static_cast<std::size_t>(bone)].name, RowOf(pose[static_cast<std::size_t>(bone)], 3)};
}

// Moves only the bones placed down this sequence's own chain. Bones taken from a worn skeleton
// ignore it, and while the sequence is attached `FollowHost` cancels it.
void Sequence::SetSequencePosition(Vector3 position)
{
    position_ = position;
    poseDirty_ = true;
}

Sequence::Control* Sequence::Find(ControlId id)
{
    // A slot that is used again gets a new generation, so an old id no longer matches: {2, 5}
    // finds nothing once slot 2 holds generation 6. Generation 0 is refused first, because free
    // slots hold 0 and would match it.
    if (!id || id.slot >= kControlSlots || controls_[id.slot].generation != id.generation) {
        return nullptr;
    }
    return &controls_[id.slot];
}

const Sequence::Control* Sequence::Find(ControlId id) const
{
    return const_cast<Sequence*>(this)->Find(id);
}

ControlId Sequence::AddControlledAnimation(std::shared_ptr<const Animation> animation)
{
    if (!animation) {
        return {};
    }
    // Frees the slots of released controls that have run out before one is looked for. A control
    // that was never released keeps its slot even after it has expired.
    DropExpiredControls(runtime_.GetCurrentTime());
    for (std::uint32_t slot = 0; slot < kControlSlots; ++slot) {
        auto& control = controls_[slot];
        if (control.generation != 0) {
            continue;
        }
        control.tracks.assign(model_.bones.size(), -1);
        // Tracks without a bone in this model are passed over. Where two tracks lead to the same
        // bone, the later one is kept.
        for (std::size_t t = 0; t < animation->tracks.size(); ++t) {
            const int bone = model_.FindBone(animation->tracks[t].bone, animation->tracks[t].node);
            if (bone >= 0) {
                control.tracks[static_cast<std::size_t>(bone)] = static_cast<int>(t);
            }
        }
        control.animation = std::move(animation);
        control.generation = nextGeneration_++;
        // When the counter wraps round it skips 0, which marks a free slot.
        if (nextGeneration_ == 0) {
            nextGeneration_ = 1;
        }
        control.released = false;
        const double now = runtime_.GetCurrentTime();
        control.parameters[static_cast<int>(AnimationParameter::StartTime)] = now;
        // An infinite end also turns off the fade at the end, which `EffectiveWeight` works out
        // only for a finite one.
        control.parameters[static_cast<int>(AnimationParameter::EndTime)] = std::numeric_limits<double>::infinity();
        control.parameters[static_cast<int>(AnimationParameter::Speed)] = 1.0;
        // After its one loop the animation stays on its last keys, at its weight, until it is
        // released or its parameters are changed.
        control.parameters[static_cast<int>(AnimationParameter::LoopCount)] = 1.0;
        control.parameters[static_cast<int>(AnimationParameter::Weight)] = 1.0;
        control.parameters[static_cast<int>(AnimationParameter::StartWeight)] = 1.0;
        control.parameters[static_cast<int>(AnimationParameter::StartBlendSeconds)] = 0.0;
        control.parameters[static_cast<int>(AnimationParameter::EndWeight)] = 1.0;
        control.parameters[static_cast<int>(AnimationParameter::EndBlendSeconds)] = 0.0;
        poseDirty_ = true;
        return {slot, control.generation};
    }
    return {};
}

void Sequence::SetAnimationParameter(ControlId id, AnimationParameter parameter, double value)
{
    const auto index = static_cast<std::size_t>(parameter);
    // A stale id and a value that is not a number are ignored without a word; infinity is let
    // through, as the end time needs it.
    if (Control* control = Find(id);
        control != nullptr && index < std::size(control->parameters) && !std::isnan(value)) {
        control->parameters[index] = value;
        poseDirty_ = true;
    }
}

double Sequence::GetAnimationParameter(ControlId id, AnimationParameter parameter) const
{
    const auto index = static_cast<std::size_t>(parameter);
    const Control* control = Find(id);
    return control != nullptr && index < std::size(control->parameters) ? control->parameters[index] : 0.0;
}

void Sequence::SetSequenceAccumulating(bool on)
{
    accumulating_ = on;
    poseDirty_ = true;
}

double Sequence::ExpiryTime(const Control& control) const
{
    const double* p = control.parameters;
    const double start = p[static_cast<int>(AnimationParameter::StartTime)];
    double end = p[static_cast<int>(AnimationParameter::EndTime)];
    const double speed = p[static_cast<int>(AnimationParameter::Speed)];
    const double loops = p[static_cast<int>(AnimationParameter::LoopCount)];
    // The loops run out or the end time comes, whichever is first. Started at 10, three loops of 2
    // seconds at speed 2 end at 10 + 2 * 3 / 2 = 13. With endless loops, or a speed of 0 or less,
    // only the end time counts.
    if (loops < kEndlessLoops && speed > 0.0) {
        end = std::min(end, start + control.animation->duration * std::max(loops, 0.0) / speed);
    }
    return end;
}

bool Sequence::HasControlExpired(ControlId id) const
{
    const Control* control = Find(id);
    return control == nullptr || runtime_.GetCurrentTime() >= ExpiryTime(*control);
}

void Sequence::ReleaseControlledAnimation(ControlId id)
{
    if (Control* control = Find(id)) {
        // Only marks the control: its id works until a later pose or a new animation drops it. A
        // control with endless loops and no end time never expires, so it needs an `EndTime` to
        // give its slot back.
        control->released = true;
        poseDirty_ = true;
    }
}

void Sequence::DropExpiredControls(double now)
{
    for (auto& control : controls_) {
        if (control.generation != 0 && control.released && now >= ExpiryTime(control)) {
            control.animation.reset();
            control.generation = 0;
            poseDirty_ = true;
        }
    }
}

// The product of the weight and the two fade factors, so fades that overlap multiply. Before the
// start it is 0. Only `EndTime` starts the fade out, not the end of the loops.
double Sequence::EffectiveWeight(const Control& control, double now) const
{
    const double* p = control.parameters;
    const double start = p[static_cast<int>(AnimationParameter::StartTime)];
    if (now < start) {
        return 0.0;
    }
    double weight = p[static_cast<int>(AnimationParameter::Weight)];
    const double inSeconds = p[static_cast<int>(AnimationParameter::StartBlendSeconds)];
    if (inSeconds > 0.0) {
        const double from = p[static_cast<int>(AnimationParameter::StartWeight)];
        // With a `StartWeight` of 0 and a blend of 0.5 seconds, the factor is 0.2 a tenth of a
        // second after the start.
        weight *= from + (1.0 - from) * std::clamp((now - start) / inSeconds, 0.0, 1.0);
    }
    const double end = p[static_cast<int>(AnimationParameter::EndTime)];
    if (std::isfinite(end)) {
        const double to = p[static_cast<int>(AnimationParameter::EndWeight)];
        const double outSeconds = p[static_cast<int>(AnimationParameter::EndBlendSeconds)];
        // Past the end the factor stays at `EndWeight`, so a control that is not released goes on
        // counting unless that is 0.
        if (now >= end) {
            weight *= to;
        } else if (outSeconds > 0.0 && now > end - outSeconds) {
            // With an end at 10, 2 seconds of blend and an `EndWeight` of 0, the factor at 9 is 1
            // - 1 * 0.5 = 0.5.
            weight *= 1.0 + (to - 1.0) * std::clamp((now - (end - outSeconds)) / outSeconds, 0.0, 1.0);
        }
    }
    return std::max(weight, 0.0);
}

namespace {

/// Adds a weighted transform to a bone's running sum; the rotation is first turned onto the sum's side.
void AddWeighted(BoneTransform& sum, const BoneTransform& added, float weight)
{
    sum.translation = sum.translation + added.translation * weight;
    sum.scale = sum.scale + added.scale * weight;
    Quaternion q = added.rotation;
    // Opposite quaternions of one rotation would cancel in the sum. The first one added meets a
    // sum of zeros, whose product is 0, and is taken as it is.
    if (DotQ(sum.rotation, q) < 0.0F) {
        q = {-q.x, -q.y, -q.z, -q.w};
    }
    sum.rotation = {sum.rotation.x + q.x * weight, sum.rotation.y + q.y * weight, sum.rotation.z + q.z * weight,
                    sum.rotation.w + q.w * weight};
}

/// Where a control's animation stands: the time within its loop and the loops that are done.
struct PlayPoint {
    double time = 0.0;
    double loop = 0.0;
};

PlayPoint PlayPointOf(const double* p, double duration, double now)
{
    const double elapsed =
        (now - p[static_cast<int>(AnimationParameter::StartTime)]) * p[static_cast<int>(AnimationParameter::Speed)];
    const double loops = std::max(p[static_cast<int>(AnimationParameter::LoopCount)], 1.0);
    // Stands at the first key while the time played is not above 0, which includes a speed of 0 or
    // less. An animation of no length stops here too, before the division below.
    if (duration <= 0.0 || elapsed <= 0.0) {
        return {};
    }
    if (loops < kEndlessLoops && elapsed >= duration * loops) {
        // A finished animation holds its last keys instead of wrapping to the first. Three loops
        // end in loop 2, counted from 0, so an accumulated root stays where the last loop took it.
        return {duration, std::floor(loops) - 1.0};
    }
    // With a duration of 2 and 5 seconds played, two loops are done and the time in the third is
    // 1.
    const double loop = std::floor(elapsed / duration);
    return {elapsed - loop * duration, loop};
}

/// The rest pose takes the weight that no animation claims, or the sum is divided by a weight above 1; the rotation
/// is made a unit again.
void NormaliseBone(BoneTransform& local, const BoneTransform& rest, float sum)
{
    if (sum <= 0.0F) {
        local = rest;
        return;
    }
    // A single control of weight 0.25 gives a quarter of its animation and three quarters of the
    // rest pose. Two controls of weight 1 add up to 2 and are halved below.
    if (sum < 1.0F) {
        AddWeighted(local, rest, 1.0F - sum);
    } else {
        local.translation = local.translation * (1.0F / sum);
        local.scale = local.scale * (1.0F / sum);
    }
    // The rotation was not divided by the sum, since making it length 1 does the same. If the
    // rotations have cancelled out, the rest pose's is used.
    const float length = std::sqrt(DotQ(local.rotation, local.rotation));
    local.rotation = length > 1e-6F ? Quaternion{local.rotation.x / length, local.rotation.y / length,
                                                 local.rotation.z / length, local.rotation.w / length}
                                    : rest.rotation;
}

} // namespace

void Sequence::Pose(double now)
{
    DropExpiredControls(now);
    std::fill(weightSums_.begin(), weightSums_.end(), 0.0F);
    for (auto& local : locals_) {
        // Starts from zeros rather than the defaults, whose scale of 1 and `w` of 1 would be added
        // into every blend.
        local = {{}, {0, 0, 0, 0}, {0, 0, 0}};
    }
    for (const auto& control : controls_) {
        if (control.generation != 0) {
            AccumulateControl(control, now);
        }
    }
    for (std::size_t b = 0; b < locals_.size(); ++b) {
        NormaliseBone(locals_[b], model_.bones[b].rest, weightSums_[b]);
    }
    // The order matters: `FollowHost` needs the place that `PlaceBones` has just given this
    // sequence's own bone.
    PlaceBones();
    FollowHost();
    posedAt_ = now;
    poseDirty_ = false;
}

void Sequence::AccumulateControl(const Control& control, double now)
{
    const auto weight = static_cast<float>(EffectiveWeight(control, now));
    if (weight <= 0.0F) {
        return;
    }
    const PlayPoint at = PlayPointOf(control.parameters, control.animation->duration, now);
    for (std::size_t b = 0; b < locals_.size(); ++b) {
        // Bones without a track are added too, in their rest pose and at the full weight. An
        // animation of one arm therefore draws all the other bones towards rest when it is blended
        // with another.
        AddWeighted(locals_[b], SampleBone(control, b, at.time, at.loop), weight);
        weightSums_[b] += weight;
    }
}

BoneTransform Sequence::SampleBone(const Control& control, std::size_t bone, double time, double loop) const
{
    const int track = control.tracks[bone];
    const auto& rest = model_.bones[bone].rest;
    if (track < 0) {
        return rest;
    }
    const auto& keys = control.animation->tracks[static_cast<std::size_t>(track)];
    BoneTransform sampled = control.animation->Sample(keys, static_cast<float>(time), rest);
    // An accumulating root goes on from where each loop left it.
    if (accumulating_ && model_.bones[bone].parent < 0 && loop > 0.0 && keys.translations.size() > 1) {
        // If the root's keys run from z = 0 to z = 30, the third loop (`loop` 2) starts at 60,
        // where the second ended. Without this the model would jump back at each loop.
        sampled.translation =
            sampled.translation + (keys.translations.back() - keys.translations.front()) * static_cast<float>(loop);
    }
    return sampled;
}

void Sequence::PlaceBones()
{
    std::span<const Matrix4> skeletonPose;
    if (skeleton_ != nullptr) {
        // Brings the skeleton up to date first, and through it whatever it follows itself. This
        // ends because `WearSequence` and `AttachSequence` refuse circles.
        skeletonPose = skeleton_->GetPose();
    }
    const Matrix4 placed = Matrix4::Translation(position_);
    for (std::size_t b = 0; b < world_.size(); ++b) {
        const int parent = model_.bones[b].parent;
        if (!skeletonPose.empty() && skeletonBones_[b] >= 0) {
            world_[b] = skeletonPose[static_cast<std::size_t>(skeletonBones_[b])];
        } else {
            // Relies on parents having lower indices, so that the parent's matrix is already this
            // pose's. A bone that the skeleton lacks hangs on its own parent, even where that
            // parent was taken from the skeleton.
            const Matrix4& base = parent < 0 ? placed : world_[static_cast<std::size_t>(parent)];
            const Matrix4& above = model_.bones[b].above;
            // With row vectors the bone's own transform comes first, then the nodes between, then
            // the parent. The comparison saves a multiplication for bones that have no nodes
            // between.
            world_[b] =
                above.m == Matrix4::Identity().m ? locals_[b].ToMatrix() * base : locals_[b].ToMatrix() * above * base;
        }
    }
}

void Sequence::FollowHost()
{
    if (host_ == nullptr) {
        return;
    }
    // One matrix undoes the own bone's place and puts on the host bone's, and moving every bone by
    // it keeps the sequence's shape. An unturned own bone at (0, 1, 0) and host bone at (5, 2, 0)
    // give a move of (5, 1, 0). It is worked out before the loop, which overwrites the own bone's
    // matrix as well.
    const auto hostPose = host_->GetPose();
    const Matrix4 onto =
        world_[static_cast<std::size_t>(ownBone_)].Inverse() * hostPose[static_cast<std::size_t>(hostBone_)];
    for (auto& matrix : world_) {
        matrix = matrix * onto;
    }
}

// The way in for everything that needs the pose; it poses only when something has changed. The
// span looks into `world_`, so a later pose changes what it shows.
std::span<const Matrix4> Sequence::GetPose()
{
    // A worn or attached sequence follows its host, which may have moved since.
    const double now = runtime_.GetCurrentTime();
    if (poseDirty_ || now != posedAt_ || skeleton_ != nullptr || host_ != nullptr) {
        Pose(now);
    }
    return world_;
}

bool Sequence::PoseSkin()
{
    const auto pose = GetPose();
    // Only the bones that the vertices name: most worn parts hang on a few of the skeleton's.
    bool same = skinnedOnce_;
    for (const std::uint16_t b : skinningBones_) {
        // Takes a vertex from the model's space into the bone's, then to where the bone is posed.
        // In the rest pose, with the roots at the origin, the two cancel and vertices stay where
        // the file has them.
        skin_[b] = model_.bones[b].inverseBind * pose[b];
        // Only the comparison stops at the first difference. Each matrix is still worked out, as
        // the meshes are posed from `skin_`.
        same = same && skin_[b] == skinnedWith_[b];
    }
    // Drawn again in the same pose (a shadow, then the model), the vertices are those of the last time.
    if (skinned_.empty() || same) {
        return false;
    }
    for (const std::uint16_t b : skinningBones_) {
        skinnedWith_[b] = skin_[b];
    }
    skinnedOnce_ = true;
    // All meshes are out of date together; `MeshVertices` makes each again when it is asked for.
    std::fill(made_.begin(), made_.end(), 0);
    return true;
}

std::span<const RenderingState> Sequence::LockForRendering()
{
    PoseSkin();
    for (std::size_t m = 0; m < skinned_.size(); ++m) {
        // No room is offered, so the vertices go into the sequence's own buffers, which `states_`
        // already shows.
        MeshVertices(m, {});
    }
    return states_;
}

// Until `MeshVertices` has been called for a mesh, the `vertices` in its state may still be those
// of an earlier pose.
std::span<const RenderingState> Sequence::LockForDrawing()
{
    PoseSkin();
    return states_;
}

bool Sequence::MeshMade(std::size_t mesh) const
{
    return made_[mesh] != 0;
}

std::span<const LitVertex> Sequence::MeshVertices(std::size_t mesh, std::span<LitVertex> room)
{
    if (made_[mesh] != 0) {
        return skinned_[mesh];
    }
    // The size must match exactly; any other room is left untouched. The caller must therefore
    // draw from the span returned and not assume that `room` was filled. `made_` stays 0 here
    // because the buffer held was not written.
    if (room.size() == skinned_[mesh].size()) {
        SkinMesh(model_.meshes[mesh], skin_, room);
        return room;
    }
    SkinMesh(model_.meshes[mesh], skin_, skinned_[mesh]);
    made_[mesh] = 1;
    return skinned_[mesh];
}

bool Sequence::WearSequence(Sequence& skeleton)
{
    // Walks up from `skeleton` through what each sequence wears or is attached to, which is one or
    // the other. Meeting this sequence would close a circle, in which `GetPose` would call itself
    // without end.
    for (const Sequence* above = &skeleton; above != nullptr;
         above = above->skeleton_ ? above->skeleton_ : above->host_) {
        if (above == this) {
            return false;
        }
    }
    // Built apart from `skeletonBones_`, so that a refused call leaves the present skeleton or
    // host as it was.
    std::vector<int> bones(model_.bones.size(), -1);
    bool any = false;
    for (std::size_t b = 0; b < bones.size(); ++b) {
        bones[b] = skeleton.model_.FindBone(model_.bones[b].name, model_.bones[b].node);
        any = any || bones[b] >= 0;
    }
    if (!any) {
        return false;
    }
    // A sequence follows one other at most, so both ties are cut before the new one is made.
    StopWearingSequence();
    DetachSequence();
    skeletonBones_ = std::move(bones);
    skeleton_ = &skeleton;
    skeleton.dependents_.push_back(this);
    poseDirty_ = true;
    return true;
}

void Sequence::Unlink(Sequence* dependent)
{
    std::erase(dependents_, dependent);
}

void Sequence::StopWearingSequence()
{
    if (skeleton_ != nullptr) {
        skeleton_->Unlink(this);
        skeleton_ = nullptr;
        poseDirty_ = true;
    }
}

bool Sequence::AttachSequence(int ownBone, Sequence& host, int hostBone)
{
    // Checked before anything is changed, since `FollowHost` uses both indices without a test of
    // its own.
    if (ownBone < 0 || ownBone >= GetBoneCount() || hostBone < 0 || hostBone >= host.GetBoneCount()) {
        return false;
    }
    for (const Sequence* above = &host; above != nullptr; above = above->skeleton_ ? above->skeleton_ : above->host_) {
        if (above == this) {
            return false;
        }
    }
    StopWearingSequence();
    DetachSequence();
    host_ = &host;
    ownBone_ = ownBone;
    hostBone_ = hostBone;
    host.dependents_.push_back(this);
    poseDirty_ = true;
    return true;
}

void Sequence::DetachSequence()
{
    if (host_ != nullptr) {
        host_->Unlink(this);
        host_ = nullptr;
        // At the next pose the roots stand at `position_` again.
        poseDirty_ = true;
    }
}

Sequence::Bounds Sequence::GetBoneBounds()
{
    const auto pose = GetPose();
    if (pose.empty()) {
        return {};
    }
    // Starts from the first bone, since a box started at zero would always take in the origin.
    // Only the bones' points count, so the meshes may reach beyond the box.
    Bounds bounds{RowOf(pose[0], 3), RowOf(pose[0], 3)};
    for (const auto& matrix : pose) {
        const Vector3 at = RowOf(matrix, 3);
        bounds.min = {std::min(bounds.min.x, at.x), std::min(bounds.min.y, at.y), std::min(bounds.min.z, at.z)};
        bounds.max = {std::max(bounds.max.x, at.x), std::max(bounds.max.y, at.y), std::max(bounds.max.z, at.z)};
    }
    return bounds;
}

std::vector<RayHit> Sequence::IntersectRay(Vector3 start, Vector3 direction)
{
    std::vector<RayHit> hits;
    // Skins the meshes at the present time if they are not made yet, so the ray meets the model as
    // it would be drawn.
    const auto states = LockForRendering();
    for (std::size_t m = 0; m < states.size(); ++m) {
        const auto& mesh = model_.meshes[m];
        const auto vertices = states[m].vertices;
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            const std::uint16_t corner[3] = {mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]};
            const auto at = [&](int i) {
                const auto& v = vertices[corner[i]];
                return Vector3{v.x, v.y, v.z};
            };
            float u = 0.0F;
            float v = 0.0F;
            const float distance = RayTriangle(start, direction, at(0), at(1), at(2), u, v);
            if (distance < 0.0F) {
                continue;
            }
            // The corner nearest the hit decides, and of its bones the one that moves it most.
            const float nearness[3] = {1.0F - u - v, u, v};
            // With u = 0.2 and v = 0.7 the shares are 0.1, 0.2 and 0.7, so the third corner is
            // taken. On a tie the earlier corner wins, and likewise the earlier weight below.
            const int nearest = static_cast<int>(std::max_element(nearness, nearness + 3) - nearness);
            const auto& weights = mesh.weights[corner[nearest]];
            const auto strongest =
                static_cast<std::size_t>(std::max_element(weights.begin(), weights.end()) - weights.begin());
            // One hit for each triangle met, so the same bone can be listed several times.
            hits.push_back({mesh.joints[corner[nearest]][strongest], distance});
        }
    }
    // Hits at equal distances keep the order of the meshes and their triangles, so the same ray
    // gives the same list each time.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return hits;
}
