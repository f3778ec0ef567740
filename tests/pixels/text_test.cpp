/*
 * Draws ASCII and Unicode text with tiny made-up fonts onto a 48 x 60 page and compares rows of it
 * as strings, so that widths, gaps and cuts can be read off the expectations. Wrapping, caret
 * places and hit tests are checked by number against the same glyph sizes. Some tests write other
 * font files into the fixture's folder first and then load or select them. The font, style and
 * switches are set by calls of their own and hold for the draws that follow, so the order of the
 * calls matters.
 */
#include <gtest/gtest.h>

#include "base/byte_writer.h"
#include "base/report.h"
#include "pixels/ascii_text.h"
#include "pixels/primitives.h"
#include "pixels/unicode_text.h"
#include "platform/files.h"
#include "sample_data/formats/text_files.h"
#include "support/pixels/small_font_data.h"

namespace {

constexpr Pixel kRed = 0x7C00;

/// ASCII glyphs are 4 x 6. Unicode glyphs are 3 x 4 and advance by 4; the space advances by 8.
struct Text : testing::Test, SmallFontData {
    /// A row of the page without its empty end: '.' is empty, 'r' red and '#' any other colour.
    std::string Row(int y) const
    {
        std::string row;
        for (int x = 0; x < buffer.GetSize().width; ++x)
            row += page.Get({x, y}) == kTransparent ? '.' : page.Get({x, y}) == kRed ? 'r' : '#';
        // For an empty row the search gives npos, and npos + 1 wraps to 0, which makes the string
        // empty.
        return row.substr(0, row.find_last_not_of('.') + 1);
    }

    /// Font 0 hues only grey pixels and font 4 all. 'a' is a column of grey, grey, red; '.' is one pixel.
    void UseThinAsciiFonts()
    {
        const RawFont font = {{u'a', {{{1, 3}, {Rgb555(9, 9, 9), Rgb555(9, 9, 9), kRed}}, {0, 1}}},
                              {u'.', {RawPicture::Filled({1, 1}, kWhite)}}};
        folder.Write("fonts.mul", EncodeAsciiFonts({font, {}, {}, {}, font}));
        LoadAsciiFonts();
    }

    PixelBuffer buffer{{48, 60}};
    Surface page = buffer.View();
};

using Lines = std::vector<std::u16string_view>;

} // namespace

TEST_F(Text, AsciiLineEndsAtAGlyphThatSticksOutOrIsMissing)
{
    // Three glyphs need 12 columns and the clip has 11, so c is dropped whole. Rows are cut
    // singly: the glyphs cover rows 0 to 5, and row 1 above the clip stays empty.
    DrawAsciiText(page.Clipped({0, 2, 11, 60}), {0, 5}, 0, 0, "abc");
    // The font has no glyph for the line feed, so b is not reached.
    DrawAsciiText(page, {0, 15}, 0, 0, "a\nb");
    EXPECT_EQ(Row(1), "");
    EXPECT_EQ(Row(5), "########");
    EXPECT_EQ(Row(6), "");
    EXPECT_EQ(Row(15), "####");
}

TEST_F(Text, AsciiHueShadeAndPixelFormatApplyInThatFontsWay)
{
    UseThinAsciiFonts();
    for (int level = 0; level < 32; ++level)
        data.hues.entries[4].colours[level] = static_cast<Pixel>(100 + level);
    const auto column = [&](int font, HueId hue) {
        // The glyph's offset of 1 lifts it by a row: drawn at y 1, it covers rows 0 to 2.
        DrawAsciiGlyph(page, {0, 1}, font, hue, 'a');
        return std::tuple(page.Get({0, 0}), page.Get({0, 1}), page.Get({0, 2}));
    };

    EXPECT_EQ(column(0, 5), std::tuple(109, 109, kRed));
    EXPECT_EQ(column(4, 5), std::tuple(109, 109, 131));
    // A hue past the table is taken as hue 1.
    EXPECT_EQ(column(4, 0xFFFF), column(4, 1));
    pixels.textOptions.shadedFonts = true;
    // Shading lowers the second grey pixel from level 9 to 8, and shifts the red one, which font 0
    // does not hue, by one step in each channel.
    EXPECT_EQ(column(0, 5), std::tuple(109, 108, Rgb555(30, 1, 1)));
    pixels.textOptions.use565 = true;
    EXPECT_EQ(std::get<2>(column(0, 0)), 30 << 11 | 2 << 5 | 1);

    const TextExtent extent = MeasureAsciiText(0, "a.");
    EXPECT_EQ(std::tie(extent.width, extent.height, extent.top), std::tuple(2, 3, 1));
}

