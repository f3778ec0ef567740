#include <cstdlib>

#include <gtest/gtest.h>

#include "support/sample_folder.h"

namespace {

/// Standard error goes to the file "errors" of `scratch`.
bool Generate(const std::string& folder, const TempFolder& scratch)
{
    return std::system(("'" SAMPLE_DATA_PROGRAM "' '" + folder + "' 2>'" + scratch / "errors" + "'").c_str()) == 0;
}

TEST(SampleData, EveryRunWritesTheSameBytesAndNoNumberIsGivenTwice)
{
    const TempFolder scratch;
    ASSERT_TRUE(Generate(scratch / "data", scratch));
    EXPECT_EQ(scratch.Read("errors"), "");
    EXPECT_EQ(std::system(("diff -rq '" + SampleDataFolder() + "' '" + scratch / "data" + "'").c_str()), 0);
}

TEST(SampleData, AFolderThatCannotBeWrittenIsAFailure)
{
    const TempFolder scratch;
    scratch.Write("taken", "a file");
    EXPECT_FALSE(Generate(scratch / "taken", scratch));
    EXPECT_NE(scratch.Read("errors").find("Cannot write '" + scratch / "taken"), std::string::npos);
}

} // namespace
