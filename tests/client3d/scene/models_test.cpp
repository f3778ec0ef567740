// The model manager, the character nodes and their equipment, over the sample data's models.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <utility>

#include "client3d/scene/client_random.h"
#include "client3d/scene/model_manager.h"
#include "client3d/scene/model_node.h"
#include "client3d/scene/scene_view.h"
#include "data/equip_conv.h"
#include "data/file_manager.h"
#include "data/tile_data.h"
#include "particles/ps_random.h"
#include "platform/files.h"
#include "sample_data/formats/model_files.h"
#include "session/creation/looks.h"
#include "support/files/sample_folder.h"
#include "support/files/temp_folder.h"
#include "support3d/model_crowd.h"
#include "support3d/model_pictures.h"

namespace {

// The recording device, the scene's screen size, the viewport in DrawScene and the saved pictures
// share this one size, so a picture shows the frame at the size at which it was drawn.
constexpr Size kPicture{480, 400};
// Model ids of the two bodies. The man is put together from parts 2001 to 2011 and 2100, the woman
// from the same numbers plus 1000, and what she wears is also 1000 higher: trousers are 441 on him
// and 1441 on her.
constexpr int kMan = 400, kWoman = 401;

/// Layers and the animations of the sample's worn things.
struct Worn {
    // Also the index into the figure's `nodes`: a sword on layer 1 is found at `nodes[1]`. The
    // shield and the staff share layer 2, so no figure here is given both.
    int layer;
    // On a man this is also the id of the model that appears, as 441 for the trousers. The mount
    // has 0 here, and the model that appears on its layer is 200.
    int animation;
};
constexpr Worn kSword{1, 618}, kShield{2, 576}, kStaff{2, 617}, kBoots{3, 440}, kPants{4, 441}, kShirt{5, 442},
    kHat{6, 443}, kBreastplate{13, 444}, kCloak{20, 445}, kRobe{22, 446}, kShortHair{11, 700}, kBeard{16, 722},
    kMount{25, 0};

float Distance(Vector3 a, Vector3 b)
{
    return Length(a - b);
}

// Each test gets a fresh device, manager and scene context. The members depend on their order:
// `device` comes before `models` and `context`, which are built on it, and as destruction runs
// backwards it also outlives them. Process-wide settings such as `CGrannyModelNode::shadowQuality`
// are not part of the fixture, so a test that changes one puts it back itself.
struct ModelsTest : testing::Test {
    ModelsTest() { SetSceneScreenSize({kPicture.width, kPicture.height}); }

    FileManager files{SampleDataFolder()};
    EquipConvTable equipment;
    RecordingDevice device{kPicture};
    SampleModels models{device};
    // A shorthand for the manager inside `models`, so it has to be declared after it.
    CModelManager& manager = models.manager;
    SceneContext context{device};
};

/// A dressed character, with what the tests ask of it.
struct Person : DressedFigure {
    using DressedFigure::DressedFigure;
    using DressedFigure::Wear;

    // Declaring a Wear here would hide the base's overloads, which is why the struct names them
    // with `using` first. This one unpacks the layer and the animation and passes them on. The
    // tests call Dress after a round of Wear and TakeOff, before they look at parts or nodes.
    void Wear(Worn worn, HueId hue = 0) { Wear(worn.layer, worn.animation, hue); }

