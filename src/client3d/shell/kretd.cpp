#include "client3d/shell/kretd.h"

#include <utility>

#include "audio/audio_module.h"
#include "base/report.h"
#include "base/text.h"
#include "chat/input_line.h"
#include "client3d/device/render_states.h"
#include "client3d/device/renderer.h"
#include "client3d/device/texture_manager.h"
#include "client3d/scene/client_random.h"
#include "client3d/scene/data_files/data_files_3d.h"
#include "client3d/scene/gestures.h"
#include "client3d/scene/world/world_3d.h"
#include "client3d/shell/kretd_scene.h"
#include "client3d/shell/kretd_settings.h"
#include "client3d/ui/callbacks.h"
#include "client3d/windows/chat/input_line.h"
#include "client3d/windows/game/hud/damage_numbers_3d.h"
#include "client3d/windows/game/items/held_item.h"
#include "data/def_tables.h"
#include "data/enabled_features.h"
#include "data/file_manager.h"
#include "data/language.h"
#include "net/network.h"
#include "net/session_state.h"
#include "particles/ps_clock.h"
#include "pixels/unicode_font.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/window.h"
#include "seam/login_ui.h"
#include "session/creation/creation.h"
#include "session/desktop/server_config_files.h"
#include "session/game_core.h"
#include "session/help/help.h"
#include "session/macros/macro.h"
#include "session/macros/macro_file.h"
#include "session/startup/patch_hand_off.h"
#include "session/startup/start_refusal.h"
#include "session/startup/system_survey.h"
#include "settings/config_file.h"
#include "settings/render3d_settings.h"
#include "settings/settings_in_use.h"
#include "world/objects/target_mode.h"
#include "world/objects/world_objects.h"
#include "world/status/timers.h"
#include "world/world_update.h"

namespace {

/// What a new character and the player's speech start with, until the creation windows and the character's own data
/// say otherwise.
void SetStartingLooksAndHues()
{
    constexpr int kFirstSkinHue = 1001;
    constexpr int kSkinHues = 56;
    constexpr int kFirstHairHue = 1101;
    constexpr int kHairHues = 47;
    constexpr int kClothHues = 1000;
    constexpr GraphicId kShortHair = 8251;
    constexpr int kSpeechHue = 995;
    NewCharacter& record = CreationValues::Get().character;
    record.skinHue = static_cast<HueId>(kFirstSkinHue + RandomBelow(kSkinHues));
    record.hairHue = record.beardHue = static_cast<HueId>(kFirstHairHue + RandomBelow(kHairHues));
    record.pantsHue = static_cast<HueId>(1 + RandomBelow(kClothHues));
    record.shirtHue = static_cast<HueId>(1 + RandomBelow(kClothHues));
    record.hairStyle = kShortHair;
    SettingsInUse::Get().speechHue = SettingsInUse::Get().emoteHue = kSpeechHue;
}

} // namespace

bool Kretd::LoopShell::BeginPass()
{
    // A save on the way out covers the window's end in the same pass, or after a logout that waits for the server.
    if (!CServerConfigFiles::Get().logoutRequested)
        shell_.exit_.savedOnTheWayOut = false;
    return CheckClocks(clocks_) && shell_.core_ != nullptr;
}

void Kretd::LoopShell::Wait()
{
    SleepMs(pacer_->NextWait(GetTimeMs()));
}

Kretd::Kretd(std::string_view dataFolder, KretdPlatform platform) : platform_(std::move(platform))
{
    UseKretdTraits(traits_);
    UseKretdFileTraits(fileTraits_);
    try {
        StartReportLog(dataFolder);
        CheckFirstInstance();
        StartCore(dataFolder);
        StartArtTable();
        Step("cursor system");
        Start3DSystems();
        CheckSecondInstance();
        CreateMainWindow();
        ShowStartScreens();
        Step("sound");
        core_->audio.Start(platform_.openMixer ? platform_.openMixer() : nullptr);
        StartInterface();
        SeedRandom(GetTimeMs());
        loop_.StartPacing(GetTimeMs());
    } catch (...) {
        // What was never made is skipped by each step of the shutdown.
        Shutdown();
        atExit_.RunAll();
        throw;
    }
}

Kretd::~Kretd()
{
    Shutdown();
    atExit_.RunAll();
}

void Kretd::Step(std::string name)
{
    ReportMessage("kretd: %s.\n", name.c_str());
    steps_.push_back(std::move(name));
}

