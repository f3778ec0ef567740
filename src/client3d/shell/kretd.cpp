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
#include "client3d/scene/world/game_view_3d.h"
#include "client3d/scene/world/world_3d.h"
#include "client3d/shell/kretd_scene.h"
#include "client3d/shell/kretd_settings.h"
#include "client3d/ui/callbacks.h"
#include "client3d/windows/chat/input_line.h"
#include "client3d/windows/game/hud/damage_numbers_3d.h"
#include "client3d/windows/game/hud/menu_bar.h"
#include "client3d/windows/game/items/held_item.h"
#include "client3d/windows/help/popup_help.h"
#include "client3d/windows/login/message_boxes.h"
#include "data/cliloc.h"
#include "data/def_tables.h"
#include "data/enabled_features.h"
#include "data/file_manager.h"
#include "data/language.h"
#include "net/network.h"
#include "net/session_state.h"
#include "net/tick_clock.h"
#include "particles/ps_clock.h"
#include "pixels/unicode_font.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "platform/random.h"
#include "platform/window.h"
#include "seam/login_ui.h"
#include "session/creation/creation.h"
#include "session/desktop/server_config_files.h"
#include "session/game_core.h"
#include "session/help/help.h"
#include "session/login/logout.h"
#include "session/macros/macro.h"
#include "session/macros/macro_file.h"
#include "session/startup/patch_hand_off.h"
#include "session/startup/start_refusal.h"
#include "session/startup/system_survey.h"
#include "settings/account_settings.h"
#include "settings/config_file.h"
#include "settings/render3d_settings.h"
#include "settings/settings_in_use.h"
#include "world/map/map_state.h"
#include "world/objects/action_animation.h"
#include "world/objects/target_mode.h"
#include "world/objects/world_objects.h"
#include "world/properties/item_props.h"
#include "world/status/timers.h"
#include "world/world_update.h"

namespace {

/// The title is converted into at most this many characters.
constexpr std::size_t kMaxTitleLength = 500;
constexpr DeviceColor kBlack = 0xFF000000;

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

Size Kretd::InterfaceSide::GameViewSize() const
{
    const CGameView3D* view = CGameView3D::Find();
    return view != nullptr ? view->GetViewSize() : Size{};
}

CUnicodeString Kretd::InterfaceSide::ClipboardText() const
{
    const FrameHost* host = shell_.platform_.host.get();
    return host == nullptr ? CUnicodeString{} : host->GetClipboardText();
}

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
    SetWindowTitle(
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
        .gameViewSize = [this] { return interfaceSide_.GameViewSize(); },
        .presentBlack = [this] { PresentBlackFrame(); },
    };
}

ImageTextures& Kretd::Images()
{
    return platform_.textures != nullptr ? *platform_.textures : managedImages_;
}

bool Kretd::OpenWebPage(std::string_view address)
{
    constexpr MessageId kNoBrowser = 3000025;
    display_.LeaveFullScreen();
    if (OpenUrlInBrowser(address) == OpenUrlResult::Opened)
        return true;
    OpenOkBox(GetClilocString(kNoBrowser), CloseRootGump, u"MessageBoxOk")->MakeModal();
    return false;
}