TEST_F(Text, AsciiDotsAppearOnlyWhenTheTextIsCut)
{
    UseThinAsciiFonts();
    const Surface narrow = page.Clipped({0, 0, 5, 60});
    // Five columns hold five glyphs exactly, so no dots appear. Six glyphs become two and three
    // dots.
    DrawAsciiTextClipped(narrow, {0, 1}, 0, 0, "aaaaa");
    DrawAsciiTextClipped(narrow, {0, 11}, 0, 0, "aaaaaa");
    // From column 3 only two columns remain, so two dots are all that is drawn.
    DrawUniTextInAsciiFont(narrow, {3, 21}, 0, 0, u"aaaaaa");
    // Cut to a byte, 0x0161 would be 'a' and the row would read "rrr"; it must end the line
    // instead.
    DrawUniTextInAsciiFont(narrow, {0, 31}, 0, 0, u"a\u0161a");

    EXPECT_EQ(Row(2), "rrrrr");
    EXPECT_EQ(Row(11) + Row(12), "#####rr");
    EXPECT_EQ(Row(21) + Row(22), "...##");
    EXPECT_EQ(Row(32), "r");
}

TEST_F(Text, AsciiWrappingBreaksAtSpacesAndAlwaysEnds)
{
    EXPECT_EQ(FindAsciiLineBreak(0, "ab cd", 15), 1);
    EXPECT_EQ(FindAsciiLineBreak(0, "a bcdef", 15), 2);
    EXPECT_EQ(FindAsciiLineBreak(0, "abc", 12), -1);

    EXPECT_EQ(DrawAsciiTextWrapped(page, {}, 0, 0, "abc d", {.width = 16, .lineHeight = 10, .centered = true}), 20);
    EXPECT_EQ(Row(0), "..############");
    EXPECT_EQ(Row(10), "......####");

    EXPECT_EQ(MeasureAsciiTextWrapped(0, "abcdefgh", {.width = 20, .indent = 4}).height, 4 * 6);
    EXPECT_EQ(MeasureAsciiTextWrapped(0, "abcdefgh", {.width = 20, .indent = 5}).height, 6);
    // A width below that of one glyph gives no lines at all rather than a loop that never moves
    // on.
    EXPECT_EQ(MeasureAsciiTextWrapped(0, "abc", {.width = 3}).height, 0);

    EXPECT_EQ(GetAsciiCaretPos(0, 3, "abc de", 16), (Point{12, 0}));
    // The caret after all six characters is on the second line, behind "de": 2 x 4 columns, one
    // line of 6 down.
    EXPECT_EQ(GetAsciiCaretPos(0, 6, "abc de", 16), (Point{8, 6}));
    EXPECT_EQ(FitAsciiTextInBox(0, "abc de", 16, {5, 6}), 5);
    EXPECT_EQ(FindAsciiCharsFitting(0, "abc", 8), 1);
}

