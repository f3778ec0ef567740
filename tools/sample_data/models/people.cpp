// The 3D people: the man's and the woman's body, the parts that they are stitched from, hair, beards, clothes and
// arms, all on one skeleton, and the motions of that skeleton. The two monsters stand on it too.
#include <cmath>
#include <cstdio>

#include "sample_data/figures/hair_styles.h"
#include "sample_data/figures/pose.h"
#include "sample_data/models/model_making.h"
#include "sample_data/models/people3d.h"

namespace {

// The order is that of FigureBone's indices: the arms start at 4 and 9 and take five bones each,
// the legs at 14 and 17 with three each. Grasp(1) is 7 + 5 = 12, "CP_Grasp_Rhand". A name put in
// or moved needs the same change in FigureBone and kParents.
const std::vector<std::string> kBoneNames = {
    "Bip01",           "Bip01 Pelvis", "Bip01 Spine",    "Bip01 Head",      "Bip01 L UpperArm",
    "Bip01 L Forearm", "Bip01 L Hand", "CP_Grasp_Lhand", "Bip01 L Finger0", "Bip01 R UpperArm",
    "Bip01 R Forearm", "Bip01 R Hand", "CP_Grasp_Rhand", "Bip01 R Finger0", "Bip01 L Thigh",
    "Bip01 L Calf",    "Bip01 L Foot", "Bip01 R Thigh",  "Bip01 R Calf",    "Bip01 R Foot",
};
// Each entry is the parent's index in kBoneNames, and every parent comes before its children.
// Grasp and finger both hang from the hand, and the thighs hang from the pelvis, not from the
// chest.
const std::vector<int> kParents = {-1, 0, 1, 2, 2, 4, 5, 6, 6, 2, 9, 10, 11, 11, 1, 14, 15, 1, 17, 18};

using B = FigureBone;

BoneStances StancesOf(const FigurePose& pose, float reach)
{
    const Skeleton s(pose, reach);
    BoneStances b(B::kCount);
    // The root stays put in every pose, so whatever moves the whole body shows up as the pelvis's
    // shift against it. This is why the pelvis is the bone that AddMotions gives moves.
    b[B::kRoot] = Stance();
    b[B::kPelvis] = s.pelvis;
    b[B::kChest] = s.chest;
    b[B::kHead] = s.head;
    for (const int side : {0, 1}) {
        const auto i = static_cast<std::size_t>(side);
        b[B::UpperArm(side)] = s.upperArm[i];
        b[B::Forearm(side)] = s.forearm[i];
        b[B::Hand(side)] = s.hand[i];
        // Grasp and finger have no joint of their own. They sit at fixed places in the hand's axes
        // and turn with it, so what is held there follows the hand.
        b[B::Grasp(side)] = s.hand[i].Moved({0, 0.4f, -1.6f});
        b[B::Finger(side)] = s.hand[i].Moved({0, 0.8f, -2.6f});
        b[B::Thigh(side)] = s.thigh[i];
        b[B::Shin(side)] = s.shin[i];
        b[B::Foot(side)] = s.foot[i];
    }
    return b;
}

/// Limbs and the chest in the rest skeleton stand straight, so the solids are given along the bones' own axes.
const BoneStances& Rest(float reach)
{
    // The stances live as long as the program, which MeshMaker needs because it keeps only a
    // reference to them. There are just these two: every reach above 7 gets the first and all
    // others the second, so a figure with a new reach needs its own entry here. The two numbers
    // must match those of kMan and kWoman.
    static const BoneStances male = StancesOf(Standing(0), 7.2f);
    static const BoneStances female = StancesOf(Standing(0), 6.6f);
    return reach > 7 ? male : female;
}

// Palette squares of a body's skin.
constexpr PaletteCell kSkin{0, 0}, kLip{1, 0}, kEye{2, 0}, kUnder{3, 0}, kNail{0, 1};

// The measures that tell one body from another while all share the same part builders.
struct Figure {
    const char* name;
    // Goes to Skeleton for the poses, and chooses between the two rest skeletons in Rest.
    float reach;
    float girth; ///< Of the chest and hips, 1 for a man.
};

// The girth also tells the builders which body it is: below 1 means the woman's in Torso and
// AddPeople.
constexpr Figure kMan{"MALE", 7.2f, 1.0f}, kWoman{"FEMALE", 6.6f, 0.88f};

void Head(MeshMaker& m)
{
    m.Ellipsoid(B::kHead, {0, -0.4f, 4.5f}, {4.4f, 4.6f, 5.4f}, kSkin);
}
// Kept apart from Head, so that the face can be a model of its own. The features must reach past
// the head's surface to be seen: beside the nose, at the eyes, it lies near y = 3.8, and the eye
// boxes reach 4.3.
void Face(MeshMaker& m)
{
    for (const float side : {-1.f, 1.f}) {
        m.Box(B::kHead, {1.6f * side, 3.9f, 5.6f}, {0.8f, 0.4f, 0.5f}, kEye);
    }
    m.Box(B::kHead, {0, 4.4f, 4.2f}, {0.6f, 0.7f, 1.1f}, kSkin);
    m.Box(B::kHead, {0, 3.9f, 2.0f}, {1.5f, 0.4f, 0.4f}, kLip);
}
void Ears(MeshMaker& m)
{
    for (const float side : {-1.f, 1.f}) {
        m.Ellipsoid(B::kHead, {4.3f * side, 0, 4.6f}, {0.7f, 1.2f, 1.6f}, kSkin);
    }
}
// Belongs to the chest, so it stays still when the head turns. It starts at 17, where the torso
// ends, and reaches up into the head.
void Neck(MeshMaker& m)
{
    m.Shaft(B::kChest, {0, 0, 17}, 2.0f, {0, 0.4f, 23.5f}, 1.8f, kSkin);
}
void Torso(MeshMaker& m, const Figure& f)
{
    m.Shaft(B::kChest, {0, 0, 0}, 5.2f * f.girth, {0, 0, 17}, 6.4f * f.girth, kSkin, 10);
    // Holds for the woman alone; the monsters' girths are above 1.
    if (f.girth < 1) {
        for (const float side : {-1.f, 1.f}) {
            m.Ellipsoid(B::kChest, {2.4f * side, 4.6f, 11.5f}, {2.3f, 2.0f, 2.3f}, kSkin);
        }
    }
}
// Limbs hang along the bone's negative z. Starting one unit above the joint lets the arm overlap
// the shoulder, which covers the gap when it swings.
void UpperArms(MeshMaker& m)
{
    for (const int side : {0, 1}) {
        m.Shaft(B::UpperArm(side), {0, 0, 1}, 2.1f, {0, 0, -11}, 1.7f, kSkin);
    }
}
void Forearms(MeshMaker& m)
{
    for (const int side : {0, 1}) {
        m.Shaft(B::Forearm(side), {0, 0, 0}, 1.7f, {0, 0, -10.5f}, 1.3f, kSkin);
    }
}
void Hands(MeshMaker& m)
{
    for (const int side : {0, 1}) {
        m.Ellipsoid(B::Hand(side), {0, 0.3f, -1.4f}, {1.3f, 1.7f, 2.2f}, kSkin);
        m.Box(B::Finger(side), {0, 0, 0}, {0.9f, 0.5f, 0.6f}, kNail);
    }
}
void Pelvis(MeshMaker& m, const Figure& f)
{
    m.Shaft(B::kPelvis, {0, 0, -3.5f}, 5.4f * (2 - f.girth), {0, 0, 4.5f}, 5.2f * f.girth, kUnder, 10);
}
void UpperLegs(MeshMaker& m)
{
    for (const int side : {0, 1}) {
        m.Shaft(B::Thigh(side), {0, 0, -1}, 2.8f, {0, 0, -15.5f}, 2.0f, kSkin);
    }
}
void LowerLegs(MeshMaker& m)
{
    for (const int side : {0, 1}) {
        m.Shaft(B::Shin(side), {0, 0, 0}, 2.0f, {0, 0, -15}, 1.4f, kSkin);
    }
}
void Feet(MeshMaker& m)
{
    for (const int side : {0, 1}) {
        m.Box(B::Foot(side), {0, 1.6f, -1.6f}, {1.4f, 3.2f, 1.3f}, kSkin);
    }
}

/// The parts in the order of their numbers: 1 ears, 2 feet, 3 forearms, 4 hands, 5 head, 6 shins, 7 neck,
/// 8 pelvis, 9 torso, 10 upper arms, 11 thighs; 13 is a torso with a belt, which trousers put in its place.
void PartMesh(int part, MeshMaker& m, const Figure& f)
{
    // A number without a case, such as 12, adds nothing and leaves the mesh as it was.
    switch (part) {
    case 1:
        Ears(m);
        break;
    case 2:
        Feet(m);
        break;
    case 3:
        Forearms(m);
        break;
    case 4:
        Hands(m);
        break;
    case 5:
        Head(m);
        break;
    case 6:
        LowerLegs(m);
        break;
    case 7:
        Neck(m);
        break;
    case 8:
        Pelvis(m, f);
        break;
    case 9:
        Torso(m, f);
        break;
    case 10:
        UpperArms(m);
        break;
    case 11:
        UpperLegs(m);
        break;
    case 13:
        Torso(m, f);
        // The belt is wider than the torso under it, about 5.7 against 5.4 at its upper edge, so
        // it covers the skin instead of cutting through it.
        m.Shaft(B::kChest, {0, 0, -0.6f}, 5.5f * f.girth, {0, 0, 2.4f}, 5.7f * f.girth, kLip, 10);
        break;
    default:
        break;
    }
}

// The order must follow the square constants above: a square's index is its row times four plus
// its column, so kNail at column 0, row 1 is the fifth colour. Only skin and nails take a hue;
// lips, eyes and underwear keep their colours.
Palette SkinPalette(Rgba skin)
{
    Palette p;
    p.colours = {skin, {0.62f, 0.25f, 0.22f, 1}, {0.1f, 0.1f, 0.14f, 1}, {0.88f, 0.86f, 0.8f, 1}, skin * 1.1f};
    p.hued = {true, false, false, false, true};
    return p;
}

/// Where each layer's texture lies in the 256 x 256 skin that a character's worn models are drawn with: every worn
/// model's texture has its colour there and its faces take their texels from there only.
struct SkinRegion {
    // Texels of the skin; right and bottom are the first ones outside.
    int left, top, right, bottom;
};
// The rectangles share edges but never overlap: the trousers end at 94, where the boots begin. A
// new or larger one must keep to free space, or two layers would claim the same texels.
constexpr SkinRegion kBootsRegion{94, 162, 136, 256}, kPantsRegion{33, 195, 94, 256}, kShirtRegion{136, 137, 193, 256},
    kHatRegion{33, 137, 94, 195}, kHairRegion{227, 137, 256, 199}, kBreastplateRegion{0, 0, 94, 137},
    kBeardRegion{227, 199, 256, 256}, kCloakRegion{94, 0, 150, 63}, kRobeRegion{150, 0, 248, 122},
    kSkirtRegion{193, 187, 227, 256};

/// A worn thing: its mesh on a figure, and where it belongs.
struct WornModel {
    int model; ///< The man's; the woman's is 1000 higher.
    const char* name;
    Rgba colour;
    bool hued;
    // Builds the solids for either body. Builders that use the girth widen or narrow with the
    // figure; the others have one size for both.
    void (*mesh)(MeshMaker&, const Figure&);
    // Used twice in AddPeople, for the painted texture and for the mesh's coordinates, which have
    // to agree.
    SkinRegion region;
};

// Worn meshes are made inside a region, where Vertex does not look at the square, so trim takes
// its colour from the same rectangle as cloth.
constexpr PaletteCell kCloth{0, 0}, kTrim{1, 0};

void ShirtMesh(MeshMaker& m, const Figure& f)
{
    m.Shaft(B::kChest, {0, 0, -0.5f}, 5.7f * f.girth, {0, 0, 17.4f}, 6.9f * f.girth, kCloth, 10);
    for (const int side : {0, 1}) {
        m.Shaft(B::UpperArm(side), {0, 0, 1.5f}, 2.6f, {0, 0, -11.3f}, 2.1f, kCloth);
    }
}
void PantsMesh(MeshMaker& m, const Figure& f)
{
    m.Shaft(B::kPelvis, {0, 0, -4}, 5.9f * (2 - f.girth), {0, 0, 5}, 5.7f * f.girth, kCloth, 10);
    for (const int side : {0, 1}) {
        m.Shaft(B::Thigh(side), {0, 0, -0.5f}, 3.3f, {0, 0, -15.8f}, 2.5f, kCloth);
        m.Shaft(B::Shin(side), {0, 0, 0.3f}, 2.5f, {0, 0, -14.2f}, 1.9f, kCloth);
    }
}
// Slightly wider than the trousers, so that they disappear inside: where the boots begin, at -6,
// the trousers measure about 2.24 and the boots 2.3.
void BootsMesh(MeshMaker& m, const Figure&)
{
    for (const int side : {0, 1}) {
        m.Shaft(B::Shin(side), {0, 0, -6}, 2.3f, {0, 0, -15.2f}, 2.0f, kCloth);
        m.Box(B::Foot(side), {0, 1.7f, -1.7f}, {1.8f, 3.6f, 1.6f}, kCloth);
    }
}
// A flat disc for the brim, a tapering crown, and a band that is wider than the crown at its
// height and so stands out.
void HatMesh(MeshMaker& m, const Figure&)
{
    m.Shaft(B::kHead, {0, -0.4f, 6.5f}, 7.5f, {0, -0.4f, 7.2f}, 7.5f, kCloth, 12);
    m.Shaft(B::kHead, {0, -0.4f, 7}, 4.8f, {0, -0.4f, 13}, 3.6f, kCloth, 12);
    m.Shaft(B::kHead, {0, -0.4f, 7.3f}, 4.9f, {0, -0.4f, 8.4f}, 4.9f, kTrim, 12);
}
// With only eight sides the middle of a flat face lies nearer the axis than the corners, 7.6 *
// 0.924 = 7.02 at the top. That is still outside the shirt's 6.9; a smaller radius would let the
// shirt show through.
void BreastplateMesh(MeshMaker& m, const Figure& f)
{
    m.Shaft(B::kChest, {0, 0, -1}, 6.3f * f.girth, {0, 0, 17.8f}, 7.6f * f.girth, kCloth, 8);
    for (const int side : {0, 1}) {
        m.Ellipsoid(B::UpperArm(side), {0, 0, -0.5f}, {3.2f, 3.2f, 2.6f}, kTrim);
    }
}
// A stiff board behind the back. It moves with the chest alone and does not follow the legs,
// though it hangs down to -15.5, below the chest bone.
void CloakMesh(MeshMaker& m, const Figure&)
{
    m.Box(B::kChest, {0, -6.8f, 1}, {7.5f, 0.5f, 16.5f}, kCloth);
    m.Box(B::kChest, {0, -3, 17.4f}, {7.2f, 3.6f, 0.6f}, kTrim);
}
// The upper part follows the chest and the lower part the pelvis, and they overlap at the waist so
// that bending opens no gap. The lower part is one rigid cone, inside which the legs move.
void RobeMesh(MeshMaker& m, const Figure& f)
{
    m.Shaft(B::kChest, {0, 0, -1}, 6.0f * f.girth, {0, 0, 17.6f}, 7.2f * f.girth, kCloth, 10);
    m.Shaft(B::kPelvis, {0, 0, 5}, 6.2f, {0, 0, -34}, 9.5f, kCloth, 12);
    for (const int side : {0, 1}) {
        m.Shaft(B::UpperArm(side), {0, 0, 1.5f}, 2.8f, {0, 0, -11.3f}, 2.6f, kCloth);
        m.Shaft(B::Forearm(side), {0, 0, 0.5f}, 2.6f, {0, 0, -10}, 3.0f, kCloth);
    }
}
void SkirtMesh(MeshMaker& m, const Figure&)
{
    m.Shaft(B::kPelvis, {0, 0, 4.5f}, 5.6f, {0, 0, -17}, 8.5f, kCloth, 12);
}
/// The same features as the pictures of the styles, on the model's head.
void HairMesh(MeshMaker& m, int features)
{
    // The features are bits, and each adds its own solid, so a style can combine several. With no
    // known bit set the mesh stays empty.
    if (features & kCrown)
        m.Ellipsoid(B::kHead, {0, -0.9f, 5.6f}, {4.8f, 5.0f, 5.0f}, kCloth);
    if (features & kFringeOfAge)
        m.Ellipsoid(B::kHead, {0, -1.3f, 4.4f}, {5.0f, 4.8f, 3.2f}, kCloth);
    if (features & kToChin)
        m.Ellipsoid(B::kHead, {0, -1.2f, 3.6f}, {5.2f, 4.8f, 6.0f}, kCloth);
    if (features & kToShoulders)
        m.Box(B::kHead, {0, -3.2f, -2}, {4.6f, 1.6f, 6.5f}, kCloth);
    if (features & kTail)
        m.Shaft(B::kHead, {0, -5, 5}, 1.5f, {0, -7, -5}, 0.8f, kCloth);
    if (features & kCrest)
        m.Ellipsoid(B::kHead, {0, -1.2f, 7.5f}, {1.2f, 5.4f, 5.2f}, kCloth);
    if (features & kKnot)
        m.Ellipsoid(B::kHead, {0, -1.4f, 11.2f}, {2.2f, 2.2f, 2.2f}, kCloth);
    for (const float side : {-1.f, 1.f}) {
        if (features & kTwoTails)
            m.Shaft(B::kHead, {4.6f * side, -1.2f, 4.8f}, 1.7f, {5.8f * side, 2.8f, -5}, 0.9f, kCloth);
        if (features & kBuns)
            m.Ellipsoid(B::kHead, {4.8f * side, -1.2f, 7.4f}, {2.3f, 2.3f, 2.3f}, kCloth);
        if (features & kMoustache)
            m.Shaft(B::kHead, {0.4f * side, 4.3f, 2.7f}, 0.55f, {2.2f * side, 3.9f, 1.7f}, 0.4f, kCloth);
    }
    if (features & kSprig)
        m.Shaft(B::kHead, {4.2f, 2.0f, 7.6f}, 1.3f, {6, 0.3f, 11.6f}, 0.5f, kCloth);
    // Locks round the crown, from its brim up to its top.
    const Float3 crown{0, -0.4f, 4.8f};
    // The feature test stands in the loop's condition, so other styles skip the locks altogether.
    for (int lock = 0; lock < kHairLocks && (features & (kCurls | kSpikes)); ++lock) {
        // Stays below 1, which keeps the square root below real. The locks lie on a dome of radius
        // 4.8: at up = 0.6 the ring has shrunk to 3.84 and risen by 2.88.
        const float up = static_cast<float>(lock) / kHairLocks;
        // The pitch of -32 leans the dome backwards, which lifts its front brim off the face and
        // lowers it at the nape.
        const Float3 root =
            Stance().Pitched(-32)(Around(lock * 0.382f, 4.8f * std::sqrt(1 - up * up), 0.6f + 4.8f * up));
        // Curls win when a style has both bits. A spike starts inside the head, at 0.8 of the way,
        // so its foot is hidden, and its tip keeps a radius of 0.1 because end triangles without
        // area would have no normal.
        if (features & kCurls)
            m.Ellipsoid(B::kHead, crown + root, {1.7f, 1.7f, 1.7f}, kCloth);
        else
            m.Shaft(B::kHead, crown + root * 0.8f, 1.5f, crown + root * 1.45f + Float3{0, 0, 1.5f}, 0.1f, kCloth, 5);
    }
    if (features & kChinTuft)
        m.Ellipsoid(B::kHead, {0, 3.6f, 0.4f}, {1.4f, 1.2f, 2.0f}, kCloth);
    if (features & kJawBeard)
        m.Ellipsoid(B::kHead, {0, 2.4f, 1.2f}, {4.0f, 2.4f, 2.8f}, kCloth);
    if (features & kLongBeard)
        m.Shaft(B::kHead, {0, 3.0f, 0.5f}, 2.6f, {0, 5.0f, -7.5f}, 0.7f, kCloth);
}

// AddPeople adds 1000 to these numbers for the woman. Hair and beards count up from
// kFirstHairAnimation in the same model list, so a number added here must stay clear of theirs,
// too.
const WornModel kWorn[] = {
    {440, "BOOTS", {0.36f, 0.24f, 0.16f, 1}, false, BootsMesh, kBootsRegion},
    {441, "PANTS", {0.8f, 0.8f, 0.8f, 1}, true, PantsMesh, kPantsRegion},
    {442, "SHIRT", {0.9f, 0.9f, 0.9f, 1}, true, ShirtMesh, kShirtRegion},
    {443, "HAT", {0.8f, 0.8f, 0.8f, 1}, true, HatMesh, kHatRegion},
    {444, "BREASTPLATE", {0.66f, 0.68f, 0.72f, 1}, false, BreastplateMesh, kBreastplateRegion},
    {445, "CLOAK", {0.8f, 0.8f, 0.8f, 1}, true, CloakMesh, kCloakRegion},
    {446, "ROBE", {0.85f, 0.85f, 0.85f, 1}, true, RobeMesh, kRobeRegion},
    {447, "SKIRT", {0.8f, 0.8f, 0.8f, 1}, true, SkirtMesh, kSkirtRegion},
};

/// A figure's motions by animation name; the lists give the numbers.
struct Motion {
    // Becomes the last part of the animation's file name.
    const char* name;
    // Takes the moment as a share of the motion, from 0 to 1, not in seconds.
    FigurePose (*pose)(float);
    // Stretches the same poses over time: with 0.9 the pose for moment 0.5 gets its key at 0.45
    // seconds.
    float seconds;
};

// Does not use the moment, so all keys are equal and the figure holds still.
FigurePose Sitting(float)
{
    FigurePose pose;
    pose.leftLeg = pose.rightLeg = {88, 86, 4};
    pose.hop = -15.5f;
    return pose;
}
// Starts from Standing and replaces only the right arm, so everything else still moves as it does
// when standing.
FigurePose HoldingUp(float moment)
{
    FigurePose pose = Standing(moment);
    pose.rightArm = {30, 60, 8};
    return pose;
}
FigurePose HoldingTwoHanded(float moment)
{
    FigurePose pose = Standing(moment);
    pose.rightArm = {35, 70, -2};
    pose.leftArm = {35, 70, -2};
    return pose;
}

// One pose function may serve several names: the armed walk differs from the plain one in its name
// alone. Riding fills both MOUNT_WALK and MOUNT_STAND, at 0.9 and 2 seconds.
const Motion kHumanMotions[] = {
    {"WALK", Walking, 0.9f},
    {"WALK_ARMED", Walking, 0.9f},
    {"RUN", Running, 0.55f},
    {"RUN_ARMED", Running, 0.55f},
    {"STAND", Standing, 1.0f},
    {"IDLE", Glancing, 2.0f},
    {"STAND_COMBAT", Guarding, 1.0f},
    {"ATTACK_SLASH", Slashing, 0.9f},
    {"ATTACK_BASH", Thrusting, 0.9f},
    {"CAST", Casting, 1.2f},
    {"GET_HIT", Flinching, 0.5f},
    {"DIE_BACK", FallingBack, 1.0f},
    {"DIE_FORWARD", FallingForward, 1.0f},
    {"MOUNT_WALK", Riding, 0.9f},
    {"MOUNT_RUN", Galloping, 0.55f},
    {"MOUNT_STAND", Riding, 2.0f},
    {"MOUNT_ATTACK", SlashingMounted, 0.9f},
    {"BOW", Bowing, 1.4f},
    {"SALUTE", Waving, 1.4f},
    {"SIT", Sitting, 1.0f},
    {"STAND_HOLD", HoldingUp, 1.0f},
    {"STAND_HOLD_2H", HoldingTwoHanded, 1.0f},
};

// Attacks are numbered here instead of named, and most motions run slower than the human ones.
const Motion kMonsterMotions[] = {
    {"WALK", Walking, 1.1f},
    {"STAND", Standing, 1.0f},
    {"RUN", Running, 0.7f},
    {"DIE_BACK", FallingBack, 1.2f},
    {"DIE_FORWARD", FallingForward, 1.2f},
    {"ATTACK1", Slashing, 1.0f},
    {"ATTACK2", Thrusting, 1.0f},
    {"GET_HIT", Flinching, 0.6f},
    {"CAST", Casting, 1.2f},
    {"IDLE", Glancing, 2.0f},
};

// The motions come as a pointer and a count because the two tables differ in length. The folder
// and name must be those of the model, since the animation files lie beside it.
void AddMotions(SampleData& data, const std::string& folder, const std::string& name, float reach,
                const Motion* motions, std::size_t count)
{
    const auto bones = FigureBones(reach);
    for (std::size_t i = 0; i < count; ++i) {
        const Motion& motion = motions[i];
        const int keys = 16;
        const auto poseAt = [&](float moment) { return StancesOf(motion.pose(moment), reach); };
        // Only the pelvis gets moves, which carry hops and falls; every other bone keeps its rest
        // distance from its parent and just turns.
        AddModelAnimation(data, folder, name, motion.name, bones,
                          KeysOf(kParents, poseAt, keys, motion.seconds, {B::kPelvis}));
    }
}

void AddPeople(SampleData& data)
{
    const Figure figures[] = {kMan, kWoman};
    for (const Figure& f : figures) {
        const bool male = f.girth >= 1;
        // Part numbers are added to this: the woman's hands, part 4, are model 3004 with the name
        // "FEMALE_PART04".
        const int series = male ? 2000 : 3000;
        const std::string body = f.name;
        const auto bones = FigureBones(f.reach);
        const Rgba skin{0.86f, 0.68f, 0.55f, 1};
        AddPaletteTexture(data, body, SkinPalette(skin));

        // The whole body, which is drawn by itself only at the lowest shadow quality.
        MeshMaker whole(Rest(f.reach));
        // Stops before 13, which is a second torso with a belt and would lie in the same place as
        // part 9.
        for (int part = 1; part <= 11; ++part) {
            PartMesh(part, whole, f);
        }
        Face(whole);
        AddModel(data, "Humans", body, bones, {whole.Take(body + ".tga")});
        // The third value is where the animations come from: the woman names 400, the man's model,
        // and so needs no motions of her own.
        AddModelLine({male ? 400 : 401, 3, male ? 0 : 400, 0xFFFFFFFF, 0, 1.7f, body});
        // At this size an elf looks like anybody else, as in the 2D animations.
        AddModelLine({male ? 605 : 606, 3, male ? 0 : 400, 0xFFFFFFFF, 0, 1.7f, body});

        // There is no part 12; 13 is written as its own model so that it can stand in for 9.
        for (const int part : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13}) {
            MeshMaker m(Rest(f.reach));
            PartMesh(part, m, f);
            char partName[32];
            std::snprintf(partName, sizeof partName, "%s_PART%02d", f.name, part);
            AddModel(data, "Others", partName, bones, {m.Take(body + ".tga")});
            AddModelLine({series + part, 4, 0, 0xFFFFFFFF, 0, 1.7f, partName});
        }
        MeshMaker face(Rest(f.reach));
        Face(face);
        AddModel(data, "Others", body + "_FACE", bones, {face.Take(body + ".tga")});
        AddModelLine({series + 100, 4, 0, 0xFFFFFFFF, 0, 1.7f, body + "_FACE"});

        for (const WornModel& worn : kWorn) {
            const std::string name = std::string(worn.name) + (male ? "_M" : "_F");
            const SkinRegion& r = worn.region;
            AddRegionTexture(data, name, r.left, r.top, r.right, r.bottom, worn.colour, worn.hued);
            MeshMaker m(Rest(f.reach));
            // Has to come before the mesh is built, because texture coordinates are fixed as each
            // vertex is added.
            m.InRegion(r.left, r.top, r.right, r.bottom);
            worn.mesh(m, f);
            AddModel(data, "Others", name, bones, {m.Take(name + ".tga")});
            AddModelLine({worn.model + (male ? 0 : 1000), 4, 0, 0xFFFFFFFF, 0, 1.7f, name});
        }
        // Starts again for each figure, so a style has the same number for both apart from the
        // woman's 1000. The numbers follow the order of SampleHairStyles: a style put in the
        // middle shifts all later ones.
        int hairModel = kFirstHairAnimation;
        for (const SampleHairStyle& style : SampleHairStyles()) {
            char name[32];
            std::snprintf(name, sizeof name, "%s_%d_%c", style.IsBeard() ? "BEARD" : "HAIR", style.graphic,
                          male ? 'M' : 'F');
            const SkinRegion& r = style.IsBeard() ? kBeardRegion : kHairRegion;
            // Hair is painted nearly white and fully hued, so one texture serves every hair
            // colour.
            AddRegionTexture(data, name, r.left, r.top, r.right, r.bottom, {0.92f, 0.92f, 0.92f, 1}, true);
            MeshMaker m(Rest(f.reach));
            m.InRegion(r.left, r.top, r.right, r.bottom);
            HairMesh(m, style.features);
            AddModel(data, "Others", name, bones, {m.Take(std::string(name) + ".tga")});
            AddModelLine({hairModel++ + (male ? 0 : 1000), 4, 0, 0xFFFFFFFF, 0, 1.7f, name});
        }
    }
    // Written for the man alone, since the woman's line points to his model.
    AddMotions(data, "Humans", "MALE", kMan.reach, kHumanMotions, std::size(kHumanMotions));

