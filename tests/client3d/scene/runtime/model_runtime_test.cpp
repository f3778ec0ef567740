#include "client3d/scene/runtime/model_runtime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>

#include "client3d/scene/runtime/gltf_library.h"
#include "sample_data/formats/model_files.h"

namespace {

// A post of two bones: "Root" holds y 0 to 1, "Arm" (at y 1) holds y 1 to 2.
const std::vector<RawBone> kBones = {{"Root", -1, {0, 0, 0}}, {"Arm", 0, {0, 1, 0}}};

RawModelMesh Slab(float y0, float y1, std::uint8_t bone, std::string texture = "post.tga")
{
    RawModelMesh mesh;
    mesh.texture = std::move(texture);
    const float h = 0.2F;
    for (const auto& [x, y] : {std::pair{-h, y0}, {h, y0}, {h, y1}, {-h, y1}}) {
        RawModelVertex vertex;
        vertex.position = {x, y, 0.0F};
        vertex.normal = {0, 0, -1};
        vertex.joints = {bone, 0, 0, 0};
        mesh.vertices.push_back(vertex);
    }
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

Model OpenPost()
{
    auto opened = OpenModel(EncodeModelFile(kBones, {Slab(0, 1, 0), Slab(1, 2, 1)}));
    EXPECT_TRUE(opened.object) << opened.error;
    return opened.object ? *opened.object : Model{};
}

GltfQuat TurnZ(float radians)
{
    return {0, 0, std::sin(radians / 2), std::cos(radians / 2)};
}

/// The arm turns a quarter about z (to point along -x) over one second.
std::shared_ptr<const Animation> BendArm()
{
    RawBoneKeys keys;
    keys.bone = 1;
    keys.rotationTimes = {0.0F, 1.0F};
    keys.rotations = {TurnZ(0), TurnZ(static_cast<float>(M_PI / 2))};
    auto opened = OpenAnimation(EncodeAnimationFile(kBones, {keys}));
    EXPECT_TRUE(opened.object) << opened.error;
    return std::move(opened.object);
}

int BoneUnder(Sequence& sequence, float x, float y)
{
    const auto hits = sequence.IntersectRay({x, y, -5}, {0, 0, 1});
    return hits.empty() ? -1 : hits.front().bone;
}

Vector3 ArmTip(Sequence& sequence)
{
    const auto states = sequence.LockForRendering();
    const auto& v = states[1].vertices[2]; // (0.2, 2) at rest
    return {v.x, v.y, v.z};
}

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4F)
{
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

} // namespace

TEST(ModelRuntime, ReadsBonesMeshesAndTexturesParentsFirst)
{
    const Model model = OpenPost();
    ASSERT_EQ(model.bones.size(), 2U);
    EXPECT_EQ(model.bones[1].name, "Arm");
    EXPECT_EQ(model.bones[1].parent, 0);
    ASSERT_EQ(model.meshes.size(), 2U);
    EXPECT_EQ(model.meshes[1].indices.size(), 6U);
    EXPECT_EQ(model.GetTextureNames(), std::vector<std::string>{"post.tga"});
}

TEST(ModelRuntime, VerticesAtOnePlaceWithTheSameBonesAreOnePlace)
{
    // A square of two triangles whose corners are split by their normals and texture places, but for one corner
    // at the same place that another bone holds, and one that holds its bone by half.
    RawModelMesh mesh = Slab(0, 1, 0);
    const std::vector<RawModelVertex> corners = mesh.vertices;
    mesh.vertices.push_back(corners[0]); // 4: corner 0 with another normal and texture place
    mesh.vertices.back().normal = {0, 1, 0};
    mesh.vertices.back().uv = {0.5F, 0.5F};
    mesh.vertices.push_back(corners[2]); // 5: corner 2 held by the other bone
    mesh.vertices.back().joints = {1, 0, 0, 0};
    mesh.vertices.push_back(corners[3]); // 6: corner 3 held by half
    mesh.vertices.back().weights = {0.5F, 0.5F, 0, 0};
    mesh.indices = {4, 1, 5, 0, 2, 6, 0, 1, 2};
    auto opened = OpenModel(EncodeModelFile(kBones, {mesh}));
    ASSERT_TRUE(opened.object) << opened.error;
    const ModelMesh& read = opened.object->meshes.at(0);
    EXPECT_EQ(read.places, (std::vector<std::uint16_t>{0, 1, 2, 3, 5, 6}));
    EXPECT_EQ(read.placeIndices, (std::vector<std::uint16_t>{0, 1, 4, 0, 2, 5, 0, 1, 2}));
    // Each corner of each triangle is at the place that it numbers.
    for (std::size_t i = 0; i < read.indices.size(); ++i) {
        const std::size_t corner = read.indices[i];
        const std::size_t place = read.places[read.placeIndices[i]];
        EXPECT_EQ(read.positions[corner], read.positions[place]);
        EXPECT_EQ(read.joints[corner], read.joints[place]);
        EXPECT_EQ(read.weights[corner], read.weights[place]);
    }
    EXPECT_EQ(read.placeOf, (std::vector<std::uint16_t>{0, 1, 2, 3, 0, 4, 5}));

    // Posed place by place, the corners come out as each posed on its own would, to the bit: four of them
    // together and three after them, with the arm half bent and a corner held by both bones.
    Model byVertex = *opened.object;
    byVertex.meshes[0].placeOf.clear();
    ModelRuntime runtime;
    auto byPlace = runtime.OpenSequence(*opened.object);
    auto alone = runtime.OpenSequence(byVertex);
    for (Sequence* sequence : {byPlace.get(), alone.get()}) {
        const auto control = sequence->AddControlledAnimation(BendArm());
        sequence->SetAnimationParameter(control, AnimationParameter::EndWeight, 1.0);
    }
    runtime.AdvanceTime(0.5);
    const auto posed = byPlace->LockForRendering()[0].vertices;
    const auto each = alone->LockForRendering()[0].vertices;
    ASSERT_EQ(posed.size(), each.size());
    EXPECT_EQ(std::memcmp(posed.data(), each.data(), posed.size_bytes()), 0);
    EXPECT_NE(posed[5].x, posed[2].x) << "the corner held by the arm moved with it";

    // Posed into room given elsewhere, the same vertices; the sequence then holds none of that pose, and makes them
    // again at the next lock.
    const std::vector<LitVertex> expected(posed.begin(), posed.end());
    runtime.AdvanceTime(0.25);
    alone->LockForDrawing();
    EXPECT_FALSE(alone->MeshMade(0));
    std::vector<LitVertex> room(expected.size());
    const auto drawn = alone->MeshVertices(0, room);
    EXPECT_EQ(drawn.data(), room.data());
    const auto held = byPlace->LockForRendering()[0].vertices;
    EXPECT_EQ(std::memcmp(room.data(), held.data(), held.size_bytes()), 0);
    EXPECT_FALSE(alone->MeshMade(0));
    const auto again = alone->LockForRendering()[0].vertices;
    EXPECT_TRUE(alone->MeshMade(0));
    EXPECT_EQ(std::memcmp(again.data(), held.data(), held.size_bytes()), 0);
    EXPECT_NE(std::memcmp(again.data(), expected.data(), held.size_bytes()), 0) << "the pose moved on";
}

TEST(ModelRuntime, RefusesWhatIsNotAModelFile)
{
    const Bytes good = EncodeModelFile(kBones, {Slab(0, 1, 0)});
    for (const Bytes& bad : {Bytes{}, Bytes{'g', 'l', 'T', 'F', 2, 0, 0, 0}, Bytes(good.begin(), good.end() - 40)}) {
        const auto opened = OpenModel(bad);
        EXPECT_FALSE(opened.object);
        EXPECT_FALSE(opened.error.empty());
    }
    EXPECT_FALSE(OpenAnimation(good).object) << "a model without an animation is no animation file";
}

TEST(ModelRuntime, JointsGivenAsNumbersOutOfEveryRangeBelongToNoBone)
{
    const Bytes good = EncodeModelFile(kBones, {Slab(0, 1, 0)});
    tinygltf::Model gltf;
    std::string error, warning;
    ASSERT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromMemory(&gltf, &error, &warning, good.data(), good.size()));
    // The joints as floating-point numbers, as a file may give them: huge, negative, not a number, and a bone.
    const float joints[] = {1e30F, -5.0F, std::numeric_limits<float>::quiet_NaN(), 1.0F};
    tinygltf::Buffer& buffer = gltf.buffers[0];
    const std::size_t offset = buffer.data.size();
    for (int vertex = 0; vertex < 4; ++vertex) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(joints);
        buffer.data.insert(buffer.data.end(), bytes, bytes + sizeof joints);
    }
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = offset;
    view.byteLength = 4 * sizeof joints;
    gltf.bufferViews.push_back(view);
    tinygltf::Accessor& accessor = gltf.accessors[gltf.meshes[0].primitives[0].attributes.at("JOINTS_0")];
    accessor.bufferView = static_cast<int>(gltf.bufferViews.size() - 1);
    accessor.byteOffset = 0;
    accessor.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
    std::ostringstream stream;
    tinygltf::TinyGLTF().WriteGltfSceneToStream(&gltf, stream, false, true);
    const std::string file = stream.str();

    const auto opened = OpenModel(AsBytes(file));
    ASSERT_TRUE(opened.object) << opened.error;
}

