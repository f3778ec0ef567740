// The stitching rules file and the layer and body-part models that its rules give.
#include "client3d/scene/stitching.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds equipment from pairs of layer and animation, all in the same hue. Layers that are not
// listed keep their defaults.
EquipmentLayers Wearing(std::initializer_list<std::pair<int, int>> layerAndAnimation, HueId hue = 0)
{
    EquipmentLayers layers;
    for (const auto& [layer, animation] : layerAndAnimation) {
        auto& slot = layers.layers[static_cast<std::size_t>(layer)];
        slot.present = true;
        slot.animation = animation;
        slot.hue = hue;
    }
    return layers;
}

// Stands in for the animation lookup and returns the number unchanged, so the expected model ids
// follow directly from the animations given to Wearing.
const auto kSame = [](int, int animation) { return animation; };

} // namespace

TEST(StitchingFile, DefinitionsGiveTheirIdsCoversAndCoveredByMasks)
{
    Stitching stitching;
    // A line of tabs is blank too.
    stitching.Load("// a comment\n"
                   "   \n"
                   "ver 3\n"
                   "# 5901 5902\n"
                   "covers TORSO PELVIS torso\n"
                   "\t\t\n"
                   "#enddef\n"
                   "# 6000\n"
                   "coveredBy NOSUCHREGION\n"
                   "# enddef\n"
                   "#1234\n"
                   "covers HEAD\n"
                   "#enddef\n"
                   "# 7000 seven\n"
                   "coveredBy HEAD FACE\n"
                   "#enddef\n"
                   "# 5901\n"
                   "covers FEET\n"
                   "#enddef\n"
                   "covers HANDS\n"
                   "# 8000\n"
                   "covers FEET\n");
    ASSERT_NE(stitching.Find(5901), nullptr);
    // Covers is a mask with one bit for each region. The lower-case torso adds nothing, as region
    // names are case-sensitive.
    EXPECT_EQ(stitching.Find(5901)->covers, 16 + 1024) << "the first definition of an id holds";
    EXPECT_EQ(stitching.Find(5902)->covers, 16 + 1024);
    // Without a coveredBy line the mask is -1, which differs from the 0 that a line with only
    // unknown names gives.
    EXPECT_EQ(stitching.Find(5902)->coveredBy, -1);
    EXPECT_EQ(stitching.Find(6000)->coveredBy, 0) << "only an unknown name: always hidden";
    EXPECT_EQ(stitching.Find(1234), nullptr) << "\"#\" must stand apart from the first id";
    EXPECT_EQ(stitching.Find(7000)->coveredBy, 3);
    EXPECT_EQ(stitching.Find(0), nullptr) << "a word that is no number is no id";
    EXPECT_EQ(stitching.Find(8000), nullptr) << "a definition that is never closed is lost";
    // Each id counts by itself, though 5901 and 5902 share one definition: 5901, 5902, 6000 and
    // 7000.
    EXPECT_EQ(stitching.Size(), 4U);
}

TEST(StitchingFile, ADefinitionHoldsAHundredIdsAndARuleWithoutItsReplacementIsIgnored)
{
    // Words that are no numbers take places too, so the id after a hundred and nine of them is one too many.
    std::string text = "# 5";
    for (int i = 0; i < 110; ++i) {
        text += " x";
    }
    text += " 7\nreplace 3009 with\nwhenhuedreplacewith\nreplace 3009 3010 with 3013\n#enddef\n";
    Stitching stitching;
    stitching.Load(text);
    ASSERT_NE(stitching.Find(5), nullptr);
    EXPECT_EQ(stitching.Find(7), nullptr);
    // Only the last replace line is complete. It names two models to replace but counts as one
    // rule.
    EXPECT_EQ(stitching.Find(5)->rules.size(), 1U);

    // A line is read 254 characters at a time: what follows reads as a line of its own.
    Stitching cut;
    // The first read takes "# 6" and 251 spaces. The remaining 9 spaces and "covers HEAD" come
    // with the second read and work as a line inside the definition.
    cut.Load("# 6" + std::string(260, ' ') + "covers HEAD\n#enddef\n");
    ASSERT_NE(cut.Find(6), nullptr);
    EXPECT_EQ(cut.Find(6)->covers, 1);
}

