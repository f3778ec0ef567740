#include <gtest/gtest.h>

#include "chat/chat_module.h"
#include "client3d/scene/world/macro_actions_3d.h"
#include "session/macros/macro_runner.h"
#include "support/sent_packets.h"
#include "support3d/town_3d.h"

namespace {

/// The chat and macro state of the session, which the world's test core lacks.
struct ChatAndMacros {
    ChatModule chat;
    Macros macros;
    MacroRunner runner;
    MacroActions3D actions3D;
};

struct Macros3D : testing::Test, Town3D, ChatAndMacros {
    Macros3D()
    {
        Macros::Get().actions = KretdMacroActions();
        TakeSentPackets();
    }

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
            if (packet.size() > 3 && packet[0] == 0xAD)
                types.push_back(packet[3]);
        }
        return types;
    }
};

TEST_F(Macros3D, TheTableHoldsFiftyEightActionsInTheFilesOrder)
{
    const auto table = KretdMacroActions();
    ASSERT_EQ(table.size(), 58U);
    EXPECT_EQ(table[0].type, MacroActionType::Say);
    EXPECT_EQ(table[37].name, "PrevCommand");
    EXPECT_EQ(table[41].name, "SetUpdateRange");
    EXPECT_EQ(table[56].name, "InvokeVirtue");
    EXPECT_EQ(table[57].name, "BandageSelf");
    for (const MacroActionInfo& info : table)
        EXPECT_NE(info.run, nullptr) << info.name;
}

TEST_F(Macros3D, TheSharedRunnerZoomsTheViewAndSaysNothingForAnEmptyLine)
{
    view.ResetZoom();
    const float full = view.GetZoom();
    Run({{MacroActionType::ZoomIn}, {MacroActionType::ZoomIn}, {MacroActionType::Say}});
    EXPECT_NEAR(view.GetZoom(), full - 0.5F, 0.001F);
    EXPECT_TRUE(SpokenTypes().empty());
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
        EXPECT_EQ(SpokenTypes(), std::vector<int>{c.type}) << std::string(c.line.begin(), c.line.end());
    }
    SendSpeechLine3D(u"");
    EXPECT_TRUE(TakeSentPackets().empty());
    std::u16string handed;
    MacroActions3D::Get().chatCommand = [&](std::u16string_view command) { handed = command; };
    SendSpeechLine3D(u"`join town");
    EXPECT_EQ(handed, u"join town");
    EXPECT_TRUE(TakeSentPackets().empty());
}

TEST_F(Macros3D, SavingTheDesktopWritesThisProgramsOwnFile)
{
    Run({{MacroActionType::SaveDesktop}});
    EXPECT_EQ(shell.Count("SaveDesktop"), 1);
}

} // namespace
