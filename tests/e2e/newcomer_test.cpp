// A first visit from end to end: a new character walks, runs, opens a door, speaks and quits.
#include <gtest/gtest.h>

#include "client2d/windows/chat/bark_gump.h"
#include "client2d/windows/login/creation/appearance_gump.h"
#include "client2d/windows/login/creation/profession_gump.h"
#include "client2d/windows/login/server_list_gump.h"
#include "client2d/windows/login/yes_no_gumps.h"
#include "client_support/played_client.h"
#include "client_support/window_test.h"
#include "net/session_state.h"
#include "sample_data/catalog.h"
#include "seam/macro_ui.h"
#include "world/objects/world_objects.h"

namespace {

constexpr GumpArtId kOkay = 2074;

struct Newcomer : testing::Test, PlayedClient {
    enum class Gait { Standing, Walking, Running };

    // Emptying the server's character list before the login makes the choice of a server lead to
    // creation. Each WaitFor holds back the next input until the screen meant to receive it is
    // there.
    void CreateCharacter()
    {
        server.characters = {};
        StartAtLogin();
        Type(u"kestral\r");
        WaitFor<CServerListGump>();
        PressKey(Key::Enter);
        for (const int choice : {0, 1}) // A category, then one of its professions.
            Click(*ShownChildren<CProfessionButtonGump>(WaitFor<CProfessionGump>()).at(choice));
        WaitFor<CCharCreationGump>();
        Type(u"Rowan\r");
    }

    // The server moves the player; the wait gives the client time to follow before anything is
    // clicked relative to the new place.
    void StandAt(TilePos position)
    {
        GetScene().Teleport(position);
        Wait(500);
    }

    /// How the gesture moves the player from the square, as the server sees it.
    Gait GaitOf(const std::function<void()>& gesture)
    {
        StandAt(SamplePlace::kStart);
        gesture();
        Wait(1000);
        EXPECT_EQ(GetPlayer().Position(), GetScene().Player().position);
        // Without this early return, a gesture that moved nobody would be judged by a walk request
        // left from an earlier gesture, or by back() of an empty list.
        if (GetPlayer().Position() == SamplePlace::kStart)
            return Gait::Standing;
        constexpr int kRunBit = 0x80;
        // Byte 0 is the packet id and byte 1 the direction with the run bit on top: 0x84 is a run
        // and 0x04 a walk, both in direction 4. The last request decides.
        return (server.Received(PacketId::WalkRequest).back().at(1) & kRunBit) != 0 ? Gait::Running : Gait::Walking;
    }

    // The distance between pointer and player chooses the gait: the test expects walking at 2
    // tiles and running at 8. The point is counted from kStart, so the player must be standing
    // there, as GaitOf arranges.
    void HoldRightButton(int tilesAhead)
    {
        const Point at = PointOn(SamplePlace::kStart + TilePos{tilesAhead, 0, 0});
        Press(at, MouseButton::Right);
        Wait(900);
        Release(at, MouseButton::Right);
    }

    /// The first press may only turn the player.
    void PressArrowTwice(KeyModifiers modifiers)
    {
        for (int press = 0; press < 2; ++press) {
            PressKey(Key::Down, modifiers);
            Wait(500);
        }
    }
};

TEST_F(Newcomer, CreatesACharacterWalksRunsOpensADoorSpeaksAndQuits)
{
    CreateCharacter();
    ASSERT_TRUE(WaitUntil(IsInWorld));
    Wait(500);

    EXPECT_EQ(GaitOf([this] { HoldRightButton(2); }), Gait::Walking);
    EXPECT_EQ(GaitOf([this] { HoldRightButton(8); }), Gait::Running);
    EXPECT_EQ(GaitOf([this] { PressArrowTwice({}); }), Gait::Walking);
    EXPECT_EQ(GaitOf([this] { PressArrowTwice({.ctrl = true}); }), Gait::Running);

    const SceneObject& door = Named("a door");
    // A copy, because door refers to the server's live object, whose graphic changes when the door
    // opens.
    const auto closed = door.graphic;
    StandAt(door.position + TilePos{1, 1, 0});
    DoubleClick(PointOn(door.serial));
    Wait(300);
    EXPECT_NE(door.graphic, closed);
    EXPECT_EQ(FindObjectBySerial(door.serial)->graphic, door.graphic);

    Say(u"Anybody home?");
    const std::vector<CBarkGump*> barks = Barks::Get().StackOf(&GetPlayer());
    ASSERT_FALSE(barks.empty());
    EXPECT_EQ(barks.front()->Text().text, u"Anybody home?");
    Screenshot("newcomer_at_the_door");

    MacroUi::Get().AskToQuit();
    Click(ChildWithArt(WaitFor<CYesNoGump>(), kOkay));
    Wait(300);
    EXPECT_FALSE(IsRunning());
    // The server has dropped its scene too, so the quit was noticed at both ends.
    EXPECT_EQ(server.NewestScene(), nullptr);
}

} // namespace