void Kretd::StartReportLog(std::string_view dataFolder)
{
    Step("report log");
    reportLog_.Open(dataFolder, instances_.TakeReportMark());
    atExit_.Register("report log", [this] { reportLog_.Close(); });
}

void Kretd::CheckFirstInstance()
{
    Step("first instance check");
    instances_.CheckFirstInstance();
}

void Kretd::StartCore(std::string_view dataFolder)
{
    Step("game core");
    worldPresenter_ = World3D::MakePresenter();
    core_ = std::make_unique<GameCore>(
        dataFolder, [this] { return OpenDataFilesFromSettings(instances_.Instance()); }, KretdSettingsSchema());
    // The patches replace groups of the tile data, animation data and hues, which the core has loaded by now.
    static_cast<DataFiles3D&>(*core_->data.store).LoadPatches();
    World3D::Install(traits_, core_->session.macros);
    // The core read the macro file before this program's table was in place, which lacks its own actions.
    LoadMacros();
    WireMacroActions();
    SeedClientRandom(static_cast<std::uint32_t>(GetTimeMs()));
    PsLibraryClock().Start();
    SetStartingLooksAndHues();
    UseKretdHandlers(PacketDispatcher::Get());
    // Our figures gesture: a typed line that begins with a grave accent names the gesture.
    InputLine::Get().playGesture = [](std::u16string_view name) { PlayGestureByName(CUnicodeString(name)); };
    dataFolder_ = FileManager::getRootDir().empty() ? std::string(".") : FileManager::getRootDir();
    atExit_.Register("game core", [this] { core_.reset(); });
    atExit_.Register("unicode fonts", FreeUnicodeFonts);
    // The help window's index, as the 2D program reads it.
    InitHelp();
    RunSystemSurvey();
}

void Kretd::StartArtTable()
{
    Step("art substitution table");
    artTable_ = std::make_unique<CDefTable>();
    artTable_->Load("arttable.cfg");
    atExit_.Register("art substitution table", [this] { artTable_.reset(); });
}

void Kretd::Start3DSystems()
{
    Step("3D systems");
    renderStates_ = std::make_unique<RenderStateCache>();
    renderer_ = std::make_unique<RendererState>();
    textureManager_ = std::make_unique<CTextureManager>();
    scene_ = std::make_unique<KretdScene>(dataFolder_, *worldPresenter_);
    options_ = std::make_unique<OptionWatches>(
        OptionTargets{*renderStates_, *textureManager_, *scene_, display_, cursor_.Timer()});
    atExit_.Register("3D systems", [this] {
        options_.reset();
        scene_.reset();
        textureManager_.reset();
        renderer_.reset();
        renderStates_.reset();
    });
    // What the application keeps beside the systems goes before them; the world's effects went in the shutdown,
    // with the view.
    atExit_.Register("application", [] {
        ReportMessage("CApp::shutdown: begin.\n");
        Macros::Get().list.clear();
    });
}

void Kretd::CheckSecondInstance()
{
    Step("second instance check");
    instances_.CheckSecondInstance(platform_.bitsPerPixel);
}

void Kretd::CreateMainWindow()
{
    Step("main window");
    const Settings& settings = Settings::Get();
    // The window may be maximized only in the world.
    display_.SetMaximizable(false);
    ClampWindowSize(display_.Placement(), display_.Placement().clientSize, platform_.host->GetScreenSize());
    // Before the first device tries the tint modes, which it then no longer does for the diffuse tint.
    if (Render3DSettings::Get().forceModulate)
        ForceSimpleDiffuseTint();
    if (!display_.Start())
        throw StartRefusal{"The 3D renderer could not start: " + platform_.host->GetFailure(), "Renderer Error"};
    shellUi_.SetWindowTitle(
        settings.acctId.empty() || settings.acctLastName.empty() ? "" : settings.acctId + " " + settings.acctLastName);
    options_->ApplyRenderOptions();
}

DisplayHooks Kretd::MakeDisplayHooks()
{
    return {
        .started =
            [this](RenderDevice& device, Size size) {
                scene_->StartTextures(device, size);
                cursor_.ReloadImages(device, Images());
            },
        .stopping =
            [this] {
                scene_->StopTextures();
                cursor_.ReleaseImages();
                // The interface's pictures go with this device.
                interface_.ReleaseDisplay();
            },
        .resized =
            [this](Size size, Size change) {
                if (interface_.IsStarted())
                    OnScreenResized(size.width, change.width, size.height, change.height);
            },
        .gameViewSize = [this] { return shellUi_.GameViewSize(); },
        .presentBlack = [this] { shellUi_.PresentBlackFrame(); },
    };
}

