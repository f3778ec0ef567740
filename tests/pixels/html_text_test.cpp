/*
 * Follows markup through its stages: ParseHtml turns it into runs with styles, FlowHtml breaks the
 * runs into lines, and CHtmlText draws them and answers questions about links and caret places.
 * The two Describe helpers turn runs and lines into short strings, so that the tables below stay
 * readable. SmallFontData stands first wherever text is measured, since the widths and heights
 * expected here are those of its block fonts. Two further tests guard the running time on input
 * made to be slow.
 */
#include <algorithm>
#include <chrono>
#include <ctime>
#include <gtest/gtest.h>
#include <limits>

#include "pixels/html/html_text.h"
#include "support/pixels/small_font_data.h"

namespace {

// In the block fonts a letter advances by 4 pixels and a space by 8.
constexpr Pixel kInk = 0x1234;

/// The runs that hold text, as "text/style".
std::string DescribeRuns(std::u16string_view markup, unsigned flags = 0)
{
    std::string description;
    // The parser may leave runs without text between tags; skipping them keeps the expected
    // strings to what a reader would see.
    for (const HtmlRun& run : ParseHtml(markup, flags, kInk).runs) {
        if (!run.text.empty())
            description += Format("[%s/%X]", UniStrToAscii(run.text).c_str(), run.style);
    }
    return description;
}

/// What is drawn, with '|' where a line ends.
std::string DescribeLines(std::u16string_view markup, int width, unsigned flags = 0)
{
    std::string text;
    int line = 0;
    for (const PlacedChar& placed : FlowHtml(ParseHtml(markup, flags, kInk), width, FlowPurpose::Draw).chars) {
        // A loop and not a single test, so that several line ends in a row each get their '|'. The
        // character that ends a line is placed as well, which is how an empty line shows up.
        for (; line < placed.line; ++line)
            text += '|';
        if (!placed.endsLine)
            text += static_cast<char>(placed.unit);
    }
    return text;
}

} // namespace

TEST(HtmlTags, BecomeRuns)
{
    // Style bits add up: bold 10 and big 4 make 14. An end tag that doesn't match the open one is
    // passed over, so b keeps 14 after </B>, but with nothing open it ends the text and "lost"
    // goes. A name counts by its beginning, so <bold> is b and <bright> is br. A backslash keeps
    // the next tag as text, and a tag cut off at the end is dropped.
    const std::pair<std::u16string_view, std::string_view> cases[] = {
        {u"<b>a</b>b", "[a/10][b/0]"},
        {u"a</b>lost", "[a/0]"},
        {u"<B><BIG>a</B>b</BIG>c", "[a/14][b/14][c/10]"},
        {u"<bold>a<bright>b", "[a/10][\nb/10]"},
        {u"<i><basefont size=7>a</basefont>b", "[a/C][b/0]"},
        {u"<center>a</center>b", "[\na\n/8000][b/0]"},
        {u"<div align=\"right\">a", "[\na/4000]"},
        {u"<h1><h4>a", "[a/800]"},
        {u"\\<b>a<what>b<b", "[\\<b>a/0][b/0]"},
        {u"<a href=\"x\">a<a href=\"y\">b</a>c", "[a/10000][b/10000][c/0]"},
        {u"skipped<body>a</body>cut", "[a/0]"},
    };
    for (const auto& [markup, runs] : cases)
        EXPECT_EQ(DescribeRuns(markup), runs);
    EXPECT_EQ(DescribeRuns(u"<b>a</b>", HtmlFlag::PlainText), "[<b>a</b>/0]");
}

TEST(HtmlTags, HeadAndFontSetColoursAndMargins)
{
    const HtmlDocument document = ParseHtml(
        u"<title>Hi</title><body text=\"#00FF00\" vlink=blue leftmargin=12><basefont color=RED size=2>a", 0, kInk);
    EXPECT_EQ(document.title, u"Hi");
    // Colours are cut to 5 bits each: full green is 31 << 5 = 0x03E0, and full red is 31 << 10 =
    // 0x7C00.
    EXPECT_EQ(document.textColour, 0x03E0);
    EXPECT_EQ(document.visitedLinkColour, 0x001F);
    EXPECT_EQ(document.leftMargin, 12);
    EXPECT_EQ(document.runs.back().colour, 0x7C00);
    EXPECT_EQ(document.runs.back().style, HtmlStyle::Small);
}

