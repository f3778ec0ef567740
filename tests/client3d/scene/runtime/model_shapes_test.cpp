// The shapes that other makers' files take, read as glTF defines them, and files that the reader must refuse.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "base/text.h"
#include "client3d/scene/runtime/model_runtime.h"
#include "support3d/gltf_fixtures.h"

namespace {

// A quarter turn in radians, about 1.5708, negated where a turn must go the other way.
constexpr float kQuarter = std::numbers::pi_v<float> / 2;

// The box starts inside out, so the first vertex replaces both corners and needs no special case.
// With no vertices at all, min stays at 1e9 and max at -1e9, which fails the checks below instead
// of passing for a point at the origin.
struct Extent {
    Vector3 min{1e9F, 1e9F, 1e9F}, max{-1e9F, -1e9F, -1e9F};
};

/// The box of the skinned vertices as posed now.
Extent Posed(Sequence& sequence)
{
    Extent extent;
    // Locking yields the meshes in the pose for the runtime's current time, so a caller must set
    // its animations and advance the time before asking for the box. The vertices of all meshes go
    // into one box.
    for (const RenderingState& state : sequence.LockForRendering()) {
        for (const LitVertex& v : state.vertices) {
            extent.min = {std::min(extent.min.x, v.x), std::min(extent.min.y, v.y), std::min(extent.min.z, v.z)};
            extent.max = {std::max(extent.max.x, v.x), std::max(extent.max.y, v.y), std::max(extent.max.z, v.z)};
        }
    }
    return extent;
}

// Returns null when the file is refused. The check here is an EXPECT because gtest's ASSERT macros
// cannot be used in a function that returns a value, so each caller has to assert on the pointer
// before it dereferences it.
std::unique_ptr<Model> Open(const Bytes& file)
{
    auto opened = OpenModel(file);
    EXPECT_TRUE(opened.object) << opened.error;
    // A member of a local object is not moved implicitly on return, so the move has to be written
    // out to hand over ownership.
    return std::move(opened.object);
}

} // namespace

TEST(ModelShapes, ASkeletonStandsAsItsMakerDrewItWhateverTheNodesAboveAndTheirMatrices)
{
    const struct {
        const char* what;
        // An empty optional means that there is no node above at all, which is a different file
        // shape from a node with an identity matrix.
        std::optional<Matrix4> parent;
    } cases[] = {
        {"no node above", std::nullopt},
        {"under a node turned from z up to y up", Matrix4::RotationX(-kQuarter)},
        {"under a node turned about z, moved and scaled",
         Matrix4::Scaling({0.5F, 0.5F, 0.5F}) * Matrix4::RotationZ(kQuarter) * Matrix4::Translation({3, 0, 1})},
        {"under a mirroring node", Matrix4::Scaling({-1, 1, 1}) * Matrix4::RotationY(1.0F)},
    };
    // The same numbers are expected in every case, so nothing of the parent may be left in the
    // result. If the scale of 0.5 stayed in, the box would come out at half its height. No
    // animation is added and no time passes, so this is the rest pose.
    for (const auto& c : cases) {
        GltfFigure figure;
        figure.parent = c.parent;
        const auto model = Open(MakeGltfFigure(figure));
        ASSERT_TRUE(model) << c.what;
        ModelRuntime runtime;
        auto sequence = runtime.OpenSequence(*model);
        const Extent box = Posed(*sequence);
        EXPECT_NEAR(box.min.y, 0.0F, 1e-4F) << c.what;
        EXPECT_NEAR(box.max.y, figure.height, 1e-4F) << c.what;
        // Width and depth are compared as differences, so a shift along x or z would not show
        // here, whereas y is pinned at both ends because the figure must stand on the ground.
        EXPECT_NEAR(box.max.x - box.min.x, figure.width, 1e-4F) << c.what;
        EXPECT_NEAR(box.max.z - box.min.z, figure.width, 1e-4F) << c.what;
        // The chest bone stands halfway up, where the file's nodes put it.
        EXPECT_NEAR(sequence->GetBoneState(1).position.y, figure.height / 2, 1e-4F) << c.what;
    }
}

