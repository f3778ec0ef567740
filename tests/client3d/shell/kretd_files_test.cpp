/*
 * Runs the data code under the file ways that UseKretdFileTraits sets, against a small data folder
 * that the fixture makes for each test. A test writes or removes files in that folder, calls the
 * loader or font function, and then looks at the result, the text on stderr or the file left on
 * disk. The order of the fixture's members matters, since the traits have to be in place before
 * the data is built and must outlast it.
 */
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "client3d/shell/kretd_traits.h"
#include "data/anim_files.h"
#include "data/file_manager.h"
#include "data/journal.h"
#include "data/mapped_file.h"
#include "pixels/unicode_font.h"
#include "platform/files.h"
#include "settings/character_data.h"
#include "settings/settings_in_use.h"
#include "settings/settings_module.h"
#include "support/pixels/small_font_data.h"

using namespace std::string_literals;

namespace {

/// The small data folder, read with `kretd`'s ways with files and fonts. Its boxes and questions go to the console
/// alone, also where a desktop could show them.
struct KretdFiles : testing::Test {
    // The member initializers run before this body, so driver_ already holds the value from before
    // the overwrite.
    KretdFiles() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    // A variable that was not set before is unset again, not left as an empty string.
    ~KretdFiles() override
    {
        if (driver_)
            setenv("SDL_VIDEODRIVER", driver_->c_str(), 1);
        else
            unsetenv("SDL_VIDEODRIVER");
    }

    // The base is built with its defaults first, and then the constructor's body changes them.
    struct OwnTraits : ProgramFileTraits {
        OwnTraits() { UseKretdFileTraits(*this); }
    } traits;
    SmallFontData small;

private:
    // Kept as a string of its own, because the pointer from getenv may go stale at the next
    // setenv.
    std::optional<std::string> driver_ = std::getenv("SDL_VIDEODRIVER") != nullptr
                                             ? std::optional<std::string>(std::getenv("SDL_VIDEODRIVER"))
                                             : std::nullopt;
};

// Gives the owner's write bit or none, so a test can compare it without regard to the other
// permissions.
std::filesystem::perms OwnerWrite(const std::string& path)
{
    return std::filesystem::status(path).permissions() & std::filesystem::perms::owner_write;
}

} // namespace

TEST_F(KretdFiles, AFileThatNoLongerOpensIsMadeWritableOnlyWhenThePlayerSaysYes)
{
    const std::string path = small.folder / "kept.txt";
    small.folder.Write("kept.txt", "x");
    // Replaces every permission with reading by the owner, so the write bit starts out cleared.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    std::string asked;
    // Makes a question that notes its caption and text in asked and gives the fixed answer.
    const auto answer = [&asked](bool yes) {
        return [&asked, yes](const std::string& text, const std::string& caption) {
            asked = caption + ": " + text;
            return yes;
        };
    };

    EXPECT_FALSE(OfferToMakeWritable("Kept.txt", path, "r+b", answer(false)));
    EXPECT_EQ(asked, "File Open Error: Failed to open file 'Kept.txt' for mode 'r+b'.  Do you wish to set file "
                     "writeable and try again?");
    EXPECT_EQ(OwnerWrite(path), std::filesystem::perms::none);
    EXPECT_TRUE(OfferToMakeWritable("Kept.txt", path, "r+b", answer(true)));
    EXPECT_NE(OwnerWrite(path), std::filesystem::perms::none);

    // Through the file manager, where nobody can see the question, the answer is no.
    ASSERT_NE(FileManager::open("kept.txt", "rb"), nullptr);
    // The open before this one succeeded, so the failure that follows comes from the removal.
    ASSERT_TRUE(RemoveFile(OwnPathOf(path)));
    testing::internal::CaptureStderr();
    EXPECT_EQ(FileManager::open("kept.txt", "rb"), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("File Open Error: Failed to open file 'kept.txt' for mode "
                                                          "'rb'."),
              std::string::npos);
}

TEST_F(KretdFiles, AMappingThatFailsIsToldUnderItsOwnCaption)
{
    testing::internal::CaptureStderr();
    CMappedFile missing(small.folder / "missing.mul");
    EXPECT_TRUE(missing.Map(true).empty());
    // Searching backwards from position 0 can match at the very start alone, so 0 means the output
    // begins with this caption.
    EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("MMF Error: Failed to open file ", 0), 0U);
}

TEST_F(KretdFiles, AnimInfoIsTakenAsItStandsAndAMissingFileGivesTheDefaults)
{
    // Two bytes a body, walk then run: {3, 0}, {0, 0}, {5, 1}. The s suffix keeps the zero bytes,
    // at which a plain literal would end.
    small.folder.Write("animinfo.mul", "\x03\x00\x00\x00\x05\x01"s);
    testing::internal::CaptureStderr();
    LoadAnimInfo();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(GetAnimInfo(0).walk, 3);
    EXPECT_EQ(GetAnimInfo(0).run, 0);
    EXPECT_EQ(GetAnimInfo(1).walk, 0);
    EXPECT_EQ(GetAnimInfo(2).run, 1);

    ASSERT_TRUE(RemoveFile(OwnPathOf(small.folder / "animinfo.mul")));
    // The second load has to replace the 3 that the first one left for body 0.
    LoadAnimInfo();
    EXPECT_EQ(GetAnimInfo(0).walk, AnimInfo{}.walk);
    EXPECT_EQ(GetAnimInfo(0).run, AnimInfo{}.run);
}

TEST_F(KretdFiles, TheSpaceIsLookedUpInTheFontAndBoldWidensByTwo)
{
    EXPECT_FALSE(GetUnicodeGlyph(u' ').found);
    EXPECT_EQ(GetUnicodeCharWidth(u' '), GetUnicodeSpaceWidth());
    EXPECT_TRUE(HasUnicodeGlyph(u' '));

    const int plain = GetUnicodeCharWidth(u'a');
    SetUnicodeTextStyle(0x10);
    ASSERT_TRUE(IsUnicodeStyleBold());
    EXPECT_EQ(GetUnicodeCharWidth(u'a'), plain + 2);
    RestoreUnicodeTextStyle();
}

TEST_F(KretdFiles, FreedFontsAreMappedAgainOnTheirNextUse)
{
    ASSERT_TRUE(GetUnicodeGlyph(u'a').found);
    FreeUnicodeFonts();
    EXPECT_FALSE(AreUnicodeFontsLoaded());
    EXPECT_TRUE(GetUnicodeGlyph(u'a').found);
    EXPECT_TRUE(AreUnicodeFontsLoaded());
}

TEST_F(KretdFiles, TheJournalsLogIsWideWhateverTheSettingSays)
{
    small.data.journal.logOptions = {small.folder / "log.txt"};
    AddSystemMessage("hi", 0);
    // Two bytes a character with the low one first, and the line ends in \n before \r.
    EXPECT_EQ(small.folder.Read("log.txt"), "h\0i\0\n\0\r\0"s);
}

TEST_F(KretdFiles, EveryCharacterSlotSpeaksInItsOwnHueUntilTheCharactersFileSaysOtherwise)
{
    const SettingsModule settings;
    LoadCharacterData();
    EXPECT_EQ(SettingsInUse::Get().slotSpeechHues,
              (std::array<std::uint16_t, kCharacterSlots>{690, 690, 690, 690, 690, 690}));
    SelectCharacterSlot(3);
    EXPECT_EQ(SettingsInUse::Get().speechHue, 690);
    EXPECT_EQ(SettingsInUse::Get().emoteHue, 549);
}