TEST(HtmlTags, EndlessNestingStaysWithinTheLimits)
{
    CUnicodeString markup;
    for (int i = 0; i < 100'000; ++i)
        markup += u"<b>x<a href=\"y\">z</a>";
    const HtmlDocument document = ParseHtml(markup, 0, kInk);
    // The markup asks for 100000 links and even more runs, and its <b> tags are not closed. Both
    // lists stop at their limits, and parsing still comes to an end.
    EXPECT_EQ(document.runs.size(), 2000U);
    EXPECT_EQ(document.links.size(), 500U);
}

TEST(HtmlTags, ValuesThatAreNeverTakenCostOnlyAGlanceEach)
{
    // Digits whose every tail is out of range, so that the value is looked for at each of them.
    const auto markup = [](int length) {
        CUnicodeString digits;
        // The digits run from 1 to 9 without a 0, so no tail can shrink to a small number by
        // starting with zeros.
        for (int i = 0; i < length; ++i)
            digits += static_cast<char16_t>(u'1' + (i * 7 + i / 3) % 9);
        return u"<body text=" + digits + u" leftmargin=7><basefont color=" + digits + u">a";
    };
    // Sixteen times the digits must cost about sixteen times as long; reading each tail to its end would cost well over
    // fifty times. The ratio holds on a slow machine and under the sanitizers, where a fixed limit would not, and the
    // processor time that the test itself took holds on a busy machine, where the time on the clock would not.
    const auto fastest = [](const CUnicodeString& text) {
        std::clock_t best = std::numeric_limits<std::clock_t>::max();
        for (int round = 0; round < 3; ++round) {
            const std::clock_t start = std::clock();
            const HtmlDocument document = ParseHtml(text, 0, kInk);
            // The best of three rounds drops those that something else slowed down.
            best = std::min(best, std::clock() - start);
            EXPECT_EQ(document.leftMargin, 7);
            EXPECT_EQ(document.runs.back().text, u"a");
        }
        return static_cast<double>(best) / CLOCKS_PER_SEC;
    };
    const double few = fastest(markup(1'000));
    const double many = fastest(markup(16'000));
    // Linear work gives a ratio near 16; 40 leaves room for noise and still lies below the fifty
    // of the slow way.
    EXPECT_LT(many, few * 40) << few << " s for a thousand digits, " << many << " s for sixteen thousand";
}

TEST(HtmlLines, BreakAtSpacesFeedsAndLimits)
{
    const SmallFontData data;
    // "aa bb" is 8 + 8 + 8 = 24 wide and must stay below the width, so it fits in 25 but not in
    // 24. The space at a break is not drawn, a word that spans two runs moves as a whole, and a
    // word too long for any line gets one to itself.
    EXPECT_EQ(DescribeLines(u"aa bb cc", 25), "aa bb|cc");
    EXPECT_EQ(DescribeLines(u"aa bb cc", 24), "aa|bb|cc");
    EXPECT_EQ(DescribeLines(u"a b<b>bb</b>", 24), "a|bbb");
    EXPECT_EQ(DescribeLines(u"a toolongforanyline b", 24), "a|toolongforanyline|b");
    EXPECT_EQ(DescribeLines(u"\na\n\nb", 99), "a||b");
    EXPECT_EQ(DescribeLines(u"a\nb c", 8, HtmlFlag::SingleLine), "ab c");
    EXPECT_EQ(DescribeLines(u"abcdefghij\nk", 24, HtmlFlag::Ellipsis), "abc...|k");
}

TEST(HtmlText, DrawsCentredInsideItsClipAndMeasuresNoSmaller)
{
    const SmallFontData data;
    CHtmlText text(u"<center>aa</center>b b", 0, kInk);
    const PixelBuffer picture({60, 60});
    // The result is the height of the whole text, two lines of 18, although the clip has only 19
    // rows. The clip is 41 wide, so "aa" starts at 10 + (41 - 8) / 2 = 26.
    EXPECT_EQ(text.Render(picture.View().Clipped({10, 10, 51, 29})), 36);

    EXPECT_EQ(picture.View().Get({25, 10}), kTransparent);
    EXPECT_EQ(picture.View().Get({26, 10}), kInk);
    EXPECT_EQ(picture.View().Get({10, 28}), kInk);
    EXPECT_EQ(picture.View().Get({10, 29}), kTransparent);
    // One more than the 16 pixels of text, because a line must be narrower than its limit: laid
    // out again at 17, it stays on one line. The feed at the end adds no line.
    EXPECT_EQ(CHtmlText(u"b b\n", 0, kInk).Layout(100), (Size{17, 18}));
}

TEST(HtmlText, LinksSayWhatTheyWant)
{
    const SmallFontData data;
    CHtmlText text(u"<a href=\"#end\">a</a><br><a href=\"http://x\">b</a><br><a int href=\"go\">c</a><br>"
                   u"<a href=\"?Index\">d</a><br><a name=\"END\"></a>e",
                   0, kInk);
    const PixelBuffer picture({50, 100});
    text.Render(picture.View());

    // Lines are 18 high, so the fifth, which holds the anchor, begins at 72. The anchor is found
    // although its name differs in case.
    EXPECT_EQ(text.ActivateLink({1, 1}).y, 72);
    EXPECT_EQ(text.ActivateLink({1, 19}).kind, LinkAction::Kind::External);
    EXPECT_EQ(text.ActivateLink({1, 37}).kind, LinkAction::Kind::Internal);
    EXPECT_EQ(text.ActivateLink({1, 55}).href, u"?Index");
    EXPECT_EQ(text.ActivateLink({5, 1}).kind, LinkAction::Kind::None);

    // A new text object shows the link as visited: following it above was recorded outside that
    // object, and the address matches in either case.
    CHtmlText(u"<a href=\"HTTP://X\">b</a>", 0, kInk).Render(picture.View());
    EXPECT_EQ(picture.View().Get({0, 0}), HtmlDocument().visitedLinkColour);
}

TEST(HtmlText, ALinkOfManyRunsDrawsQuicklyAfterManyLinksWereFollowed)
{
    const SmallFontData data;
    const CUnicodeString address = u"http://" + CUnicodeString(240, u'a');
    // The stored addresses share all 247 characters of the link's own, so telling them apart takes
    // a full comparison. Repeated for each of 2000 runs, that would be about 247 million
    // characters.
    for (int i = 0; i < 500; ++i)
        VisitedLinks::Get().Add(address + UniStrFromAscii(std::to_string(i)));
    CUnicodeString markup = u"<a href=\"" + address + u"\">";
    for (int i = 0; i < 2000; ++i)
        markup += u"<b>x</b>";
    CHtmlText text(markup, 0, kInk);
    const PixelBuffer picture({200, 200});
    const auto start = std::chrono::steady_clock::now();
    text.Render(picture.View());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(picture.View().Get({0, 0}), HtmlDocument().linkColour);
}

TEST(HtmlText, CaretPlacesAndIndexesAgree)
{
    const SmallFontData data;
    const CHtmlText text(u"aa bb cc\nd", HtmlFlag::PlainText, kInk);
    const Rect area{5, 7, 30, 99};
    // The text has 10 characters, and 10 is the place after the last. The area is 25 wide, so the
    // range crosses both a wrapped line and a feed.
    for (int index = 0; index <= 10; ++index)
        EXPECT_EQ(text.CharIndexAtPoint(text.CharPosition(index, area, 3).value(), area, 3), index);
    // The first line, "aa bb", ends at 5 + 24 = 29. A point there means the place before the
    // space, 5, and not the start of the next line, 6.
    EXPECT_EQ(text.CharIndexAtPoint({29, 7}, area, 0), 5);
}
