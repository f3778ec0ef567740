/*
 * Runs macros of the 3D client through the shared runner and checks what comes out: packets sent,
 * messages shown, and changes to zoom, update range and settings. Each test puts its actions into
 * a single macro, which Run starts and steps; the runner looks each action up in the installed
 * table. Typed lines go past the runner straight to SendSpeechLine3D, which picks the channel by
 * the first character. Taking the sent packets also empties the queue, so each check sees what was
 * sent since the last one. Session state, last target and hooks are globals that a test sets
 * before it runs the macro.
 */
#include <gtest/gtest.h>

#include "chat/chat_module.h"
#include "client3d/scene/world/macro_actions_3d.h"
#include "data/mob_types.h"
#include "net/session_state.h"
#include "seam/program_traits.h"
#include "session/macros/macro_runner.h"
#include "settings/play_settings.h"
#include "support/core/fake_desktop_ui.h"
#include "support/sent_packets.h"
#include "support3d/town_3d.h"
#include "world/objects/target_mode.h"
#include "world/update_range.h"

namespace {

/// The chat and macro state of the session, which the world's test core lacks.
struct ChatAndMacros {
    ChatModule chat;
    Macros macros;
    MacroRunner runner;
    MacroActions3D actions3D;
    FakeMacroUi macroUi;
};

struct Macros3D : testing::Test, Town3D, ChatAndMacros {
    Macros3D()
    {
        // The runner is shared by both clients, so the table of the one under test has to be
        // installed first. Packets from setting up the town are then thrown away, or the first
        // test check would count them.
        Macros::Get().actions = KretdMacroActions();
        TakeSentPackets();
    }

    // Replaces the macro list with one macro and runs it by hand. Twelve steps are enough for the
    // longest list used here, eight actions, and for an action that gives up after more than ten
    // tries.
    void Run(std::vector<MacroAction> actions)
    {
        Macros::Get().list = {Macro{.actions = std::move(actions)}};
        StartMacro(0);
        for (int step = 0; step < 12; ++step)
            StepMacro();
    }

