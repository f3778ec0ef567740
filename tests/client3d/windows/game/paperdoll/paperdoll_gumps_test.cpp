/*
 * Exercises the paperdoll windows and the dressed figure inside them by feeding server packets in,
 * clicking through the interface and reading back the figure's state, the recorded scenes and the
 * packets sent. PaperdollWindows enters the sample world and drops the packets of doing so, so
 * that a test compares just what it caused. PaperdollFigures adds a recording device, the sample's
 * models and three worn pieces, which the later tests look up by layer number. The interface, the
 * input state, the target cursor and the pending pick-up are shared, so tests that change them for
 * one step put them back or set them up first.
 */
#include <gtest/gtest.h>

#include <utility>

#include "base/text.h"
#include "client3d/windows/game/items/held_item.h"
#include "client3d/windows/game/items/item_family.h"
#include "client3d/windows/game/paperdoll/paperdoll_gump.h"
#include "client3d/windows/login/creation/character_preview.h"
#include "data/enabled_features.h"
#include "net/packet_id.h"
#include "net/requests/world_requests.h"
#include "platform/input.h"
#include "sample_data/catalog.h"
#include "support/pixels/screenshot.h"
#include "support/sent_packets.h"
#include "support3d/interface_fixture.h"
#include "support3d/model_pictures.h"
#include "world/object_actions.h"
#include "world/objects/target_mode.h"
#include "world/objects/world_objects.h"
#include "world/walking/path_walker.h"

struct PaperdollWindows : InterfaceFixture, testing::Test {
    PaperdollWindows()
    {
        RegisterItemGumps(state.registry);
        EnterAt(SamplePlace::kStart);
        TakeSentPackets();
    }

    // Clicks the middle of the button on the screen and runs a frame so that its effect is there
    // to check. A missing button fails the test but returns from this helper alone, so the
    // caller's next lines still run.
    void Press(CElement* window, int buttonId)
    {
        const CElement* button = window->FindDescendantById(buttonId);
        ASSERT_NE(button, nullptr) << buttonId;
        Click(button->ScreenPosition() + Point{button->width / 2, button->height / 2});
        Frame();
    }
};

TEST_F(PaperdollWindows, HumansAndAFewOthersKeepTheirBodyAndTheRestBecomeAManOrAWoman)
{
    struct Case {
        int body;
        bool female;
        bool flag10;
        int model;
    };
    // With the same body 200, the female flag alone decides between 401 and 400. Bodies 990 and
    // 605 come back as they are, and 605 does so with both flags set, while 183 with the same two
    // flags becomes 401.
    for (const Case& each : {Case{402, false, false, 402}, Case{401, true, false, 401}, Case{200, true, false, 401},
                             Case{200, false, false, 400}, Case{990, false, false, 990}, Case{183, true, true, 401},
                             Case{605, true, true, 605}})
        EXPECT_EQ(ChoosePaperdollModelBody(each.body, each.female, each.flag10), each.model) << each.body;
}

TEST_F(PaperdollWindows, TheOwnPaperdollTurnsByItsButtonsAndAskedAgainRequestsItFromTheServer)
{
    auto* window = OpenOnDesktop<CInterfacePaperdollGump>(GetPlayer().GetSerial());
    Frame();
    EXPECT_EQ(window->id, PaperdollId::kOwn);
    auto* figure = static_cast<CPaperdollElement*>(window->FindDescendantById(PaperdollId::kFigure));
    ASSERT_NE(figure, nullptr);
    // Five presses bring the counter to 50, which is 10 a press, but the rotation to a quarter
    // turn, which is 0.314159 radians or 18 degrees a press. The two are separate measures and
    // must not be converted into each other.
    for (int turn = 0; turn < 5; ++turn)
        Press(window, PaperdollId::kTurnLeft);
    EXPECT_EQ(figure->turnedDegrees, 50);
    EXPECT_NEAR(figure->rotation, 1.570795F, 1e-5F);
    Press(window, PaperdollId::kResetTurn);
    EXPECT_EQ(figure->rotation, 0.0F);
    EXPECT_EQ(figure->turnSteps, 5) << "the counters stay";

    // Drops whatever opening and turning sent, so that the next take holds the reload's request
    // alone.
    TakeSentPackets();
    window->ReloadLayout(u"bigpaperdoll");
    // The request is a double click on the player with the top bit of the serial set: serial
    // 0x00000001 would go out as 0x80000001. Without that bit it would be the plain double click
    // that using an object sends.
    EXPECT_EQ(TakeSentPackets(), Packets{BuildDoubleClickPacket(GetPlayer().GetSerial() | 0x80000000).Data()});
    // Looked up again, since the pointer taken before the reload may belong to the old layout.
    EXPECT_NE(window->FindDescendantById(PaperdollId::kFigure), nullptr);

    const PixelBuffer picture({window->width, window->height});
    window->BlitTreeInto(picture.View(), {});
    SaveScreenshot("paperdoll", picture.View());
}