    // Two monsters on the same skeleton: a troll and a bog man, broader and darker.
    struct Monster {
        int id;
        const char* name;
        Rgba skin;
        float girth;
    };
    const Monster monsters[] = {{1, "TROLL", {0.42f, 0.5f, 0.36f, 1}, 1.35f},
                                {2, "BOGMAN", {0.38f, 0.32f, 0.3f, 1}, 1.15f}};
    for (const Monster& monster : monsters) {
        // A reach of 7.2 selects the man's rest skeleton, so the monsters can use the human poses
        // and parts. Only the girth and the skin change the mesh: the troll's pelvis is 7.02 at
        // the top but 3.51 at the bottom.
        const Figure f{monster.name, 7.2f, monster.girth};
        AddPaletteTexture(data, monster.name, SkinPalette(monster.skin));
        MeshMaker whole(Rest(f.reach));
        for (int part = 1; part <= 11; ++part) {
            PartMesh(part, whole, f);
        }
        Face(whole);
        AddModel(data, "Monsters", monster.name, FigureBones(f.reach),
                 {whole.Take(std::string(monster.name) + ".tga")});
        // Monsters look bigger through the scale, 2.6 or 2.1 against the humans' 1.7, and not
        // through longer bones.
        AddModelLine({monster.id, 0, 0, 0xFFFFFFFF, 0, monster.id == 1 ? 2.6f : 2.1f, monster.name});
        AddMotions(data, "Monsters", monster.name, f.reach, kMonsterMotions, std::size(kMonsterMotions));
    }
}

