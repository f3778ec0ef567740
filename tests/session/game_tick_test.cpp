// The tick's groups, and what they drive: the clock, the flood control and the update range.

#include <gtest/gtest.h>

#include "settings/display_settings.h"
#include "settings/speech_settings.h"
#include "support/core/test_session.h"
#include "world/properties/property_lists.h"
#include "world/status/timers.h"

namespace {

struct Tick : TestSession, testing::Test {
    /// What a tick so long after the last one asks of the program.
    std::vector<std::string> After(Ticks delay, bool skipDrawing = false)
    {
        // The clock moves before the tick runs. Taking the calls also empties the log, so each
        // comparison sees one tick only.
        clock.Advance(delay);
        GameTick(skipDrawing);
        return std::exchange(shell.calls, {});
    }
};

using Calls = std::vector<std::string>;

// Animations run at 0 and again at 32 + 1 + 43 = 76 ms, mouse and windows at 0 and 33 ms. At 32 ms
// neither period has passed. Skipping the drawing drops DrawFrame but keeps the updates.
TEST_F(Tick, GroupsRunWhenTheirPeriodHasPassed)
{
    EXPECT_EQ(After(0), (Calls{"AdvanceAnimations", "ProcessMouse", "UpdateGumps", "DrawFrame"}));
    EXPECT_EQ(After(32), (Calls{"PresentVideo"}));
    EXPECT_EQ(After(1), (Calls{"PresentVideo", "ProcessMouse", "UpdateGumps", "DrawFrame"}));
    EXPECT_EQ(After(43, true), (Calls{"AdvanceAnimations", "ProcessMouse", "UpdateGumps"}));

    // With the reduced rate the mouse and windows still run at both ticks, 50 ms apart, but a
    // frame is drawn only at the second.
    DisplaySettings::Get().reduceFramerate = true;
    EXPECT_EQ(After(50), (Calls{"PresentVideo", "ProcessMouse", "UpdateGumps"}));
    EXPECT_EQ(After(50), (Calls{"DrawFrame", "AdvanceAnimations", "ProcessMouse", "UpdateGumps"}));
}

// The ticks fall at 0, 1, 63, 77 and 78 ms. At 63 the 33 ms group is due but the animations
// aren't; at 77 the animations are due and the group, run 14 ms before, isn't. Drawing comes last
// in each tick unless it is skipped.
TEST_F(Tick, AProgramThatDrawsEveryTickDrawsOnceAfterItsGroupsAndStepsAnimationsAtItsOwnPeriod)
{
    ProgramTraits::Get().drawsEveryTick = true;
    ProgramTraits::Get().animationPeriod = 76;
    ProgramTraits::Get().runsFrameGroupFirst = true;
    DisplaySettings::Get().reduceFramerate = true; // A setting of the other program: it changes nothing here.
    EXPECT_EQ(After(0), (Calls{"ProcessMouse", "UpdateGumps", "AdvanceAnimations", "DrawFrame"}));
    EXPECT_EQ(After(1), (Calls{"DrawFrame"}));
    EXPECT_EQ(After(62), (Calls{"ProcessMouse", "UpdateGumps", "DrawFrame"}));
    EXPECT_EQ(After(14), (Calls{"AdvanceAnimations", "DrawFrame"}));
    EXPECT_EQ(After(1, true), (Calls{}));
}

TEST_F(Tick, TheCountdownsAreCurrentEveryHalfSecondOrWithoutThatGroupAtEachInterfaceUpdate)
{
    constexpr Ticks kEnoughForBoth = 40;
    for (const bool timerGroup : {true, false}) {
        ProgramTraits::Get().runsTimerGroup = timerGroup;
        const int id = CTimerManager::Get().AddTimer(CTimer(TimerType::EveryCheck, 10, 1));
        After(0);
        // The clock jumps without a tick, so the next tick has to make up the three seconds at
        // once: 10 - 3 leaves 7. The extra 40 ms are more than the 33 ms period, which makes the
        // interface update due as well.
        clock.Advance(3000);
        After(kEnoughForBoth);
        EXPECT_EQ(CTimerManager::Get().GetTimeLeft(id), 7) << (timerGroup ? "with" : "without") << " a timer group";
        CTimerManager::Get().RemoveTimer(id);
    }
}

// The ticks at 40 and 75 ms each run the 33 ms group. The light steps again only at 76 ms.
TEST_F(Tick, TheViewsLightStepsWithEachLogicGroupAndOnlyThen)
{
    After(0);
    EXPECT_EQ(presenter.lightSteps, 1);
    After(40);
    After(35);
    EXPECT_EQ(presenter.lightSteps, 1) << "the 33 ms group leaves the light alone";
    After(1);
    EXPECT_EQ(presenter.lightSteps, 2);
}

// A minute of the game lasts twenty ticks of one second. The twentieth must carry through both
// minute and hour, from 23:59 to 0:00.
TEST_F(Tick, TwentySecondsEndTheLastMinuteOfTheDay)
{
    GameClock& time = world.gameClock;
    time.hour = 23;
    time.minute = 59;
    for (int second = 0; second < 19; ++second)
        After(1000);
    EXPECT_EQ(time.minute, 59);
    After(1000);
    EXPECT_EQ(std::tie(time.hour, time.minute, time.second), std::tuple(0, 0, 0));
}

// The limit is also the rate at which the count of spoken characters falls: 25 characters at 10 a
// second take 2.5 seconds, announced as 3.
TEST_F(Tick, FloodedSpeechWaitsItsTurn)
{
    SpeechSettings::Get().spamLimit = 10;
    After(0);
    CountSpokenText(25);
    QueueAsciiSpeech("a long first line", 0, 52);
    QueueUnicodeSpeech(u"b", 2, 52);
    ShowSpamWarning();
    EXPECT_EQ(textUi.LastMessage(), "[Spam detected, speech queued for 3 seconds]");

    // Each tick is worth less than one character.
    for (int tick = 0; tick < 13; ++tick)
        After(77);
    EXPECT_EQ(session.chat.speech.spokenAmount, 15);
    EXPECT_TRUE(TakeSentPackets().empty());
    // The count of 15 was still above the limit. Another second brings it to 5, and the first line
    // goes out alone; the second has to wait for a later tick.
    After(1000);
    EXPECT_EQ(TakeSentPackets(), std::vector<Bytes>{Hex("03 001A 00 0034 0003 'a long first line'00")});
    After(2000);
    EXPECT_EQ(TakeSentPackets(), std::vector<Bytes>{Hex("AD 0010 02 0034 0003 'enu'00 0062 0000")});

    // A limit of zero can't be used to divide the backlog into seconds, yet the warning is still
    // called with it. Speech is free afterwards.
    SpeechSettings::Get().spamLimit = 0;
    ShowSpamWarning();
    After(5000);
    EXPECT_TRUE(CanSpeakNow());
}

TEST_F(Tick, RangeRequestsAreSpacedAndTheLastWishWins)
{
    After(0);
    EnterAt({100, 100, 0});
    After(100);
    EXPECT_TRUE(TakeSentPackets().empty()) << "18 suits the window already";

    // Three steps down from 18 end at 15. The request for 17 goes out, 16 is passed over because a
    // newer wish replaced it, and 15 follows once the spacing allows. The current range stays 18
    // until the server confirms.
    for (int i = 0; i < 3; ++i)
        DecreaseUpdateRange();
    After(700);
    EXPECT_EQ(TakeSentPackets(), std::vector<Bytes>{Hex("C8 11")});
    After(100);
    EXPECT_EQ(TakeSentPackets(), std::vector<Bytes>{Hex("C8 0F")});
    ShowUpdateRange();
    EXPECT_EQ(textUi.LastMessage(), "Desired update range is 15, current is 18");

    // The item is 17 tiles from the player: inside a range of 18, outside 15, so applying the
    // smaller range removes it.
    AddItem(0x40000001, 5, {117, 100, 0});
    TakeSentPackets();
    ApplyServerUpdateRange(15, true);
    EXPECT_EQ(FindObjectBySerial(0x40000001), nullptr);
    After(1000);
    EXPECT_TRUE(TakeSentPackets().empty()) << "the player's choice ends the automatic range";
}

TEST_F(Tick, PropertyRequestsGoWithTheLogicGroupUnlessTheProgramSendsThemOnEveryTick)
{
    After(0);
    EnterAt({100, 100, 0});
    AddItem(0x40000002, 5, {101, 100, 0});
    AddItem(0x40000003, 5, {102, 100, 0});
    // Lets the requests caused by entering and adding items go out and drops them, so that only
    // the queued ones are compared below. This tick also starts the 76 ms that 1 + 75 then fill.
    After(100);
    TakeSentPackets();
    PropertyListCache::Get().batching = false;

    QueuePropertyRequest(0x40000002);
    After(1);
    EXPECT_TRUE(TakeSentPackets().empty());
    After(75);
    EXPECT_EQ(TakeSentPackets(), std::vector<Bytes>{Hex("BF 0009 0010 40000002")});

    ProgramTraits::Get().requestsPropertiesEveryTick = true;
    QueuePropertyRequest(0x40000003);
    After(1);
    EXPECT_EQ(TakeSentPackets(), std::vector<Bytes>{Hex("BF 0009 0010 40000003")});
}

TEST_F(Tick, WarModeChangesOnlyWhenTheServerSays)
{
    EnterAt({100, 100, 0});
    world.warMode.extraBytes = {1, 2, 3};
    // The toggle only asks; the player's mode changes when the server's answer is applied. The
    // second toggle therefore asks for 00, the opposite of the confirmed mode. For a dead player
    // 2C 00 goes out ahead of it.
    ToggleWarMode();
    EXPECT_FALSE(GetPlayer().warMode);
    ApplyServerWarMode(true);
    GetPlayer().SetDead(true);
    ToggleWarMode();
    EXPECT_EQ(TakeSentPackets(), (std::vector<Bytes>{Hex("72 01 010203"), Hex("2C 00"), Hex("72 00 010203")}));
}

// Without a target the name is sent at once. With one, the packet waits for the pick and adds the
// tile "100 101 -2" or the serial 1. A pick uses up the request, so the third finds nothing to
// answer.
TEST_F(Tick, NamedCommandsCarryWhatWasPicked)
{
    EnterAt({100, 101, -2});
    RequestTargetByName("fire", TargetKind::None, 0);
    RequestTargetByName("fire", TargetKind::Location, 0);
    EXPECT_TRUE(PickTarget(GetPlayer()));
    RequestTargetByName("", TargetKind::Object, 12);
    EXPECT_TRUE(PickTarget(GetPlayer()));
    EXPECT_FALSE(PickTarget(GetPlayer()));
    EXPECT_EQ(TakeSentPackets(), (std::vector<Bytes>{Hex("12 0009 27 'fire'00"), Hex("12 0014 27 'fire 100 101 -2'00"),
                                                     Hex("12 0009 2F '12 1'00")}));
}

} // namespace
