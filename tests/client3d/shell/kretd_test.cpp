/*
 * Drives the 3D client through start-up, frame passes, option changes and shutdown on a recording
 * platform, then checks what it drew, logged, sent and left in its global state. A typical test
 * sets a manual clock and a fixture with a copy of the sample folder, and builds the program from
 * that folder and the fixture's platform. Events put into the host's list are taken by the next
 * pass, whose draws are added to the host's frames. Renderer starts and stops, window placements
 * and key input arrive as strings in one log, so tests clear that log just before the act they
 * check. Files that start-up reads must be written or removed before the program is built.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <set>
#include <thread>

#include "audio/sound/sound_effects.h"
#include "base/report.h"
#include "base/text.h"
#include "chat/input_line.h"
#include "client3d/device/render_states.h"
#include "client3d/device/renderer.h"
#include "client3d/device/texture_manager.h"
#include "client3d/scene/data_files/data_files_3d.h"
#include "client3d/scene/model_node.h"
#include "client3d/scene/world/game_view_3d.h"
#include "client3d/shell/kretd_cursor.h"
#include "client3d/shell/kretd_desktop.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/chat/input_line.h"
#include "client3d/windows/login/message_boxes.h"
#include "data/client_paths.h"
#include "data/cliloc.h"
#include "data/enabled_features.h"
#include "data/hues.h"
#include "net/packet_dispatcher.h"
#include "net/session_state.h"
#include "platform/busy_lock.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/instance_lock.h"
#include "platform/keys.h"
#include "platform/media/mixer.h"
#include "platform/paths.h"
#include "platform/periodic_timer.h"
#include "sample_data/catalog.h"
#include "seam/macro_ui.h"
#include "session/creation/creation.h"
#include "session/macros/macro.h"
#include "session/startup/system_survey.h"
#include "settings/desktop_file.h"
#include "settings/options.h"
#include "settings/settings.h"
#include "settings/settings_in_use.h"
#include "support/sent_packets.h"
#include "support3d/kretd_fixture.h"
#include "world/properties/item_props.h"

namespace {

// The sizes matter to the splash tests: 64 x 48 has the shape of the 640 x 480 window that it
// fills, and the loading bar's 40 x 8 is used in their expected corners. The colour is multiplied
// by the stage, and no channel overflows into the next: stage 4 gives 0x4080C0.
void WriteStartScreens(const SampleFolderCopy& folder)
{
    folder.Write("models/maps/Splash.bmp", MakeBmp({64, 48}, 0x203040));
    for (int stage = 1; stage <= 4; ++stage)
        folder.Write(Format("models/maps/Loading%d.bmp", stage), MakeBmp({40, 8}, 0x102030U * stage));
}

// Joins the exit code and all that went to the error stream into one string, such as "0 Another
// copy of KR is already running!\n", so that a single comparison checks both.
std::string RunToEnd(KretdFixture& fixture)
{
    // The capture has to start before the run, since the messages are written while the program
    // starts and ends.
    testing::internal::CaptureStderr();
    // The platform is passed as a function that makes it, not as a finished object, so RunKretd
    // decides at which point of the start it is needed.
    const int exitCode = RunKretd({"-r", fixture.folder.Path()}, [&fixture] { return fixture.MakePlatform(); });
    return std::to_string(exitCode) + " " + testing::internal::GetCapturedStderr();
}

} // namespace

TEST(KretdStartup, RunsItsStepsInOrderAndItsExitHandlersOnceInReverse)
{
    const ManualClock clock;
    KretdFixture fixture;
    // Declared outside the block below because the handlers write to it while the program is being
    // destroyed, and it is read after that.
    std::vector<std::string> exitHandlers;
    {
        Kretd kretd(fixture.folder.Path(), fixture.MakePlatform());
        EXPECT_EQ(kretd.Steps(),
                  (std::vector<std::string>{"report log", "first instance check", "game core", "art substitution table",
                                            "cursor system", "3D systems", "second instance check", "main window",
                                            "opening splash", "cursor images", "world texture tables", "end of splash",
                                            "sound", "interface manager"}));
        // The login's window is placed at 640 x 480, which the renderer has already.
        EXPECT_EQ(fixture.log.calls, (std::vector<std::string>{"SetMaximizable 0", "StartRenderer 640 480 0",
                                                               "SetMaximizable 0", "PlaceWindow 320 272 640 480"}));
        // Handlers run in the reverse of their registration: "second" goes first, and the "late"
        // that it adds is then the newest and runs next, before "last".
        kretd.AtExit().Register("last", [&exitHandlers] { exitHandlers.emplace_back("last"); });
        kretd.AtExit().Register("second", [&exitHandlers, &kretd] {
            exitHandlers.emplace_back("second");
            // One that registers while they run is still run, once.
            kretd.AtExit().Register("late", [&exitHandlers] { exitHandlers.emplace_back("late"); });
        });
        // The names stand in the order of registration. "late" is missing because the handler that
        // registers it has not run yet.
        EXPECT_EQ(kretd.AtExit().Names(),
                  (std::vector<std::string>{"report log", "game core", "unicode fonts", "art substitution table",
                                            "3D systems", "application", "interface definitions", "last", "second"}));
        // The survey of the machine names this program as the fourth of the family.
        EXPECT_EQ(SystemSurvey::Get().record.clientRunning, 4);
        // Drops the start-up's calls, so that the comparison after the block sees just what the
        // shutdown asked for.
        fixture.log.calls.clear();
    }
    EXPECT_EQ(exitHandlers, (std::vector<std::string>{"second", "late", "last"}));
    // The renderer goes in the shutdown, before the 3D systems go at exit.
    EXPECT_EQ(fixture.log.calls, (std::vector<std::string>{"StopRenderer"}));
}

TEST(KretdStartup, ANewCharacterStartsWithDrawnLooksAndTheSpeechWithItsHue)
{
    // Holds one number for each start, made of the skin's and the trousers' hues, to compare the
    // draws of the three starts.
    std::set<int> skins;
    for (const Ticks start : {Ticks{1000}, Ticks{777777}, Ticks{4242}}) {
        const ManualClock clock(start);
        KretdFixture fixture;
        Kretd kretd(fixture.folder.Path(), fixture.MakePlatform());
        const NewCharacter& record = CreationValues::Get().character;
        EXPECT_GE(record.skinHue, 1001);
        EXPECT_LE(record.skinHue, 1056);
        EXPECT_GE(record.hairHue, 1101);
        EXPECT_LE(record.hairHue, 1147);
        // The beard is not drawn separately: it takes the hue that was drawn for the hair.
        EXPECT_EQ(record.beardHue, record.hairHue);
        for (const HueId cloth : {record.pantsHue, record.shirtHue}) {
            EXPECT_GE(cloth, 1);
            EXPECT_LE(cloth, 1000);
        }
        EXPECT_EQ(record.hairStyle, 8251);
        EXPECT_EQ(SettingsInUse::Get().speechHue, 995);
        EXPECT_EQ(SettingsInUse::Get().emoteHue, 995);
        // The trousers' hue is at most 1000, so multiplying the skin by 10000 keeps the two apart:
        // skin 1001 with trousers 5 gives 10010005.
        skins.insert(record.skinHue * 10000 + record.pantsHue);
    }
    // Two starts may draw the same pair by chance, so one difference among the three is enough.
    EXPECT_GT(skins.size(), 1U) << "the program's generator is seeded from the clock";
}

// The start stops at the renderer's failure, so the log ends with the attempt itself. No
// StopRenderer follows, as a renderer that did not start has nothing to stop.
TEST(KretdStartup, ARendererThatFailsIsNamedAndEndsWithOneAfterAShutdownOfWhatWasMade)
{
    const ManualClock clock;
    KretdFixture fixture;
    fixture.startFails = true;
    const std::string outcome = RunToEnd(fixture);
    EXPECT_EQ(outcome, "1 Renderer Error: The 3D renderer could not start: no card here\n");
    // The splash, the cursor pictures and the interface were never made.
    EXPECT_EQ(fixture.log.calls, (std::vector<std::string>{"SetMaximizable 0", "StartRenderer 640 480 0"}));
}

TEST(KretdStartup, RefusesToRunBesideAnotherCopy)
{
    const ManualClock clock;
    // The exit codes differ on purpose of the check: the first mark ends the run with 0, the other
    // two with 1.
    const std::pair<const char*, const char*> cases[] = {
        {"Kestral Online Ember Tide", "0 Another copy of KR is already running!\n"},
        {"RuRezeroVid", "1 ERROR: Another instance of KR is already running.\n"},
        {"KrPatchApp", "1 ERROR: An instance of KR Patch is already running.\n"},
    };
    for (const auto& [mark, outcome] : cases) {
        KretdFixture fixture;
        // This lock is held by the test's own process and stands for the other copy. It goes at
        // the end of each turn of the loop, so a case meets its own mark and not the one before.
        const InstanceLock other(mark);
        EXPECT_EQ(RunToEnd(fixture), outcome) << mark;
        // The refused run must leave the other copy's lock alone, or a third copy could start
        // beside the first.
        EXPECT_TRUE(InstanceLock::IsHeld(mark));
    }
}

TEST(KretdStartup, RefusedByWindowMarkBeforeTheDataIsRead)
{
    const ManualClock clock;
    KretdFixture fixture;
    // With this file gone, reading the data would end in a fatal error and exit code 1. An outcome
    // of 0 with the notice therefore proves that the mark was checked first.
    fixture.folder.Remove("gumpart.mul");
    const InstanceLock other("Kestral Online Ember Tide");
    EXPECT_EQ(RunToEnd(fixture), "0 Another copy of KR is already running!\n");
}

TEST(KretdStartup, MissingDataFileIsNamedAndEndsWithOne)
{
    const ManualClock clock;
    KretdFixture fixture;
    fixture.folder.Remove("gumpart.mul");
    const std::string outcome = RunToEnd(fixture);
    // Only the start and the file's name are compared, which leaves the rest of the message free
    // to change.
    EXPECT_TRUE(outcome.starts_with("1 fatal: ")) << outcome;
    EXPECT_NE(outcome.find("gumpart.mul"), std::string::npos) << outcome;
    // The data is read in the game core's step, which comes before the 3D systems, so not even the
    // window's first call is in the log.
    EXPECT_EQ(fixture.log.calls, std::vector<std::string>{}) << "nothing of the 3D systems was made";
}

TEST(KretdStartup, ASecondReportLogIsKeptApartFromTheFirst)
{
    const ManualClock clock;
    KretdFixture fixture;
    // Holding "report" plays a first copy that already has the log KRReport0.log, so this program
    // moves on to KRReport1.log.
    const InstanceLock first("report");
    {
        const Kretd kretd(fixture.folder.Path(), fixture.MakePlatform());
        ReportError("a report of the second copy\n");
    }
    EXPECT_NE(fixture.folder.Read("KRReport1.log").find("a report of the second copy\n"), std::string::npos);
}

// The log adds a line end where a report has none and does not double one that is there. "Cannot
// write a file." comes without one, yet "the last report" starts on a new line, and no blank line
// appears between the others.
TEST(KretdStartup, EachReportStandsOnItsOwnLineOfTheLog)
{
    const ManualClock clock;
    KretdFixture fixture;
    {
        const Kretd kretd(fixture.folder.Path(), fixture.MakePlatform());
        SetServerConfigMode(true);
        ReportMessage("kretd: %s.\n", "the next report");
        ReportError("Cannot write %s.", "a file");
        ReportError("the last report\n");
        SetServerConfigMode(false);
    }
    EXPECT_NE(fixture.folder.Read("KRReport0.log")
                  .find("Client WILL use server config files!\nkretd: the next report.\nCannot write a file.\n"
                        "the last report\n"),
              std::string::npos)
        << fixture.folder.Read("KRReport0.log");
}

TEST(KretdStartup, ReadsItsDataFilesAsTheSettingsFileAsksWithItsCacheFileOnlyWhileItRuns)
{
    const ManualClock clock;
    KretdFixture fixture;
    // The new lines are added to the sample's own settings, because replacing the file would lose
    // the others that it holds.
    const std::string settings = fixture.folder.Read("kr.cfg");
    // Must be written before the program is built, as the settings are read at start-up. The patch
    // data shows in hue 374 * 8 + 1 = 2993: hues count from 1 in groups of eight, so this is the
    // first one of group 374.
    fixture.folder.Write("kr.cfg", settings + "HdUsage=cd\r\nCacheSize=1\r\nUseVerData=on\r\n");
    const std::string cacheFile = JoinPath(fixture.folder.Path(), "cache0.kr");
    {
        const Kretd kretd(fixture.folder.Path(), fixture.MakePlatform());
        // The store is reached through its base type. The cast proves that start-up put the 3D
        // client's own kind there and gives access to its cache.
        const auto* files = dynamic_cast<const DataFiles3D*>(&DataFileStore::Get());
        ASSERT_NE(files, nullptr);
        EXPECT_TRUE(files->Cache().IsReady());
        EXPECT_TRUE(FileExists(cacheFile));
        // The sample's patch file renames the hues of the last group.
        EXPECT_EQ(GetHue(374 * 8 + 1).name, "Patched 0");
    }
    // Checked after the block, because the cache file is removed when the program goes.
    EXPECT_FALSE(FileExists(cacheFile));
}

TEST(KretdStartup, ALineThatBeginsWithAGraveAccentAsksForTheNamedGestureAndSaysNothing)
{
    const ManualClock clock;
    KretdFixture fixture;
    const Kretd kretd(fixture.folder.Path(), fixture.MakePlatform());
    // The gesture's name comes from the client's text table. The line typed below has a small "b",
    // so the names are matched without regard to case.
    MegaCliloc::Get().Add(3011000, "Bow");
    // Empties the list of what start-up may have sent, so that the next take holds the gesture's
    // packet alone.
    TakeSentPackets();
    SendInputLine(u"`bow");
    // The second and third bytes give the packet's whole length, 9, which is the number of bytes
    // listed here.
    EXPECT_EQ(TakeSentPackets(), Packets{Hex("BF 00 09 00 0E 00 00 00 06")});
    SendInputLine(u"`no such gesture");
    // A name that is not found is dropped: it is not sent as ordinary speech either.
    EXPECT_TRUE(TakeSentPackets().empty());
}

TEST(KretdSplash, ShowsTheSplashWithEachLoadingScreenThenWaitsOutItsTime)
{
    const ManualClock clock;
    KretdFixture fixture;
    WriteStartScreens(fixture.folder);
    // Taken before the program is built, since the splash and its wait happen inside the
    // constructor. The clock is a manual one, so the five seconds are counted without the test
    // having to last that long.
    const Ticks start = GetTimeMs();
    const Kretd kretd(fixture.folder.Path(), fixture.MakePlatform());

    // One frame for each loading screen: 1 with the splash, then 2 to 4 as the tables load, with the cursor over them
    // once its pictures are there.
    ASSERT_EQ(fixture.host->frames.size(), 4U);
    for (const std::vector<RecordedDraw>& frame : fixture.host->frames) {
        // The frame's address tells whether it is the first, which works because the loop binds a
        // reference and does not copy. The first frame has the splash and the loading bar, the
        // later ones also the cursor.
        ASSERT_EQ(frame.size(), &frame == &fixture.host->frames[0] ? 2U : 3U);
        EXPECT_EQ(frame[0].screenVertices[0].x, 320 - 320 - 0.5F) << "the splash fills 640 x 480 in the middle";
        // The bar is centred on x = 320 and y = 480 - 104 = 376. At 40 x 8, and half a pixel off,
        // it reaches from 299.5 on the left, and from 371.5 down to 379.5.
        EXPECT_EQ(frame[1].screenVertices[0].x, 320 - 20 - 0.5F);
        EXPECT_EQ(frame[1].screenVertices[0].y, 480 - 104 - 4 - 0.5F);
        EXPECT_EQ(frame[1].screenVertices[3].y, 480 - 104 + 4 - 0.5F);
    }
    // The cursor's picture comes between the first and second loading screens, which is why the
    // first frame has no cursor. The splash is acquired once, although four frames show it.
    EXPECT_EQ(fixture.textures->acquired,
              (std::vector<std::string>{"models\\maps\\Splash.bmp", "models\\maps\\Loading1.bmp",
                                        "models\\maps\\cursors.bmp", "models\\maps\\Loading2.bmp",
                                        "models\\maps\\Loading3.bmp", "models\\maps\\Loading4.bmp"}));
    ASSERT_EQ(fixture.textures->held.size(), 1U) << "every picture was let go but the cursor's";
    EXPECT_EQ(fixture.textures->held.begin()->second, "models\\maps\\cursors.bmp");
    EXPECT_GE(GetTimeMs() - start, 5000U);
}

TEST(KretdSplash, ThePicturesComeFromTheTextureManagerInTheirTilesAndTheirSurfacesGoAfter)
{
    const ManualClock clock;
    KretdFixture fixture;
    // Has to be set before MakePlatform, so that the platform built from the fixture takes its
    // pictures by way of the texture manager.
    fixture.managedTextures = true;
    WriteStartScreens(fixture.folder);
    // Replaces the 40 x 8 picture that WriteStartScreens has just written, so it must come after
    // that call.
    fixture.folder.Write("models/maps/Loading4.bmp", MakeBmp({400, 8}, 0x405060));
    const Kretd kretd(fixture.folder.Path(), fixture.MakePlatform());
    ASSERT_EQ(fixture.host->frames.size(), 4U);
    const RecordedDraw& splash = fixture.host->frames[0][0];
    ASSERT_NE(splash.textures[0], nullptr);
    // The loading picture of 40 x 8 is scaled into its texture of 64 x 8, and drawn at the texture's size.
    const RecordedDraw& loadingQuad = fixture.host->frames[2][1];
    EXPECT_EQ(loadingQuad.screenVertices[1].x - loadingQuad.screenVertices[0].x, 64.0F);
    // One of 400 x 8 goes into two tiles of 256 side by side.
    ASSERT_EQ(fixture.host->frames[3].size(), 4U) << "the splash, two tiles and the cursor";
    // Two tiles of 256 make 512, centred on 320: the left one starts at 64 and the right one at
    // 320, each less half a pixel.
    EXPECT_EQ(fixture.host->frames[3][1].screenVertices[0].x, 320 - 256 - 0.5F);
    EXPECT_EQ(fixture.host->frames[3][2].screenVertices[0].x, 320 - 0.5F);
    EXPECT_NE(fixture.host->frames[3][1].textures[0], fixture.host->frames[3][2].textures[0]);
    // The tile's texture is 256 rows high but the picture has 8, so the quad ends at 8 / 256 =
    // 0.03125. Drawing to 1 would take in the unused rows.
    EXPECT_EQ(fixture.host->frames[3][2].screenVertices[3].v, 8.0F / 256) << "only the tile's rows that hold it";
    const CTexture* loading = CTextureManager::Get().FindTexture(MakeClientPath("models\\maps\\Loading4.bmp"));
    ASSERT_NE(loading, nullptr);
    // The manager still knows the texture, but its copy of the pixels is let go once the picture
    // has been shown.
    EXPECT_FALSE(loading->HasSurface());
}

TEST(KretdSplash, WithoutItsPictureNeitherScreenShowsButTheTimeIsWaited)
{
    const ManualClock clock;
    KretdFixture fixture;
    WriteStartScreens(fixture.folder);
    fixture.folder.Remove("models/maps/Splash.bmp");
    const Ticks start = GetTimeMs();
    const Kretd kretd(fixture.folder.Path(), fixture.MakePlatform());
    // The tables still show their loading screens.
    ASSERT_EQ(fixture.host->frames.size(), 3U);
    // The splash's own step presented no frame, so the first one here belongs to the second
    // loading screen, when the cursor's pictures are already there.
    EXPECT_EQ(fixture.host->frames[0].size(), 2U) << "the loading screen and the cursor";
    EXPECT_GE(GetTimeMs() - start, 5000U);
}

TEST(KretdSplash, ChoosesThePictureByLanguageAndEdition)
{
    // In the rows with "enu" the highest set bit goes with the edition: 0x3C0 has bit 9 and gives
    // 4, 0x180 has bit 8 and gives 3, 0x0C0 gives 2, 0x040 gives 1, and 0x03F has none of these
    // and gives the plain splash. The Japanese row has the same mask as the second, so there the
    // language outweighs the edition.
    const std::tuple<const char*, std::uint32_t, const char*> cases[] = {
        {"JPN", 0x3C0, "models\\maps\\SplashJapanese.bmp"}, {"enu", 0x3C0, "models\\maps\\SplashEdition4.bmp"},
        {"enu", 0x180, "models\\maps\\SplashEdition3.bmp"}, {"enu", 0x0C0, "models\\maps\\SplashEdition2.bmp"},
        {"enu", 0x040, "models\\maps\\SplashEdition1.bmp"}, {"enu", 0x03F, "models\\maps\\Splash.bmp"},
    };
    for (const auto& [language, mask, image] : cases)
        EXPECT_EQ(ChooseSplashImage(language, mask), image) << language << " " << mask;
}

TEST(KretdLoop, EveryPassRendersAFrameAndWaitsOutTheRestOfASixtiethOfASecond)
{
    const ManualClock clock;
    KretdFixture fixture;
    Kretd kretd(fixture.folder.Path(), fixture.MakePlatform());
    const std::size_t before = fixture.host->frames.size();
    const Ticks start = GetTimeMs();
    for (int pass = 0; pass < 60; ++pass)
        ASSERT_TRUE(kretd.RunPass());
    EXPECT_EQ(fixture.host->frames.size() - before, 60U);
    // A sixtieth of a second is no whole number of milliseconds: waiting 16 each time would give
    // 960 and 17 would give 1020. The exact 1000 shows that the fraction is carried from one pass
    // to the next.
    EXPECT_EQ(GetTimeMs() - start, 1000U);

    fixture.host->events.emplace_back(CloseEvent{});
    // The pass that meets the close event returns false itself, without needing one more pass.
    EXPECT_FALSE(kretd.RunPass());
}

TEST(KretdLoop, APassWithoutInputStepsTheSoundsFadeOnceBesideItsLogicGroup)
{
    const ManualClock clock;
    KretdFixture fixture;
    KretdPlatform platform = fixture.MakePlatform();
    // Replaces the fixture's mixer before the platform is moved into the program, because the
    // sound is set up during the constructor.
    platform.openMixer = [] { return std::make_shared<Mixer>(); };
    Kretd kretd(fixture.folder.Path(), std::move(platform));
    // One pass goes by before the sound is set, so that the measured passes do not include the
    // first one after start-up.
    ASSERT_TRUE(kretd.RunPass());
    SetLoopingSound(SampleSound::kSurf);
    ASSERT_EQ(SoundState::Get().loop.attenuation, -2500);
    constexpr int kPasses = 10;
    const Ticks start = GetTimeMs();
    for (int pass = 0; pass < kPasses; ++pass)
        ASSERT_TRUE(kretd.RunPass());
    // One step after the network in each pass, and one in each 76 ms logic group that came due.
    const auto groups = static_cast<int>((GetTimeMs() - start) / 76);
    // Each step raises the level by 20 from -2500. Ten passes last about 166 ms, which holds two
    // groups of 76 ms, so 12 steps are expected and the level reaches -2260.
    const int steps = (SoundState::Get().loop.attenuation + 2500) / 20;
    EXPECT_GE(steps, kPasses + groups);
    // One more is allowed because part of a group's 76 ms may already have passed when the
    // measuring starts.
    EXPECT_LE(steps, kPasses + groups + 1);
}

TEST(KretdLoop, AHoverThatHasWaitedLongEnoughShowsItsPropertiesOnTheNextPassBetweenTheInterfacesUpdates)
{
    const ManualClock clock;
    KretdFixture fixture;
    Kretd kretd(fixture.folder.Path(), fixture.MakePlatform());
    ASSERT_TRUE(kretd.RunPass());
    ItemProps::Get().serial = 0x40000001;
    // Moves the hover's start one second into the past instead of running passes until it is due,
    // so that a single pass is enough.
    ItemProps::Get().hoverStart = GetTimeMs() - 1000;
    ASSERT_TRUE(kretd.RunPass());
    // Showing the properties empties the start time and puts the item's serial into shown.
    EXPECT_FALSE(ItemProps::Get().hoverStart);
    EXPECT_EQ(ItemProps::Get().shown, 0x40000001U);
}

TEST(KretdLoop, ASceneThatCannotBeginIsTriedOnceMoreAndElseTheFrameIsPresentedEmpty)
{
    const ManualClock clock;
    KretdFixture fixture;
    Kretd kretd(fixture.folder.Path(), fixture.MakePlatform());
    for (const int failures : {1, 2}) {
        // The device fails this many scene starts and then works again. With 1, the second try
        // succeeds and the frame has its draws. With 2, both tries fail, yet a frame is still
        // presented, with nothing in it.
        fixture.host->device->failingBeginScenes = failures;
        const std::size_t before = fixture.host->frames.size();
        ASSERT_TRUE(kretd.RunPass());
        ASSERT_EQ(fixture.host->frames.size(), before + 1);
        EXPECT_EQ(fixture.host->frames.back().empty(), failures == 2) << failures;
    }
}

TEST(KretdDisplayMode, AltEnterRebuildsTheDeviceForTheFullScreenAndBackWithEveryDeviceObjectMadeAgain)
{
    const ManualClock clock;
    KretdFixture fixture;
    Kretd kretd(fixture.folder.Path(), fixture.MakePlatform());
    // Written straight into the settings, because SetTextOption would enter the full screen at
    // once, and here the keys are to do that.
    Settings::Get().fullScreenRes = "1024x768";
    kretd.Ui().OpenGameView();
    ASSERT_TRUE(kretd.RunPass());
    // Counted after a pass with the game view open, so that the world's textures exist and the
    // count can be compared after each rebuild.
    const int textures = fixture.host->device->LiveTextureCount();
    ASSERT_GT(textures, 0);
    fixture.log.calls.clear();

    const KeyEvent altEnter{Key::Enter, {.alt = true}};
    // The second event, with its last value false, is the key's release. It makes the press in the
    // later pass a new one and not a repeat.
    fixture.host->events = {altEnter, KeyEvent{Key::Enter, {.alt = true}, false}};
    ASSERT_TRUE(kretd.RunPass());
    EXPECT_EQ(fixture.host->device->LiveTextureCount(), textures) << "the world's textures are made on the new device";
    // Doubles as the index of the first frame that the coming pass presents, which is the one
    // checked for being black.
    const std::size_t framesBefore = fixture.host->frames.size();
    fixture.host->events = {altEnter};
    ASSERT_TRUE(kretd.RunPass());
    // The old renderer is stopped before the next one starts, in both directions. The last number
    // is 1 for the full screen and 0 for the window.
    EXPECT_EQ(fixture.log.calls, (std::vector<std::string>{"StopRenderer", "StartRenderer 1024 768 1", "StopRenderer",
                                                           "StartRenderer 640 480 0"}));
    ASSERT_GT(fixture.host->frames.size(), framesBefore);
    EXPECT_TRUE(fixture.host->frames[framesBefore].empty()) << "the full screen is left black";
    EXPECT_EQ(fixture.host->device->LiveTextureCount(), textures);
    EXPECT_FALSE(Settings::Get().fullScreen);
}

namespace {

// Searches from the end, so the first match is the newest start. Other calls may follow a start,
// so looking at the last entry alone would not do. Without any start the result is empty and
// matches no expected call.
std::string LastStart(const std::vector<std::string>& calls)
{
    const auto last = std::ranges::find_if(calls.rbegin(), calls.rend(),
                                           [](const std::string& call) { return call.starts_with("StartRenderer"); });
    return last != calls.rend() ? *last : std::string();
}

} // namespace

TEST(KretdDisplayMode, AFullScreenThatTheSystemRefusesStaysAWindowAndPutsItsOptionBack)
{
    const ManualClock clock;
    KretdFixture fixture;
    Kretd kretd(fixture.folder.Path(), fixture.MakePlatform());
    fixture.host->grantsFullScreen = false;
    fixture.log.calls.clear();

    fixture.host->events = {KeyEvent{Key::Enter, {.alt = true}}, KeyEvent{Key::Enter, {.alt = true}, false}};
    ASSERT_TRUE(kretd.RunPass());
    // The full screen is tried first, and after the refusal that renderer is stopped and the
    // window's started again. The user is never left without a renderer.
    EXPECT_EQ(fixture.log.calls, (std::vector<std::string>{"StopRenderer", "StartRenderer 640 480 1", "StopRenderer",
                                                           "StartRenderer 640 480 0"}));
    EXPECT_FALSE(Settings::Get().fullScreen);
    EXPECT_NE(fixture.folder.Read("kr.cfg").find("FullScreen=off"), std::string::npos) << "as it was saved";
    EXPECT_NE(GetLastReport().find("stays a window"), std::string::npos);

    // The same from the options, and at a start with the option on.
    fixture.log.calls.clear();
    // Takes the same road as the keys, but from the option. Only the final start is compared,
    // because the outcome is what counts here.
    SetOnOffOption("FullScreen", true);
    EXPECT_EQ(LastStart(fixture.log.calls), "StartRenderer 640 480 0");
    EXPECT_FALSE(Settings::Get().fullScreen);
}

TEST(KretdDisplayMode, AStartInAFullScreenThatTheSystemRefusesOpensTheWindow)
{
    const ManualClock clock;
    KretdFixture fixture;
    fixture.folder.Write("kr.cfg", fixture.folder.Read("kr.cfg") + "FullScreen=on\r\n");
    KretdPlatform platform = fixture.MakePlatform();
    // Must be set before the constructor, which already starts the renderer. That is why the
    // platform is made on a line of its own.
    fixture.host->grantsFullScreen = false;
    const Kretd kretd(fixture.folder.Path(), std::move(platform));
    EXPECT_EQ(LastStart(fixture.log.calls), "StartRenderer 640 480 0");
    EXPECT_FALSE(Settings::Get().fullScreen);
}

TEST(KretdOptions, ForceModulateTakesThePlainTintForTheDiffuseTintWithoutTryingTheDevice)
{
    const ManualClock clock;
    KretdFixture fixture;
    // Opened as binary so that the file's \r\n line ends come through unchanged and match the line
    // that is added.
    std::ifstream stored(fixture.folder.Path() + "/kr.cfg", std::ios::binary);
    const std::string settings{std::istreambuf_iterator<char>(stored), {}};
    fixture.folder.Write("kr.cfg", settings + "ForceModulate=on\r\n");
    Kretd kretd(fixture.folder.Path(), fixture.MakePlatform());
    // Compares function pointers: the option shows in which function start-up has put into the
    // hook.
    EXPECT_EQ(RenderStateCache::Get().diffuseTintHook, &SetTextureTintMode);
}

TEST(KretdOptions, AChangedOptionActsAtOnce)
{
    const ManualClock clock;
    KretdFixture fixture;
    WriteStartScreens(fixture.folder);
    Kretd kretd(fixture.folder.Path(), fixture.MakePlatform());
    // Loads a texture together with its pixels first. Without them the check after the change of
    // MipMapping would pass even if nothing had been dropped.
    CTexture* texture =
        CTextureManager::Get().GetTexture(MakeClientPath("models\\maps\\Splash.bmp"), PixelFormat::Argb1555, true);
    ASSERT_NE(texture->GetLoadedSurface(), nullptr);
    fixture.log.calls.clear();

    SetOnOffOption("MipMapping", false);
    EXPECT_FALSE(RenderStateCache::Get().mipMapping);
    EXPECT_FALSE(texture->HasSurface()) << "every texture is loaded again, on its next use";
    SetOnOffOption("LowQualityShadows", true);
    EXPECT_EQ(RendererState::Get().shadowQuality, 1);
    SetIntOption("ModelBrightness", 10);
    // A brightness of 10 gives 0x7F in each of the three colours, while the alpha stays at 0xFF.
    EXPECT_EQ(CGrannyModelNode::modelBrightness, 0xFF7F7F7FU);
    SetOnOffOption("FullScreen", true);
    // The log was cleared before the first option, so this also proves that mip mapping, shadows
    // and brightness changed without a restart of the renderer.
    EXPECT_EQ(fixture.log.calls, (std::vector<std::string>{"StopRenderer", "StartRenderer 640 480 1"}));
    SetIntOption("ParticleDensity", 0);
    EXPECT_EQ(RenderStateCache::Get().particleDensity, 0.0F);

    // A resolution chosen in the options is entered at once, from full screen or not.
    fixture.log.calls.clear();
    // Three changes, three restarts: a new resolution while in full screen, the return to the
    // window, and a resolution chosen from the window, which by itself switches to full screen.
    SetTextOption("FullScreenRes", "1024x768");
    SetOnOffOption("FullScreen", false);
    SetTextOption("FullScreenRes", "800x600");
    EXPECT_EQ(fixture.log.calls,
              (std::vector<std::string>{"StopRenderer", "StartRenderer 1024 768 1", "StopRenderer",
                                        "StartRenderer 640 480 0", "StopRenderer", "StartRenderer 800 600 1"}));
    EXPECT_TRUE(Settings::Get().fullScreen);
}

TEST(KretdCursorTimer, ChoosesTheTypeBetweenFramesUnlessBusyAndStopsWithItsOption)
{
    const ManualClock clock;
    KretdFixture fixture;
    Kretd kretd(fixture.folder.Path(), fixture.MakePlatform());
    ASSERT_TRUE(kretd.RunPass());
    // The fixture keeps the function that the timer was given, so the test can call it as the
    // timer would, without a second thread. It is empty while no timer runs.
    ASSERT_TRUE(fixture.cursorTick) << "the option MouseThread is on";
    // The type is the cursor's kind plus an offset for its set of pictures. With MouseThread on
    // the second set is used, with it off the first.
    EXPECT_EQ(kretd.Cursor().Type(), KretdCursor::kPointer + KretdCursor::kSecondSet);

    CursorTimer& timer = kretd.GetCursorTimer();
    // A request just leaves the wanted kind; the next tick of the timer takes it over.
    timer.Request(KretdCursor::kText);
    fixture.cursorTick();
    EXPECT_EQ(kretd.Cursor().Type(), KretdCursor::kText + KretdCursor::kSecondSet) << "without a frame";
    EXPECT_TRUE(timer.TakeChanged());
    {
        // The music's calls hold the busy lock: the timer leaves that pass out.
        const BusyLock music;
        // A request made during the lock is delayed, not lost: the tick inside the block leaves
        // the type as it was, and the first one after the block applies it.
        timer.Request(KretdCursor::kTarget);
        fixture.cursorTick();
        EXPECT_EQ(kretd.Cursor().Type(), KretdCursor::kText + KretdCursor::kSecondSet);
    }
    fixture.cursorTick();
    EXPECT_EQ(kretd.Cursor().Type(), KretdCursor::kTarget + KretdCursor::kSecondSet);

    SetOnOffOption("MouseThread", false);
    EXPECT_FALSE(fixture.cursorTick);
    EXPECT_FALSE(timer.IsRunning());
    // With the timer gone the cursor is chosen in the pass, so a pass has to run before the type
    // can change to the first set.
    ASSERT_TRUE(kretd.RunPass());
    EXPECT_EQ(kretd.Cursor().Type(), KretdCursor::kTarget) << "the first set, drawn from the cells";
    SetOnOffOption("MouseThread", true);
    EXPECT_TRUE(fixture.cursorTick);
}

TEST(CursorTimerThread, CallsItsFunctionOnItsOwnThreadUntilItGoes)
{
    // Both are written on the timer's thread and read on this one, so they must be atomic. They
    // are declared before the timer because its function refers to them for as long as it lives.
    std::atomic<int> calls = 0;
    std::atomic<bool> elsewhere = false;
    const auto main = std::this_thread::get_id();
    {
        const auto timer = StartPeriodicTimer(1, [&] {
            // Set before the count goes up, so that once the loop below has seen three calls, this
            // value is certain to be there.
            elsewhere = std::this_thread::get_id() != main;
            ++calls;
        });
        while (calls < 3)
            std::this_thread::yield();
    }
    // Read after the timer has been destroyed. That must also wait for a call in progress, or the
    // count could still rise from here on.
    const int afterStop = calls;
    // Several periods of 1 ms, time enough for a timer that still ran to be noticed.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(calls, afterStop);
    EXPECT_TRUE(elsewhere);
}

TEST(KretdWebPage, AnAddressThatCannotBeOpenedLeavesTheFullScreenAndIsToldInABox)
{
    const ManualClock clock;
    KretdFixture fixture;
    Kretd kretd(fixture.folder.Path(), fixture.MakePlatform());
    // Starts from the full screen, so that leaving it shows in the log as a stop and a new start
    // of the window.
    SetOnOffOption("FullScreen", true);
    fixture.log.calls.clear();

    Host().OpenWebPage("file:///etc/passwd");
    EXPECT_EQ(fixture.log.calls, (std::vector<std::string>{"StopRenderer", "StartRenderer 640 480 0"}));
    EXPECT_FALSE(Settings::Get().fullScreen);
    const CElement* box = Interface().modalGump;
    ASSERT_NE(box, nullptr);
    const CElement* text = box->FindDescendantById(BoxId::kMessageText);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), GetClilocString(3000025));
    // The comparison above would also hold if both texts were empty, as with a missing entry in
    // the text table.
    EXPECT_FALSE(text->GetText().empty());
    // The notice is modal, so it must close, or nothing else could be used.
    Interface().modalGump->OnRightClick(0, 0);
    EXPECT_EQ(Interface().modalGump, nullptr);
}

TEST(KretdKeys, AMacroWithAltKeepsOnlyItsKeysCharacterFromTheLine)
{
    const ManualClock clock;
    KretdFixture fixture;
    Kretd kretd(fixture.folder.Path(), fixture.MakePlatform());
    // A macro without actions is enough, since what counts is how its key affects the characters
    // that follow.
    Macros::Get().list = {{Key{'K'}, {.alt = true}, {}}};
    fixture.log.calls.clear();
    // Traced: after the first Alt+K the x (120) is not the macro's character and passes. After the
    // second Alt+K the first k is swallowed, and the second k (107) passes, so one press costs the
    // line one character at most.
    fixture.host->events = {KeyEvent{Key{'K'}, {.alt = true}}, CharEvent{u'x'}, KeyEvent{Key{'K'}, {.alt = true}},
                            CharEvent{u'k'}, CharEvent{u'k'}};
    ASSERT_TRUE(kretd.RunPass());
    EXPECT_EQ(fixture.log.calls, (std::vector<std::string>{"KeyInput 120", "KeyInput 107"}))
        << "another character comes through, and the key's own only after the one that it typed";
}

TEST(KretdQuit, TheYesOfTheQuitQuestionLeavesTheWorldClosesTheWindowsAndEndsTheLoop)
{
    const ManualClock clock;
    KretdFixture fixture;
    Kretd kretd(fixture.folder.Path(), fixture.MakePlatform());
    ASSERT_TRUE(kretd.RunPass());
    EXPECT_FALSE(Host().IsQuitting());
    // Set by hand, as no server is there to let the player in.
    SessionState::Get().inWorld = true;
    MacroUi::Get().AskToQuit();
    // The question has just been opened, so it is the front element.
    CElement* box = Interface().topFront;
    ASSERT_NE(box, nullptr);
    CElement* yes = box->FindDescendantById(ElementId::kYes);
    ASSERT_NE(yes, nullptr);
    // Reports the button to its box as a click would, without needing the mouse's position.
    box->Notify(yes, CElementValue::Single(1), yes);

    EXPECT_TRUE(Host().IsQuitting()) << "the videos closing now start nothing";
    EXPECT_FALSE(SessionState::Get().inWorld);
    // Elements that cannot be closed may stay, so the list need not be empty.
    for (const CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
        EXPECT_FALSE(e->closable) << e->description;
    EXPECT_FALSE(kretd.RunPass());
}

TEST(KretdMacros, AtTheLoginScreenThisProgramsMacrosRunAndTheQuitQuestionEndsIt)
{
    const ManualClock clock;
    KretdFixture fixture;
    // Each macro is a line with its key, a line for each action and a line of # signs that ends
    // it. F9 zooms in and F6 asks to quit.
    fixture.folder.Write("macros3d.txt", "F9 0 0 0\r\nZoomIn\r\n########\r\nF6 0 0 0\r\nQuitGame\r\n########\r\n");
    Kretd kretd(fixture.folder.Path(), fixture.MakePlatform());
    // Its own actions are read from the file at start-up, not only on entering the world.
    ASSERT_EQ(Macros::Get().list.size(), 2U);
    EXPECT_EQ(Macros::Get().list[0].actions, (std::vector<MacroAction>{{MacroActionType::ZoomIn}}));

    ASSERT_FALSE(SessionState::Get().inWorld);
    // F1 plus 5 is F6, the key of the second macro in the file.
    fixture.host->events = {KeyEvent{static_cast<Key>(static_cast<int>(Key::F1) + 5), {}}};
    // Several passes give the macro time to run. Each must still return true, because the question
    // alone does not end the program.
    for (int pass = 0; pass < 10; ++pass)
        ASSERT_TRUE(kretd.RunPass());
    CElement* box = Interface().topFront;
    ASSERT_NE(box, nullptr);
    CElement* yes = box->FindDescendantById(ElementId::kYes);
    ASSERT_NE(yes, nullptr) << box->description;
    box->Notify(yes, CElementValue::Single(1), yes);
    EXPECT_FALSE(kretd.RunPass());
}

TEST(KretdMacros, PasteTypesTheClipboardAsCtrlVDoes)
{
    const ManualClock clock;
    KretdFixture fixture;
    Kretd kretd(fixture.folder.Path(), fixture.MakePlatform());
    fixture.host->clipboard = u"ab";
    fixture.log.calls.clear();
    MacroUi::Get().PasteClipboard();
    // The clipboard is typed character by character in its order: a is 97 and b is 98.
    EXPECT_EQ(fixture.log.calls, (std::vector<std::string>{"KeyInput 97", "KeyInput 98"}));
}

TEST(KretdMacros, PrevCommandPutsTheLastLineIntoTheCommandLine)
{
    const ManualClock clock;
    KretdFixture fixture;
    Kretd kretd(fixture.folder.Path(), fixture.MakePlatform());
    const MacroActionInfo* recall = FindMacroAction(MacroActionType::PrevCommand);
    ASSERT_NE(recall, nullptr);
    EXPECT_TRUE(recall->run({MacroActionType::PrevCommand})) << "with no command line open nothing happens";

    const CInputGump* line = OpenInputLine(Host().ScreenSize());
    InputLine::Get().history.Add(u"older");
    InputLine::Get().history.Add(u"newer");
    // The first recall brings back "newer", the second goes on to "older". NextCommand then walks
    // one step the other way, to "newer" again.
    recall->run({MacroActionType::PrevCommand});
    recall->run({MacroActionType::PrevCommand});
    EXPECT_EQ(line->PlainText(), u"older");
    FindMacroAction(MacroActionType::NextCommand)->run({MacroActionType::NextCommand});
    EXPECT_EQ(line->PlainText(), u"newer");
}

TEST(KretdQuit, TheQuitButtonEndsTheProgramAtOnce)
{
    const ManualClock clock;
    KretdFixture fixture;
    Kretd kretd(fixture.folder.Path(), fixture.MakePlatform());
    ASSERT_TRUE(kretd.RunPass());
    Host().Quit();
    EXPECT_TRUE(Host().IsQuitting());
    EXPECT_FALSE(kretd.RunPass());
    // Run must notice that the program is already ending and return at once with 0, or this call
    // would loop on without an end.
    EXPECT_EQ(kretd.Run(), 0);
}

TEST(KretdQuit, ClosingTheWindowSetsTheQuittingState)
{
    const ManualClock clock;
    KretdFixture fixture;
    Kretd kretd(fixture.folder.Path(), fixture.MakePlatform());
    fixture.host->events.emplace_back(CloseEvent{});
    // The event acts inside the pass: the same call returns false and leaves the quitting state
    // set.
    EXPECT_FALSE(kretd.RunPass());
    EXPECT_TRUE(Host().IsQuitting());
}

TEST(KretdKeys, AKeyFieldTakesTheKeyOfTheLastKeyMessageOfTheWindow)
{
    const ManualClock clock;
    KretdFixture fixture;
    Kretd kretd(fixture.folder.Path(), fixture.MakePlatform());
    // Before any key there is no message, which the empty result tells apart from a real key.
    EXPECT_FALSE(Host().GetLastKeyMessage());
    // The first event is a press; the second, with both of its last values true, is the repeat of
    // a key held down and becomes the last message.
    fixture.host->events = {KeyEvent{Key{'P'}, {}}, KeyEvent{Key{'P'}, {}, true, true}};
    ASSERT_TRUE(kretd.RunPass());
    const std::optional<KeyMessage> last = Host().GetLastKeyMessage();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->virtualKey, static_cast<int>(Key{'P'}) & 0xFF);
    // Laid out as in a Windows key message: the scan code from bit 16 up, and bit 30 set if the
    // key was down before. With scan code 0x19 for P this is 0x40190000.
    EXPECT_EQ(last->keyData, (static_cast<std::uint32_t>(GetScanCodeOfKey(Key{'P'})) << 16) | (1U << 30))
        << "a repeat comes while the key is already down";

    auto* field = CElement::Adopt(nullptr, std::make_unique<CKeyTextArea>(1, 0, 0, 100, 20, 1, TextFlag::kEditable));
    // The character x is ignored for the result: the field looks up the window's last key message
    // and so takes P, along with its name as the text.
    ASSERT_TRUE(field->OnKey(u'x'));
    EXPECT_EQ(field->virtualKey, last->virtualKey);
    EXPECT_EQ(field->keyData, last->keyData);
    EXPECT_EQ(field->GetText(), GetKeyName(static_cast<int>(Key{'P'})));
}

TEST(KretdWindowPlacement, TheClientSizeStaysWithinTheScreenAndThePlacingUsesIt)
{
    const ManualClock clock;
    KretdFixture fixture;
    Kretd kretd(fixture.folder.Path(), fixture.MakePlatform());
    struct Case {
        Size wanted;
        Size stored;
    };
    // Width and height are limited separately, to at least 640 x 480 and at most 1280 x 1024. In
    // the second case the width is cut to 1280 while the height of 900 stays.
    for (const Case& c :
         {Case{{100, 100}, {640, 480}}, Case{{2000, 900}, {1280, 900}}, Case{{800, 5000}, {800, 1024}}}) {
        Host().SetWindowClientSize3D(c.wanted.width, c.wanted.height);
        EXPECT_EQ(kretd.Placement().clientSize, c.stored) << c.wanted.width << "x" << c.wanted.height;
    }
    fixture.log.calls.clear();
    Host().SetWindowMaximizable3D(false);
    EXPECT_FALSE(kretd.IsMaximizable());
    // The size left by the last case, 800 x 1024, is still stored. Placing the window therefore
    // restarts the renderer at that size first and moves the window after.
    Host().PlaceWindow3D();
    const Point at = kretd.Placement().position;
    EXPECT_EQ(fixture.log.calls,
              (std::vector<std::string>{"SetMaximizable 0", "StopRenderer", "StartRenderer 800 1024 0",
                                        Format("PlaceWindow %d %d 800 1024", at.x, at.y)}));
}

TEST(KretdWindowPlacement, WhereThePlayerMovesTheWindowIsKeptButNotTheFullScreensPlace)
{
    const ManualClock clock;
    KretdFixture fixture;
    Kretd kretd(fixture.folder.Path(), fixture.MakePlatform());
    Settings::Get().fullScreenRes = "1024x768";
    kretd.Ui().OpenGameView();
    fixture.host->events = {MoveEvent{{150, 120}}};
    ASSERT_TRUE(kretd.RunPass());
    EXPECT_EQ(kretd.Placement().position, (Point{150, 120})) << "the place that the desktop file keeps";

    const KeyEvent altEnter{Key::Enter, {.alt = true}};
    // Both events are handled in one pass and in this order, so the move already belongs to the
    // full screen. Were it kept, the window would later come back in the corner of the screen.
    fixture.host->events = {altEnter, MoveEvent{{0, 0}}};
    ASSERT_TRUE(kretd.RunPass());
    EXPECT_EQ(kretd.Placement().position, (Point{150, 120})) << "full screen";
    // Here the first event returns to the window, so the move after it counts again.
    fixture.host->events = {altEnter, MoveEvent{{30, 40}}};
    ASSERT_TRUE(kretd.RunPass());
    EXPECT_EQ(kretd.Placement().position, (Point{30, 40}));
}

TEST(KretdWindowPlacement, TheGameViewOpensWhereTheDesktopFileKeepsItAndStaysOnTheScreen)
{
    constexpr Size kClient{1024, 768};
    // The first point lies on the screen and is kept. The second is off it on both axes, and is
    // moved to x = 0 and to the lowest y at which the whole window still fits.
    for (const Point saved : {Point{37, 21}, Point{-5, 9000}}) {
        const ManualClock clock;
        KretdFixture fixture;
        const DesktopRecord main{.kind = DesktopKind::MainWindow, .at = saved, .size = kClient};
        // Has to be there before the program is built, which reads the stored desktop.
        fixture.folder.Write("desktop.nwb", WriteDesktopRecords(1, {main}, kKretdDesktopDialect));
        Kretd kretd(fixture.folder.Path(), fixture.MakePlatform());
        kretd.Ui().OpenGameView();
        ASSERT_TRUE(kretd.RunPass());
        const CElement* window = Interface().gameViewElement->GetRoot();
        // Guards the test itself: were the view larger than the room right of and below (37, 21),
        // the first point would be moved too and the expected value would be wrong.
        ASSERT_LT(window->width, kClient.width - 37);
        ASSERT_LT(window->height, kClient.height - 21);
        const Point expected = saved.x < 0 ? Point{0, kClient.height - window->height} : saved;
        EXPECT_EQ((Point{window->x, window->y}), expected);
        EXPECT_EQ(GetGameWindowScreenPos(), Interface().gameViewElement->ScreenPosition());
    }
}

TEST(KretdWindowPlacement, EnteringTheWorldPresentsOneBlackFrameAndTheWorldFromTheNextPassOn)
{
    const ManualClock clock;
    KretdFixture fixture;
    Kretd kretd(fixture.folder.Path(), fixture.MakePlatform());
    ASSERT_TRUE(kretd.RunPass());
    const std::size_t before = fixture.host->frames.size();
    kretd.Ui().OpenGameView();
    // The black frame comes from OpenGameView itself, as no pass has run since the count was
    // taken.
    ASSERT_EQ(fixture.host->frames.size(), before + 1);
    EXPECT_TRUE(fixture.host->frames.back().empty());
    ASSERT_TRUE(kretd.RunPass());
    EXPECT_FALSE(fixture.host->frames.back().empty());
}

TEST(KretdWindowPlacement, AWindowMadeSmallerThanTheGameViewTakesTheGameViewsSize)
{
    const ManualClock clock;
    KretdFixture fixture;
    const DesktopRecord main{.kind = DesktopKind::MainWindow, .at = {10, 10}, .size = {1024, 768}};
    fixture.folder.Write("desktop.nwb", WriteDesktopRecords(1, {main}, kKretdDesktopDialect));
    Kretd kretd(fixture.folder.Path(), fixture.MakePlatform());
    kretd.Ui().OpenGameView();
    SessionState::Get().inWorld = true;
    ASSERT_NE(CGameView3D::Find(), nullptr);
    // The size is given as a width, and the height follows at three quarters of it: 900 gives 675.
    CGameView3D::Find()->SetGameViewSize(900);
    fixture.log.calls.clear();
    // At 700 x 500 the window would be smaller than the view both ways, so it grows back to 900 x
    // 675.
    fixture.host->events = {ResizeEvent{{700, 500}}};
    ASSERT_TRUE(kretd.RunPass());
    EXPECT_EQ(kretd.Placement().clientSize, (Size{900, 675}));
    // The device's target has to follow the window's size, or the picture would be scaled or cut.
    EXPECT_EQ(fixture.host->device->GetTargetSize(), (Size{900, 675}));
    const Point at = kretd.Placement().position;
    // Looks for the call anywhere in the log, since the order among the other calls of the pass is
    // not the point here.
    EXPECT_NE(std::ranges::find(fixture.log.calls, Format("PlaceWindow %d %d 900 675", at.x, at.y)),
              fixture.log.calls.end());
}

TEST(KretdLight, TheServersLightLevelSentBeforeTheGameViewDarkensIt)
{
    const ManualClock clock;
    KretdFixture fixture;
    Kretd kretd(fixture.folder.Path(), fixture.MakePlatform());
    // The packet's number and then the level. It is dispatched while no game view exists, so the
    // level has to be kept somewhere until the view opens and takes it over.
    const std::uint8_t level[] = {0x4F, 20};
    PacketDispatcher::Get().Dispatch(level);
    kretd.Ui().OpenGameView();
    ASSERT_NE(CGameView3D::Find(), nullptr);
    EXPECT_EQ(CGameView3D::Find()->Light().TargetLevel(), 20);
}

TEST(KretdInterfaceHost, TheInterfaceReadsTheWindowsClipboardAndTheSizeOfTheCursorDrawnNow)
{
    const ManualClock clock;
    KretdFixture fixture;
    Kretd kretd(fixture.folder.Path(), fixture.MakePlatform());
    ASSERT_TRUE(kretd.RunPass());
    const InterfaceHost& host = *InterfaceState::Get().host;

    EXPECT_EQ(host.ClipboardText(), u"");
    fixture.host->clipboard = u"two\r\nlines";
    EXPECT_EQ(host.ClipboardText(), u"two\r\nlines");

    // Written directly and not through SetOnOffOption, so that the answer changes by the setting
    // alone, without stopping or starting the cursor's timer.
    Settings::Get().mouseThread = false;
    EXPECT_EQ(host.CursorSize(), (Size{64, 64})) << "a cell of the cursors' picture";
    Settings::Get().mouseThread = true;
    const Size art = host.CursorSize();
    // The size now depends on the picture of the current cursor, so the test asks just that it is
    // not empty.
    EXPECT_GT(art.width, 0);
    EXPECT_GT(art.height, 0);
}
