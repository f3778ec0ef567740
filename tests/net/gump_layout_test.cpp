#include <gtest/gtest.h>

#include "net/gump_layout.h"

TEST(GumpLayout, ReadsIrregularArguments)
{
    const auto commands = ReadGumpLayout("junk{ GUMPPIC 1 x 3 HUE=5 hue=6 class=Virtue }{gumppic 1 2}{nosuch 1}{}"
                                         "{tilepic -4 5 3000,38}{button 1 2 three 4}{page\t7}"
                                         "{xmfhtmltok 1 2 3 4 5 6 7 8 @a b@@#9@}{mastergump 4294967295");
    ASSERT_EQ(commands.size(), 5U);
    EXPECT_EQ(commands[0].numbers, (std::array<int, 11>{1, 0, 3, 6}));
    EXPECT_EQ(commands[0].className, "Virtue");
    EXPECT_EQ(commands[1].numbers, (std::array<int, 11>{-4, 5, 3000, 38}));
    EXPECT_EQ(commands[2].numbers, (std::array<int, 11>{1, 2}));
    EXPECT_EQ(commands[3].messageArguments, u"a b\t#9");
    EXPECT_EQ(commands[4].numbers[0], -1);
}

TEST(GumpLayout, ShortMessageCommandEndsIt)
{
    EXPECT_EQ(ReadGumpLayout("{nomove}{xmfhtmltok 1 2 3 4 5 6 7}{noclose}").size(), 1U);
}