TEST_F(PaperdollWindows, AnItemLetGoOverAnotherPaperdollGoesToThatMobile)
{
    CMobile& other = AddMobile(0x00000050, {SamplePlace::kStart.x + 1, SamplePlace::kStart.y, SamplePlace::kStart.z});
    auto* window = OpenOnDesktop<CInterfacePaperdollGump>(other.GetSerial());
    Frame();
    EXPECT_EQ(window->id, PaperdollId::kOther);
    CItem& apple = AddItem(0x40000500, SampleArt::kApple, SamplePlace::kStart);
    BeginPickUp(apple, 1);
    auto* held = OpenOnDesktop<CHeldItemCursor>();
    // A point in the middle across and 20 pixels below the window's top edge, given in screen
    // coordinates as the drop is planned from the pointer.
    const DropPlan plan = held->PlanDropAt(window->ScreenPosition() + Point{window->width / 2, 20});
    // Must stop the test here, because the plan is dereferenced next and an empty one has no
    // target to read.
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->target, other.GetSerial());
}

/// The figures dressed in the sample's models.
struct PaperdollFigures : PaperdollWindows {
    static constexpr Serial kShirt = 0x40000601, kPants = 0x40000602, kBoots = 0x40000603;

    PaperdollFigures()
    {
        // The tests find the pieces again by these layer numbers: 5 is the shirt, 4 the pants and
        // 3 the boots.
        Wear(kShirt, SampleArt::kShirt, 5);
        Wear(kPants, SampleArt::kPants, 4);
        Wear(kBoots, SampleArt::kBoots, 3);
    }
    // A destructor's body runs before the members are destroyed, so this is the last place where
    // the windows can go while models.manager still exists. Left to the base fixture, they would
    // outlive it.
    ~PaperdollFigures() override
    {
        // The figures' models go before the manager that made them.
        DeleteAllTopLevel();
        FreeClosedElements();
    }

    // Dresses the player through the packet the server would send, so the item passes through the
    // client's own handling instead of being put on the mobile directly. The wearer is fixed, so a
    // test that dresses another mobile builds the packet itself.
    void Wear(Serial item, GraphicId graphic, int layer)
    {
        ReceivePacket(
            BeginPacket(PacketId::WornItem).U32(item).U16(graphic).U8(0).U8(layer).U32(TestCore::kPlayer).U16(0));
    }

    // Opens the player's own paperdoll and runs a frame before looking for the figure. The result
    // is null if the window has none, which callers assert against. The cast is unchecked and
    // relies on kFigure naming a CPaperdollElement.
    CPaperdollElement* OpenOwn()
    {
        auto* window = OpenOnDesktop<CInterfacePaperdollGump>(GetPlayer().GetSerial());
        Frame();
        return static_cast<CPaperdollElement*>(window->FindDescendantById(PaperdollId::kFigure));
    }

    /// A point of the figure at which the layer's model is the one hit, in the figure's own coordinates.
    std::optional<Point> PointOnLayer(CPaperdollElement& figure, int layer)
    {
        // Tries every third pixel, row by row from the top, which keeps the number of hit tests to
        // about a ninth. A layer showing less than 3 pixels in some direction can slip through the
        // grid and give nullopt, as does a layer that isn't worn.
        for (int py = 0; py < figure.height; py += 3)
            for (int px = 0; px < figure.width; px += 3)
                if (figure.LayerAt({px, py}, true) == layer)
                    return Point{px, py};
        return std::nullopt;
    }

    // The order of these three matters: models is built on device, and interfaceModels on the
    // manager inside models. All of them exist before the constructor's body dresses the player,
    // and they are destroyed in reverse order.
    RecordingDevice device{{640, 480}};
    SampleModels models{device};
    InterfaceModels interfaceModels{models.manager};
};

