// The 3D four-legged beasts: a horse that can be ridden and a wolf, on one skeleton, with their gaits.
//
// The body lies along y (forwards is south, +y, which is +z in the model), the middle of the back over the
// origin, so that a rider standing at the same place sits on the saddle bone "CP_Saddle".
#include <cmath>

#include "sample_data/models/model_making.h"

namespace {

const std::vector<std::string> kBoneNames = {
    "Bip01",           "Bip01 Pelvis",     "Bip01 Spine",     "Bip01 Neck",   "Bip01 Head",
    "Bip01 L Thigh",   "Bip01 L Calf",     "Bip01 R Thigh",   "Bip01 R Calf", "Bip01 L UpperArm",
    "Bip01 L Forearm", "Bip01 R UpperArm", "Bip01 R Forearm", "Bip01 Tail",   "CP_Saddle",
};
const std::vector<int> kParents = {-1, 0, 1, 2, 3, 1, 5, 1, 7, 2, 9, 2, 11, 1, 1};
constexpr int kRoot = 0, kPelvis = 1, kSpine = 2, kNeck = 3, kHead = 4, kTail = 13, kSaddle = 14;
/// Rear legs 5 to 8, front legs 9 to 12: upper then lower, left then right.
constexpr int Upper(int leg)
{
    return 5 + leg * 2;
}
constexpr int Lower(int leg)
{
    return 6 + leg * 2;
}

struct Build {
    float halfLength; ///< From the middle to the hips and to the shoulders.
    float upperLeg, lowerLeg;
    float bodyRadius;
    float neck, head;
};

constexpr Build kHorse{15, 16, 18, 9, 16, 13};
constexpr Build kWolf{9, 9, 9, 4.5f, 7, 7};

float Wave(float turns)
{
    return std::sin(turns * kFullTurn);
}

/// Each leg's swing forwards and its bend; the body's rise, pitch (nose up) and roll (onto its left side).
struct BeastPose {
    float swing[4] = {};
    float bend[4] = {};
    float rise = 0, pitch = 0, roll = 0, neck = 30, tail = -30;
};

BoneStances StancesOf(const Build& b, const BeastPose& pose)
{
    BoneStances s(kBoneNames.size());
    const float hip = b.upperLeg + b.lowerLeg + 1;
    s[kRoot] = Stance();
    const Stance middle = Stance().Moved({0, 0, hip + pose.rise}).Rolled(pose.roll).Pitched(-pose.pitch);
    s[kPelvis] = middle.Moved({0, -b.halfLength, 0});
    s[kSpine] = s[kPelvis].Moved({0, 2 * b.halfLength, 0});
    // The neck leans forwards and the head hangs from its end, pointing forwards and down.
    s[kNeck] = s[kSpine].Moved({0, b.bodyRadius * 0.4f, b.bodyRadius * 0.5f}).Pitched(pose.neck);
    s[kHead] = s[kNeck].Moved({0, 0, b.neck}).Pitched(100 - pose.neck);
    s[kTail] = s[kPelvis].Moved({0, -b.bodyRadius * 0.8f, b.bodyRadius * 0.5f}).Pitched(-pose.tail - 90);
    s[kSaddle] = s[kPelvis].Moved({0, b.halfLength, b.bodyRadius});
    for (int leg = 0; leg < 4; ++leg) {
        const bool front = leg >= 2;
        const float side = leg % 2 == 0 ? 1.f : -1.f;
        const Stance& base = front ? s[kSpine] : s[kPelvis];
        const auto l = static_cast<std::size_t>(leg);
        s[Upper(leg)] = base.Moved({b.bodyRadius * 0.55f * side, 0, -b.bodyRadius * 0.3f}).Pitched(-pose.swing[l]);
        s[Lower(leg)] = s[Upper(leg)].Moved({0, 0, -b.upperLeg}).Pitched(front ? -pose.bend[l] : pose.bend[l]);
    }
    return s;
}

BeastPose Still(float)
{
    return {};
}
BeastPose Walk(float t)
{
    BeastPose p;
    const float phase[4] = {0, 0.5f, 0.25f, 0.75f};
    for (int i = 0; i < 4; ++i) {
        p.swing[i] = 22 * Wave(t + phase[i]);
        p.bend[i] = 20 * std::max(0.f, Wave(t + phase[i] + 0.25f));
    }
    p.neck = 30 + 4 * Wave(2 * t);
    return p;
}
BeastPose Gallop(float t)
{
    BeastPose p;
    const float phase[4] = {0, 0.08f, 0.5f, 0.58f};
    for (int i = 0; i < 4; ++i) {
        p.swing[i] = 38 * Wave(t + phase[i]);
        p.bend[i] = 45 * std::max(0.f, Wave(t + phase[i] + 0.25f));
    }
    p.pitch = 6 * Wave(t);
    p.rise = 2.5f * std::abs(Wave(t));
    p.neck = 20 + 8 * Wave(t + 0.25f);
    p.tail = -10;
    return p;
}
BeastPose Graze(float t)
{
    BeastPose p;
    p.neck = 30 + 50 * std::max(0.f, Wave(t));
    return p;
}
BeastPose Rear(float t)
{
    BeastPose p;
    const float up = std::max(0.f, Wave(t / 2));
    p.pitch = 35 * up;
    p.swing[2] = p.swing[3] = 60 * up;
    p.bend[2] = p.bend[3] = 70 * up;
    p.swing[0] = p.swing[1] = 20 * up;
    return p;
}
BeastPose Flinch(float t)
{
    BeastPose p;
    p.pitch = 8 * Wave(t / 2);
    p.neck = 30 - 25 * Wave(t / 2);
    return p;
}
BeastPose Fall(float t)
{
    BeastPose p;
    const float down = std::min(1.f, t * 1.3f);
    p.roll = 90 * down;
    p.rise = -0.6f * down * kHorse.upperLeg;
    for (float& bend : p.bend) {
        bend = 30 * down;
    }
    p.neck = 30 - 30 * down;
    return p;
}

struct Beast {
    int id;
    const char* name;
    Build build;
    Rgba coat;
    float scale;
};

void AddBeasts(SampleData& data)
{
    const Beast beasts[] = {{200, "HORSE", kHorse, {0.48f, 0.3f, 0.17f, 1}, 1.7f},
                            {225, "WOLF", kWolf, {0.5f, 0.5f, 0.52f, 1}, 1.7f}};
    for (const Beast& beast : beasts) {
        const Build& b = beast.build;
        const BoneStances rest = StancesOf(b, Still(0));
        const auto bones = RestBones(kBoneNames, kParents, rest);
        Palette palette;
        palette.colours = {beast.coat, beast.coat * 0.45f, {0.1f, 0.1f, 0.1f, 1}, {0.4f, 0.25f, 0.12f, 1}};
        palette.hued = {true, false, false, false};
        AddPaletteTexture(data, beast.name, palette);

        // Solids in the bones' own rest axes; the rest skeleton is built with turns, so they are given as if
        // it were straight and the first pose puts them in place.
        MeshMaker m(rest);
        const PaletteCell coat{0, 0}, dark{1, 0}, eye{2, 0}, saddle{3, 0};
        m.Shaft(kPelvis, {0, -b.bodyRadius * 0.4f, 0}, b.bodyRadius * 0.9f,
                {0, 2 * b.halfLength + b.bodyRadius * 0.4f, 0}, b.bodyRadius, coat, 10);
        m.Ellipsoid(kPelvis, {0, -b.bodyRadius * 0.4f, 0},
                    {b.bodyRadius * 0.9f, b.bodyRadius * 0.5f, b.bodyRadius * 0.9f}, coat);
        m.Shaft(kNeck, {0, 0, -2}, b.bodyRadius * 0.6f, {0, 0, b.neck}, b.bodyRadius * 0.42f, coat);
        m.Box(kNeck, {0, -b.bodyRadius * 0.4f, b.neck * 0.5f}, {0.6f, 1.2f, b.neck * 0.5f}, dark);
        m.Shaft(kHead, {0, 0, -1}, b.bodyRadius * 0.45f, {0, 0, b.head}, b.bodyRadius * 0.3f, coat);
        for (const float side : {-1.f, 1.f}) {
            m.Box(kHead, {b.bodyRadius * 0.36f * side, b.bodyRadius * 0.1f, b.head * 0.3f}, {0.5f, 0.8f, 0.8f}, eye);
            m.Shaft(kHead, {b.bodyRadius * 0.25f * side, -b.bodyRadius * 0.2f, 0}, b.bodyRadius * 0.12f,
                    {b.bodyRadius * 0.3f * side, -b.bodyRadius * 0.6f, -b.head * 0.3f}, 0.2f, dark, 4);
        }
        m.Shaft(kTail, {0, 0, 0}, b.bodyRadius * 0.2f, {0, 0, b.upperLeg * 0.9f}, b.bodyRadius * 0.1f, dark);
        for (int leg = 0; leg < 4; ++leg) {
            m.Shaft(Upper(leg), {0, 0, 3}, b.bodyRadius * 0.45f, {0, 0, -b.upperLeg}, b.bodyRadius * 0.26f, coat);
            m.Shaft(Lower(leg), {0, 0, 0}, b.bodyRadius * 0.24f, {0, 0, -b.lowerLeg}, b.bodyRadius * 0.19f, coat);
            m.Box(Lower(leg), {0, 0.3f, -b.lowerLeg - 0.5f}, {b.bodyRadius * 0.2f, b.bodyRadius * 0.25f, 1}, dark);
        }
        if (beast.id == 200) {
            m.Box(kSaddle, {0, 0, -0.6f}, {b.bodyRadius * 0.85f, 5, 0.9f}, saddle);
        }
        AddModel(data, "Animals", beast.name, bones, {m.Take(std::string(beast.name) + ".tga")});
        AddModelLine({beast.id, 2, 0, 0xFFFFFFFF, 0, beast.scale, beast.name});

        struct Motion {
            const char* name;
            BeastPose (*pose)(float);
            float seconds;
        };
        const Motion motions[] = {{"WALK", Walk, 1.0f},  {"RUN", Gallop, 0.5f},  {"STAND", Still, 1.0f},
                                  {"IDLE", Graze, 3.0f}, {"ATTACK", Rear, 1.0f}, {"GET_HIT", Flinch, 0.5f},
                                  {"DIE", Fall, 1.0f}};
        for (const Motion& motion : motions) {
            const auto poseAt = [&](float moment) { return StancesOf(b, motion.pose(moment)); };
            AddModelAnimation(data, "Animals", beast.name, motion.name, bones,
                              KeysOf(kParents, poseAt, 16, motion.seconds, {kPelvis}));
        }
    }
}

const SampleContent kBeasts(AddBeasts);

} // namespace
