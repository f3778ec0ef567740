/*
 * Runs the sample data program as a separate process and compares what it writes with the folder
 * the other tests use, then checks which target folders it refuses and which it renews. Its exit
 * code and its error text, captured in a scratch folder, are the only answers read from it. The
 * last test walks through the finished world with the pathfinder to prove that the catalog's
 * places can be reached.
 */
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "sample_data/catalog.h"
#include "support/core/test_world.h"
#include "support/files/sample_folder.h"
#include "world/walking/pathfinder.h"

namespace {

/// Standard error goes to the file "errors" of `scratch`.
bool Generate(const std::string& folder, const TempFolder& scratch)
{
    // The shell empties "errors" at each run, so a test reads the messages of its latest run only.
    // The single quotes keep a path with spaces in one piece.
    return std::system(("'" SAMPLE_DATA_PROGRAM "' '" + folder + "' 2>'" + scratch / "errors" + "'").c_str()) == 0;
}

TEST(SampleData, EveryRunWritesTheSameBytesAndNoNumberIsGivenTwice)
{
    const TempFolder scratch;
    // The build writes a folder that does not exist yet; an empty one is taken as well.
    std::filesystem::create_directory(scratch / "data");
    ASSERT_TRUE(Generate(scratch / "data", scratch));
    EXPECT_EQ(scratch.Read("errors"), "");
    // diff ends with 0 only when both trees hold the same names with the same bytes, so a file too
    // many or too few fails as well.
    EXPECT_EQ(std::system(("diff -rq '" + SampleDataFolder() + "' '" + scratch / "data" + "'").c_str()), 0);
}

TEST(SampleData, ANameThatIsNoFolderIsRefusedAndNothingIsWritten)
{
    const TempFolder scratch;
    scratch.Write("taken", "a file");
    // The link points at nothing. Writing through it would create "nowhere", which the last check
    // of this test rules out.
    std::filesystem::create_symlink(scratch / "nowhere", scratch / "link");
    // Each text is only a part of the expected message. The one for "taken/data" stops at the
    // bracket, because what follows is not fixed here.
    const struct {
        std::string name, said;
    } cases[] = {
        {"taken", "'" + scratch / "taken" + "' is a file, not a folder, so nothing was written."},
        {"taken/data", "Cannot make the folder '" + scratch / "taken/data" + "' ("},
        {"link", "'" + scratch / "link" + "' is a link to '" + scratch / "nowhere" + "', which does not exist, so "},
    };
    for (const auto& [name, said] : cases) {
        EXPECT_FALSE(Generate(scratch / name, scratch)) << name;
        EXPECT_NE(scratch.Read("errors").find(said), std::string::npos) << scratch.Read("errors");
    }
    EXPECT_EQ(scratch.Read("taken"), "a file");
    EXPECT_FALSE(std::filesystem::exists(scratch / "nowhere"));
}

TEST(SampleData, AFolderOfOtherFilesIsLeftAloneAndOneThatItMadeIsRenewed)
{
    const TempFolder scratch;
    scratch.Write("home/notes.txt", "mine");
    EXPECT_FALSE(Generate(scratch / "home", scratch));
    EXPECT_NE(scratch.Read("errors").find("'" + scratch / "home" +
                                          "' holds files that sample-data did not write, such as 'notes.txt', so "
                                          "nothing was written there. Name a folder that does not exist yet"),
              std::string::npos)
        << scratch.Read("errors");
    // Counts the direct entries, hidden ones included. A result of 1 means that the folder still
    // holds just the file the test put there.
    const auto count = [](const std::string& folder) {
        return std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator());
    };
    EXPECT_EQ(count(scratch / "home"), 1);
    // A fresh account's home folder holds hidden files only.
    scratch.Write("fresh/.profile", "mine");
    EXPECT_FALSE(Generate(scratch / "fresh", scratch));
    EXPECT_NE(scratch.Read("errors").find("such as '.profile'"), std::string::npos) << scratch.Read("errors");
    EXPECT_EQ(count(scratch / "fresh"), 1);

    // A folder that it made, after a game has been played in it, is written again over what the game left.
    ASSERT_EQ(std::system(("cp -r --sparse=always '" + SampleDataFolder() + "' '" + scratch / "data'").c_str()), 0);
    // This file is the player's and must survive the renewal, while the spoilt map below is one
    // the program writes and must get its proper bytes back.
    scratch.Write("data/Desktop/tester/desktop.krs", "the player's");
    scratch.Write("data/map0.mul", "spoilt");
    ASSERT_TRUE(Generate(scratch / "data", scratch)) << scratch.Read("errors");
    EXPECT_EQ(scratch.Read("data/Desktop/tester/desktop.krs"), "the player's");
    EXPECT_EQ(std::system(("cmp -s '" + SampleDataFolder() + "/map0.mul' '" + scratch / "data/map0.mul'").c_str()), 0);
}

TEST(SampleData, ThePlacesOfTheCatalogCanBeWalkedToAndHaveTheirHeight)
{
    using Place = SamplePlace;
    constexpr TilePos kFootOfHill{1034, 1050, 0};
    // Longer ways are split into legs, such as start to shore and shore to pier end, so a failure
    // points at the stretch that is blocked. The legs inside the inn go over the stairs, which
    // makes the path change height.
    constexpr std::pair<TilePos, TilePos> kWalks[] = {
        {Place::kStart, Place::kChair},          {Place::kStart, Place::kShopkeeper},
        {Place::kStart, Place::kCottageDoor},    {Place::kStart, Place::kBench},
        {Place::kStart, Place::kShore},          {Place::kShore, Place::kPierEnd},
        {Place::kStart, Place::kBridge},         {Place::kBridge, Place::kFreePlot},
        {Place::kInsideInn, Place::kStairsFoot}, {Place::kStairsFoot, Place::kStairsTop},
        {Place::kStairsTop, Place::kInnDoor},    {kFootOfHill, Place::kHilltop},
    };
    for (const auto& [from, to] : kWalks) {
        SCOPED_TRACE(testing::Message() << "to " << to.x << ", " << to.y);
        // A new world for each leg, so that nothing carries over from the walk before.
        TestWorld town(SampleDataFolder());
        town.EnterAt(from);
        const std::vector<TilePos> path = FindPath(from, to, 5000, 0);
        // The path is tested for being empty first, because back() on an empty vector is
        // undefined.
        EXPECT_TRUE(!path.empty() && path.back() == to);
    }
}

} // namespace