TEST_F(PaperdollFigures, TheFigureIsTheMobilesDressedModelDrawnWithItsWindowAndTurnedByTheButtons)
{
    CPaperdollElement* figure = OpenOwn();
    ASSERT_NE(figure, nullptr);
    ASSERT_NE(figure->Model(), nullptr);
    for (const int layer : {3, 4, 5})
        EXPECT_NE(figure->LayerModels()[static_cast<std::size_t>(layer)], nullptr) << layer;
    // Drawn after its window's picture, so that windows in front cover it.
    ASSERT_EQ(display.scenes.size(), 1U);
    // The scene lists the mobile's model alone; the worn pieces are not nodes of their own here.
    EXPECT_EQ(display.scenes[0].nodes, std::vector<const CSceneNode*>{figure->Model()});
    const CElement* window = figure->GetRoot();
    // Finds the window's own picture among those shown this frame, to compare its place with the
    // scene's.
    const auto windowShown = std::ranges::find_if(display.frame, [&](const auto& s) { return s.owner == window; });
    ASSERT_NE(windowShown, display.frame.end());
    // The scene has to come after the window's picture and not merely at its index: with the
    // picture at index 2, after must be 3 or more.
    EXPECT_GT(display.scenes[0].after, static_cast<std::size_t>(windowShown - display.frame.begin()));

    // At 640 x 480 the scale is the body's own times 0.99 on every axis.
    const Vector3 scale = figure->ViewScale();
    // 1.7 times 0.99 is 1.683, and the x and z axes must agree on it.
    EXPECT_NEAR(scale.x, 1.7F * 0.99F, 1e-4F);
    EXPECT_NEAR(scale.z, 1.7F * 0.99F, 1e-4F);

    const Matrix4 before = figure->Model()->GetRenderMatrix();
    Press(figure->GetRoot(), PaperdollId::kTurnLeft);
    const Matrix4 after = figure->Model()->GetRenderMatrix();
    EXPECT_NE(before(0, 0), after(0, 0)) << "the model turned";
    // Row 3 of the matrix holds the shift, so an unchanged x there means the model spun in place
    // and did not swing round some other point.
    EXPECT_NEAR(after(3, 0), before(3, 0), 1e-4F) << "about its own feet";

    // Taking the shirt off dresses the figure again, as the object windows have it when what the mobile wears changes.
    ReceivePacket(BeginPacket(PacketId::DeleteObject).U32(kShirt));
    figure->Refresh();
    Frame();
    EXPECT_EQ(figure->LayerModels()[5], nullptr);
    EXPECT_NE(figure->LayerModels()[4], nullptr);
}

TEST_F(PaperdollFigures, AWornItemIsFoundUnderThePointerAndDraggedOffTheOwnFigureOnly)
{
    CPaperdollElement* figure = OpenOwn();
    ASSERT_NE(figure, nullptr);
    const std::optional<Point> onShirt = PointOnLayer(*figure, 5);
    ASSERT_TRUE(onShirt) << "the shirt is under some point of the figure";
    EXPECT_TRUE(figure->HitTest(onShirt->x, onShirt->y, false));
    EXPECT_FALSE(figure->HitTest(1, 1, false)) << "the empty corner is the window's";

    // Hovering it starts its properties' hover; leaving ends it.
    figure->OnMouseMove(onShirt->x, onShirt->y, 0, 0);
    EXPECT_EQ(figure->hoveredSerial, kShirt);
    figure->OnMouseLeave();
    EXPECT_EQ(figure->hoveredSerial, 0U);

    // PointOnLayer answers in the figure's coordinates, while Drag works on the screen like the
    // pointer.
    const Point at = figure->ScreenPosition() + *onShirt;
    Drag(at, at + Point{60, 0});
    // The pick-up is still pending at this point, yet held already names the shirt.
    EXPECT_TRUE(ObjectActions::Get().pickUpPending);
    EXPECT_EQ(ObjectActions::Get().held.serial, kShirt);
}