TEST(ModelRuntime, RayPicksTheBoneUnderAPointOfTheSetPose)
{
    const Model model = OpenPost();
    ModelRuntime runtime;
    auto sequence = runtime.OpenSequence(model);
    EXPECT_EQ(BoneUnder(*sequence, 0.0F, 0.5F), 0);
    EXPECT_EQ(BoneUnder(*sequence, 0.0F, 1.5F), 1);
    EXPECT_EQ(BoneUnder(*sequence, 1.0F, 1.5F), -1);

    const auto control = sequence->AddControlledAnimation(BendArm());
    sequence->SetAnimationParameter(control, AnimationParameter::EndWeight, 1.0);
    runtime.AdvanceTime(1.0);
    // The arm now lies along -x at the height of its joint.
    EXPECT_EQ(BoneUnder(*sequence, -0.6F, 1.0F), 1);
    EXPECT_EQ(BoneUnder(*sequence, 0.0F, 1.5F), -1);
    EXPECT_EQ(BoneUnder(*sequence, 0.0F, 0.5F), 0);
}

TEST(ModelRuntime, ThePoseAfterOneSecondIsTheSameAtThirtyAndThreeHundredFramesASecond)
{
    const Model model = OpenPost();
    const auto animation = BendArm();
    Vector3 tips[2];
    int index = 0;
    for (const int framesPerSecond : {30, 300}) {
        ModelRuntime runtime;
        auto sequence = runtime.OpenSequence(model);
        const auto control = sequence->AddControlledAnimation(animation);
        sequence->SetAnimationParameter(control, AnimationParameter::LoopCount, kEndlessLoops);
        sequence->SetAnimationParameter(control, AnimationParameter::Speed, 0.7);
        for (int frame = 0; frame < framesPerSecond; ++frame) {
            runtime.AdvanceTime(1.0 / framesPerSecond);
            ArmTip(*sequence);
        }
        tips[index++] = ArmTip(*sequence);
    }
    ExpectNear(tips[0], tips[1]);
    // Seven tenths of a quarter turn about the joint at (0, 1).
    const double angle = 0.7 * M_PI / 2;
    ExpectNear(tips[0], {static_cast<float>(0.2 * std::cos(angle) - 1.0 * std::sin(angle)),
                         static_cast<float>(1.0 + 0.2 * std::sin(angle) + 1.0 * std::cos(angle)), 0.0F});
}

