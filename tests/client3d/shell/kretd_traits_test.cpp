#include <gtest/gtest.h>

#include "audio/sound/sound_channel.h"
#include "client3d/shell/kretd_traits.h"
#include "net/packet_buffer.h"
#include "net/requests/typed_command.h"
#include "session/macros/macro_actions.h"
#include "support/core/test_session.h"
#include "support/sent_packets.h"
#include "world/walking/path_walker.h"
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

} // namespace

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
    traits.soundFailureEnding = " ";
    EXPECT_EQ(SoundFailureText("DirectSound SetPan failed."), "DirectSound SetPan failed. ");
}

TEST_F(KretdCore, TheThunderSoundsBringALightningAndOtherSoundsDoNot)
{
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
    ASSERT_EQ(texts.size(), 3U);
    for (const OverheadText& text : texts) {
        EXPECT_EQ(text.hue, 945) << UniStrToAscii(text.text);
        EXPECT_EQ(text.font, 3);
    }
    EXPECT_EQ(UniStrToAscii(texts[1].text), "Stopped following.");
}