TEST(ModelShapes, AnAnimationMovesTheJointsWithoutNamesThatItsNodesAre)
{
    // Model and animation are read separately from the same bytes and must agree on which bone a
    // channel moves. In the second round both joints have an empty name, so names cannot tell the
    // hips from the chest and the match has to come from the nodes themselves.
    for (const bool named : {true, false}) {
        GltfFigure figure;
        figure.bendChest = true;
        if (!named) {
            figure.jointNames = {"", ""};
        }
        const Bytes file = MakeGltfFigure(figure);
        const auto model = Open(file);
        ASSERT_TRUE(model);
        auto animation = OpenAnimation(file);
        ASSERT_TRUE(animation.object) << animation.error;
        ModelRuntime runtime;
        auto sequence = runtime.OpenSequence(*model);
        const auto control = sequence->AddControlledAnimation(std::move(animation.object));
        sequence->SetAnimationParameter(control, AnimationParameter::EndWeight, 1.0);
        runtime.AdvanceTime(1.0);
        // The chest turned a quarter about z and its half of the box now reaches out sideways; the hips stand.
        const Extent box = Posed(*sequence);
        // The turn is about the chest's own joint, so the joint stays at half the height. Measured
        // from it, a quarter about z takes (x, y) to (-y, x): the top, at y = height / 2, ends at
        // x = -height / 2, and the chest's half width, 0.45 of the figure's width, becomes its
        // reach above the joint.
        const Vector3 chest = sequence->GetBoneState(1).position;
        EXPECT_NEAR(chest.x, 0.0F, 1e-4F) << named;
        EXPECT_NEAR(chest.y, figure.height / 2, 1e-4F) << named;
        EXPECT_NEAR(box.min.y, 0.0F, 1e-4F) << named;
        EXPECT_NEAR(box.max.y, figure.height / 2 + figure.width * 0.45F, 1e-3F) << named;
        EXPECT_NEAR(box.min.x, -figure.height / 2, 1e-3F) << named;
    }
}

TEST(ModelShapes, APictureHeldInTheFileComesWithTheModelAndANamedOneByItsName)
{
    GltfFigure held;
    // Seven bytes are no whole picture, so the model has to open without decoding them and pass
    // them on unchanged.
    held.heldImage = {0x89, 'P', 'N', 'G', 1, 2, 3};
    auto model = Open(MakeGltfFigure(held));
    ASSERT_TRUE(model);
    ASSERT_EQ(model->images.size(), 1U);
    EXPECT_EQ(model->images[0], held.heldImage);
    ASSERT_FALSE(model->meshes.empty());
    // The mesh's image is an index into the model's images, and -1 below means that the file holds
    // no picture for it. A held picture has no name to look up, so it must not appear among the
    // texture names, while a named one appears there and nowhere in the index.
    EXPECT_EQ(model->meshes[0].image, 0);
    EXPECT_TRUE(model->GetTextureNames().empty());

    GltfFigure named;
    named.imageUri = "skin.tga";
    model = Open(MakeGltfFigure(named));
    ASSERT_TRUE(model);
    EXPECT_EQ(model->GetTextureNames(), std::vector<std::string>{"skin.tga"});
    EXPECT_EQ(model->meshes[0].image, -1);
}

TEST(ModelShapes, HostileFilesAreRefusedBeforeTheParserOrTheLibraryGoesWrong)
{
    for (const HostileModelFile& hostile : HostileModelFiles("/nowhere/picture.tga")) {
        const auto opened = OpenModel(hostile.file);
        // An empty refusal marks a file that is odd but must still open. The search for the
        // refusal text further down then passes by itself, since an empty string is found at
        // position 0 of any error.
        EXPECT_EQ(opened.object == nullptr, !hostile.refusal.empty()) << hostile.what << ": " << opened.error;
        EXPECT_EQ(OpenAnimation(hostile.file).object, nullptr) << hostile.what;
        EXPECT_NE(opened.error.find(hostile.refusal), std::string::npos) << hostile.what << ": " << opened.error;
    }
    GltfFigure deepButFine;
    // The counterpart of the refusals above: a limit on nesting has to leave room for fifty levels
    // in the asset's extras.
    deepButFine.assetExtras = DeeplyNested(50);
    EXPECT_TRUE(OpenModel(MakeGltfFigure(deepButFine)).object) << "fifty levels are still a model";
}

