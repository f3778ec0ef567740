/*
 * Drives paperdoll windows with clicks and frames for a player who has entered the sample world,
 * and checks the body choice, the turning figure, the reload request and where a dropped item
 * goes. The fixture registers the item gumps, enters the world and then empties the packet queue,
 * so that later comparisons see only what a test itself causes.
 */
#include <gtest/gtest.h>

#include "client3d/gumps/items/held_item.h"
#include "client3d/gumps/items/item_family.h"
#include "client3d/gumps/items/paperdoll_gump.h"
#include "net/requests/world_requests.h"
#include "sample_data/catalog.h"
#include "support/screenshot.h"
#include "support/sent_packets.h"
#include "support3d/interface_fixture.h"
#include "world/object_actions.h"
#include "world/objects/world_objects.h"

struct PaperdollWindows : InterfaceFixture, testing::Test {
    PaperdollWindows()
    {
        RegisterItemGumps(state.registry);
        EnterAt(SamplePlace::kStart);
        TakeSentPackets();
    }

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
    // The female flag matters only for bodies that are replaced: 200 becomes 401 with it and 400
    // without it, while 990 stays 990. With flag10 set as well, 183 becomes 401 but 605 stays 605.
    for (const Case& each : {Case{402, false, false, 402}, Case{401, true, false, 401}, Case{200, true, false, 401},
                             Case{200, false, false, 400}, Case{990, false, false, 990}, Case{183, true, true, 401},
                             Case{605, true, true, 605}})
        EXPECT_EQ(ChoosePaperdollModelBody(each.body, each.female, each.flag10), each.model) << each.body;
}

TEST_F(PaperdollWindows, TheOwnPaperdollTurnsByItsButtonsAndAskedAgainRequestsItFromTheServer)
{
    auto* window = new CInterfacePaperdollGump(GetPlayer().GetSerial());
    Frame();
    EXPECT_EQ(window->id, PaperdollId::kOwn);
    auto* figure = static_cast<CPaperdollElement*>(window->FindDescendantById(PaperdollId::kFigure));
    ASSERT_NE(figure, nullptr);
    for (int turn = 0; turn < 5; ++turn)
        Press(window, PaperdollId::kTurnLeft);
    // Five presses make 50, so one press counts 10. The rotation is kept apart from that count and
    // grows by about 0.314159 a press, to 1.570795.
    EXPECT_EQ(figure->turnedDegrees, 50);
    EXPECT_NEAR(figure->rotation, 1.570795F, 1e-5F);
    Press(window, PaperdollId::kResetTurn);
    EXPECT_EQ(figure->rotation, 0.0F);
    EXPECT_EQ(figure->turnSteps, 5) << "the counters stay";

    // Empties the queue again, because the exact comparison below would fail on a packet left from
    // the steps before.
    TakeSentPackets();
    window->ReloadLayout(u"bigpaperdoll");
    // The request carries the player's serial with its top bit set, not the bare serial.
    EXPECT_EQ(TakeSentPackets(), Packets{BuildDoubleClickPacket(GetPlayer().GetSerial() | 0x80000000).Data()});
    EXPECT_NE(window->FindDescendantById(PaperdollId::kFigure), nullptr);

    const PixelBuffer picture({window->width, window->height});
    window->BlitTreeInto(picture.View(), {});
    SaveScreenshot("paperdoll", picture.View());
}

TEST_F(PaperdollWindows, AnItemLetGoOverAnotherPaperdollGoesToThatMobile)
{
    CMobile& other = AddMobile(0x00000050, {SamplePlace::kStart.x + 1, SamplePlace::kStart.y, SamplePlace::kStart.z});
    auto* window = new CInterfacePaperdollGump(other.GetSerial());
    Frame();
    EXPECT_EQ(window->id, PaperdollId::kOther);
    CItem& apple = AddItem(0x40000500, SampleArt::kApple, SamplePlace::kStart);
    // The pick-up comes before the cursor is made, so that there is an item in hand to plan a drop
    // for.
    BeginPickUp(apple, 1);
    auto* held = new CHeldItemCursor();
    const DropPlan plan = held->PlanDropAt(window->ScreenPosition() + Point{window->width / 2, 20});
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->target, other.GetSerial());
}