TEST(ModelRuntime, WeightsBlendAndFadesRampTheWeight)
{
    const Model model = OpenPost();
    ModelRuntime runtime;
    auto sequence = runtime.OpenSequence(model);
    const auto bend = BendArm();

    // Half the weight of a quarter turn against the rest pose is an eighth of a turn.
    const auto half = sequence->AddControlledAnimation(bend);
    sequence->SetAnimationParameter(half, AnimationParameter::Weight, 0.5);
    sequence->SetAnimationParameter(half, AnimationParameter::StartTime, -1.0); // already at its last key
    sequence->SetAnimationParameter(half, AnimationParameter::LoopCount, 1.0);
    const double eighth = M_PI / 4;
    ExpectNear(ArmTip(*sequence), {static_cast<float>(0.2 * std::cos(eighth) - std::sin(eighth)),
                                   static_cast<float>(1.0 + 0.2 * std::sin(eighth) + std::cos(eighth)), 0.0F});

    // A fade that starts from weight 0 over 2 s is a quarter in after half a second.
    sequence->SetAnimationParameter(half, AnimationParameter::Weight, 1.0);
    sequence->SetAnimationParameter(half, AnimationParameter::StartTime, 0.0);
    sequence->SetAnimationParameter(half, AnimationParameter::StartWeight, 0.0);
    sequence->SetAnimationParameter(half, AnimationParameter::StartBlendSeconds, 2.0);
    runtime.AdvanceTime(0.5);
    // At 0.5 s the animation stands at an eighth of a turn, weighed 0.25 against rest: a 32nd of a turn.
    const double angle = M_PI / 16;
    ExpectNear(ArmTip(*sequence),
               {static_cast<float>(0.2 * std::cos(angle) - std::sin(angle)),
                static_cast<float>(1.0 + 0.2 * std::sin(angle) + std::cos(angle)), 0.0F},
               5e-3F);

    // A fade out to weight 0 that has ended leaves the rest pose.
    sequence->SetAnimationParameter(half, AnimationParameter::EndTime, 0.5);
    sequence->SetAnimationParameter(half, AnimationParameter::EndWeight, 0.0);
    sequence->SetAnimationParameter(half, AnimationParameter::EndBlendSeconds, 0.3);
    ExpectNear(ArmTip(*sequence), {0.2F, 2.0F, 0.0F});
}