ImageTextures& Kretd::Images()
{
    return platform_.textures != nullptr ? *platform_.textures : managedImages_;
}

void Kretd::ShowStartScreens()
{
    Step("opening splash");
    const Size screen = platform_.host->GetDevice()->GetTargetSize();
    splash_ = std::make_unique<OpeningSplash>(Images(), overlays_, [this] { shellUi_.RenderAndPresent(); });
    splash_->Show(platform_.splashTime, screen, ChooseSplashImage(GetLanguageCode(), GetClientFeatureMask()));
    Step("cursor images");
    cursor_.LoadImages(*platform_.host->GetDevice(), Images());
    cursor_.Timer().Set(Settings::Get().mouseThread);
    cursor_.Cursor().SetEnabled(true);
    platform_.host->ShowSystemCursor(false);
    LoadWorldTextures();
    Step("end of splash");
    if (splash_ != nullptr)
        splash_->End();
}

void Kretd::LoadWorldTextures()
{
    Step("world texture tables");
    const auto advance = [this](int stage) {
        if (splash_ == nullptr)
            return;
        splash_->SetLoadingStage(stage);
        splash_->ShowLoadingScreen();
    };
    if (!scene_->LoadTextures(advance))
        ReportFatal("The packing plans of the animations, \"anim256.bin\" and \"antx256.bin\", are missing.");
}

void Kretd::StartInterface()
{
    Step("interface manager");
    interface_.Start(shellUi_, MakeShellAnswers());
    // The damage numbers over a mobile follow it as it moves.
    if (worldPresenter_ != nullptr)
        worldPresenter_->mobileMoved = [this](Serial mobile) {
            if (interface_.IsStarted())
                ReanchorDamageNumbers(mobile);
        };
    atExit_.Register("interface definitions", [this] {
        if (!interface_.IsStarted())
            return;
        if (worldPresenter_ != nullptr)
            worldPresenter_->mobileMoved = {};
        interface_.Shutdown();
    });
    LoginUi::Get().ShowMainMenu();
}

KretdShellAnswers Kretd::MakeShellAnswers()
{
    return {
        .quit = [this] { shellUi_.RequestExit(); },
        // A window that the player closes keeps its place in the desktop's list, beside those that the file brought.
        .storeDesktopState = [this](const DesktopRecord& window) { StoreGumpDesktopState(desktop_, window); },
        .restoreDesktopState =
            [this](Serial serial, DesktopRecord& window) { return RestoreGumpDesktopState(desktop_, serial, window); },
    };
}

void Kretd::WireMacroActions()
{
    macroActions_.recallCommandLine = [this](bool previous) {
        if (CInputGump* line = interface_.CommandLine())
            previous ? line->RecallPrevious() : line->RecallNext();
    };
    macroActions_.holdsItem = [] { return FindHeldItemCursor() != nullptr; };
    macroActions_.cancelReopening = [this] {
        desktop_.reopenQueue.clear();
        ResetReopenQueue(desktop_);
    };
}

void Kretd::Shutdown()
{
    if (exit_.exiting)
        return;
    exit_.exiting = true;
    Step("shutdown");
    // The death fade and the effects go before the connection that a fade's end would answer on.
    if (scene_ != nullptr)
        scene_->ReleaseWorldScene();
    if (core_ != nullptr) {
        SessionState::Get().shuttingDown = true;
        ShutdownNetwork();
        ReleaseWorldObjects();
        // The player outlives the scene, whose models its view holds.
        GetPlayer().ReleaseView();
    }
    cursor_.Shutdown();
    splash_.reset();
    // The interface itself goes at exit.
    display_.Stop();
}

int Kretd::Run()
{
    atExit_.Register("mark exiting", [this] { exit_.exiting = true; });
    while (RunPass()) {
    }
    return exit_.code.value_or(0);
}

bool Kretd::RunPass()
{
    if (RunLoopPass(core_->input, loop_) != PassOutcome::Ran || exit_.code)
        return false;
    loop_.Wait();
    return true;
}

Point Kretd::GetTileAtScreenPoint3D(Point screen)
{
    return scene_ != nullptr ? scene_->TileAtScreenPoint(screen) : Point{-1, -1};
}

int RunKretd(const std::vector<std::string>& arguments, const std::function<KretdPlatform()>& makePlatform)
{
    if (IsPatchHandOffPending() && RunPatchHandOff())
        return 0;
    return RunShowingRefusals(
        [&] { return std::make_unique<Kretd>(FindDataFolderArgument(arguments), makePlatform())->Run(); });
}