void Kretd::ShowStartScreens()
{
    Step("opening splash");
    const Size screen = platform_.host->GetDevice()->GetTargetSize();
    splash_ = std::make_unique<OpeningSplash>(Images(), overlays_, [this] { RenderAndPresent(); });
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
    interface_.Start(interfaceSide_, MakeShellAnswers());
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
        .quit = [this] { RequestExit(); },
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

void Kretd::HandleEvent(const InputEvent& event)
{
    if (std::holds_alternative<MouseMoveEvent>(event) || std::holds_alternative<MouseButtonEvent>(event))
        cursor_.Timer().SetMouse(core_->input.mouse);
    if (const auto* key = std::get_if<KeyEvent>(&event))
        keys_.OnKey(*key);
    else if (const auto* typed = std::get_if<CharEvent>(&event))
        keys_.OnChar(typed->unit);
    if (std::holds_alternative<CloseEvent>(event))
        OnClose();
    display_.OnWindowEvent(event, IsInWorld());
    interface_.PassMouse(event, core_->input.modifiers, core_->input.mouse);
}

void Kretd::OnClose()
{
    exit_.quitting = true;
    // In the world, a close is a quit request: the desktop is saved and the servers are left, and where the server
    // keeps the settings the quit ends the program once the server has let go.
    if (IsInWorld()) {
        exit_.closing = true;
        QuitClient();
    } else {
        RequestExit();
    }
}

void Kretd::RenderAndPresent()
{
    RenderDevice* device = platform_.host->GetDevice();
    if (device == nullptr)
        return;
    device->Clear({}, kClearTarget | kClearDepth, kBlack, 1.0F);
    // A scene that cannot begin is tried once more; when that fails too, the frame is presented as it was cleared.
    BeginSceneOnce();
    if (RendererState::Get().sceneBegun) {
        scene_->Render(*device);
        interface_.Draw();
        scene_->RenderInterfaceModels(*device);
        overlays_.Draw(*device);
        DrawCursor(*device);
        EndSceneIfBegun();
    }
    const std::lock_guard present(cursor_.Locks().present);
    PresentFrame(*platform_.host);
}

void Kretd::PresentBlackFrame()
{
    RenderDevice* device = platform_.host->GetDevice();
    if (device == nullptr)
        return;
    device->Clear({}, kClearTarget, kBlack, 1.0F);
    const std::lock_guard present(cursor_.Locks().present);
    PresentFrame(*platform_.host);
}

void Kretd::AdvanceAnimations()
{
    StepAnimations();
}

void Kretd::ProcessMouse()
{
    if (!interface_.IsStarted())
        return;
    cursor_.Timer().Request(interface_.StepMouse());
    UpdateCursor();
}

void Kretd::UpdateCursor()
{
    cursor_.Update(core_->input.mouse, {scene_->GameViewOnScreen(), IsInWorld() && GetPlayer().warMode});
}

void Kretd::DrawCursor(RenderDevice& device)
{
    UpdateCursor();
    cursor_.Draw(device, IsInWorld() && GetPlayer().warMode, MapState::Get().facet);
}

void Kretd::UpdateGumps()
{
    if (!interface_.IsStarted())
        return;
    StepPopupHelpRequest();
    TickInterface();
    // The game view's map element steps the world's effects as the elements update.
    scene_->StepEffects();
}

void Kretd::DrawFrame()
{
    // The item properties' hover and hide times are looked at on every tick.
    if (interface_.IsStarted())
        ItemPropsTick();
    if (IsInWorld())
        keys_.StepInWorld();
    StepReopenQueue(desktop_, GetTickTimeSeconds());
    RenderAndPresent();
}

void Kretd::SetWindowTitle(std::string_view text)
{
    if (Settings::Get().fullScreen)
        return;
    std::string title(traits_.windowTitle);
    if (!text.empty())
        title += " - " + std::string(text);
    platform_.host->SetTitle(UniStrFromAscii(title.substr(0, kMaxTitleLength)));
}

void Kretd::OnTargetModeChanged(bool on)
{
    // While a target is asked for, a click answers it at once instead of waiting for a second.
    if (InterfaceState* state = interface_.State())
        state->pointer.targeting = on;
}

void Kretd::OnPlayerPlaced()
{
    // In the world the particle pictures are loaded at once, and kept through every sweep.
    if (CTextureManager* manager = CTextureManager::Find()) {
        manager->EnableParticlePreload(true);
        manager->PreloadParticleTextures();
    }
}

void Kretd::OpenGameView()
{
    // The first reading takes only the window's place, so that the windows open into a window of the right size.
    desktop_.characterEntered = true;
    desktop_.shardName = SettingsInUse::Get().shardName;
    desktop_.playerName = AccountSettings::Get().playerName;
    const Size screen = platform_.host->GetScreenSize();
    WindowPlacement& placement = display_.Placement();
    desktop_.placement.reset();
    LoadDesktopFile3D(desktop_, true, false, false, placement, display_.RenderSize(), screen);
    display_.EnterWorld(desktop_.placement);
    scene_->OpenGameView(display_.RenderSize());
    if (desktop_.placement)
        scene_->PlaceGameView(desktop_.placement->gameViewOffset);
    OpenMenuBar();
    LoadDesktopFile3D(desktop_, false, true, true, placement, display_.RenderSize(), screen);
    // The world shows from the next pass on, when the first tick has placed everything in it.
    PresentBlackFrame();
}

void Kretd::SaveDesktop()
{
    SaveDesktopFile3D(desktop_, display_.Placement());
    exit_.savedOnTheWayOut = true;
}

void Kretd::RequestExit()
{
    // The window's end saves the player's files, unless the way out of the world has just done so: a second save
    // would only write the same files again.
    if (!exit_.savedOnTheWayOut)
        SaveDesktop();
    exit_.closing = true;
    exit_.quitting = true;
    exit_.code = 0;
}

Point Kretd::GetTileAtScreenPoint3D(Point screen)
{
    return scene_ != nullptr ? scene_->TileAtScreenPoint(screen) : Point{-1, -1};
}

void Kretd::LeaveWorld3D()
{
    SessionState::Get().inWorld = false;
    ReleaseWorldObjects();
}

int RunKretd(const std::vector<std::string>& arguments, const std::function<KretdPlatform()>& makePlatform)
{
    if (IsPatchHandOffPending() && RunPatchHandOff())
        return 0;
    return RunShowingRefusals(
        [&] { return std::make_unique<Kretd>(FindDataFolderArgument(arguments), makePlatform())->Run(); });
}