    /// The speech types of the unicode speech packets sent.
    static std::vector<int> SpokenTypes()
    {
        std::vector<int> types;
        for (const Bytes& packet : TakeSentPackets()) {
            // The speech type follows the packet number and a two-byte length, so a packet must
            // have at least four bytes before it is read.
            if (packet.size() > 3 && packet[0] == 0xAD)
                types.push_back(packet[3]);
        }
        return types;
    }
};

TEST_F(Macros3D, TheTableHoldsFiftyEightActionsInTheFilesOrder)
{
    const auto table = KretdMacroActions();
    // The count must hold before the fixed positions below may be indexed.
    ASSERT_EQ(table.size(), 58U);
    EXPECT_EQ(table[0].type, MacroActionType::Say);
    EXPECT_EQ(table[37].name, "PrevCommand");
    EXPECT_EQ(table[41].name, "SetUpdateRange");
    EXPECT_EQ(table[56].name, "InvokeVirtue");
    EXPECT_EQ(table[57].name, "BandageSelf");
    for (const MacroActionInfo& info : table)
        EXPECT_NE(info.run, nullptr) << info.name;

    // The target system and the buff bar are `client`'s alone, the command line and the camera this program's.
    using enum MacroActionType;
    // Searches by the type member alone, so the same check serves both tables.
    const auto has = [](std::span<const MacroActionInfo> actions, MacroActionType type) {
        return std::ranges::find(actions, type, &MacroActionInfo::type) != actions.end();
    };
    for (const MacroActionType type :
         {SelectNext, SelectPrevious, SelectNearest, AttackSelectedTarget, UseSelectedTarget, CurrentTarget,
          ToggleTargetSystem, ToggleBuffIconWindow, BandageTarget}) {
        EXPECT_FALSE(has(table, type)) << static_cast<int>(type);
        EXPECT_TRUE(has(ClientMacroActions(), type)) << static_cast<int>(type);
    }
    for (const MacroActionType type : {PrevCommand, NextCommand, ZoomIn, ZoomOut, ToggleZoomLock, EchoCameraDistance,
                                       DefaultCameraDistance, SetCameraDistance})
        EXPECT_FALSE(has(ClientMacroActions(), type)) << static_cast<int>(type);
}

TEST_F(Macros3D, EachActionThatTalksToTheServerSendsItsOwnRequest)
{
    // AttackLast sends nothing without a last target.
    TargetMode::Get().lastTarget = LastTarget{kPlayer + 1, {}, 0};
    using enum MacroActionType;
    /// The first byte of the one packet sent, and one byte further in that tells its kind.
    struct Case {
        MacroAction action;
        std::uint8_t packet;
        std::size_t at;
        std::uint8_t kind;
    };
    // Text commands carry a one-byte kind behind the number and length. The other two carry a
    // two-byte kind, high byte first, and these offsets point at its low byte; in a typed command
    // a four-byte serial comes before it.
    constexpr std::size_t kTextCommandKind = 3;
    constexpr std::size_t kExtendedKind = 4;
    constexpr std::size_t kTypedCommandKind = 8;
    const Case cases[] = {
        {{Say, 0, u"hail"}, 0xAD, 3, 0},
        {{Emote, 0, u"waves"}, 0xAD, 3, 2},
        {{Whisper, 0, u"psst"}, 0xAD, 3, 8},
        {{Yell, 0, u"help"}, 0xAD, 3, 9},
        {{Walk, 2}, 0x02, 0, 0x02},
        {{WarPeace}, 0x72, 0, 0x72},
        {{OpenDoor}, 0x12, kTextCommandKind, 88},
        {{UseSkill, 21}, 0x12, kTextCommandKind, 0x24},
        {{LastSkill}, 0x12, kTextCommandKind, 0x24},
        {{Bow}, 0x12, kTextCommandKind, 199},
        {{Salute}, 0x12, kTextCommandKind, 199},
        {{InvokeVirtue, 3}, 0x12, kTextCommandKind, 244},
        {{EquipLastWeapon}, 0xD7, kTypedCommandKind, 0x1E},
        {{Open, static_cast<int>(MacroWindow::Paperdoll)}, 0x06, 1, 0x80},
        {{Open, static_cast<int>(MacroWindow::Guild)}, 0xD7, kTypedCommandKind, 40},
        {{Open, static_cast<int>(MacroWindow::QuestLog)}, 0xD7, kTypedCommandKind, 50},
        {{PrimaryAbility}, 0xBF, kExtendedKind, 0x09},
        {{SecondaryAbility}, 0xBF, kExtendedKind, 0x0A},
        {{AttackLast}, 0x05, 0, 0x05},
    };
    // Each row runs alone and must send exactly one packet, so an action that sends an extra
    // request fails as well. Rows with offset 0 are told by the packet number alone.
    for (const Case& c : cases) {
        Advance(5000); // no spam
        Run({c.action});
        const std::vector<Bytes> sent = TakeSentPackets();
        const auto name = FindMacroAction(c.action.type)->name;
        ASSERT_EQ(sent.size(), 1U) << name;
        EXPECT_EQ(sent[0][0], c.packet) << name;
        // Checked before the byte is read, since packet lengths differ between the rows.
        ASSERT_GT(sent[0].size(), c.at) << name;
        // The kind is used as a mask: its bits must be set, but others may be too. That lets the
        // paperdoll row ask for just the top bit of a serial's first byte, whatever the rest of it
        // holds.
        EXPECT_EQ(sent[0][c.at] & c.kind, c.kind) << name;
    }
}

TEST_F(Macros3D, TheSharedRunnerZoomsTheViewAndSaysNothingForAnEmptyLine)
{
    view.ResetZoom();
    const float full = view.GetZoom();
    // Two steps of 0.25 each bring the camera 0.5 nearer. Say without text must neither send a
    // packet nor stop the macro.
    Run({{MacroActionType::ZoomIn}, {MacroActionType::ZoomIn}, {MacroActionType::Say}});
    EXPECT_NEAR(view.GetZoom(), full - 0.5F, 0.001F);
    EXPECT_TRUE(SpokenTypes().empty());
    // The distance comes from the action's text, not from its number, which is 0 here.
    Run({{MacroActionType::SetCameraDistance, 0, u"6.5"}});
    EXPECT_NEAR(view.GetZoom(), 6.5F, 0.001F);
    Run({{MacroActionType::DefaultCameraDistance}});
    EXPECT_NEAR(view.GetZoom(), full, 0.001F);
}

TEST_F(Macros3D, ACommandLineIsRoutedByItsFirstCharacterWhichIsNeverSent)
{
    struct Case {
        std::u16string_view line;
        int type;
    };
    for (const Case c : {Case{u"!help", 9}, Case{u":waves", 2}, Case{u";psst", 8}, Case{u"\\guild", 13},
                         Case{u"|allies", 14}, Case{u"xhello", 0}}) {
        Advance(5000); // no spam
        SendSpeechLine3D(c.line);
        // Comparing the whole list also catches a line that is sent twice or not at all.
        EXPECT_EQ(SpokenTypes(), std::vector<int>{c.type}) << std::string(c.line.begin(), c.line.end());
    }
    SendSpeechLine3D(u"");
    EXPECT_TRUE(TakeSentPackets().empty());
    // A grave accent hands the rest to conference chat, which says it in the current conference.
    SendSpeechLine3D(u"`hello");
    const std::vector<Bytes> sent = TakeSentPackets();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0][0], 0xB3);
    // 3 + 4 + 2 + 10 + 2 = 21 bytes, with two bytes for each of the five letters and for the
    // terminator. If the grave accent were sent too, it would be 23.
    EXPECT_EQ(sent[0].size(), 3U + 4U + 2U + 5U * 2U + 2U);
}