TEST_F(Text, MissingAsciiFontsAreReported)
{
    testing::internal::CaptureStderr();
    EXPECT_FALSE(DrawAsciiText(page, {}, 25, 0, "a"));
    // The second failure is silent: the error is written once.
    EXPECT_FALSE(DrawAsciiText(page, {}, 25, 0, "a"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: Missing Font!\n");
    EXPECT_EQ(DrawAsciiTextWrapped(page, {}, -1, 0, "a", {40}), 0);
    RemoveFile(OwnPathOf(folder / "fonts.mul"));
    EXPECT_THROW(LoadAsciiFonts(), FatalError);
}

TEST_F(Text, UnicodeStylesSlantThickenAndUnderline)
{
    // The accented letter has no glyph and takes no room when drawn: a starts at -1, b at 3, and c
    // at 3 + 4 + 8 = 15. GetUnicodeTextWidth nevertheless counts one column for it.
    DrawUnicodeText(page, {-1, 0}, u"a\u00E9b c", kWhite);
    EXPECT_EQ(Row(0), "##.###.........###");
    EXPECT_EQ(GetUnicodeTextWidth(u"a\u00E9") - MeasureUnicodeLine(u"a\u00E9").width, 1);

    SetUnicodeTextStyle(0x8 | 0x10 | 0x20);
    EXPECT_EQ(GetUnicodeFontIndex(), 1);
    // Each glyph is now 4 wide and advances by 6; the top row leans one column to the right of the
    // bottom one, and the line beneath spans 2 x 6 columns.
    DrawUnicodeText(page, {0, 10}, u"ab", kWhite);
    RestoreUnicodeTextStyle();
    EXPECT_EQ(Row(10), ".####..####");
    EXPECT_EQ(Row(13), "####..####");
    EXPECT_EQ(Row(24), "############");

    SetUnicodeNoGap(true);
    DrawUnicodeText(page, {0, 30}, u"ab", kRed);
    EXPECT_EQ(Row(30), "#rr#rr");
}

TEST_F(Text, ColourCodesCountOnlyWhileSwitchedOn)
{
    DrawUnicodeText(page, {}, u"^Ma", kWhite);
    SetUnicodeColorCodes(true);
    DrawUnicodeText(page, {0, 10}, u"^Ma^xb^nc^x^", kWhite);
    // From here the code is drawn as text again although the switch is still on: three glyphs, as
    // in row 0.
    data.hues.entries[53].colours[30] = kWhite;
    DrawUnicodeText(page, {0, 20}, u"^Ma", kWhite);

    EXPECT_EQ(Row(0), "###.###.###");
    EXPECT_EQ(Row(10), "rrr.rrr.###.###.###");
    EXPECT_EQ(Row(20), Row(0));
}

TEST_F(Text, UnicodeEllipsisReplacesAtMostThreeCharacters)
{
    folder.Write("unifont4.mul",
                 EncodeUnicodeFont({{u'a', {RawPicture::Filled({3, 1}, 1)}}, {u'.', {RawPicture::Filled({1, 1}, 1)}}}));
    SelectUnicodeFont(4);
    DrawUnicodeTextEllipsis(page.Clipped({0, 0, 16, 60}), {0, 0}, u"aaaa", kWhite);
    // Three dots take 6 columns, which leaves room for two glyphs of 4 in 16; a third would need
    // 18.
    DrawUnicodeTextEllipsis(page.Clipped({0, 0, 16, 60}), {0, 1}, u"aaaaaa", kWhite);
    // Two characters give way to two dots, though three would fit in 7 columns.
    DrawUnicodeTextEllipsis(page.Clipped({0, 0, 7, 60}), {0, 2}, u"aa", kWhite);
    EXPECT_EQ(Row(0), "###.###.###.###");
    EXPECT_EQ(Row(1), "###.###.#.#.#");
    EXPECT_EQ(Row(2), "#.#");
}

TEST_F(Text, UnicodeWrappingKeepsOrDropsTheSpace)
{
    EXPECT_EQ(WrapUnicodeText(u"ab cd", 8), (Lines{u"ab", u"cd"}));
    // The space ends at column 16 and fits, so it stays on its line; in a width of 8 it does not
    // and is dropped.
    EXPECT_EQ(WrapUnicodeText(u"ab cd", 20), (Lines{u"ab ", u"cd"}));
    EXPECT_EQ(WrapUnicodeText(u"\nabc\r", 8), (Lines{u"", u"ab", u"c", u""}));
    // Narrower than one advance, the width is given up and the text comes back as one line.
    EXPECT_EQ(WrapUnicodeText(u"abc", 3), Lines{u"abc"});
    EXPECT_EQ(MeasureUnicodeTextWrapped(CUnicodeString(600, u'a'), 2000).height, 2 * 18);

    EXPECT_TRUE(CanBreakLineBetween(u'\u4E00', u'\u4E01'));
    EXPECT_FALSE(CanBreakLineBetween(u'\u300C', u'\u4E01'));
    EXPECT_FALSE(CanBreakLineBetween(u'\u4E00', u'\u3002'));

    EXPECT_EQ(GetUnicodeCaretPos(4, u"ab cd", 8), (Point{4, 18}));
    EXPECT_EQ(FitUnicodeTextInBox(u"ab cd", 8, {5, 17}), 1);
    // The range includes its last character: b, the dropped space and c are red.
    DrawUnicodeTextWrappedHighlighted(page, {}, u"ab cd", kWhite, 8, {kRed, 1, 3});
    EXPECT_EQ(Row(0) + Row(18), "###.rrrrrr.###");
}

TEST_F(Text, UnusableSlotsAndGlyphsFallBack)
{
    ByteWriter font;
    // The table stops after 'b'. The entry of 'a' points far past the file; that of 'b' points
    // just behind the table, to a header that claims 200 x 200 pixels with no bits after it.
    // 0xFFFF has no entry at all.
    font.Zeros(4 * 'a').U32(0xFFFFFFF0).U32(4 * 'c').U8(0).U8(0).U8(200).U8(200);
    folder.Write("elsewhere/unifont5.mul", font.Data());
    FileManager::addSearchPath(folder / "elsewhere");

    SelectUnicodeFont(5);
    EXPECT_EQ(GetUnicodeFontIndex(), 5);
    for (const char16_t c : {u'a', u'b', u'\uFFFF'})
        EXPECT_FALSE(HasUnicodeGlyph(c));
    for (const int slot : {6, 7, -1})
        EXPECT_TRUE(SelectUnicodeFont(slot) && GetUnicodeFontIndex() == 0);
    data.languages.index = LanguageIndex::Korean;
    EXPECT_TRUE(SelectUnicodeFont(3) && GetUnicodeFontIndex() == 0);
}

TEST_F(Text, FreedUnicodeFontsStayFreed)
{
    ASSERT_TRUE(GetUnicodeGlyph(u'a').found);
    FreeUnicodeFonts();
    // The fonts still count as loaded after they were freed, though no glyph is found any more.
    EXPECT_TRUE(AreUnicodeFontsLoaded());
    EXPECT_FALSE(GetUnicodeGlyph(u'a').found);
}

TEST_F(Text, FillsAndLinesStayInsideTheTarget)
{
    FillRect16(page, {1, 1}, {4, 2}, kWhite);
    EXPECT_EQ(Row(0) + Row(1) + Row(2), "########");

    // The clip removes column 0 only; the steps down at columns 4 and 6 stay where the whole line
    // has them.
    DrawLine16(page.Clipped({1, 0, 48, 60}), {0, 10}, {6, 12}, kRed);
    EXPECT_EQ(Row(10) + Row(11) + Row(12), ".rrr....rr......r");

    // The far end lies 100 rows above the page. Red is halved to 15 and 15 is added to each
    // channel, which gives 30, 15, 15.
    DrawHalfToneLine16(page, {1, 10}, {1, -100});
    EXPECT_EQ(page.Get({1, 10}), Rgb555(30, 15, 15));
    // The source is empty, so copying columns up to 2 wipes three of the four pixels filled above.
    CopyLine16(page, {-5, 0}, {2, 0}, PixelBuffer({48, 60}).View());
    EXPECT_EQ(Row(0), "...#");
}
