/*
 * Drops objects into a small sample town, draws frames, and checks which nodes, colours, opacity
 * and flags the objects' views ended up with. A change to an object, a setting or a presenter
 * callback shows in those nodes only after the next Frame(), so the tests change something, draw,
 * and then look. The colour and opacity tests come first, followed by the corpse tests, which swap
 * the presenter's callbacks to choose between models and animation frames. Settings reached
 * through WorldViewSettings::Get() are shared beyond one fixture.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "client3d/scene/model_node.h"
#include "client3d/scene/world/world_3d.h"
#include "data/hues.h"
#include "settings/world_view_settings.h"
#include "support3d/model_pictures.h"
#include "support3d/town_3d.h"
#include "world/grid/screen_grid.h"
#include "world/housing/multi_placement.h"
#include "world/objects/corpse.h"
#include "world/objects/telling_hues.h"
#include "world/objects/world_objects.h"
#include "world/update_range.h"

namespace {

// Inherits the town as well as the test base, so each test starts with a fresh town and uses its
// view, presenter, textures and device by plain name.
struct Looks3D : testing::Test, Town3D {
    // Offsets count from the sample start tile, so Beside(2, 0) is two tiles along x at the
    // start's own height.
    static TilePos Beside(int dx, int dy, int dz = 0)
    {
        return {SamplePlace::kStart.x + dx, SamplePlace::kStart.y + dy, SamplePlace::kStart.z + dz};
    }
    // Each offset is taken from the screen grid's present start cell, so the list holds only for
    // the grid as it stands at the call. The pointers are borrowed from the cells; gather them
    // again after another frame.
    std::vector<CDrawable*> ScreenGridObjects() const
    {
        std::vector<CDrawable*> objects;
        for (const CellOffset offset : view.CellOrder()) {
            for (CDrawable& object : CellObjects(ScreenGrid::Get().startCell.Moved(offset)))
                objects.push_back(&object);
        }
        return objects;
    }
    // The cast is unchecked: the item's view must really be a CTileObject3D. The corpse tests cast
    // to CCorpse3D themselves.
    const CTileObject3D& ViewOf(CItem& item) { return static_cast<const CTileObject3D&>(item.View()); }
    // The hue is set after the drop and reaches the quad with the next Frame(). Tests with several
    // items pass a tile for the others, as the default place is the same each time.
    CItem& Hued(GraphicId graphic, HueId hue, TilePos at = Beside(2, 0))
    {
        CItem& item = Drop(graphic, at);
        item.SetHue(hue);
        return item;
    }
};

// 1152 is the lowest recoloured hue, while 1151 and 1178 are the nearest neighbours outside the
// range, so a bound that is off by one at the lower end shows here.
TEST_F(Looks3D, HuesFrom1152To1177RecolourACopyOfTheArtAndOthersTintTheSharedAtlas)
{
    CItem& recoloured = Hued(SampleArt::kApple, 1152);
    CItem& below = Hued(SampleArt::kApple, 1151, Beside(3, 0));
    CItem& above = Hued(SampleArt::kApple, 1178, Beside(4, 0));
    Frame();

    const DeviceTexture* own = ViewOf(recoloured).HuedTexture();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(ViewOf(recoloured).Quad()->GetTexture(), own);
    EXPECT_FALSE(ViewOf(recoloured).Quad()->Has(SceneFlag::kTintAlphaDiffuse)) << "the copy is drawn as it is";
    // Every opaque texel of the copy is a colour of the hue.
    const auto& texels = static_cast<const RecordedTexture&>(*own);
    const Hue& hue = GetHue(1152);
    int opaque = 0;
    for (int y = 0; y < own->GetSize().height; ++y) {
        for (int x = 0; x < own->GetSize().width; ++x) {
            const auto texel = static_cast<Pixel>(texels.TexelAt(x, y));
            // Bit 15 marks an opaque texel and the low 15 bits hold its colour, so 0xFC00 is
            // opaque with colour 0x7C00. Transparent texels carry no hue colour and are passed
            // over.
            if ((texel & 0x8000) == 0)
                continue;
            ++opaque;
            EXPECT_NE(std::ranges::find(hue.colours, texel & 0x7FFF), hue.colours.end());
        }
    }
    // A copy with no opaque texel would never enter the check inside the loop, so the count proves
    // that something was compared.
    EXPECT_GT(opaque, 0);

    for (CItem* tinted : {&below, &above}) {
        EXPECT_EQ(ViewOf(*tinted).HuedTexture(), nullptr);
        EXPECT_TRUE(ViewOf(*tinted).Quad()->Has(SceneFlag::kTintAlphaDiffuse));
        EXPECT_EQ(ViewOf(*tinted).Quad()->color, GetHueColor(tinted->displayHue));
    }

    // Hue 0 takes the copy away again.
    recoloured.SetHue(0);
    // The copy is given up when the view is refreshed by a frame, not by SetHue alone. White then
    // leaves the art's own colours unchanged.
    Frame();
    EXPECT_EQ(ViewOf(recoloured).HuedTexture(), nullptr);
    EXPECT_EQ(ViewOf(recoloured).Quad()->color, 0xFFFFFFFFU);
}

TEST_F(Looks3D, AHuedTranslucentObjectStaysTranslucent)
{
    CItem& apple = Hued(SampleArt::kApple, SampleHue::kRed);
    apple.drawStyle = DrawStyle::Translucent;
    // Forgets what was recorded before, so that the loop below sees only the draws of the coming
    // frame.
    device.draws.clear();
    Frame();
    const CTexturedQuadNode* quad = ViewOf(apple).Quad();
    ASSERT_NE(quad, nullptr);
    ASSERT_FLOAT_EQ(quad->alpha, 0.4F);
    int seen = 0;
    for (const RecordedDraw& draw : device.draws) {
        // The atlas texture can be shared with other sprites, so the texture alone does not
        // identify the apple. Its opacity does: 0.4 * 255 = 102 in the top byte of the diffuse
        // colour. Draws without vertices are skipped before the first vertex is read.
        if (draw.textures[0] != quad->GetTexture() || draw.screenVertices.empty() ||
            (draw.screenVertices[0].diffuse >> 24) != 102)
            continue;
        ++seen;
        // The sprite's opacity is the texture's alpha times the diffuse alpha, hue or no hue.
        EXPECT_EQ(draw.Stage(0, StageState::AlphaOp), static_cast<std::uint32_t>(TextureOp::Modulate));
        EXPECT_EQ(draw.Stage(0, StageState::AlphaArg2), static_cast<std::uint32_t>(TextureArg::Diffuse));
    }
    EXPECT_GT(seen, 0);
}

// The quad carries two colours: white for the piece itself and the hue for the grey copy laid over
// it. The overlay flag and the atlas piece's partialCopy have to agree, or there would be no copy
// to tint.
TEST_F(Looks3D, APartialHueTintsOnlyTheGreyCopyBesideThePiece)
{
    CItem& tub = Hued(SampleArt::kDyeTub, 33);
    Frame();
    const CTexturedQuadNode* quad = ViewOf(tub).Quad();
    ASSERT_NE(quad, nullptr);
    EXPECT_TRUE(quad->Has(SceneFlag::kNextCellOverlay));
    EXPECT_EQ(quad->color, 0xFFFFFFFFU) << "the coloured parts keep their colours";
    EXPECT_EQ(quad->secondColor, GetHueColor(33));
    // Static art is looked up past the first static index, so the graphic number alone would name
    // a different entry.
    const AtlasPiece* piece = textures.FindArt(CWorldTextureTables::kFirstStaticArt + SampleArt::kDyeTub);
    ASSERT_NE(piece, nullptr);
    EXPECT_TRUE(piece->partialCopy);
}

TEST_F(Looks3D, APieceOfAHouseAboutToBePlacedIsTintedWholeAndTranslucentEvenWhereItsArtTakesPartialHues)
{
    // The same art and hue as in the partial hue test, so the different result comes from the
    // object being a preview piece.
    CMultiPreviewPiece piece({SampleArt::kDyeTub, 33, {}}, Beside(2, 0), DrawStyle::Translucent);
    piece.PlaceAt(piece.Position());
    Frame();
    const CTexturedQuadNode* quad = static_cast<const CTileObject3D&>(piece.View()).Quad();
    ASSERT_NE(quad, nullptr);
    EXPECT_FALSE(quad->Has(SceneFlag::kNextCellOverlay));
    EXPECT_EQ(quad->color, GetHueColor(33));
    EXPECT_TRUE(quad->Has(SceneFlag::kTintAlphaDiffuse));
    EXPECT_FLOAT_EQ(quad->alpha, 0.4F);
    // The piece is a local of this test, not an item made by Drop, so it leaves the world before
    // its storage ends.
    piece.RemoveFromWorld();
}

TEST_F(Looks3D, TallStaticsInTheSeeThroughCircleFadeAndItemsAndLowOnesDoNot)
{
    WorldViewSettings& look = WorldViewSettings::Get();
    look.useCircleTrans = true;
    look.circleTransRadius = 200;
    Frame();
    int faded = 0;
    int tallOutside = 0;
    for (CDrawable* drawn : ScreenGridObjects()) {
        CDrawable& object = *drawn;
        // Leaves only the statics: land, mobiles and dynamic items are judged by other rules.
        if (object.IsLand() || object.IsMobile() || object.IsDynamic())
            continue;
        const auto& tile = static_cast<CTileObject&>(object);
        const auto* quad = static_cast<const CTileObject3D&>(object.View()).Quad();
        // Art that is translucent by its own tile flag is left out, so its opacity cannot be
        // confused with the fading of the circle.
        if (quad == nullptr || TileFlags{tile.GetTileFlags()}.Has(TileFlag::Translucent))
            continue;
        if (quad->alpha == CTileObject3D::kSeeThroughAlpha) {
            ++faded;
            // A faded static must reach more than 5 above the player's z. With the player at 0, a
            // static at 0 of height 5 has to stay solid, and one of height 6 may fade.
            EXPECT_GT(tile.z + tile.GetHeight(), GetPlayer().z + 5);
        } else if (tile.z + tile.GetHeight() > GetPlayer().z + 5) {
            ++tallOutside;
        }
    }
    EXPECT_GT(faded, 0);
    EXPECT_GT(tallOutside, 0) << "the circle does not reach the whole town";

    look.useCircleTrans = false;
    Frame();
    for (CDrawable* object : ScreenGridObjects()) {
        // With the circle off the check covers land and mobiles too, hence the cast to the common
        // CDrawable3D. Objects without a quad are skipped.
        if (const auto* quad = static_cast<const CDrawable3D&>(object->View()).Quad()) {
            EXPECT_NE(quad->alpha, CTileObject3D::kSeeThroughAlpha);
        }
    }
}

TEST_F(Looks3D, TreesAndTallThingsThrowShadowsFoliageSwaysAndWaterTurnsSharpAfterItsShadow)
{
    struct Case {
        GraphicId graphic;
        bool shadow;
        bool sway;
        bool sharp;
    };
    const Case cases[] = {{SampleArt::kPine, true, true, false},
                          {SampleArt::kOakTrunk, true, true, false},
                          {SampleArt::kStreetLamp, true, false, false},
                          {SampleArt::kApple, false, false, false},
                          {6040, false, false, true},
                          {3981, false, false, true}};
    std::vector<CItem*> items;
    int dx = 2;
    // Gives each piece a tile of its own, from dx 2 to dx 7, in the order of the cases, so that
    // items[i] belongs to cases[i].
    for (const Case& c : cases)
        items.push_back(&Drop(c.graphic, Beside(dx++, 2)));
    Frame();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const CTexturedQuadNode* quad = ViewOf(*items[i]).Quad();
        ASSERT_NE(quad, nullptr) << cases[i].graphic;
        EXPECT_EQ(quad->Has(SceneFlag::kCastsShadow), cases[i].shadow) << cases[i].graphic;
        EXPECT_EQ(quad->sway, cases[i].sway) << cases[i].graphic;
        EXPECT_EQ(quad->Has(SceneFlag::kPointAfterShadow), cases[i].sharp) << cases[i].graphic;
        if (cases[i].sway) {
            // The product is taken before the remainder: at x 1323 and y 1624 it is 2148552, which
            // gives phase 552, while the next tile along x gives 176. Neighbouring trees therefore
            // start apart, and the same tile always gives the same phase.
            EXPECT_EQ(quad->swayPhase, items[i]->x * items[i]->y % 1000) << "trees do not sway in step";
        }
    }
}

TEST_F(Looks3D, WhatLiesBeyondTheUpdateRangeIsGreyOnlyWhileThePlayerAsksToSeeIt)
{
    CItem& near = Drop(SampleArt::kApple, Beside(1, 0));
    // Six tiles away is one past the range of 5 set below.
    CItem& far = Drop(SampleArt::kApple, Beside(6, 0));
    GetPlayer().SetUpdateRange(5);
    Frame();
    EXPECT_EQ(ViewOf(far).Quad()->color, kGreyedColor);
    EXPECT_EQ(ViewOf(near).Quad()->color, 0xFFFFFFFFU);

    SetColorOutOfRange(false);
    Frame();
    EXPECT_EQ(ViewOf(far).Quad()->color, 0xFFFFFFFFU) << "the switch is off";
    // Puts the switch back to the state that the first half of this test relied on.
    SetColorOutOfRange(true);
}

TEST_F(Looks3D, TheItemThatTheOpenBuyingWindowIsBoundToShinesLikeTheOneUnderTheMouse)
{
    CItem& stall = Drop(SampleArt::kMarketStall, Beside(2, 1));
    CItem& apple = Drop(SampleArt::kApple, Beside(3, 1));
    // The window is bound by serial, and 0 binds it to nothing. The highlight needs both the
    // colour and the flag that adds it to the art, so both must come and go together.
    commerce.buyingFrom = stall.GetSerial();
    Frame();
    EXPECT_EQ(ViewOf(stall).Quad()->color, kHighlightColor);
    EXPECT_TRUE(ViewOf(stall).Quad()->Has(SceneFlag::kBlendAddColor));
    EXPECT_NE(ViewOf(apple).Quad()->color, kHighlightColor);

    commerce.buyingFrom = 0;
    Frame();
    EXPECT_EQ(ViewOf(stall).Quad()->color, 0xFFFFFFFFU);
    EXPECT_FALSE(ViewOf(stall).Quad()->Has(SceneFlag::kBlendAddColor));
}

TEST_F(Looks3D, ACourseMapIsDrawnAsItsArt)
{
    CItem& map = Drop(SampleArt::kMap, Beside(2, 1));
    ASSERT_TRUE(map.IsCourseMap());
    Frame();
    ASSERT_NE(ViewOf(map).Quad(), nullptr);
    EXPECT_TRUE(view.View().Count() == 0);
}

TEST_F(Looks3D, ACorpseLiesAsAModelWhenThereIsOneAndAsItsFallElseButNeverForNonBodies)
{
    int made = 0;
    // Only the presence of a model matters here, so an empty node will do. The counter shows
    // whether the view keeps its model or asks for a new one each frame.
    presenter.corpseModels = [&](const CCorpse&) {
        ++made;
        return std::make_unique<CTransformNode>();
    };
    CItem& corpse = Drop(SampleArt::kCorpse, Beside(2, 0), SampleBody::kWolf);
    ASSERT_TRUE(corpse.IsCorpse());
    Frame();
    const auto& picture = static_cast<const CCorpse3D&>(corpse.View());
    ASSERT_NE(picture.Model(), nullptr);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(picture.Quad(), nullptr);
    Frame();
    EXPECT_EQ(made, 1) << "made once";

    // Without a factory, the corpses dropped from here on have to be drawn from animation frames.
    presenter.corpseModels = nullptr;
    CItem& plain = Drop(SampleArt::kCorpse, Beside(3, 0), SampleBody::kWolf);
    CItem& strange = Drop(SampleArt::kCorpse, Beside(4, 0), 1000);
    Frame();
    const auto& wolf = static_cast<const CCorpse3D&>(plain.View());
    EXPECT_EQ(wolf.Quad(), nullptr) << "not the art of a heap of bones";
    // Asserted rather than expected, because the lines below read frame 0.
    ASSERT_EQ(wolf.Frames().Count(), 1U) << "the last frame of the wolf's fall";
    EXPECT_TRUE(wolf.Frames().At(0).Has(SceneFlag::kVisible));
    EXPECT_FALSE(wolf.Frames().At(0).Has(SceneFlag::kCastsShadow));
    EXPECT_EQ(view.PickObjectAt(ViewPointOf(plain)), &plain) << "picked where its frame lies";
    // Body 1000 leaves neither a quad nor a frame, so nothing at all is drawn for it.
    EXPECT_EQ(static_cast<const CCorpse3D&>(strange.View()).Quad(), nullptr);
    EXPECT_EQ(static_cast<const CCorpse3D&>(strange.View()).Frames().Count(), 0U);
}

TEST_F(Looks3D, AHumanCorpseWithoutAModelLiesInWhatItWoreAndGreyToTheDead)
{
    CCorpse& corpse = *AsCorpse(&Drop(SampleArt::kCorpse, Beside(2, 1), SampleBody::kMan));
    CItem& shirt = AddContent(kItemSerialBit | 920, SampleArt::kShirt, corpse.GetSerial());
    shirt.SetHue(SampleHue::kRed);
    // Being inside the corpse is not enough to be worn: the shirt is also entered in the corpse's
    // equipment, under the quality value of its tile data.
    corpse.SetEquipment(shirt.GetTileData().quality, shirt.GetSerial());
    Frame();
    const auto& picture = static_cast<const CCorpse3D&>(corpse.View());
    ASSERT_EQ(picture.Frames().Count(), 2U) << "the body, then the shirt";
    EXPECT_EQ(picture.Frames().At(1).color, GetHueColor(SampleHue::kRed));

    // The dead see it grey.
    GetPlayer().SetDead(true);
    Frame();
    // The ghost hue replaces the shirt's own red as well as the body's colour. The same picture
    // reference serves both frames, as the view is kept.
    EXPECT_EQ(picture.Frames().At(0).color, GetHueColor(kGhostHue));
    EXPECT_EQ(picture.Frames().At(1).color, GetHueColor(kGhostHue));
    GetPlayer().SetDead(false);
}

TEST_F(Looks3D, AHumanCorpseIsDressedWithTheShroudsHueAndACreaturesWithNone)
{
    // The dresser is handed a model to dress, so each corpse gets an empty one.
    presenter.corpseModels = [](const CCorpse&) { return std::make_unique<CTransformNode>(); };
    std::map<int, HueId> dressedIn;
    presenter.dresser = [&](CTransformNode&, EquipmentNodes&, int body, HueId hue, const LayerItems&) {
        dressedIn[body] = hue;
    };
    Drop(SampleArt::kCorpse, Beside(2, 0), SampleBody::kMan);
    Drop(SampleArt::kCorpse, Beside(3, 0), SampleBody::kWolf);
    Frame();
    EXPECT_EQ(dressedIn[SampleBody::kMan], 33770);
    EXPECT_EQ(dressedIn[SampleBody::kWolf], 0);
}

TEST_F(Looks3D, ACorpsesDeathActionFollowsTheBodysClassAndTheWayItFell)
{
    struct Case {
        int body;
        bool forward;
        int action;
    };
    // Troll, wolf and man each have a pair of death actions, and the flag picks one: the wolf
    // plays 12, or 8 when it falls forward. No frame is needed, as the function is asked directly.
    for (const Case c :
         {Case{SampleBody::kTroll, false, 3}, Case{SampleBody::kTroll, true, 2}, Case{SampleBody::kWolf, false, 12},
          Case{SampleBody::kWolf, true, 8}, Case{SampleBody::kMan, false, 22}, Case{SampleBody::kMan, true, 21}}) {
        EXPECT_EQ(GetCorpseDeathAction(c.body, c.forward), c.action) << c.body << " " << c.forward;
    }
}

// Bases are built in order and destroyed in reverse, so holding the models in the first base keeps
// them alive until the town that uses them is gone. They need the town's device, which does not
// exist yet at this point, hence the optional that starts empty.
struct ModelsFirst {
    std::optional<SampleModels> models;
};

struct CorpseModels3D : ModelsFirst, Looks3D {
    // The body runs after both bases are built, so the device is ready to be used.
    CorpseModels3D() { models.emplace(device); }
};

TEST_F(CorpseModels3D, AHumanCorpseLiesAsItsBodyInTheDeathPoseInTheCorpseHue)
{
    ::World3D::UseModels(presenter, models->manager);
    CItem& corpse = Drop(SampleArt::kCorpse, Beside(2, 0), SampleBody::kMan);
    Frame();
    const auto* model = static_cast<const CCorpse3D&>(corpse.View()).Model();
    ASSERT_NE(model, nullptr);
    // Confirms the node's kind before the unchecked cast below.
    ASSERT_TRUE(model->As<CGrannyModelNode>() != nullptr);
    const auto& node = static_cast<const CGrannyModelNode&>(*model);
    EXPECT_EQ(node.GetModelId(), SampleBody::kMan);
    EXPECT_GE(node.GetAnimationIndex(), 0);
    EXPECT_TRUE(node.Has(SceneFlag::kDiffuseTint)) << "human corpses take the corpse hue";
}

} // namespace
