/*
 * Checks how the kretd shell departs from the shared client core: server packets and player
 * actions go in, and the tests read the recorded calls, sent packets and global state that result.
 * Both fixtures apply the kretd traits before the player enters the world and then discard what
 * was sent, so a test sees only its own packets. One fixture also installs the kretd packet
 * handlers; the other leaves that to its test, which compares the two tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "audio/sound/sound_channel.h"
#include "client3d/shell/kretd_traits.h"
#include "net/packet_buffer.h"
#include "net/requests/typed_command.h"
#include "session/macros/macro_actions.h"
#include "support/core/test_session.h"
#include "support/sent_packets.h"
#include "world/magic/spellbook.h"
#include "world/objects/environment.h"
#include "world/status/status_record.h"
#include "world/walking/path_walker.h"
#include "world/weather.h"
#include "world/world_actions.h"

namespace {

/// The shared core as `kretd` sets it up.
struct KretdCore : testing::Test, TestSession {
    KretdCore()
    {
        UseKretdTraits(traits);
        UseKretdHandlers(PacketDispatcher::Get());
        EnterAt({100, 100});
        TakeSentPackets();
    }
};

/// The shared core with the common packet table, before `kretd` departs from it.
struct CommonTableCore : testing::Test, TestSession {
    static constexpr Serial kVendor = 0x44;

    CommonTableCore()
    {
        UseKretdTraits(traits);
        EnterAt({100, 100});
        AddMobile(kVendor, {101, 100});
        TakeSentPackets();
    }
};

/// A packet that the common table acts on, and how to tell that it did.
struct TableCase {
    const char* name;
    std::function<PacketBuffer()> packet;
    std::function<bool(CommonTableCore&)> acted;
    // Whether the kretd table acts on the packet. The common table is expected to do the opposite,
    // so every case must act under exactly one of the two.
    bool kretdActs;
};

} // namespace

TEST_F(CommonTableCore, KretdPassesOverTheSharedPacketsItHasNoUseForAndReadsTheSpellStateAfterTwoValues)
{
    constexpr int kSpell = 301;
    const std::vector<TableCase> cases = {
        {"shop closed", [] { return BeginPacket(PacketId::BuyItems).U32(kVendor).U8(0); },
         [](CommonTableCore& core) { return core.windows.Count("CloseShop", kVendor) > 0; }, false},
        {"weather", [] { return BeginPacket(PacketId::Weather).U8(2).U8(10).U8(0); },
         [](CommonTableCore&) { return Weather::Get().state != WeatherType::None; }, false},
        {"sign", [] { return BeginPacket(PacketId::Sign).U32(kVendor).U16(0).U16(2).Text("a").U16(2).Text("b"); },
         [](CommonTableCore& core) {
             return std::ranges::any_of(core.documents.calls,
                                        [](const std::string& call) { return call.starts_with("ShowSign"); });
         },
         false},
        {"second combatants", [] { return BeginPacket(PacketId::SecondCombatantList).U32(0).U8(1).U32(kVendor); },
         [](CommonTableCore&) { return !StatusState::Get().secondCombatants.empty(); }, false},
        {"spell state after two values",
         [] { return BeginExtendedPacket(ExtendedCommand::SpellStateAfterValues).U32(7).U32(8).U16(kSpell).U8(3); },
         [](CommonTableCore&) { return GetSpellState(kSpell) == 3; }, true},
    };
    // Weather, status and spell state are singletons and the call logs add up, so a trace left by
    // an earlier case or by the first loop would make acted true without the packet having done
    // anything.
    const auto reset = [this] {
        windows.calls.clear();
        documents.calls.clear();
        Weather::Get().state = WeatherType::None;
        StatusState::Get().secondCombatants.clear();
        SpellState::Get().states.clear();
    };

    for (const TableCase& test : cases) {
        reset();
        ReceivePacket(test.packet());
        EXPECT_EQ(test.acted(*this), !test.kretdActs) << "common table: " << test.name;
    }
    // The dispatcher is changed in place, so the loop over the common table has to come first.
    UseKretdHandlers(PacketDispatcher::Get());
    for (const TableCase& test : cases) {
        reset();
        ReceivePacket(test.packet());
        EXPECT_EQ(test.acted(*this), test.kretdActs) << "kretd: " << test.name;
    }
    // The shell's packet is read and goes no further.
    ReceivePacket(BeginPacket(PacketId::Unused5C).U8(1));
    // Nothing has taken the sent packets since the constructor, so this covers all eleven
    // received: five cases under each table and the last one.
    EXPECT_TRUE(TakeSentPackets().empty());
}

TEST_F(KretdCore, SpeaksInItsOwnHueAndEndsATypedCommandWithSeven)
{
    ShowMacroMessage("Always Run is now on.");
    ASSERT_FALSE(textUi.messages.empty());
    EXPECT_EQ(textUi.messages.back().hue, 945);
    EXPECT_EQ(textUi.messages.back().font, 3);

    SendPacket(BuildTypedCommandPacket(kPlayer, 0x1E));
    const Packets sent = TakeSentPackets();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].front(), 0xD7);
    EXPECT_EQ(sent[0].back(), 7);
}

TEST_F(KretdCore, ASoundFailureEndsWithTheProgramsBlanks)
{
    EXPECT_EQ(SoundFailureText("DirectSound SetPan failed."), "DirectSound SetPan failed.  ");
    // Two blanks become one without a new setup: the ending is read from the traits at each call.
    traits.soundFailureEnding = " ";
    EXPECT_EQ(SoundFailureText("DirectSound SetPan failed."), "DirectSound SetPan failed. ");
}

TEST_F(KretdCore, TheThunderSoundsBringALightningAndOtherSoundsDoNot)
{
    // 526 is the counter-example. Counting by sound number keeps the calls of earlier rounds out,
    // so the log needs no clearing.
    for (const int sound : {525, 544, 755, 1230, 526}) {
        ReceivePacket(BeginPacket(PacketId::Sound).U8(1).U16(sound).U16(0).U16(100).U16(100).U16(0));
        EXPECT_EQ(presenter.Count("StartThunder", sound), sound == 526 ? 0 : 1) << sound;
    }
}

TEST_F(KretdCore, FollowingIsToldOverThePlayerInTheProgramsHue)
{
    const CMobile& guide = AddMobile(kPlayer + 1, {101, 100});
    StartFollowing(guide);
    ASSERT_TRUE(StopFollowing());
    // An Alt click on the player who follows nobody.
    input.modifiers = {.alt = true};
    OnWorldObjectClick(&GetPlayer());
    const std::vector<OverheadText> texts = overhead.GetTexts(GetPlayer());
    // The start, the stop and the Alt click leave three texts together, and index 1 below is the
    // one from the stop.
    ASSERT_EQ(texts.size(), 3U);
    for (const OverheadText& text : texts) {
        EXPECT_EQ(text.hue, 945) << UniStrToAscii(text.text);
        EXPECT_EQ(text.font, 3);
    }
    EXPECT_EQ(UniStrToAscii(texts[1].text), "Stopped following.");
}

TEST_F(KretdCore, TheServersLightGoesToThirtyOneAndADarkerLevelIsTakenAsIt)
{
    // Levels up to 31 are kept, and 32 and 255 are cut to 31. Nothing is reset between cases, so 4
    // after 31 and 0 after 255 also show that a lower level replaces a higher one.
    const std::pair<std::uint8_t, int> cases[] = {{20, 20}, {30, 30}, {31, 31}, {4, 4}, {32, 31}, {255, 31}, {0, 0}};
    for (const auto& [level, kept] : cases) {
        ReceivePacket(BeginPacket(PacketId::GlobalLight).U8(level));
        EXPECT_EQ(Environment::Get().globalLight, kept) << static_cast<int>(level);
    }
}

TEST_F(KretdCore, PullingAStatusBarOutOfTheWorldLeavesTheQuestionToTheBar)
{
    CMobile& stranger = AddMobile(kPlayer + 1, {101, 100});
    for (const bool kretdsOwn : {true, false}) {
        traits.statusWindowsAskForStatus = kretdsOwn;
        BeginDragObject(&stranger);
        // The call log is not cleared between rounds, so one drag in each brings the count to 2.
        EXPECT_EQ(actionUi.Count("DragStatusWindow", stranger.GetSerial()), kretdsOwn ? 1 : 2);
        // With the trait off, the drag itself sends the status request, which ends in the
        // stranger's serial: kPlayer + 1 is 2.
        const Packets expected = kretdsOwn ? Packets{} : Packets{Hex("34 EDEDEDED 04 00000002")};
        EXPECT_EQ(TakeSentPackets(), expected) << (kretdsOwn ? "kretd" : "client");
    }
}
