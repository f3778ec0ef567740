/*
 * Checks how a folder and a file name are joined, and how a path is split again, with either kind
 * of slash.
 */
#include <gtest/gtest.h>

#include "data/client_paths.h"
#include "data/file_manager.h"
#include "support/files/temp_folder.h"

TEST(ClientPaths, TheDataFolderGetsOneSeparator)
{
    struct Case {
        const char* folder;
        const char* name;
        const char* path;
    };
    // A closing slash of either kind is kept, and a missing one becomes a backslash. An empty
    // folder adds none.
    const Case cases[] = {
        {"data/", "a.tga", "data/a.tga"},
        {"data\\", "a.tga", "data\\a.tga"},
        {"data", "a.tga", "data\\a.tga"},
        {"", "a.tga", "a.tga"},
        {"", "", "./"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(JoinClientFolder(test.folder, test.name), test.path) << test.folder;
    const TempFolder folder;
    const FileManager files(folder.Path());
    EXPECT_EQ(MakeClientPath("models\\maps\\white.tga"), FileManager::getRootDir() + "models\\maps\\white.tga");
    // Either slash ends the folder part, and the extension keeps its dot.
    EXPECT_EQ(SplitFileName("models\\maps/white.tga").name, "white");
    EXPECT_EQ(SplitFileName("models\\maps/white.tga").extension, ".tga");
    EXPECT_EQ(SplitFileName("readme").extension, "");
}