// Hands AddPeople to SampleContent, whose AddAll is what main calls; nothing in this file calls it
// directly.
const SampleContent kPeople(AddPeople);

} // namespace

// Outside the unnamed namespace so that other files can use the skeleton. The reach only chooses
// one of the two rest skeletons; it is not applied as a length.
std::vector<RawBone> FigureBones(float shoulderReach)
{
    return RestBones(kBoneNames, kParents, Rest(shoulderReach));
}

namespace {

void AddWeapons(SampleData& data)
{
    // A sword and a staff, held by their grips: the grip lies at the bone's origin and the blade points forwards.
    const std::vector<RawBone> bones = {{"Bip01", -1, {}}};
    // Must outlive the makers below, which refer to it. Its single unturned bone lies at the
    // origin, so the solids' coordinates are also the model's, before scaling.
    const BoneStances rest = {Stance()};
    struct Weapon {
        int id;
        const char* name;
        int grasp;
    };
    {
        Palette p;
        p.colours = {{0.8f, 0.82f, 0.86f, 1}, {0.4f, 0.26f, 0.12f, 1}, {0.75f, 0.6f, 0.2f, 1}};
        p.hued = {false, false, false};
        AddPaletteTexture(data, "SWORD", p);
        MeshMaker m(rest);
        // Grip, guard and blade follow each other along y: the grip ends at 2, the guard covers
        // 1.9 to 2.7, and the blade runs from 2.5 to 22.5, starting inside the guard so that no
        // gap shows.
        m.Shaft(0, {0, -3.5f, 0}, 0.7f, {0, 2, 0}, 0.7f, {1, 0});
        m.Box(0, {0, 2.3f, 0}, {3.2f, 0.4f, 0.7f}, {2, 0});
        m.Box(0, {0, 12.5f, 0}, {1.1f, 10, 0.25f}, {0, 0});
        AddModel(data, "Others", "SWORD", bones, {m.Take("SWORD.tga")});
        AddModelLine({618, 4, 0, 0xFFFFFFFF, 1, 1.7f, "SWORD"});
    }
    {
        Palette p;
        p.colours = {{0.45f, 0.3f, 0.16f, 1}, {0.3f, 0.5f, 0.8f, 1}};
        // Only the knob takes a hue; the wooden shaft keeps its brown.
        p.hued = {false, true};
        AddPaletteTexture(data, "STAFF", p);
        MeshMaker m(rest);
        // Unlike the sword the staff stands along z, with the grip a little below its middle, and
        // the knob's centre lies just past its upper end.
        m.Shaft(0, {0, 0, -22}, 0.8f, {0, 0, 26}, 0.7f, {0, 0});
        m.Ellipsoid(0, {0, 0, 27}, {1.6f, 1.6f, 1.6f}, {1, 0});
        AddModel(data, "Others", "STAFF", bones, {m.Take("STAFF.tga")});
        AddModelLine({617, 4, 0, 0xFFFFFFFF, 1, 1.7f, "STAFF"});
    }
    {
        Palette p;
        p.colours = {{0.55f, 0.36f, 0.18f, 1}, {0.7f, 0.7f, 0.72f, 1}};
        p.hued = {true, false};
        AddPaletteTexture(data, "SHIELD", p);
        MeshMaker m(rest);
        // A very short, wide shaft makes the disc: 1.2 thick along x, with twelve sides. The boss
        // sits on the negative x side and sticks out beyond it.
        m.Shaft(0, {-0.6f, 0, 0}, 7, {0.6f, 0, 0}, 7, {0, 0}, 12);
        m.Ellipsoid(0, {-0.8f, 0, 0}, {0.8f, 1.8f, 1.8f}, {1, 0});
        AddModel(data, "Others", "SHIELD", bones, {m.Take("SHIELD.tga")});
        // The shield's grasp is 2, where the sword and the staff have 1.
        AddModelLine({576, 4, 0, 0xFFFFFFFF, 2, 1.7f, "SHIELD"});
    }
}

const SampleContent kWeapons(AddWeapons);

} // namespace