TEST(StitchingRules, ItemsReplaceRemoveAndHueSwapModelsAndBodyParts)
{
    Stitching stitching;
    stitching.Load("# 5000\nreplace 3009 with 3013\n#enddef\n"
                   "# 5100\nreplace 3004 with 3020\n#enddef\n"
                   "# 5200\nremove 5300 3002\n#enddef\n"
                   "# 7000 7001\nwhenhuedreplacewith 7001\n#enddef\n");

    auto shirt = Wearing({{5, 4000}}); // 5000 for the 3000 series
    // Layer models are written into the equipment passed in, but body parts into the Stitching
    // object itself, so they have to be checked before the next call works on the same table. Here
    // 4000 + 1000 = 5000 picks the rule that puts 3013 in slot 4.
    stitching.ComputeLayerModels(shirt, false, 401, kSame);
    EXPECT_EQ(shirt.layers[5].modelId, 5000);
    EXPECT_EQ(stitching.bodyPartModels[4], 3013);
    EXPECT_EQ(stitching.GetDefaultBodyPart(4, false, false, 401), 3013);

    auto gloves = Wearing({{7, 4100}});
    stitching.ComputeLayerModels(gloves, false, 401, kSame);
    EXPECT_EQ(stitching.bodyPartModels[7], 3020);
    // Slot 7 was given 3020, which belongs to no body-part type, so the default for that type,
    // 3004, is returned instead.
    EXPECT_EQ(stitching.GetDefaultBodyPart(7, false, false, 401), 3004) << "a part of another type falls back";

    // One remove line reaches both kinds of model: 4300 + 1000 = 5300 is the other worn layer, and
    // 3002 is the body part in slot 11. Both become -1.
    auto removal = Wearing({{3, 4200}, {4, 4300}});
    stitching.ComputeLayerModels(removal, false, 401, kSame);
    EXPECT_EQ(removal.layers[4].modelId, -1);
    EXPECT_EQ(stitching.bodyPartModels[11], -1);

    auto plain = Wearing({{5, 6000}});
    stitching.ComputeLayerModels(plain, false, 401, kSame);
    EXPECT_EQ(plain.layers[5].modelId, 7000);
    // Same item as before, but with a hue other than 0, which is what sets off the swap from 7000
    // to 7001.
    auto hued = Wearing({{5, 6000}}, 33);
    stitching.ComputeLayerModels(hued, false, 401, kSame);
    EXPECT_EQ(hued.layers[5].modelId, 7001);

    // The 2000 series is 1000 lower, hands and weapons take no 1000, and elves have ears of their own.
    auto man = Wearing({{1, 618}, {5, 4000}});
    man.faceNumber = 0x104;
    stitching.ComputeLayerModels(man, true, 400, kSame);
    EXPECT_EQ(man.layers[1].modelId, 618);
    EXPECT_EQ(man.layers[5].modelId, 4000);
    EXPECT_EQ(stitching.bodyPartModels[1], 2104);
    EXPECT_EQ(stitching.bodyPartModels[2], 2001);
    // For the two elf bodies the result in slot 2 is 3014 or 2014, 1000 apart like the two series,
    // where body 400 above got 2001.
    EXPECT_EQ(stitching.GetDefaultBodyPart(2, false, true, 606), 3014);
    EXPECT_EQ(stitching.GetDefaultBodyPart(2, true, true, 605), 2014);
}

TEST(StitchingRules, BodyPartTypesAndRegionNames)
{
    EXPECT_EQ(RegionBit("HEAD"), 1);
    EXPECT_EQ(RegionBit("FEET"), 0x8000);
    // An unknown name gives 0, so it adds no bit to a mask.
    EXPECT_EQ(RegionBit("feet"), 0);
    EXPECT_EQ(BodyPartTypeOf(3131), 1);
    // The type does not depend on the series: 2013 is of type 4, the same slot that took 3013 in
    // the rules test.
    EXPECT_EQ(BodyPartTypeOf(2013), 4);
    EXPECT_EQ(BodyPartTypeOf(3020), -1);
    EXPECT_TRUE(IsBodyPartOfType(3014, 2));
    EXPECT_FALSE(IsBodyPartOfType(3014, 12));
}