TEST_F(PaperdollFigures, ThingsOnAnotherFigureStayUnlessTheServerAllowsTakingThem)
{
    CMobile& other = AddMobile(0x00000051, {SamplePlace::kStart.x + 1, SamplePlace::kStart.y, SamplePlace::kStart.z});
    // The shirt goes on layer 5 of the other mobile, which Wear can't do because it always dresses
    // the player.
    ReceivePacket(BeginPacket(PacketId::WornItem)
                      .U32(0x40000700)
                      .U16(SampleArt::kShirt)
                      .U8(0)
                      .U8(5)
                      .U32(other.GetSerial())
                      .U16(0));
    auto* window = OpenOnDesktop<CInterfacePaperdollGump>(other.GetSerial());
    Frame();
    auto* figure = static_cast<CPaperdollElement*>(window->FindDescendantById(PaperdollId::kFigure));
    ASSERT_NE(figure, nullptr);
    const std::optional<Point> onShirt = PointOnLayer(*figure, 5);
    ASSERT_TRUE(onShirt);
    // The same drag is made twice, and SetAllowPickUp is the sole difference between them, so the
    // pick-up can't come from the point or the distance.
    figure->OnLeftDrag(onShirt->x, onShirt->y, 20, 0);
    EXPECT_FALSE(ObjectActions::Get().pickUpPending);
    figure->SetAllowPickUp(true);
    figure->OnLeftDrag(onShirt->x, onShirt->y, 20, 0);
    EXPECT_TRUE(ObjectActions::Get().pickUpPending);
}

TEST_F(PaperdollFigures, TurningTheOwnFigureOnAndOnMakesItDizzyAndTheCounterDecaysOtherwise)
{
    CPaperdollElement* figure = OpenOwn();
    ASSERT_NE(figure, nullptr);
    // Well under the limit, the check answers false and takes one off the counter, from 30 to 29.
    figure->turnedDegrees = 30;
    EXPECT_FALSE(figure->CheckSpin());
    EXPECT_EQ(figure->turnedDegrees, 29) << "one step back towards 0 a frame";
    // At 10 a press it would take 301 presses to get here, so the counter is set directly.
    figure->turnedDegrees = 3010;
    EXPECT_TRUE(figure->CheckSpin());
    EXPECT_EQ(figure->CurrentAction(), 121);
    // Past the last limit the figure falls, and the press that turns it is let go.
    struct ReleasingHost : InterfaceHost {
        void ReleaseLeftButton() override { ++releases; }
        int releases = 0;
    } host;
    // The host is a local object, so the old pointer has to be back before this function ends or
    // the interface would keep a dangling one. The checks in between are EXPECTs, which don't
    // return early and so can't skip the restoring line.
    InterfaceHost* const before = std::exchange(Interface().host, &host);
    figure->turnedDegrees = 3510;
    figure->turnSteps = 20;
    EXPECT_TRUE(figure->CheckSpin());
    EXPECT_EQ(figure->CurrentAction(), 21);
    EXPECT_EQ(host.releases, 1);
    Interface().host = before;
}

TEST_F(PaperdollFigures, OnlyCertainModelsOnLayerThreeLiftTheFigure)
{
    struct Case {
        int layer;
        int model;
        int lift;
    };
    // Both the model and the layer count: 569 and 1569 on layer 3 lift by 8, another model on
    // layer 3 doesn't lift, and neither does 569 on layer 25.
    for (const Case& each : {Case{3, 569, 8}, Case{3, 1569, 8}, Case{3, 440, 0}, Case{25, 569, 0}}) {
        EquipmentNodes worn;
        // The array is indexed by the layer number itself. It owns the node and is made anew for
        // each case, so no piece carries over and each node is freed while the manager still
        // lives.
        worn[static_cast<std::size_t>(each.layer)] =
            std::make_unique<CGrannyModelNode>(models.manager, each.model, 1, Serial{0});
        EXPECT_EQ(GetPaperdollLift(worn), each.lift) << each.model << " on " << each.layer;
    }
}

