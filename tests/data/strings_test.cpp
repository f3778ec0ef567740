/*
 * Checks the text helpers: conversion between encodings, case rules, comparison and search,
 * lenient parsing of numbers, ranges and colours, cleaning of file names and masking of words. The
 * functions are called directly with literals and need no data files.
 */
#include <gtest/gtest.h>

#include "data/obscenities.h"
#include "data/strings.h"

TEST(Strings, Utf8KeepsEveryFormAndStopsAtACutSequence)
{
    EXPECT_EQ(UniStrToUtf8(u"\u007F\u00E9\u20AC"), "\x7F\xC3\xA9\xE2\x82\xAC");
    EXPECT_EQ(Utf8ToUniStr("\x7F\xC3\xA9\xE2\x82\xAC"), u"\u007F\u00E9\u20AC");
    EXPECT_EQ(Utf8ToUniStr("a\xE2\x82"), u"a");
    // The length of nine puts the zero inside the view. C3 needs a second byte that continues it,
    // so reading ends there.
    EXPECT_EQ(Utf8ToUniStr(std::string_view("a\xC3\0hidden", 9)), u"a");
    EXPECT_EQ(UniStrFromAscii("\xE9"), u"\u00E9");
}

TEST(Strings, CaseRulesTouchOnlyTheAsciiLetters)
{
    EXPECT_EQ(ToUpper(u"a\u00E9\u0161z"), u"A\u00E9\u0161Z");
    EXPECT_EQ(Capitalize(u"one two-three [four\nfive's"), u"One Two-Three [Four\nFive's");
    EXPECT_EQ(UniStrICmp(u"Hello", u"hELLO"), 0);
    // The underscore, 0x5F, lies between A and a, so -1 shows that letters are compared in lower
    // case.
    EXPECT_EQ(UniStrICmp(u"_", u"A"), -1);
    EXPECT_EQ(UniStrICmp(u"\u00E4", u"\u00C4"), 1);
    EXPECT_EQ(UniStrNICmp(u"abcX", u"ABCy", 3), 0);
}

TEST(Strings, ComparisonWithNarrowTextMatchesByPrefix)
{
    // The wide text may be the shorter of the two, but not the longer.
    EXPECT_TRUE(MatchesAscii(u"ab", "abc"));
    EXPECT_FALSE(MatchesAscii(u"abc", "ab"));
    EXPECT_TRUE(StartsWith(u"abc", "ab"));
    EXPECT_FALSE(StartsWith(u"ab", "abc"));
    EXPECT_FALSE(StartsWith(u"\u00E9", "\xE9"));
}

TEST(Strings, SearchFoldsAccentsAndTheOldCodePage)
{
    EXPECT_EQ(UniStrIStr(u"TEXT", u"a tExT here"), 2);
    // 0x84 is the a with two dots in the old DOS code pages.
    EXPECT_EQ(UniStrIStr(u"\u00C4\u0100\u0179", u"x\x84\u0101\u017A"), 1);
    EXPECT_EQ(UniStrIStr(u"texts", u"a text"), -1);
}

TEST(Strings, NumbersFollowTheSignRules)
{
    // Two minus signs cancel out, and one between digits still negates: 1-2 gives -12.
    const std::pair<std::u16string_view, int> cases[] = {
        {u"--7", 7}, {u"+12x3", 12}, {u"1-2", -12}, {u"", 0}, {u"9a", 9}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(UniStrToInt(text), value) << UniStrToUtf8(text);
    EXPECT_EQ(UniStrHexToInt(u"-1fG"), -31);
    // The 3D interface's numbers may stand after spaces; the plain reading stops at them.
    EXPECT_EQ(UniStrToInt(u"  42"), 0);
    EXPECT_EQ(UniStrToIntAfterSpaces(u"  -42 7"), -42);
    EXPECT_EQ(UniStrToIntAfterSpaces(u"   "), 0);

    const IntRange range = ParseRange(u"size [10-20] x");
    EXPECT_EQ(std::pair(range.low, range.high), std::pair(10, 20));
    EXPECT_EQ(ParseRange(u"[5-]").high, 0);
    EXPECT_EQ(ParseRange(u"no brackets").low, 0);
}

TEST(Strings, ColoursBecomeFifteenBits)
{
    // Eight bits become five by dropping the low three: in #zz08fF red is 0, green 1 and blue 31,
    // which makes 0x3F. Missing digits count as zero, so #12 is red 2, 0x0800.
    const std::pair<std::string_view, int> cases[] = {
        {"#FF0000", 0x7C00}, {"16711680", 0x7C00}, {"-1", -1}, {"#zz08fF", 0x003F}, {"#12", 0x0800}};
    for (const auto& [text, colour] : cases)
        EXPECT_EQ(ParseColor555(text), colour) << text;

    EXPECT_EQ(ParseHtmlColor(u"#00ff00"), 0x03E0);
    EXPECT_EQ(ParseHtmlColor(u"32767"), 32767);
    EXPECT_EQ(ParseHtmlColor(u"red"), kNoColor);
    EXPECT_EQ(ColorNameTo555(u"Reddish"), 0x7C00);
    EXPECT_EQ(ColorNameTo555(u"darkgreen"), 0x0168);
    EXPECT_EQ(ColorNameTo555(u"re"), kNoColor);
}

TEST(Strings, FileNamesLoseTheirSeparators)
{
    // An altered name ends in an underscore unless nothing is left of it, so "Smith " does not
    // share a file with "Smith".
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Smith", "Smith"}, {"Smith ", "Smith_"}, {"Mr. Smith", "Mr_ Smith_"},
        {"../..\\x", "x_"}, {"..", ""},           {"", ""}};
    for (const auto& [name, safe] : cases)
        EXPECT_EQ(SanitizeFileName(name), safe);
}

TEST(Obscenities, EveryOccurrenceIsMaskedOnce)
{
    ObsceneWords list;
    // An empty word fits at any place without moving on, so it must not hold up the search.
    list.words = {u"", u"@@", u"bad"};
    CUnicodeString text = u"a BAD day, bad @@@";
    MaskObscenities(text);
    EXPECT_EQ(text, u"a $#& day, !*# @@@");

    std::string longText = std::string(9000, '\xE9') + "BAD";
    MaskObscenitiesAscii(longText);
    EXPECT_EQ(longText.substr(8999), "\xE9$#&");
}
