// A dressed character drawn by the OpenGL device in a real window and read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "audio/listener.h"
#include "audio/sound/sound_effects.h"
#include "client3d/device/renderer.h"
#include "client3d/scene/scene_view.h"
#include "data/equip_conv.h"
#include "data/file_manager.h"
#include "platform/gl/gl_fixture.h"
#include "platform/gl/gl_frame_host.h"
#include "settings/settings.h"
#include "support/files/sample_folder.h"
#include "support/pixels/screenshot.h"
#include "support3d/model_crowd.h"
#include "support3d/model_pictures.h"

namespace {

constexpr Size kPicture{480, 400};
constexpr DeviceColor kBackground = 0xFF204060;
constexpr int kMan = 400, kWoman = 401;

/// A 5-6-5 texel as 0xRRGGBB.
std::uint32_t Widen(std::uint32_t p)
{
    const std::uint32_t r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
    return ((r * 255 / 31) << 16) | ((g * 255 / 63) << 8) | (b * 255 / 31);
}

/// The background as it reads back from the 5-6-5 frame.
std::uint32_t ReadableBackground()
{
    constexpr std::uint32_t r = (kBackground >> 19) & 31, g = (kBackground >> 10) & 63, b = (kBackground >> 3) & 31;
    return Widen((r << 11) | (g << 5) | b);
}

/// The back buffer (5-6-5) as 0xRRGGBB, top row first.
std::vector<std::uint32_t> ReadBack(RenderDevice& device)
{
    std::vector<std::uint32_t> picture;
    const LockedPixels frame = device.LockBackBuffer();
    for (int y = 0; y < kPicture.height; ++y) {
        const auto* row = static_cast<const std::uint16_t*>(frame.bits) + y * frame.pitch / 2;
        for (int x = 0; x < kPicture.width; ++x) {
            picture.push_back(Widen(row[x]));
        }
    }
    device.UnlockBackBuffer();
    return picture;
}

void SavePicture(const std::string& name, const std::vector<std::uint32_t>& picture)
{
    std::vector<Pixel> pixels;
    pixels.reserve(picture.size());
    for (const std::uint32_t c : picture) {
        pixels.push_back(static_cast<Pixel>((((c >> 19) & 31) << 10) | (((c >> 11) & 31) << 5) | ((c >> 3) & 31)));
    }
    SaveScreenshot(name, Surface(pixels.data(), kPicture.width, {0, 0, kPicture.width, kPicture.height}));
}

/// A swing's sound is placed by where the player stands: here nobody, at the origin.
struct ListenerAtOrigin : AudioListener {
    bool IsPresent() const override { return false; }
    TilePos Position() const override { return {}; }
    int Facet() const override { return 0; }
    int DistanceTo(TilePos) const override { return 0; }
    bool IsInWarMode() const override { return false; }
};

struct ModelWindow : ::testing::Test {
    FileManager files{SampleDataFolder()};
    // A swing plays its sound: with no sound device it is silent.
    Settings settings;
    SoundState sound;
    ListenerAtOrigin listener;
    EquipConvTable equipment;
    std::unique_ptr<FrameHost> host;
    std::unique_ptr<SampleModels> models;
    std::unique_ptr<RendererState> renderer;
    std::unique_ptr<SceneContext> context;

    void SetUp() override
    {
        if (std::getenv("DISPLAY") == nullptr) {
            SkipOrFailWithoutGl("No display to open a window on");
            return;
        }
        host = OpenGlWindowHost();
        ASSERT_TRUE(host->StartRenderer(kPicture, false)) << host->GetFailure();
        SetSceneScreenSize(kPicture);
        // As the program starts its renderer: the state blocks and the tint set-ups are made for this device.
        renderer = std::make_unique<RendererState>();
        models = std::make_unique<SampleModels>(*host->GetDevice());
        OnDeviceStarted();
        context = std::make_unique<SceneContext>(*host->GetDevice());
    }

    void TearDown() override
    {
        CGrannyModelNode::shadowQuality = ShadowQuality::Offset;
        context.reset();
        if (renderer)
            OnDeviceStopping();
        renderer.reset();
        models.reset();
    }

    /// Draws the nodes over the background, seen from the isometric camera looking at `target`, reads the frame
    /// back and shows it.
    std::vector<std::uint32_t> Draw(const std::vector<CGrannyModelNode*>& nodes, Vector3 target, float height,
                                    bool shadows)
    {
        RenderDevice& device = *host->GetDevice();
        CSceneView view(100);
        view.InitViewport(0, 0, kPicture.width, kPicture.height);
        view.SetViewHeight(height); // which sets the camera up afresh, so it goes first
        view.Camera().PlaceAt(target);
        view.SetMainView(true);
        for (CGrannyModelNode* node : nodes) {
            view.AttachObject(node);
        }
        context->options.shadows = shadows;
        context->modelClock = models->manager.GetTime();
        device.Clear({}, kClearTarget | kClearDepth, kBackground, 1.0F);
        device.BeginScene();
        view.UpdateObjects(*context);
        view.Render(*context);
        device.EndScene();
        std::vector<std::uint32_t> picture = ReadBack(device);
        host->PresentFrame();
        return picture;
    }