TEST(ModelShapes, OutOfRangeCountsOffsetsAndIndicesAreRefusedOrLeftOutWithoutReadingPastTheFile)
{
    // One triangle's positions (36 bytes) and an animation's two times and keys, in a buffer of 64 bytes.
    std::vector<std::uint8_t> data(64, 0);
    const float values[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    std::memcpy(data.data(), values, sizeof values);
    // Accessor 0 is always the positions. The accessor text may carry a second accessor after a
    // comma, and the text in more continues the primitive's JSON, so it must be empty or begin
    // with a comma. The buffer's length is written as 64 and has to match data.
    const auto file = [&data](std::string_view accessor, std::string_view view, std::string_view more) {
        return MakeGlb(std::string(R"({"asset":{"version":"2.0"},"buffers":[{"byteLength":64}],"bufferViews":[)") +
                           std::string(view) + R"(],"accessors":[)" + std::string(accessor) +
                           R"(],"meshes":[{"primitives":[{"attributes":{"POSITION":0})" + std::string(more) + "}]}]}",
                       data);
    };
    constexpr std::string_view kView = R"({"buffer":0,"byteLength":64})";
    constexpr std::string_view kPositions = R"({"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"})";
    // The wrapping offsets are chosen so that a plain 64-bit sum looks valid: 2^64 - 4 plus two
    // positions of 12 bytes gives 20, and 2^64 - 16 plus 64 gives 48, both within the 64 bytes.
    // Nine indices read from the triangle's floats include the bits of 1.0, which is 1065353216,
    // far past three vertices, yet that file still opens, as does one whose material does not
    // exist.
    const struct {
        const char* what;
        Bytes file;
        bool opens;
    } cases[] = {
        {"a sound triangle", file(kPositions, kView, ""), true},
        {"a count past the buffer",
         file(R"({"bufferView":0,"componentType":5126,"count":4000000000,"type":"VEC3"})", kView, ""), false},
        {"an accessor offset that wraps round",
         file(R"({"bufferView":0,"byteOffset":18446744073709551612,"componentType":5126,"count":2,"type":"VEC3"})",
              kView, ""),
         false},
        {"a view offset that wraps round",
         file(kPositions, R"({"buffer":0,"byteOffset":18446744073709551600,"byteLength":64})", ""), false},
        {"a view longer than its buffer", file(kPositions, R"({"buffer":0,"byteLength":4000000000})", ""), false},
        {"a view of a buffer that does not exist", file(kPositions, R"({"buffer":7,"byteLength":64})", ""), false},
        {"an accessor of a view that does not exist",
         file(R"({"bufferView":9,"componentType":5126,"count":3,"type":"VEC3"})", kView, ""), false},
        {"indices that name vertices the mesh lacks",
         file(std::string(kPositions) + R"(,{"bufferView":0,"componentType":5125,"count":9,"type":"SCALAR"})", kView,
              R"(,"indices":1)"),
         true},
        {"an index accessor that does not exist", file(kPositions, kView, R"(,"indices":40)"), false},
        {"a material and a skin that do not exist", file(kPositions, kView, R"(,"material":12)"), true},
    };
    for (const auto& c : cases) {
        const auto opened = OpenModel(c.file);
        EXPECT_EQ(opened.object != nullptr, c.opens) << c.what << ": " << opened.error;
        // An error text comes with a refusal and with nothing else, so callers may rely on either
        // one.
        EXPECT_EQ(opened.object == nullptr, !opened.error.empty()) << c.what;
        // None of these files has an animation, so this holds even for those that open as models.
        EXPECT_EQ(OpenAnimation(c.file).object, nullptr) << c.what;
    }

    // Skins and animations whose indices lead nowhere, and nodes that hold each other.
    const std::string sound = R"({"asset":{"version":"2.0"},"buffers":[{"byteLength":64}],"bufferViews":[)" +
                              std::string(kView) + R"(],"accessors":[)" + std::string(kPositions) +
                              R"(,{"bufferView":0,"componentType":5126,"count":2,"type":"SCALAR"}],)";
    // Each json goes on from where the shared beginning stops and closes its outermost brace. In
    // the third case joint 0 is not part of the loop, but climbing from it goes 1, 2, 1, 2 without
    // end, so looking for the joint itself among its ancestors would not be enough to stop. In the
    // last, accessor 0 holds 36 bytes where one joint's matrix takes 64.
    const struct {
        const char* what;
        std::string json;
    } refused[] = {
        {"a joint that is not a node", sound + R"("nodes":[{}],"skins":[{"joints":[0,5]}]})"},
        {"a joint that is its own ancestor",
         sound + R"("nodes":[{"children":[1]},{"children":[0]}],"skins":[{"joints":[0]}]})"},
        {"a joint under a loop of nodes",
         sound + R"("nodes":[{},{"children":[0,2]},{"children":[1]}],"skins":[{"joints":[0]}]})"},
        {"a node that holds itself", sound + R"("nodes":[{"children":[0]}],"skins":[{"joints":[0]}]})"},
        {"inverse bind matrices past the buffer", sound + R"("nodes":[{}],"skins":[{"joints":[0],)"
                                                          R"("inverseBindMatrices":0}]})"},
    };
    for (const auto& r : refused) {
        EXPECT_EQ(OpenModel(MakeGlb(r.json, data)).object, nullptr) << r.what;
    }
    // The file built below has one node, two samplers and accessors 0 and 1. Node 3 and sampler 4
    // therefore do not exist, and sampler 1 takes its keys from accessor 7, which does not exist
    // either.
    const struct {
        const char* what;
        std::string channel;
    } animations[] = {
        {"a channel of a node that does not exist", R"({"sampler":0,"target":{"node":3,"path":"rotation"}})"},
        {"a channel of a sampler that does not exist", R"({"sampler":4,"target":{"node":0,"path":"rotation"}})"},
        {"keys that the buffer does not hold", R"({"sampler":1,"target":{"node":0,"path":"rotation"}})"},
    };
    for (const auto& a : animations) {
        const std::string json = sound + R"("nodes":[{"name":"hips"}],"animations":[{"channels":[)" + a.channel +
                                 R"(],"samplers":[{"input":1,"output":0},{"input":1,"output":7}]}]})";
        const auto opened = OpenAnimation(MakeGlb(json, data));
        EXPECT_EQ(opened.object, nullptr) << a.what;
    }
}

TEST(ModelShapes, ALargeMeshOrKeysNamedOverAndOverAreRefusedBeforeTheyFillTheMemory)
{
    // A mesh as large as one may be, placed by twenty nodes.
    std::vector<std::uint8_t> data(65535 * 12, 0);
    std::string nodes;
    // Each node places the mesh anew, so 786420 bytes of positions would grow to 20 * 65535 =
    // 1310700 vertices. The size of the file alone does not reveal this.
    for (int n = 0; n < 20; ++n) {
        nodes += std::string(n == 0 ? "" : ",") + R"({"mesh":0})";
    }
    const auto mesh = OpenModel(MakeGlb(
        R"({"asset":{"version":"2.0"},"buffers":[{"byteLength":786420}],"bufferViews":[{"buffer":0,"byteLength":786420}],)"
        R"("accessors":[{"bufferView":0,"componentType":5126,"count":65535,"type":"VEC3"}],)"
        R"("meshes":[{"primitives":[{"attributes":{"POSITION":0}}]}],"nodes":[)" +
            nodes + "]}",
        data));
    EXPECT_EQ(mesh.object, nullptr);
    // The text is checked as well, so that a refusal for another reason, such as a slip in this
    // JSON, does not pass.
    EXPECT_NE(mesh.error.find("more vertices"), std::string::npos) << mesh.error;

    // Rotation keys that forty nodes share.
    constexpr std::size_t kKeys = 1 << 17;
    // Each key takes 4 bytes of time and 16 of rotation: the 131072 times fill the first 524288
    // bytes and the rotations follow them.
    data.assign(kKeys * 20, 0);
    std::string channels;
    // The list still holds the twenty mesh nodes from above, which must not get into this file.
    nodes.clear();
    for (int n = 0; n < 40; ++n) {
        // All forty channels name sampler 0, so a reader that copies the keys for each bone would
        // hold 40 * 131072 = 5242880 of them from one stored set.
        channels += Format(R"(%s{"sampler":0,"target":{"node":%d,"path":"rotation"}})", n == 0 ? "" : ",", n);
        nodes += Format(R"(%s{"name":"bone%d"})", n == 0 ? "" : ",", n);
    }
    const auto keys = OpenAnimation(
        MakeGlb(Format(R"({"asset":{"version":"2.0"},"buffers":[{"byteLength":%zu}],"bufferViews":[)"
                       R"({"buffer":0,"byteLength":%zu},{"buffer":0,"byteOffset":%zu,"byteLength":%zu}],"accessors":[)"
                       R"({"bufferView":0,"componentType":5126,"count":%zu,"type":"SCALAR"},)"
                       R"({"bufferView":1,"componentType":5126,"count":%zu,"type":"VEC4"}],)",
                       data.size(), kKeys * 4, kKeys * 4, kKeys * 16, kKeys, kKeys) +
                    R"("nodes":[)" + nodes + R"(],"animations":[{"channels":[)" + channels +
                    R"(],"samplers":[{"input":0,"output":1}]}]})",
                data));
    EXPECT_EQ(keys.object, nullptr);
    EXPECT_NE(keys.error.find("more keys"), std::string::npos) << keys.error;
}

TEST(ModelShapes, AMeshWithoutASkinStandsWhereItsNodeAndTheNodesAboveItPlaceIt)
{
    // One triangle, turned a quarter about x and moved by its node, under a node that doubles it.
    std::vector<std::uint8_t> data(36, 0);
    const float values[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    std::memcpy(data.data(), values, sizeof values);
    // The scene lists node 1 alone, and the mesh's node 0 is reached as its child. The parent also
    // comes after its child in the array, so placing nodes in array order would miss the doubling.
    const std::string json =
        R"({"asset":{"version":"2.0"},"buffers":[{"byteLength":36}],"bufferViews":[{"buffer":0,"byteLength":36}],)"
        R"("accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"}],)"
        R"("meshes":[{"primitives":[{"attributes":{"POSITION":0}}]}],"scenes":[{"nodes":[1]}],)"
        R"("nodes":[{"mesh":0,"rotation":[0.70710678,0,0,0.70710678],"translation":[0,0,5]},)"
        R"({"matrix":[2,0,0,0, 0,2,0,0, 0,0,2,0, 0,0,0,1],"children":[0]}]})";
    const auto model = Open(MakeGlb(json, data));
    ASSERT_TRUE(model);
    ASSERT_EQ(model->meshes.size(), 1U);
    const std::vector<Vector3>& at = model->meshes[0].positions;
    ASSERT_EQ(at.size(), 3U);
    // For the third corner, (0, 1, 0) turned a quarter about x is (0, 0, 1), moved by 5 it is (0,
    // 0, 6), and doubled it is (0, 0, 12). Doubling before the move would give 7 instead. The
    // normal checked at the end goes through the same turn but keeps length one despite the scale.
    const Vector3 expected[] = {{0, 0, 10}, {2, 0, 10}, {0, 0, 12}};
    for (std::size_t v = 0; v < 3; ++v) {
        EXPECT_NEAR(at[v].x, expected[v].x, 1e-4F) << v;
        EXPECT_NEAR(at[v].y, expected[v].y, 1e-4F) << v;
        EXPECT_NEAR(at[v].z, expected[v].z, 1e-4F) << v;
    }
    // The normal that a mesh without normals takes, up, turned with it.
    EXPECT_NEAR(model->meshes[0].normals[0].z, 1.0F, 1e-4F);
}
