#include <gtest/gtest.h>

#include <filesystem>

#include "base/report.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "session/startup/patch_hand_off.h"
#include "settings/server_settings.h"
#include "support/core/test_session.h"

namespace {

struct HandOff : testing::Test {
    HandOff() { SetCurrentFolder(folder.Path()); }
    ~HandOff() override { SetCurrentFolder(before); }

    std::string before = GetCurrentFolder();
    TempFolder folder;
};

TEST_F(HandOff, ReplacesFilesAndNumbersAndLosesNothing)
{
    folder.Write("art.mul", "old");
    folder.Write("art.new", "new");
    folder.Write("kept.mul", "kept");
    folder.Write("verinfo", "0 a b 1 2 3 4 5 Base 1\r\nother 2 base 3");
    folder.Write("patpat.def",
                 "MoveAndReplaceFile ART.MUL art.new\r\nmoveandreplacefile kept.mul missing\n"
                 "moveandreplacefile absent kept.mul\ndance\nchangepatchnumber BASE 9\nchangepatchnumber other");
    EXPECT_TRUE(RunPatchHandOff());
    EXPECT_EQ(folder.Read("art.mul"), "new");
    EXPECT_EQ(folder.Read("verinfo"), "0 a b 1 2 3 4 5\nBase 9\nother 2\nbase 9\n");
    EXPECT_EQ(ListFolder(folder.Path()), (std::vector<std::string>{"art.mul", "kept.mul", "verinfo"}));
}

TEST_F(HandOff, MovesNothingIntoOrOutOfOtherFolders)
{
    TempFolder elsewhere;
    elsewhere.Write("theirs", "theirs");
    folder.Write("sub/old", "old");
    folder.Write("new", "new");
    std::filesystem::create_directory_symlink(elsewhere.Path(), folder / "away");
    const std::string climbing = std::filesystem::relative(elsewhere / "theirs", folder.Path());
    std::string backslashed = climbing;
    std::ranges::replace(backslashed, '/', '\\');
    // What follows a zero is not seen by the system, so it must not make the name look as if it stayed inside.
    std::string zeroed = elsewhere / "theirs";
    zeroed += '\0';
    for (int up = 0; up < 30; ++up)
        zeroed += "/..";
    zeroed += folder / "new";
    for (const std::string& outside :
         {climbing, backslashed, elsewhere / "theirs", std::string("away/theirs"), zeroed}) {
        std::string instructions = "moveandreplacefile " + outside;
        instructions.append(" new\r\nmoveandreplacefile sub/old ").append(outside);
        CarryOutPatchInstructions(instructions);
        EXPECT_EQ(elsewhere.Read("theirs"), "theirs") << outside;
        EXPECT_EQ(folder.Read("sub/old"), "old") << outside;
    }
    // A name with a zero in it is refused before the system is asked, which would see only the part before the zero.
    folder.Write("art.mul", "old");
    const std::string_view zeroedLine("moveandreplacefile art.mul \0|t.new", 34);
    CarryOutPatchInstructions(zeroedLine);
    EXPECT_EQ(folder.Read("art.mul"), "old");
    EXPECT_TRUE(GetLastReport().starts_with("Will not move")) << GetLastReport();
    // A full name is fine while it stays in the folder.
    CarryOutPatchInstructions("moveandreplacefile " + (folder / "sub/old") + " sub/../new");
    EXPECT_EQ(folder.Read("sub/old"), "new");
    EXPECT_EQ(folder.Read("new"), "");
}

TEST_F(HandOff, EmptyFileIsDeletedAndTheGameStarts)
{
    folder.Write("patpat.def", "");
    EXPECT_FALSE(RunPatchHandOff());
    EXPECT_FALSE(IsPatchHandOffPending());
}

struct Survey : testing::Test, TestSession {
    Survey()
    {
        EnterAt({100, 100, 0});
        TakeSentPackets();
    }

    static std::vector<Bytes> Send()
    {
        SendSystemSurveyIfDue();
        return TakeSentPackets();
    }
};

TEST_F(Survey, GoesOutOnceAnHour)
{
    smallFolder.Write("verinfo", "other 1\nWin32_QRN3D_FanEvent 2\n");
    RunSystemSurvey();
    const Bytes packet = Send().at(0);
    ASSERT_EQ(packet.size(), 268U);
    EXPECT_EQ(Bytes(packet.begin() + 192, packet.begin() + 194), Hex("06 02"));
    EXPECT_EQ(Bytes(packet.begin() + 195, packet.begin() + 204), Hex("00 'e'00 'n'00 'u'00 0000"));
    EXPECT_TRUE(Send().empty());
    clock.Advance(3'600'000);
    EXPECT_EQ(Send().size(), 1U);
}

TEST_F(Survey, UnfinishedOneIsNotTriedAgain)
{
    WriteRegistryValue("HarvestStageNew", "27");
    RunSystemSurvey();
    EXPECT_TRUE(smallFolder.Read("metrics.txt").starts_with("Instance Id: 27\r\n\r\nOS Version: 0.0.0"));
    EXPECT_EQ(ReadRegistryValue("HarvestStageNew"), "27");
}

TEST_F(Survey, SwitchedOffItLeavesNoTrace)
{
    WriteRegistryValue("HarvestStageNew", "0");
    ServerSettings::Get().collectMetrics = false;
    RunSystemSurvey();
    EXPECT_TRUE(Send().empty());
    EXPECT_FALSE(FileExists(smallFolder / "metrics.txt"));
}

} // namespace