    void Advance(double seconds)
    {
        for (int i = 0; i < 10; ++i) {
            models->manager.AdvanceTime(seconds / 10);
        }
    }
};

/// How many pixels of the columns [left, right) are not the background.
int Covered(const std::vector<std::uint32_t>& picture, int left, int right)
{
    const std::uint32_t ground = ReadableBackground();
    int count = 0;
    for (int y = 0; y < kPicture.height; ++y) {
        for (int x = left; x < right; ++x) {
            count += picture[(static_cast<std::size_t>(y) * kPicture.width) + x] != ground ? 1 : 0;
        }
    }
    return count;
}

TEST_F(ModelWindow, ADressedCharacterCoversWhereItStandsAndTheBackgroundStaysElsewhere)
{
    DressedFigure man(models->manager, kMan);
    for (const auto& [layer, animation] :
         {std::pair{1, 618}, {3, 440}, {4, 441}, {5, 442}, {11, 700}, {16, 722}, {20, 445}}) {
        man.Wear(layer, animation);
    }
    man.Dress();
    ASSERT_NE(man.node, nullptr);
    man.node->SwitchAnimation(4, kLoopForever, false);
    Advance(0.3);

    for (int facing = 0; facing < 8; ++facing) {
        man.node->SetFacing(static_cast<float>(facing) * std::numbers::pi_v<float> / 4);
        const auto picture = Draw({man.node.get()}, {0, 0.8F, 0}, 3.5F, false);
        SavePicture("gl-model-facing-" + std::to_string(facing), picture);
        const int middle = Covered(picture, kPicture.width * 3 / 8, kPicture.width * 5 / 8);
        EXPECT_GT(middle, kPicture.width * kPicture.height / 40) << "facing " << facing;
        EXPECT_EQ(Covered(picture, 0, kPicture.width / 8), 0) << "facing " << facing;
        EXPECT_EQ(Covered(picture, kPicture.width * 7 / 8, kPicture.width), 0) << "facing " << facing;
    }

    // The rest is for a person to look at: set KESTRAL_SCREENSHOTS to a folder to get them. Each motion is drawn
    // at a few moments; the character stays where it stands in all of them.
    const struct {
        const char* name;
        int action;
        bool once;
    } motions[] = {{"walk", 0, false}, {"run", 2, false}, {"fight", 9, true}, {"cast", 16, true}, {"die", 21, true}};
    for (const auto& motion : motions) {
        man.node->SetFacing(std::numbers::pi_v<float> / 4);
        if (motion.once) {
            man.node->PlayAnimationOnce(motion.action, false, 0);
        } else {
            man.node->SwitchAnimation(motion.action, kLoopForever, false);
        }
        for (int step = 0; step < 4; ++step) {
            Advance(0.15);
            const auto picture = Draw({man.node.get()}, {0, 0.8F, 0}, 3.5F, true);
            SavePicture(std::string("gl-model-") + motion.name + "-" + std::to_string(step), picture);
            EXPECT_GT(Covered(picture, kPicture.width / 4, kPicture.width * 3 / 4),
                      kPicture.width * kPicture.height / 80)
                << motion.name << " " << step;
        }
    }

    DressedFigure rider(models->manager, kMan);
    for (const auto& [layer, animation] : {std::pair{1, 618}, {13, 444}, {4, 441}, {3, 440}, {25, 0}, {11, 700}}) {
        rider.Wear(layer, animation);
    }
    rider.Dress();
    rider.node->SetFacing(0.5F);
    rider.node->SwitchAnimation(24, kLoopForever, false);
    rider.nodes[25]->SwitchAnimation(1, kLoopForever, false);
    Advance(0.2);
    SavePicture("gl-model-rider", Draw({rider.node.get()}, {0, 1, 0}, 4.5F, true));

    DressedFigure woman(models->manager, kWoman);
    for (const auto& [layer, animation] : {std::pair{2, 617}, {22, 446}, {6, 443}, {3, 440}}) {
        woman.Wear(layer, animation);
    }
    woman.Dress();
    woman.node->SetPosition({1.6F, 0, -0.4F});
    man.node->SwitchAnimation(4, kLoopForever, false);
    for (const ShadowQuality quality :
         {ShadowQuality::None, ShadowQuality::Blob, ShadowQuality::Projected, ShadowQuality::Offset}) {
        CGrannyModelNode::shadowQuality = quality;
        SavePicture("gl-model-shadow-" + std::to_string(static_cast<int>(quality)),
                    Draw({man.node.get(), woman.node.get()}, {0.8F, 0.8F, 0}, 3.5F, true));
    }
}

TEST_F(ModelWindow, ClothesCoverAndReplaceBodyPartsAndAHatTakesTheHairOff)
{
    DressedFigure man(models->manager, kMan);
    man.Dress();
    ASSERT_NE(man.node, nullptr);
    man.node->SwitchAnimation(4, kLoopForever, false);
    man.node->SetFacing(0.4F);
    Advance(0.2);
    const auto picture = [&](const char* name) {
        man.Dress();
        auto drawn = Draw({man.node.get()}, {0, 0.8F, 0}, 3.0F, true);
        SavePicture(std::string("gl-model-dressing-") + name, drawn);
        return drawn;
    };
    const auto bare = picture("0-bare");
    man.Wear(4, 441);  // trousers, which put the belted torso in place of the bare one
    man.Wear(11, 700); // hair
    const auto trousers = picture("1-trousers-and-hair");
    EXPECT_NE(trousers, bare);
    man.Wear(5, 442); // shirt
    man.Wear(3, 440); // boots
    const auto shirt = picture("2-shirt-and-boots");
    man.Wear(6, 443); // a hat, which removes the hair
    const auto hat = picture("3-hat");
    EXPECT_NE(hat, shirt);
    man.Wear(22, 446); // a robe, which removes trousers and shirt
    const auto robe = picture("4-robe");
    EXPECT_NE(robe, hat);
    man.TakeOff(22);
    man.TakeOff(6);
    EXPECT_EQ(picture("5-robe-and-hat-off"), shirt) << "taking the robe and hat off gives back what was under them";
}

} // namespace