TEST_F(Macros3D, APartyLineGoesToThePartyAndADotLineIsSpeechForABodyWithoutCommands)
{
    // "quit" leaves the party: the remove request names the player.
    SendSpeechLine3D(u"/quit");
    std::vector<Bytes> sent = TakeSentPackets();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0][0], 0xBF);

    // The rest of the test holds only for a body without commands; for another, these markers
    // could start a command.
    ASSERT_FALSE(CMobTypeTable::MayUseCommands(GetPlayer().graphic));
    for (const std::u16string_view line : {u".where", u"=where"}) {
        Advance(5000);
        SendSpeechLine3D(line);
        sent = TakeSentPackets();
        ASSERT_EQ(sent.size(), 1U);
        EXPECT_EQ(sent[0][0], 0xAD);
        EXPECT_EQ(sent[0][3], 0);
        // The marker is not said: the line ends with "where" and its terminator.
        const Bytes tail(sent[0].end() - 12, sent[0].end());
        EXPECT_EQ(tail, (Bytes{0, 'w', 0, 'h', 0, 'e', 0, 'r', 0, 'e', 0, 0}));
    }
    // The position would be the command's answer, so its absence shows that the line was treated
    // as speech.
    EXPECT_TRUE(std::ranges::none_of(textUi.messages, [](const auto& message) {
        return std::string_view(message.text).starts_with("You are at:");
    }));
}

// Runs one macro of eight actions with the session out of the world. Zoom, always run, the
// recalled command line and the cancelled opening take effect; speech, update range, attack and
// ability do not. The hooks record their calls in local variables.
TEST_F(Macros3D, OutOfTheWorldOnlyTheActionsThatNeedNoCharacterRun)
{
    bool recalledPrevious = false;
    int cancelled = 0;
    MacroActions3D::Get().recallCommandLine = [&](bool previous) { recalledPrevious = previous; };
    MacroActions3D::Get().cancelReopening = [&] { ++cancelled; };
    // Set on purpose: out of the world the attack must report a missing target in spite of it.
    TargetMode::Get().lastTarget = LastTarget{kPlayer + 1, {}, 0};
    const bool alwaysRun = PlaySettings::Get().alwaysRun;
    view.ResetZoom();
    const float full = view.GetZoom();
    SessionState::Get().inWorld = false;

    Run({{MacroActionType::Say, 0, u"hello"},
         {MacroActionType::ZoomIn},
         {MacroActionType::AlwaysRun},
         {MacroActionType::SetUpdateRange, 0, u"9"},
         {MacroActionType::PrevCommand},
         {MacroActionType::KillGumpOpen},
         {MacroActionType::AttackLast},
         {MacroActionType::PrimaryAbility}});
    EXPECT_NEAR(view.GetZoom(), full - 0.25F, 0.001F);
    EXPECT_NE(PlaySettings::Get().alwaysRun, alwaysRun);
    EXPECT_TRUE(recalledPrevious);
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(textUi.HasShown("Cancelled opening containers"));
    // No speech, no range, and neither the attack nor the ability reach a server for a character that is not there.
    EXPECT_TRUE(TakeSentPackets().empty());
    EXPECT_TRUE(textUi.HasShown("You have no last target set."));
    EXPECT_NE(UpdateRange::Get().desired, 9);

    // The same two actions succeed once the character is in the world, so the session state was
    // what held them back. Only the first packet is looked at, because the range change may send
    // one as well.
    SessionState::Get().inWorld = true;
    Run({{MacroActionType::AttackLast}, {MacroActionType::SetUpdateRange, 0, u"9"}});
    const std::vector<Bytes> sent = TakeSentPackets();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0][0], 0x05);
    EXPECT_EQ(UpdateRange::Get().desired, 9);
}