TEST_F(PaperdollFigures, TheFigurePlaysWhatTheMobileDoesButStandsWhileItRidesIsLockedOrIsPointedAt)
{
    // Set before the window opens, so that the first action the figure shows is the standing one.
    GetPlayer().standing = true;
    CPaperdollElement* figure = OpenOwn();
    ASSERT_NE(figure, nullptr);
    constexpr int kStanding = 4;
    constexpr int kRidingStill = 25;
    EXPECT_EQ(figure->CurrentAction(), kStanding);
    // Starts an action on the mobile, not on the figure, and runs a frame for the figure to take
    // it over or refuse it. Each call below uses a number of its own, so an action left from an
    // earlier step can't pass for the new one.
    const auto act = [this](int action) {
        GetPlayer().StartAnimation({.action = static_cast<std::uint16_t>(action), .frameCount = 5, .repeatCount = 0});
        Frame();
    };
    act(16);
    EXPECT_EQ(figure->CurrentAction(), 16) << "what the mobile does";

    figure->locked = true;
    act(17);
    EXPECT_EQ(figure->CurrentAction(), kStanding) << "locked";
    figure->locked = false;

    // An item worn on layer 25 is the mount, and wearing it is what makes the player ride.
    ReceivePacket(BeginPacket(PacketId::WornItem)
                      .U32(0x40000604)
                      .U16(SampleArt::kHorseMount)
                      .U8(0)
                      .U8(25)
                      .U32(TestCore::kPlayer)
                      .U16(0));
    figure->Refresh();
    act(18);
    EXPECT_EQ(figure->CurrentAction(), kRidingStill) << "riding, it sits still on its mount";
    // With the mount gone the figure must follow the mobile again, which shows that riding held it
    // back and nothing lasting.
    ReceivePacket(BeginPacket(PacketId::DeleteObject).U32(0x40000604));
    figure->Refresh();
    act(19);
    EXPECT_EQ(figure->CurrentAction(), 19);

    // With the pointer on it, and for a while after, the figure stands.
    figure->OnMouseEnter();
    act(20);
    EXPECT_EQ(figure->CurrentAction(), kStanding);
    figure->OnMouseLeave();
    act(12);
    EXPECT_EQ(figure->CurrentAction(), kStanding);
    // Waits out the pause that began when the pointer left. Action 12 was started during the pause
    // and isn't started again, so the figure has to pick it up from the mobile by itself.
    Wait(2100);
    Frame();
    Frame();
    EXPECT_EQ(figure->CurrentAction(), 12) << "the idle pause is over";
}

TEST_F(PaperdollFigures, AFigureWhoseMobileHasGoneFromTheWorldIsNoLongerDrawn)
{
    CMobile& other = AddMobile(0x00000052, {SamplePlace::kStart.x + 1, SamplePlace::kStart.y, SamplePlace::kStart.z});
    // Copied now, because the mobile is deleted below and other must not be used after that.
    const Serial shown = other.GetSerial();
    OpenOnDesktop<CInterfacePaperdollGump>(shown);
    Frame();
    ASSERT_EQ(FindPaperdollFigures(shown).size(), 1U);
    // Shows that the figure was really drawn beforehand; otherwise the empty scene list at the end
    // would prove nothing.
    ASSERT_NE(FindPaperdollFigures(shown)[0]->Model(), nullptr);
    EXPECT_EQ(display.scenes.size(), 1U);

    ReceivePacket(BeginPacket(PacketId::DeleteObject).U32(shown));
    Frame();
    ASSERT_EQ(FindPaperdollFigures(shown).size(), 1U) << "the window stays open";
    EXPECT_TRUE(display.scenes.empty());
}

TEST_F(PaperdollFigures, AClickBesideWhatTheFigureWearsNamesTheMobileWhateverKeysAreHeld)
{
    CMobile& other = AddMobile(0x00000053, {SamplePlace::kStart.x + 1, SamplePlace::kStart.y, SamplePlace::kStart.z});
    auto* window = OpenOnDesktop<CInterfacePaperdollGump>(other.GetSerial());
    Frame();
    auto* figure = static_cast<CPaperdollElement*>(window->FindDescendantById(PaperdollId::kFigure));
    ASSERT_NE(figure, nullptr);
    for (const KeyModifiers keys : {KeyModifiers{}, KeyModifiers{.alt = true}}) {
        SCOPED_TRACE(keys.alt ? "alt" : "no keys");
        actionUi.calls.clear();
        // The modifiers are shared by the whole client, so they are held just for the click and
        // cleared before anything is checked.
        Input::Get().modifiers = keys;
        // The corner at 1, 1 lies beside the model, so no worn item is hit and the click falls to
        // the mobile.
        figure->OnLeftClick(1, 1);
        Input::Get().modifiers = {};
        EXPECT_EQ(actionUi.Count("RequestObjectName", other.GetSerial()), 1);
        EXPECT_FALSE(StopFollowing()) << "nobody is followed";
    }

    // Under a target cursor the click answers it with the mobile.
    Serial targeted = 0;
    // The callback gets the mobile as a plain CDrawable and reads its serial through AsItem, which
    // takes mobiles as well as items.
    EnterTargetMode([&targeted](CDrawable& object) { targeted = AsItem(&object)->GetSerial(); });
    Input::Get().modifiers = {.alt = true};
    figure->OnLeftClick(1, 1);
    Input::Get().modifiers = {};
    EXPECT_EQ(targeted, other.GetSerial());
}

