// The shapes that other makers' files take, read as glTF defines them, and files that the reader must refuse.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "client3d/scene/runtime/model_runtime.h"
#include "support3d/gltf_fixtures.h"

namespace {

constexpr float kQuarter = std::numbers::pi_v<float> / 2;

struct Extent {
    Vector3 min{1e9F, 1e9F, 1e9F}, max{-1e9F, -1e9F, -1e9F};
};

/// The box of the skinned vertices as posed now.
Extent Posed(Sequence& sequence)
{
    Extent extent;
    for (const RenderingState& state : sequence.LockForRendering()) {
        for (const LitVertex& v : state.vertices) {
            extent.min = {std::min(extent.min.x, v.x), std::min(extent.min.y, v.y), std::min(extent.min.z, v.z)};
            extent.max = {std::max(extent.max.x, v.x), std::max(extent.max.y, v.y), std::max(extent.max.z, v.z)};
        }
    }
    return extent;
}

std::unique_ptr<Model> Open(const Bytes& file)
{
    auto opened = OpenModel(file);
    EXPECT_TRUE(opened.object) << opened.error;
    return std::move(opened.object);
}

} // namespace

TEST(ModelShapes, ASkeletonStandsAsItsMakerDrewItWhateverTheNodesAboveAndTheirMatrices)
{
    const struct {
        const char* what;
        std::optional<Matrix4> parent;
    } cases[] = {
        {"no node above", std::nullopt},
        {"under a node turned from z up to y up", Matrix4::RotationX(-kQuarter)},
        {"under a node turned about z, moved and scaled",
         Matrix4::Scaling({0.5F, 0.5F, 0.5F}) * Matrix4::RotationZ(kQuarter) * Matrix4::Translation({3, 0, 1})},
        {"under a mirroring node", Matrix4::Scaling({-1, 1, 1}) * Matrix4::RotationY(1.0F)},
    };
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
        EXPECT_NEAR(box.max.x - box.min.x, figure.width, 1e-4F) << c.what;
        EXPECT_NEAR(box.max.z - box.min.z, figure.width, 1e-4F) << c.what;
        // The chest bone stands halfway up, where the file's nodes put it.
        EXPECT_NEAR(sequence->GetBoneState(1).position.y, figure.height / 2, 1e-4F) << c.what;
    }
}

TEST(ModelShapes, AnAnimationMovesTheJointsWithoutNamesThatItsNodesAre)
{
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
    held.heldImage = {0x89, 'P', 'N', 'G', 1, 2, 3};
    auto model = Open(MakeGltfFigure(held));
    ASSERT_TRUE(model);
    ASSERT_EQ(model->images.size(), 1U);
    EXPECT_EQ(model->images[0], held.heldImage);
    ASSERT_FALSE(model->meshes.empty());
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
        EXPECT_EQ(opened.object == nullptr, !hostile.refusal.empty()) << hostile.what << ": " << opened.error;
        EXPECT_EQ(OpenAnimation(hostile.file).object, nullptr) << hostile.what;
        EXPECT_NE(opened.error.find(hostile.refusal), std::string::npos) << hostile.what << ": " << opened.error;
    }
    GltfFigure deepButFine;
    deepButFine.assetExtras = DeeplyNested(50);
    EXPECT_TRUE(OpenModel(MakeGltfFigure(deepButFine)).object) << "fifty levels are still a model";
}