TEST_F(Macros3D, WithAnItemOnTheMouseNeitherAWeaponNorABandageIsReachedFor)
{
    // With an item held, both actions end without a packet or a message. The second run, with
    // empty hands, gets as far as its complaint, which shows that the held item caused the
    // silence.
    MacroActions3D::Get().holdsItem = [] { return true; };
    Run({{MacroActionType::ArmDisarm, 1}, {MacroActionType::BandageSelf}});
    EXPECT_TRUE(TakeSentPackets().empty());
    EXPECT_TRUE(textUi.messages.empty());
    MacroActions3D::Get().holdsItem = [] { return false; };
    Run({{MacroActionType::ArmDisarm, 1}});
    EXPECT_TRUE(textUi.HasShown("You must first disarm a weapon in order to arm one."));
}

TEST_F(Macros3D, LastTargetWaitsForARequestAndWithoutALastTargetOnlyEndsIt)
{
    // Three cases follow: no request to answer, a request with no last target, and a request with
    // one. The first keeps the action waiting and retrying, and Run's twelve steps are enough to
    // exceed its limit.
    TargetMode::Get().lastTarget.reset();
    Run({{MacroActionType::LastTarget}});
    EXPECT_TRUE(MacroRunner::Get().remaining.empty()) << "more than ten tries without a request stop the macro";

    // The callback does nothing; the request only has to be open, so that the action has something
    // to end.
    EnterTargetMode([](CDrawable&) {});
    Run({{MacroActionType::LastTarget}});
    EXPECT_FALSE(IsTargetMode());
    EXPECT_TRUE(TakeSentPackets().empty());

    // With a target remembered, the same action answers the request and also tells the server.
    TargetMode::Get().lastTarget = LastTarget{kPlayer + 1, {}, 0};
    EnterTargetMode([](CDrawable&) {});
    Run({{MacroActionType::LastTarget}});
    EXPECT_FALSE(IsTargetMode());
    const std::vector<Bytes> sent = TakeSentPackets();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0][0], 0x6C);
}

TEST_F(Macros3D, TheZoomLockLetsTheUpdateRangeFollowTheCamera)
{
    // The view calls this hook when its zoom changes, and the lock decides whether the range
    // follows. Without the hook, locking would take up the present zoom but later changes would be
    // missed.
    view.zoomChanged = FollowZoomWithUpdateRange;
    view.SetZoom(CGameView3D::kMinZoom);
    // Locking applies the present zoom at once: the camera is already nearest, so the range drops
    // to its minimum without another zoom change.
    Run({{MacroActionType::ToggleZoomLock}});
    EXPECT_TRUE(textUi.HasShown("Update range locked to zoom."));
    EXPECT_EQ(UpdateRange::Get().desired, kMinUpdateRange);
    view.ResetZoom();
    EXPECT_EQ(UpdateRange::Get().desired, kMaxUpdateRange);

    Run({{MacroActionType::ToggleZoomLock}});
    EXPECT_TRUE(textUi.HasShown("Update range not locked to zoom."));
    // Unlocked, the same nearest zoom that gave the minimum before leaves the range at its
    // maximum.
    view.SetZoom(CGameView3D::kMinZoom);
    EXPECT_EQ(UpdateRange::Get().desired, kMaxUpdateRange);
}

TEST_F(Macros3D, ACameraDistanceThatIsNoNumberBringsTheCameraNearest)
{
    // Empty text, words and the special values a number parser may accept. Comparisons with NaN
    // are false, so a plain clamp would let it through as the zoom.
    for (const std::u16string_view text : {u"", u"nan", u"-inf", u"far"}) {
        // Moves the camera away again, or each round after the first would pass on the zoom left
        // by the one before.
        view.ResetZoom();
        Run({{MacroActionType::SetCameraDistance, 0, CUnicodeString(text)}});
        EXPECT_EQ(view.GetZoom(), CGameView3D::kMinZoom) << std::string(text.begin(), text.end());
    }
}

TEST_F(Macros3D, TheUpdateRangeIsToldInTheMacroHue)
{
    // A hue set by the test itself, so that the message must take it from the program's traits and
    // not from a built-in value.
    ProgramTraits::Get().macroMessageHue = 945;
    Run({{MacroActionType::UpdateRangeInfo}});
    ASSERT_FALSE(textUi.messages.empty());
    EXPECT_EQ(textUi.messages.back().hue, 945);
}

TEST(ClientMacroTable, RunsNothingOutOfTheWorld)
{
    // Needs no fixture, since it only reads the flags of the table and runs no action.
    for (const MacroActionInfo& info : ClientMacroActions())
        EXPECT_FALSE(info.outsideTheWorld) << info.name;
}

TEST_F(Macros3D, SavingTheDesktopWritesThisProgramsOwnFile)
{
    Run({{MacroActionType::SaveDesktop}});
    // The macro does no writing itself: it asks the shell, and must do so once, although Run goes
    // on stepping after the macro has ended.
    EXPECT_EQ(shell.Count("SaveDesktop"), 1);
}

} // namespace
