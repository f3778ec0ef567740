// The core's share of a pass of the loop: the events, then the network and the ticks that the pacing finds due.

#include <gtest/gtest.h>

#include <deque>

#include "audio/sound/sound_channel.h"
#include "audio/sound/sound_effects.h"
#include "data/records.h"
#include "net/session_state.h"
#include "platform/media/mixer.h"
#include "session/loop_pass.h"
#include "settings/display_settings.h"
#include "support/core/test_session.h"
#include "world/objects/world_objects.h"

namespace {

/// A program whose window holds the events given, and that ends after `endAfter` of them.
struct FakeLoopSide : LoopSide {
    explicit FakeLoopSide(Input& state) : input(state) {}

    bool BeginPass() override { return refreshSerial; }
    std::optional<InputEvent> PollEvent() override
    {
        if (events.empty())
            return std::nullopt;
        InputEvent event = events.front();
        events.pop_front();
        return event;
    }
    // Notes the mouse from the shared input state and not from the event, which shows whether
    // RunLoopPass updated the state before it called here.
    void HandleEvent(const InputEvent&) override { mouseSeen.push_back(input.mouse); }
    // Compares with the events seen since the object was made, not since the pass began. The -1 of
    // endAfter matches no count, so by default no pass ends.
    bool IsEnding() const override { return endAfter == static_cast<int>(mouseSeen.size()); }
    bool TakesRestOfPass() override { return ownScreen; }
    TickDue DueTick() override { return due; }

    Input& input;
    std::deque<InputEvent> events;
    std::vector<Point> mouseSeen;
    int endAfter = -1;
    // The answer of BeginPass: whether the player takes over the session's serial in this pass.
    bool refreshSerial = true;
    bool ownScreen = false;
    TickDue due = TickDue::Tick;
};

// The side refers to the input of TestSession, a base and therefore built before this member.
struct LoopPass : TestSession, testing::Test {
    FakeLoopSide side{input};
};

using Calls = std::vector<std::string>;

TEST_F(LoopPass, EachEventReachesTheProgramAfterTheInputStateThenTheTickRuns)
{
    side.events = {MouseMoveEvent{{5, 7}}, MouseMoveEvent{{9, 2}}};
    EXPECT_EQ(RunLoopPass(input, side), PassOutcome::Ran);
    EXPECT_EQ(side.mouseSeen, (std::vector<Point>{{5, 7}, {9, 2}}));
    // One tick's work in its fixed order: the three groups, then the drawing.
    EXPECT_EQ(shell.calls, (Calls{"AdvanceAnimations", "ProcessMouse", "UpdateGumps", "DrawFrame"}));
}

TEST_F(LoopPass, AnEndStopsThePassAtItsEventAndAnOwnScreenHoldsTheNetworkAndTheTick)
{
    side.events = {MouseMoveEvent{{5, 7}}, MouseMoveEvent{{9, 2}}};
    side.endAfter = 1;
    EXPECT_EQ(RunLoopPass(input, side), PassOutcome::Ended);
    EXPECT_EQ(side.mouseSeen.size(), 1U) << "the second event waits in the window";
    EXPECT_TRUE(shell.calls.empty());

    // The same side goes on with the event that was left over.
    side.endAfter = -1;
    side.ownScreen = true;
    EXPECT_EQ(RunLoopPass(input, side), PassOutcome::Taken);
    // A pass that is taken still handles its events first; what it holds back is the network and
    // the tick.
    EXPECT_EQ(side.mouseSeen.size(), 2U);
    EXPECT_TRUE(shell.calls.empty());
}

TEST_F(LoopPass, TheTicksFollowWhatThePacingFindsDue)
{
    struct Case {
        TickDue due;
        bool frameSkipping;
        Calls calls;
    };
    const Calls groups{"AdvanceAnimations", "ProcessMouse", "UpdateGumps"};
    Calls drawn = groups;
    drawn.emplace_back("DrawFrame");
    Calls caughtUp = groups;
    caughtUp.emplace_back("PresentVideo");
    const Case cases[] = {
        {TickDue::Nothing, true, {}},
        {TickDue::Tick, true, drawn},
        {TickDue::LateTick, false, drawn},
        // The late tick that catches up does the groups' work without drawing; the one after it, in the same instant,
        // finds only the video to present.
        {TickDue::LateTick, true, caughtUp},
    };
    for (const Case& c : cases) {
        clock.Advance(1000); // Every group is due.
        DisplaySettings::Get().frameSkipping = c.frameSkipping;
        side.due = c.due;
        RunLoopPass(input, side);
        // The exchange empties the record as it is compared, so each case sees the calls of its
        // own pass only.
        EXPECT_EQ(std::exchange(shell.calls, {}), c.calls)
            << static_cast<int>(c.due) << (c.frameSkipping ? " with frame skipping" : "");
    }
}

TEST_F(LoopPass, ThePlayerTakesTheSessionsSerialInThePassesThatAskForIt)
{
    constexpr Serial kNewSerial = 0x77;
    SessionState::Get().playerSerial = kNewSerial;
    // The pass that must not change the serial comes first; after the other one the player would
    // have it already.
    side.refreshSerial = false;
    RunLoopPass(input, side);
    EXPECT_NE(GetPlayer().GetSerial(), kNewSerial);
    side.refreshSerial = true;
    RunLoopPass(input, side);
    EXPECT_EQ(GetPlayer().GetSerial(), kNewSerial);
}

TEST_F(LoopPass, TheSoundFadesAStepAfterEveryEventOneAfterTheNetworkAndOneInTheLogicGroup)
{
    constexpr int kLoop = 1;
    const Bytes record(kSoundRate * 2, 1);
    // The sound has to be in the data files before it is set to loop, and without it the counts
    // below would mean nothing.
    ASSERT_TRUE(WriteMulRecord(DataFile::SoundIndex, DataFile::Sound, kLoop, 0, record));
    audio.Start(std::make_shared<Mixer>());
    SetLoopingSound(kLoop);
    // Runs one pass and returns how many steps the loop faded in it. A step adds 20 to the
    // attenuation, so a rise of 80 is four steps. Only the difference counts, which lets the calls
    // follow one another on the same sound.
    const auto stepsOfAPass = [&](int events, TickDue due) {
        const int before = SoundState::Get().loop.attenuation;
        for (int event = 0; event < events; ++event)
            side.events.emplace_back(MouseMoveEvent{{event, event}});
        side.due = due;
        clock.Advance(80); // The logic group is due, where the pass ticks.
        RunLoopPass(input, side);
        return (SoundState::Get().loop.attenuation - before) / 20;
    };
    // With no event and no tick only the step after the network is left.
    EXPECT_EQ(stepsOfAPass(0, TickDue::Nothing), 1);
    // Three events and the network: 3 + 1.
    EXPECT_EQ(stepsOfAPass(3, TickDue::Nothing), 4);
    // The network and the logic group, which runs only when a tick is due: 1 + 1.
    EXPECT_EQ(stepsOfAPass(0, TickDue::Tick), 2);
}

} // namespace