TEST_F(PaperdollFigures, AClickOnAWornItemAsksForItsMenuBeforeItAnswersATargetCursor)
{
    CPaperdollElement* figure = OpenOwn();
    ASSERT_NE(figure, nullptr);
    const std::optional<Point> onShirt = PointOnLayer(*figure, 5);
    ASSERT_TRUE(onShirt);
    // The menu request depends on this feature being on. It is switched off again at the end, and
    // the checks until then are EXPECTs, so a failure doesn't leave it on for later tests.
    SetClientFeatureFlags(static_cast<std::uint32_t>(CharacterListFlag::ObjectProperties));
    // The packet is 9 bytes long, as its own length field says: one for BF, two for the length,
    // two for 0013 and four for the serial. For the shirt it reads BF 0009 0013 40000601.
    const Bytes menuRequest = Hex(Format("BF 0009 0013 %08X", kShirt));

    Serial targeted = 0;
    EnterTargetMode([&targeted](CDrawable& object) {
        targeted = AsItem(&object)->GetSerial();
        // Leaving the mode inside the answer is what lets the second click find no cursor.
        LeaveTargetMode();
    });
    TakeSentPackets();
    actionUi.calls.clear();
    figure->OnLeftClick(onShirt->x, onShirt->y);
    EXPECT_EQ(targeted, kShirt);
    EXPECT_EQ(TakeSentPackets(), Packets{menuRequest});
    EXPECT_EQ(actionUi.Count("RequestObjectName", kShirt), 0) << "the cursor took the click";

    // Without a cursor the menu is asked for once, and the item is named.
    figure->OnLeftClick(onShirt->x, onShirt->y);
    EXPECT_EQ(TakeSentPackets(), Packets{menuRequest});
    EXPECT_EQ(actionUi.Count("RequestObjectName", kShirt), 1);
    SetClientFeatureFlags(0);
}

TEST_F(PaperdollFigures, ADoubleClickUsesTheWornItemEvenWhileATargetCursorIsUp)
{
    CPaperdollElement* figure = OpenOwn();
    ASSERT_NE(figure, nullptr);
    const std::optional<Point> onShirt = PointOnLayer(*figure, 5);
    ASSERT_TRUE(onShirt);
    // The callback does nothing and stays in target mode, so the cursor is still up when the
    // double click comes.
    EnterTargetMode([](CDrawable&) {});
    ASSERT_TRUE(IsTargetMode());
    TakeSentPackets();
    figure->OnLeftDoubleClick(onShirt->x, onShirt->y);
    // The item's serial goes out as it is, without the top bit that a paperdoll request carries.
    EXPECT_EQ(TakeSentPackets(), Packets{BuildDoubleClickPacket(kShirt).Data()});
}

TEST_F(PaperdollFigures, TheCreationFigureShowsANewHueOnWhatItWearsAtOnce)
{
    CharacterPreview preview;
    CharacterPreview::Outfit outfit;
    outfit.shirtHue = 5;
    outfit.pantsHue = 6;
    ASSERT_TRUE(preview.Build(outfit));
    // Collects the hues afresh on each call and sorts them, so that the order of the worn list
    // doesn't matter to the comparison.
    const auto wornHues = [&] {
        std::vector<HueId> hues;
        for (const CGrannyModelNode* worn : preview.Node()->WornList())
            hues.push_back(worn->GetHue());
        std::ranges::sort(hues);
        return hues;
    };
    EXPECT_EQ(wornHues(), (std::vector<HueId>{0, 5, 6})) << "the shoes have no hue";
    const std::size_t worn = preview.Node()->WornList().size();

    // The hue is set first and the clothes updated after, and only then are the hues read. The 5
    // gives way to 77, which sorts to the end, while the pants keep 6 and the shoes 0.
    preview.SetHueOn(PreviewLayer::kShirt, 77);
    preview.UpdateClothes();
    EXPECT_EQ(wornHues(), (std::vector<HueId>{0, 6, 77}));
    EXPECT_EQ(preview.Node()->WornList().size(), worn) << "the shirt's model is replaced, not added";
}
