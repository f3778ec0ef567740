/*
 * Checks the small building blocks that the rest of the program reads, writes and lays things out
 * with, mostly at their limits: input that ends early, text that does not fit, handles whose
 * target has gone and rectangles that share an edge. The tests are independent and need no session
 * or files.
 */
#include <gtest/gtest.h>

#include "base/byte_writer.h"
#include "base/geometry.h"
#include "base/report.h"
#include "base/text.h"
#include "base/weak_handle.h"

TEST(ByteReader, ReadPastTheEndGivesZeroAndKeepsTheOffset)
{
    const Bytes bytes = {0x12, 0x34, 0x56};
    ByteReader reader(bytes, std::endian::big);
    EXPECT_EQ(reader.U16(), 0x1234);
    // One byte is left, too few for a U16, so it is not consumed.
    EXPECT_EQ(reader.U16(), 0);
    EXPECT_FALSE(reader.Ok());
    EXPECT_EQ(reader.Offset(), 2U);
    // Sizes chosen to overflow: offset + SIZE_MAX wraps round, and SIZE_MAX / 2 + 1 units of two
    // bytes come to 0.
    EXPECT_TRUE(reader.Take(SIZE_MAX).empty());
    EXPECT_TRUE(reader.FixedWideText(SIZE_MAX / 2 + 1, std::endian::big).empty());
}

TEST(ByteReader, TextEndsWithItsFieldOrItsRecordWhenTheZeroIsMissing)
{
    ByteReader reader(AsBytes(std::string_view("ab\0xcdefgh", 10)));
    // The field takes four bytes, so the x after the zero is skipped with it.
    EXPECT_EQ(reader.FixedText(4), "ab");
    EXPECT_EQ(reader.FixedText(3), "cde");
    EXPECT_EQ(reader.Text(), "fgh");
    EXPECT_TRUE(reader.Ok());
    EXPECT_EQ(reader.Text(), "");
    EXPECT_FALSE(reader.Ok());
}

TEST(ByteWriter, WritesFieldsInTheirOwnOrderAndWidth)
{
    ByteWriter writer(std::endian::big);
    writer.U16(0).U32(-2).FixedText("a", 2).FixedText("bcd", 2).WideUnits(u"\u0416", std::endian::little);
    // Only the low 16 bits, 02 03, are kept. "bcd" is cut to its field with no zero, and the wide
    // text keeps its own byte order.
    writer.PatchU16(0, 0x10203);
    EXPECT_EQ(writer.Data(), (Bytes{2, 3, 0xFF, 0xFF, 0xFF, 0xFE, 'a', 0, 'b', 'c', 0x16, 0x04}));
}

TEST(WeakHandle, TurnsNullWhenItsTargetIsClosedOrDestroyed)
{
    struct Thing : Tagged {
        using Tagged::ExpireHandles;
    };
    auto destroyed = std::make_unique<Thing>();
    Thing closed;
    const WeakHandle toDestroyed(destroyed.get());
    const WeakHandle toClosed(&closed);
    EXPECT_TRUE(IsValidTaggedObject(toDestroyed));

    destroyed.reset();
    closed.ExpireHandles();
    EXPECT_FALSE(toDestroyed);
    EXPECT_FALSE(toClosed);
    // The object still exists, but once expired it gives no live handles, even new ones.
    EXPECT_FALSE(WeakHandle(&closed));
}

TEST(Report, FatalReportCarriesItsTextCutToTheLimit)
{
    try {
        ReportFatal("%s!", std::string(3000, 'x').c_str());
    } catch (const FatalError& error) {
        // The text is cut at 2047 characters, which drops the "!".
        EXPECT_EQ(error.text, std::string(2047, 'x'));
    }
}

TEST(Text, WrapsAtSpacesAndKeepsLongWordsAndLineBreaks)
{
    // The width is 10, and "unbreakable" with its 11 letters stays whole on a line of its own.
    const std::pair<const char*, const char*> cases[] = {
        {"one two three four", "one two\nthree four"},
        {"a b", "a b"},
        {"unbreakable word here", "unbreakable\nword here"},
        {"one\ntwo three four", "one\ntwo three\nfour"},
        {"", ""},
    };
    for (const auto& [text, wrapped] : cases)
        EXPECT_EQ(WrapAtSpaces(text, 10), wrapped) << text;
}

TEST(Geometry, RectanglesThatOnlyTouchDoNotOverlap)
{
    const Rect a{0, 0, 10, 10};
    EXPECT_FALSE(a.Overlaps({10, 0, 20, 10}));
    EXPECT_TRUE(a.Overlaps({5, 5, 20, 20}));
    EXPECT_EQ(a.Intersect({5, -5, 20, 8}), (Rect{5, 0, 10, 8}));
}
