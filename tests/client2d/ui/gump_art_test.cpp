/*
 * Checks how gump pictures are decoded, clipped, turned and tiled into frames, and how tooltip
 * numbers find their text. The first tests build records in memory and draw them on tiny buffers
 * whose pixels are compared one by one. Those on OwnData write pictures or string tables into a
 * copy of the sample data and read them back through the client's own lookup.
 */
#include "client_support/window_test.h"

#include "data/records.h"
#include "pixels/gump_background.h"
#include "sample_data/formats/text_files.h"

namespace {

using Row = std::vector<Pixel>;

Bytes Words(std::initializer_list<std::uint32_t> words)
{
    Bytes bytes(words.size() * sizeof(std::uint32_t));
    std::memcpy(bytes.data(), words.begin(), bytes.size());
    return bytes;
}

constexpr std::uint32_t RunOf(Pixel colour, std::uint32_t length)
{
    // The length fills the upper 16 bits and the colour the lower: RunOf(7, 2) is 0x00020007.
    return length << 16 | colour;
}

Row PixelsOf(const PixelBuffer& buffer)
{
    return {buffer.Pixels().begin(), buffer.Pixels().end()};
}

TEST(GumpImages, AreClippedOnEverySideAndSurviveDamage)
{
    // A record begins with one word per row, giving where its runs start, counted in words. Row 0
    // starts at word 2 with two pixels of 7, an empty run and one transparent pixel of 0; row 1
    // starts at word 5 with 8, 9, 9.
    const Bytes sound = Words({2, 5, RunOf(7, 2), RunOf(5, 0), RunOf(0, 1), RunOf(8, 1), RunOf(9, 2)});
    const struct {
        // Damage costs only what it touches: a row that starts outside the record is left out, a
        // run of 0xFFFF is cut at the picture's width, and a row whose runs end early keeps its
        // background of 1.
        Bytes record;
        Point at;
        Row expected;
    } cases[] = {
        {sound, {0, 0}, {7, 7, 1, 8, 9, 9}},
        {sound, {-1, -1}, {9, 9, 1, 1, 1, 1}},
        {sound, {2, 1}, {1, 1, 1, 1, 1, 7}},
        {sound, {3, 0}, {1, 1, 1, 1, 1, 1}},
        {Words({0xFFFFFFFF, 2, RunOf(4, 0xFFFF)}), {0, 0}, {1, 1, 1, 4, 4, 4}},
        {Words({2, 2, RunOf(4, 1)}), {0, 0}, {4, 1, 1, 4, 1, 1}},
        {Words({1}), {0, 0}, {1, 1, 1, 1, 1, 1}},
    };
    for (const auto& [record, at, expected] : cases) {
        const PixelBuffer target({3, 2});
        target.View().Fill({0, 0, 3, 2}, 1);
        DrawGumpImage(target.View(), at, GumpImage({3, 2}, record), CopyPixelRowTransparent());
        EXPECT_EQ(PixelsOf(target), expected);
    }
}

TEST(GumpImages, TurnByQuarters)
{
    const PixelBuffer block({2, 1});
    block.View().Set({0, 0}, 1);
    block.View().Set({1, 0}, 2);
    // Pixels are listed row by row. One turn is counter-clockwise: the 2 from the right end comes
    // to the top, and the result still starts at the upper left corner.
    const Row expected[] = {{1, 2, 0, 0}, {2, 0, 1, 0}, {2, 1, 0, 0}, {1, 0, 2, 0}};
    for (int turns = 0; turns < 4; ++turns) {
        const PixelBuffer target({2, 2});
        BlitPixelsRotated(target.View(), {}, block.View(), turns, CopyPixelRow());
        EXPECT_EQ(PixelsOf(target), expected[turns]) << turns;
    }
}

/// Sample data that a test may add to.
struct Scratch {
    SampleFolderCopy folder;

    Scratch()
    {
        folder.Detach("gumpidx.mul");
        folder.Detach("gumpart.mul");
    }
};

// Scratch has to stand before TestWindows, because bases are built in this order and TestWindows
// is given the path of `folder`.
struct OwnData : testing::Test, Scratch, TestWindows {
    static constexpr GumpArtId kBase = 9500;

    OwnData() : TestWindows(folder.Path()) {}

    /// One row, in the colour of its number from `kBase` plus 1.
    static void AddPiece(int piece, int width)
    {
        // The index entry holds the width in its upper half and the height, 1, in its lower. The
        // record's single row starts at word 1.
        ASSERT_TRUE(WriteMulRecord(DataFile::GumpIndex, DataFile::GumpArt, kBase + piece, width << 16 | 1,
                                   Words({1, RunOf(static_cast<Pixel>(piece + 1), width)})));
    }
};

TEST_F(OwnData, AFrameHasNinePiecesAndAlwaysEnds)
{
    for (int piece = 0; piece < 9; ++piece)
        AddPiece(piece, 1);
    const PixelBuffer small({4, 3});
    DrawGumpArtFrame(small.View(), kBase);
    // Pieces 1, 3, 7 and 9 are the corners; 2, 4, 6 and 8 repeat along the sides, and 5 fills the
    // middle.
    EXPECT_EQ(PixelsOf(small), (Row{1, 2, 2, 3, 4, 5, 5, 6, 7, 8, 8, 9}));

    // No place for the second decoration is far enough from the first.
    AddPiece(11, 200);
    AddPiece(12, 200);
    for (int i = 0; i < 200; ++i)
        DrawGumpArtFrameRect(small.View(), {0, 0, 481, 3}, kBase);
    // AddPiece has not been called for piece 10, and the tiling must still come to an end.
    TileGumpArt(small.View(), kBase + 10);
    // The rectangle is 1.8 billion pixels wide and high and its pieces measure one pixel, so the
    // drawing must keep to the surface to finish. All 12 pixels lie far inside the border and get
    // the filling.
    DrawGumpArtFrameRect(small.View(), {-900'000'000, -900'000'000, 900'000'000, 900'000'000}, kBase);
    EXPECT_EQ(PixelsOf(small), Row(12, 5));
}

TEST_F(OwnData, ATooltipNumberPastItsTableFallsThroughToTheNext)
{
    for (const auto& [name, count] : {std::pair{"gt_5400", 100}, {"gt_5000", 700}, {"tooltips", 2}}) {
        RawStringTable table{name};
        for (int i = 0; i < count; ++i)
            table.strings.push_back(UniStrFromAscii(Format("%s %d", name, i)));
        folder.Write(Format("%s.enu", name), EncodeStringTable(table));
    }
    // Drops the tables already read, so that the files just written are used.
    data.stringTables.loaded.clear();

    // 5600 is entry 200 of gt_5400, which has 100, so entry 600 of gt_5000 answers. 5700 would be
    // entry 700 there, one past the last, and gives an empty text.
    const std::pair<int, std::string_view> cases[] = {
        {5499, "gt_5400 99"},  {5600, "gt_5000 600"}, {5700, ""}, {100001, "tooltips 1"},
        {1044580, "Sort by:"}, {999999, ""},          {-1, ""},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(UniStrToUtf8(GetGumpTooltipText(number)), text);
}

} // namespace
