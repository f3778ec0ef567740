/*
 * Opens a whole data folder, draws with every font and reads one entry from several tables. The
 * first test wants this to work without a word on stderr, for the folder as it is and for a copy
 * with upper-case names. The second damages the files and only asks that reading them comes to an
 * end without a crash.
 */
#include <gtest/gtest.h>

#include "data/data_module.h"
#include "data/records.h"
#include "pixels/ascii_text.h"
#include "pixels/pixels_module.h"
#include "pixels/unicode_text.h"
#include "support/data/damaged_folder.h"
#include "support/pixels/screenshot.h"

namespace {

constexpr GumpArtId kFirstCursorArt = 24659;

void DrawEveryFont(Surface page)
{
    page.Fill(page.Clip(), Rgb555(6, 9, 12));
    Point at{4, 4};
    for (int font = 0; font < 10; ++font) {
        // The accented letters are single bytes here, since these fonts take byte strings.
        const std::string text = Format("Font %d: Sphinx of black quartz, judge my vow, d\xE9j\xE0 vu!", font);
        at.y += 2 + DrawAsciiTextWrapped(page, at, font, static_cast<HueId>(font % 2 * 33), text,
                                         {.width = 380, .indent = 2});
    }
    for (int slot = 0; slot < kUnicodeFontCount; ++slot, at.y += 20) {
        // Chosen for this turn of the loop only; the selection goes with the object.
        const ScopedUnicodeFont font(slot);
        DrawUnicodeTextEllipsis(
            page, at, u"Wide text: Sphinx of black quartz, judge my vow, d\u00E9j\u00E0 vu, and more", kWhite);
    }
}

} // namespace

TEST(SampleFolder, OpensWithoutComplaintAlsoInUpperCase)
{
    const PrivateUser user;
    const SampleFolderCopy upper;
    UpperCaseAllNames(upper.Path());

    for (const std::string& folder : {SampleDataFolder(), upper.Path()}) {
        // Capturing starts before the modules open, so that complaints from loading are caught
        // too, and ends before the screenshot is saved.
        testing::internal::CaptureStderr();
        const DataModule data(folder);
        const PixelsModule pixels;
        InitLocalization("");
        const PixelBuffer page({400, 480});
        DrawEveryFont(page.View());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        SaveScreenshot("fonts", page.View());

        EXPECT_TRUE(GetGumpArt(kFirstCursorArt));
        EXPECT_TRUE(GetMulRecord(DataFile::SkillsIndex, DataFile::Skills, 0));
        EXPECT_NE(GetHue(33).colours[31], GetHue(34).colours[31]);
        EXPECT_GT(data.languages.known.size(), 1U);
        EXPECT_EQ(GetFormattedCliloc(1150000, u"Ann"), u"Welcome to Saltmere, Ann!");
        EXPECT_NE(GetTableString("intro", 0), u"");
        EXPECT_TRUE(IsAsciiFontLoaded(9));
        EXPECT_TRUE(HasUnicodeGlyph(u'\u00E9'));
    }
}

TEST(SampleFolder, CutOrScrambledTablesAndFontsNeverCrashAReader)
{
    const PrivateUser user;
    for (const Damage damage : {Damage::Cut, Damage::Scrambled}) {
        const SampleFolderCopy copy;
        // Only files of up to 2000000 bytes are damaged; larger ones stay whole. Each kind of
        // damage starts from a fresh copy, so the two don't mix.
        DamageFiles(copy, damage, [](std::string_view, std::uint64_t size) { return size <= 2'000'000; });

        const DataModule data(copy.Path());
        const PixelsModule pixels;
        InitLocalization("");
        DrawEveryFont(PixelBuffer({400, 480}).View());
        EXPECT_EQ(GetLanguageCode(), "enu");
    }
}