TEST(ModelRuntime, ControlsExpireByLoopsOrEndAndReleasedOnesGoOnlyThen)
{
    const Model model = OpenPost();
    ModelRuntime runtime;
    auto sequence = runtime.OpenSequence(model);
    const auto control = sequence->AddControlledAnimation(BendArm());
    sequence->SetAnimationParameter(control, AnimationParameter::LoopCount, 2.0);
    runtime.AdvanceTime(1.9);
    EXPECT_FALSE(sequence->HasControlExpired(control));
    runtime.AdvanceTime(0.2);
    EXPECT_TRUE(sequence->HasControlExpired(control));
    // Held, it keeps its last key.
    ExpectNear(ArmTip(*sequence), {-1.0F, 1.2F, 0.0F});

    sequence->ReleaseControlledAnimation(control);
    ExpectNear(ArmTip(*sequence), {0.2F, 2.0F, 0.0F});
    EXPECT_EQ(sequence->GetAnimationParameter(control, AnimationParameter::LoopCount), 0.0);

    // Released before its end, it plays on until then.
    const auto fading = sequence->AddControlledAnimation(BendArm());
    sequence->SetAnimationParameter(fading, AnimationParameter::EndTime, runtime.GetCurrentTime() + 0.5);
    sequence->ReleaseControlledAnimation(fading);
    runtime.AdvanceTime(0.25);
    EXPECT_LT(ArmTip(*sequence).x, 0.0F);
    runtime.AdvanceTime(0.5);
    ExpectNear(ArmTip(*sequence), {0.2F, 2.0F, 0.0F});
    EXPECT_NE(sequence->AddControlledAnimation(BendArm()), fading) << "a stale control names nothing";
}

TEST(ModelRuntime, AccumulatingCarriesTheRootsMoveFromLoopToLoop)
{
    RawBoneKeys step;
    step.bone = 0;
    step.moveTimes = {0.0F, 1.0F};
    step.moves = {{0, 0, 0}, {0, 0, 1}};
    const std::shared_ptr<const Animation> walk = OpenAnimation(EncodeAnimationFile(kBones, {step})).object;
    const Model model = OpenPost();
    ModelRuntime runtime;
    auto sequence = runtime.OpenSequence(model);
    const auto control = sequence->AddControlledAnimation(walk);
    sequence->SetAnimationParameter(control, AnimationParameter::LoopCount, kEndlessLoops);
    runtime.AdvanceTime(2.5);
    EXPECT_NEAR(sequence->GetBoneState(0).position.z, 0.5F, 1e-4F);
    sequence->SetSequenceAccumulating(true);
    EXPECT_NEAR(sequence->GetBoneState(0).position.z, 2.5F, 1e-4F);
    sequence->SetSequencePosition({3, 0, 0});
    EXPECT_NEAR(sequence->GetBoneState(1).position.x, 3.0F, 1e-4F);
    EXPECT_EQ(sequence->GetBoneState(1).name, "Arm");
    EXPECT_EQ(sequence->GetBoneState(7).name, "");
}

