/*
 * Parses markup, changes the runs and writes them back, to check what survives the round trip.
 * DropEmptyRuns comes before the writer or the font slot wherever the markup has tags, as the
 * parser can leave runs without text.
 */
#include <gtest/gtest.h>

#include "pixels/html/html_writer.h"

namespace {

HtmlDocument Parse(std::u16string_view text, unsigned flags = 0)
{
    return ParseHtml(text, flags, 1);
}

} // namespace

TEST(HtmlWriter, MarkupWritesTheHeaderAndATagWhereverTheStyleOrColourChanges)
{
    HtmlDocument document = Parse(u"plain <B>bold</B>");
    DropEmptyRuns(document);
    const CUnicodeString written = ToHtml(document, true);
    EXPECT_TRUE(written.starts_with(u"<TITLE>Untitled<\\TITLE>\n<BODY ")) << UniStrToUtf8(written);
    // Bold gets no end tag here, because a tag is written where a run begins with a new style and
    // nothing follows this one.
    EXPECT_TRUE(written.ends_with(u"plain <B>bold<\\BODY>\n")) << UniStrToUtf8(written);
    EXPECT_EQ(ToHtml(document, false), u"plain bold");

    // A colour change is a tag of its own.
    HtmlDocument coloured = Parse(u"a<BASEFONT COLOR=#FF0000>b");
    DropEmptyRuns(coloured);
    EXPECT_NE(ToHtml(coloured, true).find(u"a<BASEFONT COLOR="), CUnicodeString::npos);
}

TEST(HtmlWriter, APlainDocumentGivesItsTextWithTheAnglesItsEditorStoredEscaped)
{
    const CUnicodeString stored = EscapeAngles(u"a <b> c");
    // The escapes have no semicolon. In a plain document they are text, and the writer turns them
    // back and adds no header even when markup is asked for.
    EXPECT_EQ(stored, u"a &ltb&gt c");
    EXPECT_EQ(UnescapeAngles(stored), u"a <b> c");
    const HtmlDocument document = Parse(stored, HtmlFlag::PlainText);
    EXPECT_EQ(ToHtml(document, true), u"a <b> c");
    EXPECT_EQ(ToHtml(Parse(u""), false), u"");
}

TEST(HtmlWriter, TheFontSlotSizesRunsThatTheMarkupLeavesAndEmptyRunsTakeNoPlace)
{
    HtmlDocument document = Parse(u"<B></B>big<SMALL>small</SMALL>");
    DropEmptyRuns(document);
    ASSERT_FALSE(document.runs.empty());
    EXPECT_EQ(document.runs.front().text, u"big");
    // Slot 0 makes a run big only if the markup gave it no size, so the small run keeps its own.
    // Slot 1 adds neither.
    ApplyFontSlot(document, 0);
    EXPECT_NE(document.runs.front().style & HtmlStyle::Big, 0U);
    const auto small = std::find_if(document.runs.begin(), document.runs.end(),
                                    [](const HtmlRun& run) { return run.text == u"small"; });
    ASSERT_NE(small, document.runs.end());
    EXPECT_EQ(small->style & HtmlStyle::Big, 0U);
    EXPECT_NE(small->style & HtmlStyle::Small, 0U);

    HtmlDocument normal = Parse(u"text");
    ApplyFontSlot(normal, 1);
    EXPECT_EQ(normal.runs.front().style & (HtmlStyle::Big | HtmlStyle::Small), 0U);
}
