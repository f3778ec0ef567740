// The whole program on data folders and settings files as players have them.
#include <gtest/gtest.h>

#include "client2d/ui/cursor.h"
#include "client2d/ui/gump_registry.h"
#include "client2d/windows/window_kinds.h"
#include "client_support/played_client.h"
#include "platform/files.h"
#include "session/login/logout.h"
#include "settings/game_window.h"
#include "settings/options.h"
#include "settings/settings.h"
#include "support/data/damaged_folder.h"

namespace {

// Each test plays the client against its own folder of data files; the fixture adds ways to change
// that folder first and to look at it after the client has ended.
struct DataFolder : testing::Test, PlayedClient {
    // The file is read and written back whole, so the lines it already holds stay ahead of the
    // added ones. The tests call this before Start() or LogIn().
    void Configure(const std::string& lines) { folder.Write("kr.cfg", folder.Read("kr.cfg") + lines); }

    // Leaves as a player does, by closing the window, and returns once the client has stopped, so
    // files can be read afterwards. A failed ASSERT here ends only this helper, not the test that
    // called it.
    void Quit()
    {
        Post(CloseEvent{});
        ASSERT_TRUE(WaitUntil([this] { return !IsRunning(); }));
    }

    void PlayALittle()
    {
        LogIn();
        Say(u"Hello");
        PressKey(Key::Right);
        OpenGumpByArt(0, kOptionsGumpArt);
        Wait(300);
    }
};

TEST_F(DataFolder, UpperCaseNamesPlayAndGetNoTwins)
{
    UpperCaseAllNames(folder.Path());
    // Capturing starts before the first window and ends after Quit(), so a complaint during
    // loading or shutdown fails the test too.
    testing::internal::CaptureStderr();
    PlayALittle();
    Screenshot("data_upper_case");
    Quit();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // The comparison minds case: a settings file saved beside KR.CFG under its lower-case name
    // would count as 1.
    EXPECT_EQ(std::ranges::count(ListFolder(folder.Path()), "kr.cfg"), 0);
    EXPECT_NE(folder.Read("KR.CFG").find("AlwaysRun=off"), std::string::npos);
}

struct DamagedFolder : DataFolder, testing::WithParamInterface<Damage> {};

TEST_P(DamagedFolder, StillLeadsIntoTheWorldAndOutAgain)
{
    // The map is spared for its size, and the fonts because nobody can type a password without them.
    DamageFiles(folder, GetParam(), [](std::string_view name, std::uint64_t) {
        // True marks a file for damage. "map0.mul" has a fitting ending but is refused for its
        // beginning.
        return (name.ends_with(".mul") || name.ends_with(".idx") || name.ends_with(".def")) &&
               !name.starts_with("map") && name != "fonts.mul";
    });
    PlayALittle();
    Screenshot(GetParam() == Damage::Cut ? "data_cut" : "data_scrambled");
    Quit();
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFolder, testing::Values(Damage::Cut, Damage::Scrambled));

TEST_F(DataFolder, OptionsAndThePlayersOwnLinesSurviveLogoutsAndRestarts)
{
    // The first line sets nothing but must outlive every save, line end included; the second is a
    // setting that the test never changes through the options.
    Configure("; mine\r\nSpamLimit=77\r\n");
    LogIn();
    SetOnOffOption("AlwaysRun", true);
    SetOnOffOption("ReverseSpeakers$", true);
    SetIntOption("SoundVol", 99);
    SetColorOption("%SpeechHue", 123);
    ReturnToLoginScreen();

    // The character's own copy of the settings comes into being along the way.
    for (int run = 0; run < 2; ++run) {
        // The second run reads what the first one left behind on quitting, so a value lost in
        // saving shows up there.
        SCOPED_TRACE(run);
        LogIn();
        const Settings& settings = Settings::Get();
        EXPECT_TRUE(settings.alwaysRun);
        EXPECT_TRUE(settings.reverseSpeakers);
        EXPECT_EQ(settings.soundVol, 99);
        EXPECT_EQ(settings.speechHue, 123);
        EXPECT_EQ(settings.spamLimit, 77);
        EXPECT_EQ(GetGameWindowSize(), kLargeGameWindow);
        Quit();
    }
    EXPECT_NE(folder.Read("kr.cfg").find("; mine\r\n"), std::string::npos);
}

TEST_F(DataFolder, TheCombatColourDyesTheWarCursorAlone)
{
    Configure("CombatHueColor=#00f800\r\n");
    Start();
    // Any nonzero red part counts. The configured colour has none, so dyeing must take all red out
    // of the war cursor, while the peace cursor keeps its own.
    const auto hasRed = [](const CursorImage& image) { return std::ranges::any_of(image.pixels.Pixels(), RedOf); };
    EXPECT_FALSE(hasRed(Cursor::Get().war[kPointerCursor]));
    EXPECT_TRUE(hasRed(Cursor::Get().peace[kPointerCursor]));
}

} // namespace