TEST(ModelRuntime, AWornPartFollowsTheSkeletonsBonesByNameAndAnAttachedOneItsBone)
{
    const Model body = OpenPost();
    // A sleeve: its own copy of the skeleton, with only the arm's mesh.
    const Model sleeve = *OpenModel(EncodeModelFile(kBones, {Slab(1, 2, 1, "sleeve.tga")})).object;
    // A stick whose grip (bone 0) is at its bottom.
    const Model stick = *OpenModel(EncodeModelFile({{"Grip", -1, {0, 0, 0}}}, {Slab(0, 1, 0, "stick.tga")})).object;
    const Model stranger = *OpenModel(EncodeModelFile({{"Tail", -1, {0, 0, 0}}}, {Slab(0, 1, 0)})).object;

    ModelRuntime runtime;
    auto skeleton = runtime.OpenSequence(body);
    auto worn = runtime.OpenSequence(sleeve);
    auto held = runtime.OpenSequence(stick);
    auto other = runtime.OpenSequence(stranger);
    ASSERT_TRUE(worn->WearSequence(*skeleton));
    EXPECT_FALSE(other->WearSequence(*skeleton)) << "no bone in common";
    EXPECT_FALSE(skeleton->WearSequence(*worn)) << "no loops";
    ASSERT_TRUE(held->AttachSequence(0, *skeleton, 1));
    EXPECT_FALSE(held->AttachSequence(3, *skeleton, 1));

    const auto control = skeleton->AddControlledAnimation(BendArm());
    skeleton->SetAnimationParameter(control, AnimationParameter::StartTime, -1.0);
    const auto sleeveTip = worn->LockForRendering()[0].vertices[2];
    EXPECT_NEAR(sleeveTip.x, -1.0F, 1e-4F);
    EXPECT_NEAR(sleeveTip.y, 1.2F, 1e-4F);
    // The stick stands on the arm's joint, turned with it: its top points along -x.
    const auto stickTop = held->LockForRendering()[0].vertices[2];
    EXPECT_NEAR(stickTop.x, -1.0F, 1e-4F);
    EXPECT_NEAR(stickTop.y, 1.2F, 1e-4F);

    const auto bounds = skeleton->GetBoneBounds();
    ExpectNear(bounds.min, {0, 0, 0});
    ExpectNear(bounds.max, {0, 1, 0});

    // The host may go first; those that follow it stand alone then.
    skeleton.reset();
    EXPECT_NEAR(worn->LockForRendering()[0].vertices[2].y, 2.0F, 1e-4F);
    EXPECT_NEAR(held->LockForRendering()[0].vertices[2].y, 1.0F, 1e-4F);
}

TEST(ModelRuntime, SkinnedNormalsAreOfLengthOneAsNormalizeMakesThemAndNoneStaysNone)
{
    // Seven vertices on the root bone, which stays where it was bound: four go together, three after them.
    const std::vector<Vector3> normals = {{0, 0, -1}, {3, 4, 0},    {1, 1, 1},      {0, 0, 0},
                                          {1, 2, 0},  {-2, 0.5, 7}, {0.3F, 0, 0.3F}};
    RawModelMesh mesh;
    mesh.texture = "post.tga";
    for (std::size_t i = 0; i < normals.size(); ++i) {
        RawModelVertex vertex;
        vertex.position = {static_cast<float>(i) * 0.1F, 0.5F, 0.0F};
        vertex.normal = {normals[i].x, normals[i].y, normals[i].z};
        vertex.joints = {0, 0, 0, 0};
        mesh.vertices.push_back(vertex);
    }
    mesh.indices = {0, 1, 2, 3, 4, 5};
    auto opened = OpenModel(EncodeModelFile(kBones, {mesh}));
    ASSERT_TRUE(opened.object) << opened.error;
    ModelRuntime runtime;
    auto sequence = runtime.OpenSequence(*opened.object);
    const auto states = sequence->LockForRendering();
    ASSERT_EQ(states.size(), 1U);
    ASSERT_EQ(states[0].vertices.size(), normals.size());
    for (std::size_t i = 0; i < normals.size(); ++i) {
        SCOPED_TRACE(i);
        const Vector3 expected = Normalize(Normalize(normals[i]));
        const LitVertex& v = states[0].vertices[i];
        EXPECT_EQ(v.nx, expected.x);
        EXPECT_EQ(v.ny, expected.y);
        EXPECT_EQ(v.nz, expected.z);
    }
    sequence->UnlockRendering();
}