    // Sorted, so that a test compares which parts are there and not the order in which the node
    // keeps them.
    std::vector<int> PartIds() const
    {
        std::vector<int> ids;
        for (const auto& part : node->BodyParts()) {
            ids.push_back(part->GetModelId());
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // The ids of the models shown, which can be fewer than the things put on: hair under a hat is
    // left out of this list while it is hidden.
    std::vector<int> WornIds() const
    {
        std::vector<int> ids;
        for (const CGrannyModelNode* worn : node->WornList()) {
            ids.push_back(worn->GetModelId());
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // The name goes through FindBone on each call and the result is used unchecked, so it must be
    // a bone of this figure's skeleton. The place is that of the current pose, so time has to be
    // advanced before the call for a new animation to show.
    Vector3 Bone(const char* name) { return node->GetBoneWorldPosition(node->FindBone(name)); }
};

// Splits `seconds` into equal steps: 1.0 in 30 frames is thirty steps of 1/30 second. Time belongs
// to the manager, so one call moves the figures made from it together, and figures of another
// manager stay where they were.
void Advance(CModelManager& manager, double seconds, int frames)
{
    for (int i = 0; i < frames; ++i) {
        manager.AdvanceTime(seconds / frames);
    }
}

/// Draws the nodes through a view that looks at `target` from the isometric camera, `height` units high.
std::vector<RecordedDraw> DrawScene(SceneContext& context, RecordingDevice& device,
                                    const std::vector<CGrannyModelNode*>& nodes, Vector3 target, float height,
                                    bool shadows = true)
{
    CSceneView view(100);
    view.InitViewport(0, 0, kPicture.width, kPicture.height);
    view.SetViewHeight(height); // which sets the camera up afresh, so it goes first
    view.Camera().PlaceAt(target);
    view.SetMainView(true);
    for (CGrannyModelNode* node : nodes) {
        // The view gets bare pointers. The nodes stay with the callers, who keep them alive beyond
        // this view, which ends with the function.
        view.AttachObject(node);
    }
    // The option stays set in the context after the call, but each call writes it again, so a
    // scene drawn without shadows does not affect the next one.
    context.options.shadows = shadows;
    // Drops what earlier scenes recorded, so that the counts the tests make are those of this one
    // frame.
    device.draws.clear();
    view.Render(context);
    // Returned as a copy, so a caller can keep one frame's draws while a later call clears and
    // refills the device's list.
    return device.draws;
}

} // namespace

TEST(ModelFiles, TheModelTableTakesOnlyWellFormedLinesAndTheFirstForAnId)
{
    TempFolder empty;
    // The folder is empty and the other members of the access are left blank, so what the manager
    // knows comes from the three texts handed to it below.
    CModelManager manager(ModelFileAccess{empty.Path(), {}, {}, {}, {}, {}, {}, {}, {}});
    // Row 12 carries this name of 101 characters, which is too long to be accepted.
    const std::string longName(101, 'A');
    // A later line for an index replaces the earlier one and names are put in capitals, so index 6
    // ends as "STRIDE". Index 299 is the last that fits, 300 is dropped, and the line that starts
    // with # leaves index 4 empty.
    manager.LoadCategoryList(0, "6 Walk\n299 LAST\n300 TOOFAR\n#4 HIDDEN\n6 stride\n");
    // The columns are id, category, source, colour, grasp, three scales and name. The first line
    // is taken as the heading even though it is a well-formed row for id 10; of the two rows for
    // 10 after it the earlier one counts. The others each break one rule: category 5, id 4000, a
    // name too long, no name at all, and a name of "..". Row 14 takes its body from 10.
    manager.LoadModelTable("10 0 0 FFFFFFFF 0 1 1 1 HEADING\n"
                           "10 0 0 FF00FF00 2 1.5 2 2.5 FIRST\n"
                           "10 0 0 FFFFFFFF 0 1 1 1 SECOND\n"
                           "11 5 0 FFFFFFFF 0 1 1 1 BADCATEGORY\n"
                           "4000 0 0 FFFFFFFF 0 1 1 1 BADID\n"
                           "12 0 0 FFFFFFFF 0 1 1 1 " +
                           longName +
                           "\n"
                           "13 0 0 FFFFFFFF 0 1 1\n"
                           "14 0 10 FFFFFFFF 0 1 1 1 COPY\n"
                           "15 0 0 FFFFFFFF 0 1 1 1 ..\n"
                           "0 4 0 FFFFFFFF 0 1 1 1 ZERO\n");
    // Here the later row wins, unlike in the model table: 10 with index 6 ends at 2.5. A speed of
    // -1 leaves the default of 1.0, and the rows for id 4000 and for index 300 are out of range
    // and must do no harm.
    manager.LoadAnimationSpeeds("10 6 1.5\n10 6 2.5\n10 7 -1\n4000 1 1\n10 300 1\n");

    EXPECT_EQ(manager.GetModelName(10), "FIRST");
    EXPECT_EQ(manager.GetModelColor(10), 0xFF00FF00U);
    EXPECT_EQ(manager.GetModelGrasp(10), 2);
    float x = 0, y = 0, z = 0;
    manager.GetModelScale(10, x, y, z);
    EXPECT_EQ((std::array{x, y, z}), (std::array{1.5F, 2.0F, 2.5F}));
    for (const int id : {11, 12, 13, 15}) {
        EXPECT_EQ(manager.GetModelName(id), "") << id;
    }
    EXPECT_EQ(manager.GetModelBody(10), 10) << "a source of 0 is the id itself";
    EXPECT_EQ(manager.GetModelBody(14), 10);
    EXPECT_EQ(manager.GetModelCategory(0), 3) << "id 0 keeps its human entry";
    // 3999 is within range but has no row, so this is the default grasp of an unlisted id.
    EXPECT_EQ(manager.GetModelGrasp(3999), -1);
    // An id out of range still writes the outputs: x held 1.5 from the call above and has to
    // become the default 1.7.
    manager.GetModelScale(4000, x, y, z);
    EXPECT_EQ(x, 1.7F);
    EXPECT_FLOAT_EQ(manager.GetAnimationSpeed(10, 6), 2.5F);
    EXPECT_FLOAT_EQ(manager.GetAnimationSpeed(10, 7), 1.0F);
    EXPECT_EQ(manager.Entry(10)->names->at(6), "STRIDE");
    EXPECT_EQ(manager.Entry(10)->names->at(299), "LAST");
    EXPECT_EQ(manager.Entry(10)->names->at(4), "");
    // Listed, but there is no file: refused once and never tried again.
    EXPECT_EQ(manager.GetModel(10, 0), nullptr);
    // The refusal is remembered in the entry as -3, which differs from the -2 of an id that has no
    // model listed.
    EXPECT_EQ(manager.Entry(10)->lodState[0], -3);
    EXPECT_EQ(manager.GetModel(10, 2), nullptr);
}

TEST(ModelFiles, NamesBecomePathsInsideTheDataFolderOnly)
{
    // A null path means that the name has to be refused. Backslashes become slashes, and ".." is
    // refused as a whole step of the path but not inside a name, so "a..b.grn" passes while
    // "models\..\..\etc\passwd" does not.
    const struct {
        const char* name;
        const char* path;
    } cases[] = {
        {"models\\Humans\\MALE_LOD1.grn", "/data/models/Humans/MALE_LOD1.grn"},
        {"stitchin.def", "/data/stitchin.def"},
        {"models\\..\\..\\etc\\passwd", nullptr},
        {"..", nullptr},
        {"/etc/passwd", nullptr},
        {"\\\\server\\share", nullptr},
        {"C:\\Windows\\x.grn", nullptr},
        {"models\\a..b.grn", "/data/models/a..b.grn"},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        const auto path = ResolveDataPath("/data", c.name);
        if (c.path == nullptr) {
            EXPECT_FALSE(path) << c.name;
        } else {
            // A name refused by mistake shows up as "-" in the failure text, where reading the
            // empty optional directly would be undefined.
            EXPECT_EQ(path.value_or("-"), c.path) << c.name;
        }
    }
}

TEST_F(ModelsTest, EverySampleModelAndEveryAnimationItsListNamesOpens)
{
    int listed = 0;
    for (int id = 1; id < kModelIdCount; ++id) {
        const ModelEntry* entry = manager.Entry(id);
        // -2 marks an id that the sample's table does not list, so it is neither opened nor
        // counted.
        if (entry->lodState[0] == -2) {
            continue;
        }
        ++listed;
        ASSERT_NE(manager.GetModel(id, 0), nullptr) << id;
        ASSERT_NE(manager.GetModel(id, 1), nullptr) << id;
        // A model that borrows its animations from another id is passed over here, because the
        // loop reaches that source under its own id and opens them there.
        if (entry->names == nullptr || entry->animationSource != id) {
            continue;
        }
        for (int index = 0; index < kAnimationIndexCount; ++index) {
            if (!entry->names->at(static_cast<std::size_t>(index)).empty()) {
                EXPECT_NE(manager.GetAnimation(id, index), nullptr) << id << " " << entry->names->at(index);
            }
        }
    }
    // The sum is 63. Without a lower bound the loop would also pass if the table came up empty,
    // since each id would then be skipped.
    EXPECT_GE(listed, 2 * (12 + 1 + 14) + 2 + 3 + 2 + 2);
    // The text after << is evaluated just when the expectation fails, and then the list has an
    // entry, so `front()` is not reached on an empty list.
    EXPECT_TRUE(models.reports.empty()) << models.reports.front();
    for (int part = 2001; part <= 2011; ++part) {
        EXPECT_NE(manager.GetModel(part, 0), nullptr) << part;
        EXPECT_NE(manager.GetModel(part + 1000, 0), nullptr) << part + 1000;
    }
    EXPECT_NE(manager.GetModel(2100, 0), nullptr);
    EXPECT_NE(manager.GetModel(3100, 0), nullptr);
    EXPECT_NE(manager.GetModelTexture(400, 0), nullptr);
    EXPECT_EQ(manager.GetModel(0, 0), nullptr);
    EXPECT_TRUE(manager.IsHeldItemModel(618));
    EXPECT_EQ(manager.GetModelGrasp(618), 1);
}

TEST_F(ModelsTest, MissingAnimationsFallBackByTheTablesOfTheCategories)
{
    const struct {
        int model, asked, played;
    } cases[] = {
        {1, 19, 19}, // "FLY" plays the monster's "RUN"
        {1, 6, 4},   {1, 14, 12},  {1, 21, 10},  {1, 40, 17},   {225, 12, 8}, {225, 6, 5},   {225, 40, 9},
        {400, 8, 7}, {400, 38, 0}, {400, 13, 9}, {401, 27, 23}, {400, 47, 5}, {400, 100, 5},
    };
    for (const auto& c : cases) {
        // The index goes in as the animation asked for and comes back as the one found. Asking
        // model 400 for 100 leaves 5 here, while model 1 has a file for 19 and keeps it.
        int index = c.asked;
        EXPECT_NE(manager.GetAnimationWithFallback(c.model, index), nullptr) << c.model << " " << c.asked;
        EXPECT_EQ(index, c.played) << c.model << " " << c.asked;
    }
    // GetAnimation without the fallback: 300 lies one past the last index and gives null.
    EXPECT_EQ(manager.GetAnimation(400, 300), nullptr);
}

TEST_F(ModelsTest, AFileThatTheReaderRefusesLeavesOnlyThatModelOutWithAReport)
{
    TempFolder folder;
    folder.Write("models/models.txt", "heading\n500 4 0 FFFFFFFF 1 1 1 1 BROKEN\n501 4 0 FFFFFFFF 1 1 1 1 GOOD\n");
    // The file exists and begins like a model but cannot be read as one, so the refusal comes from
    // the reader and not from a file that isn't there.
    folder.Write("models/Others/BROKEN_LOD1.grn", "glTF but not really");
    const auto good = ReadWholeFile(SampleDataFolder() + "/models/Others/SWORD_LOD1.grn");
    ASSERT_TRUE(good);
    folder.Write("models/Others/GOOD_LOD1.grn", std::string(good->begin(), good->end()));
    // The manager's report function refers to this list, so it is declared before the manager and
    // outlives it.
    std::vector<std::string> reports;
    CModelManager other(ModelFileAccess{
        folder.Path(), {}, [&](const std::string& r) { reports.push_back(r); }, {}, {}, {}, {}, {}, {}});
    EXPECT_EQ(other.GetModel(500, 0), nullptr);
    EXPECT_NE(other.GetModel(501, 0), nullptr);
    // Exactly one report, and the line after checks that it names 500: the good model next to it
    // must not cause one.
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_NE(reports[0].find("500"), std::string::npos);
}

TEST_F(ModelsTest, AnAnimationPosesTheSameAfterOneSecondAtThirtyAndAtThreeHundredFrames)
{
    // A manager moves its figures by its own clock, so the two frame rates need two managers. Both
    // run for one second, one in steps of 1/30 and the other in steps of 1/300.
    SampleModels second(device);
    Person a(manager, kMan);
    Person b(second.manager, kMan);
    for (Person* p : {&a, &b}) {
        p->node->PlayAnimation(0, kLoopForever, false, 0.1);
    }
    Advance(manager, 1.0, 30);
    Advance(second.manager, 1.0, 300);
    // Compares each bone of the skeleton, as a drift that depends on the step size could sit in a
    // single limb.
    for (int bone = 0; bone < a.node->GetSequence()->GetBoneCount(); ++bone) {
        EXPECT_LT(Distance(a.node->GetBonePosition(bone), b.node->GetBonePosition(bone)), 1e-4F) << bone;
    }
}

TEST_F(ModelsTest, WalkingSwingsTheLegsAndDyingLaysTheBodyDown)
{
    Person man(manager, kMan);
    man.node->SwitchAnimation(0, kLoopForever, false);
    // Both start far outside what a stride can reach, so the first step of the loop replaces them.
    float least = 1e9F, most = -1e9F;
    for (int i = 0; i < 20; ++i) {
        Advance(manager, 0.05, 1);
        // The figure faces +z, so the difference in z is how far the left foot is ahead of the
        // right, and it turns negative when the right foot leads. Twenty steps of 0.05 cover one
        // second of walking.
        const float stride = man.Bone("Bip01 L Foot").z - man.Bone("Bip01 R Foot").z;
        least = std::min(least, stride);
        most = std::max(most, stride);
    }
    // The feet pass each other, each going a good way in front of the other (the figure is 1.7 units tall).
    EXPECT_LT(least, -0.25F);
    EXPECT_GT(most, 0.25F);

    man.node->PlayAnimationOnce(21, false, 0.1);
    EXPECT_FALSE(man.node->IsAnimationDone());
    // Must run past the end of the animation, because the two checks below need it finished and
    // the body at rest. The check before this call shows that it does not count as done when it
    // has just begun.
    Advance(manager, 1.5, 15);
    EXPECT_TRUE(man.node->IsAnimationDone());
    EXPECT_LT(man.Bone("Bip01 Head").y, 0.5F) << "the dead lie on the ground";
}

TEST_F(ModelsTest, TheRayPicksTheBoneUnderAPointOfASetPose)
{
    Person man(manager, kMan);
    man.node->SetPosition({3, 0, 2});
    man.node->SwitchAnimation(4, kLoopForever, false);
    // The bones are read from the pose, so one step has to run after the switch of animation and
    // before the first ray.
    Advance(manager, 0.5, 1);
    // Where each bone's solid lies from the bone, in scene units.
    const struct {
        const char* bone;
        Vector3 offset;
    } cases[] = {{"Bip01 Head", {0, 0.13F, 0}},
                 {"Bip01 L Foot", {0, -0.04F, 0.05F}},
                 {"Bip01 R Hand", {0, -0.04F, 0}},
                 {"Bip01 Spine", {0, 0.25F, 0}}};
    for (const auto& c : cases) {
        // From in front of the figure (it faces +z), straight at the bone.
        const Vector3 at = man.Bone(c.bone) + c.offset;
        CGrannyModelNode* hit = nullptr;
        int bone = -1;
        // The ray starts 5 units in front of the spot and runs back along -z. Adding the offset
        // aims it at the solid itself, because the bone's own point can lie at the solid's edge or
        // outside it.
        ASSERT_TRUE(man.node->PickRay(at + Vector3{0, 0, 5}, {0, 0, -1}, hit, bone, true)) << c.bone;
        EXPECT_EQ(hit, man.node.get());
        EXPECT_EQ(man.node->GetSequence()->GetBoneState(bone).name, std::string_view(c.bone));
    }
    CGrannyModelNode* hit = nullptr;
    int bone = -1;
    // This ray runs at a height of 5, well above a figure of 1.7 units, and misses. On a miss the
    // node stays null, but the bone is still written: it goes in as -1 and comes back as 0.
    EXPECT_FALSE(man.node->PickRay({3, 5, 12}, {0, 0, -1}, hit, bone, true));
    EXPECT_EQ(hit, nullptr);
    EXPECT_EQ(bone, 0);
}

TEST_F(ModelsTest, EveryHairAndBeardOfCharacterCreationHasAModelOnAManAndAWomanAndAHatTakesOffAnyHair)
{
    const TileData tiles;
    LoadTileData();
    const auto check = [&](std::span<const HairStyle> styles, bool beards) {
        for (const HairStyle& style : styles.subspan(1)) { // the first is none
            // The style's item leads through the tile data to an animation number, and that number
            // is the id of the hair's model. Zero would mean that the item has nothing to show
            // when worn.
            const int model = GetStaticTileData(style.item).animId;
            ASSERT_NE(model, 0) << style.name;
            EXPECT_FALSE(manager.GetModelName(model).empty()) << style.name;
            EXPECT_FALSE(manager.GetModelName(model + 1000).empty()) << style.name << " on a woman";
            if (beards)
                continue;
            // A new woman for each style, so nothing worn for the previous one can affect the
            // list.
            Person woman(manager, kWoman);
            woman.Wear(kShortHair.layer, model);
            woman.Wear(kHat);
            woman.Dress();
            // The list holds just the hat in its woman's form, 443 + 1000 = 1443. The hair was put
            // on as well and must not be in it.
            EXPECT_EQ(woman.WornIds(), (std::vector<int>{kHat.animation + 1000})) << style.name << " under a hat";
        }
    };
    check(Looks{}.HairStyles(), false);
    check(Looks{.elf = true}.HairStyles(), false);
    check(Looks::BeardStyles(), true);
}

TEST_F(ModelsTest, ClothesCoverAndReplaceBodyPartsAndHairGoesUnderAHat)
{
    Person man(manager, kMan);
    man.node->SwitchAnimation(4, kLoopForever, false);
    const auto picture = [&](const char* name) {
        // Placed again before each picture, so the set shows the same view and differs in the
        // clothes alone.
        man.node->SetPosition({1.5F, 0, -0.5F});
        man.node->SetFacing(0.4F);
        SaveDrawsPicture(std::string("models-dressing-") + name,
                         DrawScene(context, device, {man.node.get()}, {0.8F, 0.8F, 0}, 3.0F), kPicture);
    };
    man.Dress();
    picture("0-bare");
    EXPECT_EQ(man.PartIds(),
              (std::vector<int>{2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009, 2010, 2011, 2100}));

    man.Wear(kPants);
    man.Wear(kShortHair);
    man.Dress();
    // Trousers cover the hips and legs down to the shins' lower half, and put the belted torso in place.
    EXPECT_EQ(man.PartIds(), (std::vector<int>{2001, 2002, 2003, 2004, 2005, 2006, 2007, 2010, 2013, 2100}));
    EXPECT_EQ(man.WornIds(), (std::vector<int>{441, 700}));
    picture("1-trousers-and-hair");

    man.Wear(kShirt);
    man.Wear(kBoots);
    man.Wear(kHat);
    man.Dress();
    // The shirt and boots take away 2002, 2006, 2007 and 2010, and also the torso 2013 that the
    // trousers had brought in.
    EXPECT_EQ(man.PartIds(), (std::vector<int>{2001, 2003, 2004, 2005, 2100})) << "the head stays under the hat";
    EXPECT_EQ(man.WornIds(), (std::vector<int>{440, 441, 442, 443})) << "the hat hides the hair";
    picture("2-shirt-boots-hat");

    // A robe takes the place of trousers and shirt.
    man.Wear(kRobe);
    man.Dress();
    EXPECT_EQ(man.WornIds(), (std::vector<int>{440, 443, 446}));
    EXPECT_EQ(man.PartIds(), (std::vector<int>{2001, 2004, 2005, 2100}));
    picture("3-robe");

    // Robe and hat hide things without taking them off: once they are gone, trousers, shirt and
    // hair are shown again although the test does not put them on a second time.
    man.TakeOff(kRobe.layer);
    man.TakeOff(kHat.layer);
    man.Dress();
    EXPECT_EQ(man.WornIds(), (std::vector<int>{440, 441, 442, 700}));

    // A woman wears the 1000 higher models and is made of the 3000 series.
    Person woman(manager, kWoman);
    woman.Wear(kPants);
    woman.Dress();
    EXPECT_EQ(woman.WornIds(), (std::vector<int>{1441}));
    // Each id is the man's with trousers plus 1000. He also had hair on at that point, so hair
    // takes no part away.
    EXPECT_EQ(woman.PartIds(), (std::vector<int>{3001, 3002, 3003, 3004, 3005, 3006, 3007, 3010, 3013, 3100}));
}

TEST_F(ModelsTest, ASwordSitsInTheHandAndARiderOnTheSaddle)
{
    Person man(manager, kMan);
    man.Wear(kSword);
    man.Wear(kShield);
    man.Wear(kMount);
    man.Dress();
    // These stop the test on null, since the lines below read the nodes directly.
    ASSERT_NE(man.nodes[1], nullptr);
    ASSERT_NE(man.nodes[2], nullptr);
    ASSERT_NE(man.nodes[25], nullptr);
    EXPECT_EQ(man.nodes[25]->GetModelId(), 200);
    ASSERT_EQ(man.node->AttachedList().size(), 3U);
    EXPECT_NE(man.nodes[1]->GetTrail(), nullptr) << "a sword leaves a trail";

    // Moved and turned away from the origin, so that a sword or horse left at its starting place
    // would fail the distances below.
    man.node->SetPosition({1, 0, 1});
    man.node->SetFacing(0.7F);
    // Rider and horse are separate nodes with animations of their own, so each has to be started,
    // and one Advance then moves both.
    man.node->SwitchAnimation(25, kLoopForever, false);
    man.nodes[25]->SwitchAnimation(2, kLoopForever, false);
    Advance(manager, 0.4, 4);
    // Bone 0 of the sword has to lie at the grasp bone of the hand within 0.01. The saddle is
    // compared with the pelvis more loosely, at 0.2.
    const Vector3 grip = man.nodes[1]->GetBoneWorldPosition(0);
    EXPECT_LT(Distance(grip, man.Bone("CP_Grasp_Rhand")), 0.01F);
    CGrannyModelNode& horse = *man.nodes[25];
    const Vector3 saddle = horse.GetBoneWorldPosition(horse.FindBone("CP_Saddle"));
    EXPECT_LT(Distance(saddle, man.Bone("Bip01 Pelvis")), 0.2F);
    EXPECT_EQ(horse.GetPosition(), man.node->GetPosition());

    man.TakeOff(kSword.layer);
    man.TakeOff(kMount.layer);
    man.Dress();
    EXPECT_EQ(man.nodes[1], nullptr);
    EXPECT_EQ(man.nodes[25], nullptr);
    // Of sword, shield and mount the shield is left.
    EXPECT_EQ(man.node->AttachedList().size(), 1U);
}

TEST_F(ModelsTest, AnAttackPlaysItsSwingSoundAndRunsTheWeaponsTrail)
{
    Person man(manager, kMan);
    man.Wear(kSword);
    man.Dress();
    const std::size_t before = man.node->Controllers().size();
    constexpr std::uint32_t kSeed = 77;
    // Seeded just before the attack, so that what is drawn from the generator between here and the
    // comparison is drawn by the attack.
    SeedClientRandom(kSeed);
    man.node->PlayAnimationOnce(9, false, 0.1);
    EXPECT_EQ(man.node->Controllers().size(), before + 1);
    PsRandom drawn(kSeed);
    // The second generator has the same seed and steps over one number. If the next numbers of
    // both agree, the attack drew exactly one: with none or two drawn the sequences would be out
    // of step.
    drawn.Next();
    EXPECT_EQ(RandomNext(), drawn.Next()) << "the swing's sound was chosen by the program's generator";
    ASSERT_NE(man.nodes[1]->GetTrailController(), nullptr);
    EXPECT_FLOAT_EQ(man.nodes[1]->GetTrailController()->leadIn, 0.33F);
    EXPECT_FLOAT_EQ(man.nodes[1]->GetTrailController()->end, 0.58F);
    EXPECT_NE(man.nodes[1]->GetTrailController()->GetState(), CTrailFadeController::State::Idle);
    // A new trail takes the old one's controller with it.
    man.nodes[1]->CreateTrail();
    // The controller has to be fetched anew after CreateTrail. The one that was running is gone
    // with its trail, and the new one has not been started.
    EXPECT_EQ(man.nodes[1]->GetTrailController()->GetState(), CTrailFadeController::State::Idle);
}

TEST_F(ModelsTest, WhatACharacterCarriesDrawsItsChildrenWithIt)
{
    /// Counts how often it is drawn.
    class CountingNode : public CSceneNode {
    public:
        explicit CountingNode(int& draws) : draws_(draws) {}
        void Render(SceneContext&) override { ++draws_; }

    private:
        int& draws_;
    };
    Person man(manager, kMan);
    man.Wear(kSword);
    man.Dress();
    ASSERT_NE(man.nodes[1], nullptr);
    int draws = 0;
    man.nodes[1]->AddChild(std::make_unique<CountingNode>(draws));
    // Goes from the man to the sword he holds and from there to the sword's child, so a count of 1
    // shows that the chain is followed to its end and just once.
    man.node->RenderChildren(context);
    EXPECT_EQ(draws, 1);
}

namespace {

/// The man in a shirt and pants, a tenth of a second into animation 4.
void DressAndWalk(Person& man)
{
    man.Wear(kShirt);
    man.Wear(kPants);
    man.Dress();
    man.node->SwitchAnimation(4, kLoopForever, false);
    Advance(man.manager, 0.1, 1);
}

} // namespace

TEST_F(ModelsTest, EachShadowQualityDrawsItsOwnShadow)
{
    Person man(manager, kMan);
    DressAndWalk(man);
    const auto shadowDraws = [&](ShadowQuality quality) {
        // A static member, shared by the nodes of the whole program. The tests that change it set
        // Offset again at their end, so that those run later see the same starting value.
        CGrannyModelNode::shadowQuality = quality;
        const auto draws = DrawScene(context, device, {man.node.get()}, {}, 4);
        int shadows = 0;
        for (const RecordedDraw& draw : draws) {
            // A shadow darkens the frame: its source counts for nothing.
            const bool darkens = draw.State(RenderState::AlphaBlendEnable) != 0 &&
                                 draw.State(RenderState::SourceBlend) == static_cast<std::uint32_t>(BlendFactor::Zero);
            shadows += darkens ? 1 : 0;
        }
        return std::pair{draws.size(), shadows};
    };
    // One draw for each body part and each worn model. If that were 10, the styles below would
    // take 10 draws without a shadow, 12 with the blob, 20 projected and 30 offset.
    const std::size_t parts = man.node->BodyParts().size() + man.node->WornList().size();
    EXPECT_EQ(shadowDraws(ShadowQuality::None), (std::pair{parts, 0}));
    // The blob, and the body's own mesh besides its parts.
    const auto blob = shadowDraws(ShadowQuality::Blob);
    EXPECT_EQ(blob.first, parts + 2);
    // One darkening draw for each model on top of the model itself.
    EXPECT_EQ(shadowDraws(ShadowQuality::Projected), (std::pair{2 * parts, static_cast<int>(parts)}));
    // The offset style draws its second copy behind.
    EXPECT_EQ(shadowDraws(ShadowQuality::Offset), (std::pair{3 * parts, static_cast<int>(2 * parts)}));

    man.node->opacity = 0.45F;
    CGrannyModelNode::shadowQuality = ShadowQuality::Projected;
    const auto draws = DrawScene(context, device, {man.node.get()}, {}, 4);
    ASSERT_FALSE(draws.empty());
    // The shadows are drawn ahead of the models, so the first draw is a shadow. Its factor has to
    // be the light one that goes with an opacity of 0.45.
    EXPECT_EQ(draws.front().State(RenderState::TextureFactor), 0x40404040U) << "a translucent model's shadow is light";
    CGrannyModelNode::shadowQuality = ShadowQuality::Offset;
}

TEST_F(ModelsTest, AProjectedShadowFlattensEachPlaceOnceIntoTheModelsOwnTriangles)
{
    Person man(manager, kMan);
    DressAndWalk(man);
    CGrannyModelNode::shadowQuality = ShadowQuality::Projected;
    const auto draws = DrawScene(context, device, {man.node.get()}, {}, 4);
    const std::size_t parts = man.node->BodyParts().size() + man.node->WornList().size();
    // Has to hold before the loop, which pairs shadow `d` with model `parts + d` and would
    // otherwise read past the end.
    ASSERT_EQ(draws.size(), 2 * parts);
    std::size_t shadowVertices = 0, modelVertices = 0;
    // The shadows come first, in the order of the models after them.
    for (std::size_t d = 0; d < parts; ++d) {
        SCOPED_TRACE(d);
        const RecordedDraw& shadow = draws[d];
        const RecordedDraw& model = draws[parts + d];
        ASSERT_EQ(shadow.indices.size(), model.indices.size());
        shadowVertices += shadow.litVertices.size();
        modelVertices += model.litVertices.size();
        // Each corner of the shadow is the flattened place of the model's corner: corners at one place of the
        // posed model are at one corner of the shadow.
        std::map<std::uint16_t, std::array<float, 3>> placeOf;
        for (std::size_t i = 0; i < model.indices.size(); ++i) {
            const LitVertex& corner = model.litVertices.at(model.indices[i]);
            // The first time a shadow vertex turns up, the place of the model's corner is stored
            // for it; later corners on the same vertex are compared with that. If corners 0 and 5
            // both use shadow vertex 3, their model vertices must lie at exactly the same place.
            const auto [at, added] = placeOf.try_emplace(shadow.indices[i], std::array{corner.x, corner.y, corner.z});
            EXPECT_EQ(at->second, (std::array{corner.x, corner.y, corner.z})) << "corner " << i;
            ASSERT_LT(shadow.indices[i], shadow.litVertices.size());
        }
        // The map has one entry for each shadow vertex that a triangle uses, so equal sizes mean
        // that no vertex was added without a use.
        EXPECT_EQ(placeOf.size(), shadow.litVertices.size()) << "every shadow vertex is a corner";
    }
    // The model repeats a place for each normal that meets there, and the shadow needs no normals.
    // Merging by place has to leave fewer than half the vertices.
    EXPECT_LT(shadowVertices * 2, modelVertices) << "the sample's corners are split by their normals";
    CGrannyModelNode::shadowQuality = ShadowQuality::Offset;
}

TEST_F(ModelsTest, ACharacterIsDrawnWithTheDefaultMaterialInTheModelBrightnessAndFadedWhenTranslucent)
{
    Person man(manager, kMan);
    man.Wear(kShirt);
    man.Wear(kSword);
    man.Dress();
    // Sets a brightness whose channels differ and keeps the old value, which the last line of the
    // test puts back because the setting is shared. Red 0x33 has to appear as 51/255 = 0.2 and
    // blue 0x99 as 153/255 = 0.6.
    const DeviceColor brightness = std::exchange(CGrannyModelNode::modelBrightness, 0xFF336699);
    const auto materials = [&](float opacity) {
        man.node->opacity = opacity;
        // Drawn without shadows, so each material seen belongs to the figure and the loop below
        // can check them without sorting any out.
        const auto draws = DrawScene(context, device, {man.node.get()}, {}, 4, false);
        std::vector<Material> seen;
        seen.reserve(draws.size());
        for (const RecordedDraw& draw : draws) {
            seen.push_back(draw.material);
        }
        return seen;
    };
    for (const float opacity : {1.0F, 0.45F}) {
        SCOPED_TRACE(opacity);
        const std::vector<Material> seen = materials(opacity);
        ASSERT_FALSE(seen.empty());
        for (const Material& material : seen) {
            EXPECT_FLOAT_EQ(material.diffuse[3], opacity);
            EXPECT_FLOAT_EQ(material.ambient[3], opacity);
            EXPECT_FLOAT_EQ(material.specular[2], 0.9F) << "the renderer's specular";
            EXPECT_FLOAT_EQ(material.power, 40.0F);
            EXPECT_FLOAT_EQ(material.emissive[0], 0x33 / 255.0F);
            EXPECT_FLOAT_EQ(material.emissive[2], 0x99 / 255.0F);
        }
        // Read from the device after the frame: opacity and brightness are set for the figure's
        // draws and must not stay behind for what is drawn next.
        EXPECT_FLOAT_EQ(device.material.diffuse[3], 1.0F) << "put back once drawn";
        EXPECT_FLOAT_EQ(device.material.emissive[0], 0.0F);
        EXPECT_FLOAT_EQ(device.material.specular[2], 0.9F);
    }
    CGrannyModelNode::modelBrightness = brightness;
}

TEST_F(ModelsTest, ATranslucentModelIsLitEvenWhenLightingIsOffAndItsShadowWasDrawnFirst)
{
    Person man(manager, kMan);
    man.Wear(kShirt);
    man.Dress();
    man.node->opacity = 0.45F;
    // The shared setting says unlit. Translucent draws still have to switch lighting on, and then
    // return to this value and not simply to on or off.
    RenderStateCache::Get().lighting = false;
    for (const ShadowQuality quality : {ShadowQuality::Blob, ShadowQuality::Projected, ShadowQuality::Offset}) {
        SCOPED_TRACE(static_cast<int>(quality));
        CGrannyModelNode::shadowQuality = quality;
        int lit = 0;
        for (const RecordedDraw& draw : DrawScene(context, device, {man.node.get()}, {}, 4)) {
            // The model's own draws are those with its texture.
            if (draw.textures[0] != nullptr && draw.material.diffuse[3] < 1.0F) {
                EXPECT_EQ(draw.State(RenderState::Lighting), 1U);
                ++lit;
            }
        }
        // Guards the check inside the loop, which would pass without having looked at anything if
        // no draw matched.
        EXPECT_GT(lit, 0);
        EXPECT_EQ(device.State(RenderState::Lighting), 0U) << "the setting is back once drawn";
    }
    RenderStateCache::Get().lighting = true;
    CGrannyModelNode::shadowQuality = ShadowQuality::Offset;
}

TEST_F(ModelsTest, AHeldAndAWornModelAreDrawnWithTheirOwnBlending)
{
    Person man(manager, kMan);
    man.Wear(kShirt);
    man.Wear(kSword);
    man.Dress();
    ASSERT_NE(man.nodes[kSword.layer], nullptr);
    ASSERT_NE(man.nodes[kShirt.layer], nullptr);
    // The flags go on the sword's and the shirt's own nodes and not on the man's, so finding three
    // different source factors in one frame shows that each node's blending is used for its own
    // draws.
    man.nodes[kSword.layer]->flags |= SceneFlag::kBlendAddColor;
    man.nodes[kShirt.layer]->flags |= SceneFlag::kBlendBrighten;
    const auto draws = DrawScene(context, device, {man.node.get()}, {}, 4, false);
    const auto drawnWith = [&](BlendFactor source) {
        return std::count_if(draws.begin(), draws.end(), [&](const RecordedDraw& draw) {
            return draw.State(RenderState::SourceBlend) == static_cast<std::uint32_t>(source);
        });
    };
    EXPECT_GT(drawnWith(BlendFactor::SourceColor), 0) << "the sword";
    EXPECT_GT(drawnWith(BlendFactor::DestColor), 0) << "the shirt";
    EXPECT_GT(drawnWith(BlendFactor::SourceAlpha), 0) << "the body itself";
}

TEST_F(ModelsTest, OnlyANodeThatAsksForItIsDrawnWithMipMaps)
{
    Person man(manager, kMan);
    man.Dress();
    const auto mipFilters = [&] {
        // A set of the distinct filters, so comparing it with a single value says that each draw
        // of the figure used that one.
        std::set<std::uint32_t> filters;
        for (const RecordedDraw& draw : DrawScene(context, device, {man.node.get()}, {}, 4, false)) {
            filters.insert(draw.Stage(0, StageState::MipFilter));
        }
        return filters;
    };
    EXPECT_EQ(mipFilters(), (std::set{static_cast<std::uint32_t>(TextureFilter::Linear)})) << "as a new node asks";
    // Cleared on the body's node alone. The expected set then holds just None, so the separate
    // body parts have to follow the body.
    man.node->flags &= ~CGrannyModelNode::kLinearMipFilter; // as in the interface's views
    EXPECT_EQ(mipFilters(), (std::set{static_cast<std::uint32_t>(TextureFilter::None)}));
}

TEST_F(ModelsTest, PicturesOfCharactersInMotion)
{
    // Looked at by a person: set KESTRAL_SCREENSHOTS to a folder to get them.
    Person man(manager, kMan);
    for (const Worn worn : {kSword, kBoots, kPants, kShirt, kShortHair, kBeard, kCloak}) {
        man.Wear(worn, 0);
    }
    man.Dress();
    Person woman(manager, kWoman);
    for (const Worn worn : {kStaff, kRobe, kHat, kBoots}) {
        woman.Wear(worn);
    }
    woman.Dress();
    woman.node->SetPosition({1.6F, 0, -0.4F});
    const struct {
        const char* name;
        int action;
        bool once;
    } motions[] = {{"stand", 4, false}, {"walk", 0, false}, {"run", 2, false},
                   {"fight", 9, true},  {"cast", 16, true}, {"die", 21, true}};
    for (const auto& motion : motions) {
        for (int facing = 0; facing < 8; ++facing) {
            for (Person* p : {&man, &woman}) {
                // Eight directions, 45 degrees apart: facing 2 is a quarter turn.
                p->node->SetFacing(static_cast<float>(facing) * std::numbers::pi_v<float> / 4);
                if (motion.once) {
                    // Started again for each direction, so that the pictures of one motion show
                    // the same moment from eight sides. The looped motions just run on from one
                    // direction to the next.
                    p->node->PlayAnimationOnce(motion.action, false, 0);
                } else {
                    p->node->SwitchAnimation(motion.action, kLoopForever, false);
                }
            }
            // One call moves both figures, as they come from the same manager. The time is spent
            // in ten steps, as in a running game, and not in one jump.
            Advance(manager, motion.once ? 0.45 : 0.3, 10);
            const auto draws = DrawScene(context, device, {man.node.get(), woman.node.get()}, {0.8F, 0.8F, 0}, 3.5F);
            SaveDrawsPicture(std::string("models-") + motion.name + "-" + std::to_string(facing), draws, kPicture);
        }
    }

    Person rider(manager, kMan);
    for (const Worn worn : {kSword, kBreastplate, kPants, kBoots, kMount, kShortHair}) {
        rider.Wear(worn);
    }
    rider.Dress();
    rider.node->SetFacing(0.5F);
    rider.node->SwitchAnimation(24, kLoopForever, false);
    rider.nodes[25]->SwitchAnimation(1, kLoopForever, false);
    Advance(manager, 0.2, 4);
    SaveDrawsPicture("models-rider", DrawScene(context, device, {rider.node.get()}, {0, 1, 0}, 4.5F), kPicture);

    for (const ShadowQuality quality :
         {ShadowQuality::None, ShadowQuality::Blob, ShadowQuality::Projected, ShadowQuality::Offset}) {
        CGrannyModelNode::shadowQuality = quality;
        SaveDrawsPicture("models-shadow-" + std::to_string(static_cast<int>(quality)),
                         DrawScene(context, device, {man.node.get(), woman.node.get()}, {0.8F, 0.8F, 0}, 3.5F),
                         kPicture);
    }
    CGrannyModelNode::shadowQuality = ShadowQuality::Offset;
}

TEST_F(ModelsTest, HuesTintTheNodeOrRecolourACopyOfItsTexture)
{
    Person man(manager, kMan);
    // The texture that belongs to the model itself and that unhued nodes use directly. The test
    // keeps the pointer to see when the node has its own and, at the end, that hues did not reach
    // this one.
    CHuedTexture* shared = manager.GetModelTexture(kMan, 0);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(man.node->GetTexture(), shared);
    man.node->SetHue(0xFF336699, 33);
    EXPECT_NE(man.node->GetTexture(), shared) << "a hued node has a copy of its own";
    EXPECT_TRUE(man.node->Has(SceneFlag::kDiffuseTint));
    EXPECT_FALSE(man.node->Has(SceneFlag::kTextureModulate));
    // The second hue also has to undo the first: the tint flag set by 33 must be gone, not just
    // joined by the texture flag.
    man.node->SetHue(0xFFFFFFFF, 1160);
    EXPECT_FALSE(man.node->Has(SceneFlag::kDiffuseTint)) << "a hue that tints textures gives the plain texture state";
    EXPECT_TRUE(man.node->Has(SceneFlag::kTextureModulate));
    EXPECT_EQ(shared->GetHue(), 0) << "the model's own texture keeps no hue";

    Person sword(manager, 618);
    // This hue makes the sword translucent at 0.45 and gives it the colour from the model table.
    manager.ApplyHue(*sword.node, 618, false, false, 0x4001);
    EXPECT_FLOAT_EQ(sword.node->opacity, 0.45F);
    EXPECT_EQ(sword.node->color, manager.GetModelColor(618));
    // Through ApplyHue an ordinary hue sets the plain tint, where SetHue on the man above gave the
    // diffuse one.
    manager.ApplyHue(*sword.node, 618, false, false, 90);
    EXPECT_TRUE(sword.node->Has(SceneFlag::kTint));
    EXPECT_FALSE(sword.node->Has(SceneFlag::kDiffuseTint));
}

/// Every texel of the figure's skin, composed as its layers are now.
std::vector<std::uint32_t> SkinTexels(CGrannyModelNode& figure)
{
    CLayeredTexture* skin = figure.GetSkin();
    // Binding composes the skin if it has no surface, so it has to come before the texels are
    // read. This is also what lets the function work after the surfaces were released.
    skin->Bind();
    // The cast is to a reference, so it throws std::bad_cast if the surface was not made by the
    // recording device.
    const auto& texels = dynamic_cast<const RecordedTexture&>(*skin->GetSurface()->GetSingle());
    std::vector<std::uint32_t> all;
    for (int y = 0; y < skin->GetHeight(); ++y) {
        for (int x = 0; x < skin->GetWidth(); ++x) {
            all.push_back(texels.TexelAt(x, y));
        }
    }
    return all;
}

TEST_F(ModelsTest, FiguresDressedAlikeShareOneSkinAndOneThatChangesLeavesTheOthersAsItWas)
{
    Person first(manager, kMan);
    Person second(manager, kMan);
    for (Person* person : {&first, &second}) {
        person->Wear(kShirt);
        person->Wear(kPants);
        person->Dress();
    }
    ASSERT_NE(second.node->GetSkin(), nullptr);
    // Compares the pointers: the same skin object, not two with equal pixels. The cache's count of
    // 1 then says that no second one is kept.
    EXPECT_EQ(first.node->GetSkin(), second.node->GetSkin());
    EXPECT_EQ(manager.Skins().Count(), 1U);
    // The look of the second figure, taken before the first one changes, to be compared after each
    // change.
    const std::vector<std::uint32_t> dressed = SkinTexels(*second.node);
    const auto draws = DrawScene(context, device, {second.node.get()}, {}, 4, false);
    EXPECT_TRUE(std::any_of(draws.begin(), draws.end(), [&](const RecordedDraw& draw) {
        return draw.textures[0] == second.node->GetSkin()->GetSurface()->GetSingle();
    })) << "the worn models are drawn with the shared skin";

    // A breastplate in place of the shirt, then the shirt again in another hue.
    first.TakeOff(kShirt.layer);
    first.Wear(kBreastplate);
    first.Dress();
    EXPECT_NE(first.node->GetSkin(), second.node->GetSkin());
    EXPECT_NE(SkinTexels(*first.node), dressed);
    EXPECT_EQ(SkinTexels(*second.node), dressed);
    CGrannyModelNode& breastplate = *first.nodes[kBreastplate.layer];
    // Works on the layers directly and not through Dress. The shirt is then painted with the same
    // model on the same layer as the second figure's, but in another hue, and that alone has to
    // keep the skins apart.
    first.node->ClearLayer(kBreastplate.layer, breastplate.GetModelId());
    first.node->PaintLayer(kShirt.layer, *second.nodes[kShirt.layer], 0xFF336699, 1160);
    EXPECT_NE(first.node->GetSkin(), second.node->GetSkin());
    EXPECT_EQ(SkinTexels(*second.node), dressed);

    // Painted alike again, it shares again.
    first.node->PaintLayer(kShirt.layer, *second.nodes[kShirt.layer],
                           manager.GetModelColor(second.nodes[kShirt.layer]->GetModelId()), 0);
    EXPECT_EQ(first.node->GetSkin(), second.node->GetSkin());
    // The skins that the first figure used on the way are gone again, so going through looks does
    // not fill up the cache.
    EXPECT_EQ(manager.Skins().Count(), 1U);
}

TEST_F(ModelsTest, ASharedSkinOutlivesALostDeviceAndGoesWithTheLastFigureThatHoldsIt)
{
    // Held by pointer so that each figure can be ended at a chosen moment.
    auto first = std::make_unique<Person>(manager, kWoman);
    auto second = std::make_unique<Person>(manager, kWoman);
    for (Person* person : {first.get(), second.get()}) {
        person->Wear(kPants);
        person->Dress();
    }
    ASSERT_EQ(first->node->GetSkin(), second->node->GetSkin());
    const std::vector<std::uint32_t> dressed = SkinTexels(*first->node);
    // Counted after the skin was composed, so its surface is included; the last check expects one
    // texture fewer than this.
    const int textures = device.LiveTextureCount();

    first.reset();
    EXPECT_EQ(manager.Skins().Count(), 1U);
    // Drops the surfaces as a lost device would. The skin object itself and its list of layers
    // have to remain, or there would be nothing to compose it from again.
    models.textures->ReleaseAll();
    EXPECT_FALSE(second->node->GetSkin()->HasSurface());
    EXPECT_EQ(SkinTexels(*second->node), dressed) << "composed again on its next use";
    EXPECT_EQ(device.LiveTextureCount(), textures);

    second.reset();
    EXPECT_EQ(manager.Skins().Count(), 0U);
    EXPECT_EQ(device.LiveTextureCount(), textures - 1) << "the skin's surface is freed with it";
}

TEST_F(ModelsTest, ASkinThatOutlivesItsCacheIsFreedWithTheLastFigureThatHoldsIt)
{
    auto cache = std::make_unique<CSkinCache>();
    auto first = std::make_unique<CFigureSkin>(*cache, 256, 256);
    auto second = std::make_unique<CFigureSkin>(*cache, 256, 256);
    const int textures = device.LiveTextureCount();
    first->Bind();
    second->Bind();
    ASSERT_EQ(&first->Texture(), &second->Texture());
    // Two figure skins with the same layers are bound, yet just one texture has come into being.
    EXPECT_EQ(device.LiveTextureCount(), textures + 1);

    // The cache goes first and one holder after it. The other must still bind without making a new
    // texture, and the texture is freed with that last holder.
    cache.reset();
    first.reset();
    second->Bind();
    EXPECT_EQ(device.LiveTextureCount(), textures + 1);
    second.reset();
    EXPECT_EQ(device.LiveTextureCount(), textures);
}

TEST_F(ModelsTest, AShadowDropsTheTrianglesThatReachPastTheVerticesItHasRoomFor)
{
    // A strip of 8,200 vertices: the shadow keeps the first 8,100 and only the triangles among them.
    TempFolder folder;
    folder.Write("models/models.txt", "heading\n700 4 0 FFFFFFFF 0 1 1 1 STRIP\n");
    RawModelMesh mesh;
    for (int i = 0; i < 8200; ++i) {
        RawModelVertex vertex;
        // Neighbours alternate between x 0 and 0.1 and each pair lies a little higher, so no two
        // vertices share a place. The shadow merges corners by place, and without this the count
        // would fall below the limit under test.
        vertex.position = {static_cast<float>(i % 2) * 0.1F, static_cast<float>(i - i % 2) * 0.0005F, 0};
        mesh.vertices.push_back(vertex);
        // From the third vertex on, each one forms a triangle with the two before it, which makes
        // 8,198 triangles.
        if (i >= 2) {
            for (const int corner : {i - 2, i - 1, i}) {
                mesh.indices.push_back(static_cast<std::uint16_t>(corner));
            }
        }
    }
    folder.Write("models/Others/STRIP_LOD1.grn", EncodeModelFile({{"Bip01", -1, {}}}, {mesh}));
    CModelManager strips(ModelFileAccess{folder.Path(), {}, {}, {}, {}, {}, {}, {}, {}});
    auto node = strips.CreateCharacterNode(700, 0, 0, false);
    ASSERT_NE(node, nullptr);
    node->flags |= SceneFlag::kVisible;
    CGrannyModelNode::shadowQuality = ShadowQuality::Projected;
    const auto draws = DrawScene(context, device, {node.get()}, {}, 4);
    // The shadow first, then the model.
    ASSERT_EQ(draws.size(), 2U);
    EXPECT_EQ(draws[0].litVertices.size(), 8100U);
    // Triangle i needs vertices up to i + 2, so 8,100 vertices hold 8,098 whole triangles, each
    // with 3 indices.
    EXPECT_EQ(draws[0].indices.size(), 3U * 8098);
    EXPECT_LT(*std::max_element(draws[0].indices.begin(), draws[0].indices.end()), 8100);
    EXPECT_EQ(draws[1].litVertices.size(), 8200U) << "the model itself is drawn whole";
    CGrannyModelNode::shadowQuality = ShadowQuality::Offset;
}

TEST_F(ModelsTest, ABodyGetsTheParticleEffectsOfItsRowsOnTheirBones)
{
    TempFolder folder;
    folder.Write("models/models.txt", "heading\n190 3 0 FFFFFFFF 0 1 1 1 MALE\n13 3 0 FFFFFFFF 0 1 1 1 MALE\n");
    const auto body = ReadWholeFile(SampleDataFolder() + "/models/Humans/MALE_LOD1.grn");
    ASSERT_TRUE(body);
    folder.Write("models/Humans/MALE_LOD1.grn", std::string(body->begin(), body->end()));
    // Filled by the callback through a reference, so it is declared before the manager that holds
    // the callback.
    std::vector<std::pair<int, int>> made;
    ModelFileAccess access{folder.Path(), {}, {}, {}, {}, {}, {}, {}, {}};
    // Stands in for the maker of effects: notes which effect is asked for on which bone and
    // returns an empty node, or null for 8000, to see that null is coped with.
    access.makeBodyEffect = [&](int effect, CGrannyModelNode&, int bone) -> std::unique_ptr<CSceneNode> {
        made.emplace_back(effect, bone);
        return effect == 8000 ? nullptr : std::make_unique<CSceneNode>(); // 8000 loads no system
    };
    CModelManager effects(access);
    auto fiery = effects.CreateCharacterNode(190, 0, 0, true);
    ASSERT_NE(fiery, nullptr);
    const auto bone = [&](const char* name) { return fiery->FindBone(name); };
    // The same effect on both feet and both hands, in this order. The bone numbers are looked up
    // by name, so the expectation does not depend on how the skeleton is numbered.
    EXPECT_EQ(made, (std::vector<std::pair<int, int>>{{8011, bone("Bip01 L Foot")},
                                                      {8011, bone("Bip01 R Foot")},
                                                      {8011, bone("Bip01 L Finger0")},
                                                      {8011, bone("Bip01 R Finger0")}}));
    EXPECT_EQ(fiery->Children().size(), 4U);
    EXPECT_EQ(fiery->Children().front()->flags & 0x8000001, 0x8000001U);
    made.clear();
    auto burning = effects.CreateCharacterNode(13, 0, 0, true);
    // Three effects are asked for, but the one that came back null gets no child, so the body has
    // two.
    EXPECT_EQ(made.size(), 3U);
    EXPECT_EQ(burning->Children().size(), 2U) << "an effect without systems is left out";
    // The same body with false as the last argument gets no effects at all.
    EXPECT_TRUE(effects.CreateCharacterNode(13, 0, 0, false)->Children().empty());
}

TEST(ModelIds, AFewOldIdsAreRemappedUnlessTheServerOrAnEditServerSaysOtherwise)
{
    TempFolder folder;
    folder.Write("models/models.txt", "heading\n921 4 0 FFFFFFFF 0 1 1 1 OLD\n2601 4 0 FFFFFFFF 0 1 1 1 NEW\n"
                                      "3535 4 0 FFFFFFFF 0 1 1 1 OLD\n3607 4 0 FFFFFFFF 0 1 1 1 NEW\n");
    const auto model = ReadWholeFile(SampleDataFolder() + "/models/Humans/MALE_LOD1.grn");
    ASSERT_TRUE(model);
    // Both names get a copy of the same readable model, since the test is about the id that the
    // node ends up with.
    for (const char* name : {"models/Others/OLD_LOD1.grn", "models/Others/NEW_LOD1.grn"}) {
        folder.Write(name, std::string(model->begin(), model->end()));
    }
    bool keep = false;
    ModelFileAccess access{folder.Path(), {}, {}, {}, {}, {}, {}, {}, {}};
    // Asked when a node is made and not once when the manager is built: changing `keep` further
    // down alters the result for the same manager.
    access.keepModelIds = [&] { return keep; };
    CModelManager manager(access);
    // 921 becomes 2601 for a character, and 3535 becomes 3607 for an attached model, so both ways
    // of making a node go through the remapping.
    EXPECT_EQ(manager.CreateCharacterNode(921, 0, 0, false)->GetModelId(), 2601);
    EXPECT_EQ(manager.CreateAttachedModelNode(3535, 0, 0)->GetModelId(), 3607);
    keep = true;
    EXPECT_EQ(manager.CreateCharacterNode(921, 0, 0, false)->GetModelId(), 921);
    EXPECT_EQ(manager.CreateAttachedModelNode(3535, 0, 0)->GetModelId(), 3535);
}
