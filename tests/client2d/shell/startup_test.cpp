/*
 * Checks how the client starts and keeps time. The real entry must end with an exit code and a
 * message when another program holds its lock or a data file is missing, the language is set again
 * by the end of the splash, and the tick pacer holds its beat.
 */
#include <gtest/gtest.h>

#include "client2d/shell/startup.h"
#include "client2d/shell/tick_pacer.h"
#include "client_support/played_client.h"
#include "data/language.h"

namespace {

/// Runs the program's real entry, which must end before it gets to its loop.
std::string RunToRefusal(const SampleFolderCopy& folder)
{
    testing::internal::CaptureStderr();
    const int exitCode = RunClient({"-r", folder.Path()});
    // Joins exit code and error output, so that one comparison covers both.
    return std::to_string(exitCode) + " " + testing::internal::GetCapturedStderr();
}

} // namespace

TEST(Startup, RefusesToRunBesideAnotherProgramOfOurs)
{
    const PrivateUser user;
    const SampleFolderCopy folder;
    const std::pair<const char*, const char*> cases[] = {
        {"Kestral Online", "0 Another copy of KR is already running!\n"},
        {"report", "1 ERROR: Another instance of KR is already running.\n"},
        {"RuRezeroVid", "1 ERROR: Another instance of KR is already running.\n"},
        {"KrPatchApp", "1 ERROR: An instance of KR Patch is already running.\n"},
    };
    for (const auto& [mark, outcome] : cases) {
        // Released at the end of each round, so that these marks are held one at a time.
        const InstanceLock other(mark);
        EXPECT_EQ(RunToRefusal(folder), outcome);
        EXPECT_TRUE(InstanceLock::IsHeld(mark));
    }
}

TEST(Startup, MissingDataFileIsNamedAndEndsWithOne)
{
    const PrivateUser user;
    const SampleFolderCopy folder;
    folder.Remove("gumpart.mul");
    const std::string outcome = RunToRefusal(folder);
    EXPECT_TRUE(outcome.starts_with("1 fatal: ")) << outcome;
    EXPECT_NE(outcome.find("gumpart.mul"), std::string::npos) << outcome;
    EXPECT_NE(outcome.find("The file was looked for as '" + folder.Path() + "/gumpart.mul'."), std::string::npos)
        << outcome;
}

TEST(Startup, TheLanguageIsTakenAgainWhenTheSplashEnds)
{
    PlayedClient client;
    client.Start();
    Languages::Get().index = LanguageIndex::Korean;
    client.Wait(5100);
    EXPECT_EQ(GetLanguageIndex(), LanguageIndex::English);
}

TEST(TickPacer, KeepsItsBeatAcrossTheWrapAndDoesNotCatchUp)
{
    using Due = TickPacer::Due;
    // 64 below the 32-bit wrap, which therefore falls between the calls at 49 and 99.
    const Ticks start = 0xFFFFFFC0;
    TickPacer pacer(start);
    // The beat is 50. A tick taken at 99 does not shift it, so 100 is due at once and 149 is one
    // short. At 420 several beats are lost: one late tick stands for them and the beat starts anew
    // there, making 470 the next.
    const std::pair<Ticks, Due> beats[] = {{49, Due::Nothing},  {99, Due::Tick},      {100, Due::Tick},
                                           {149, Due::Nothing}, {420, Due::LateTick}, {469, Due::Nothing},
                                           {470, Due::Tick}};
    for (const auto& [elapsed, due] : beats)
        EXPECT_EQ(pacer.Advance(start + elapsed), due) << elapsed;
}
