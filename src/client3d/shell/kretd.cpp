#include "client3d/shell/kretd.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <new>
#include <utility>

#include "audio/audio_module.h"
#include "audio/sound/sound_effects.h"
#include "base/report.h"
#include "base/text.h"
#include "chat/input_line.h"
#include "chat/translation.h"
#include "client3d/device/client_random.h"
#include "client3d/device/render_states.h"
#include "client3d/device/renderer.h"
#include "client3d/device/texture_manager.h"
#include "client3d/scene/data_files/data_files_3d.h"
#include "client3d/scene/gestures.h"
#include "client3d/scene/model_node.h"
#include "client3d/scene/world/game_view_3d.h"
#include "client3d/scene/world/object_views_3d.h"
#include "client3d/scene/world/world_3d.h"
#include "client3d/shell/kretd_cursor.h"
#include "client3d/shell/kretd_scene.h"
#include "client3d/shell/kretd_traits.h"
#include "client3d/shell/map_scene_element.h"
#include "client3d/ui/callbacks.h"
#include "client3d/windows/chat/input_line.h"
#include "client3d/windows/game/housing/house_builder.h"
#include "client3d/windows/game/hud/damage_numbers_3d.h"
#include "client3d/windows/game/hud/menu_bar.h"
#include "client3d/windows/game/items/held_item.h"
#include "client3d/windows/game/paperdoll/paperdoll_gump.h"
#include "client3d/windows/help/context_help.h"
#include "client3d/windows/help/popup_help.h"
#include "client3d/windows/interface_gump.h"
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
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/random.h"
#include "platform/window.h"
#include "session/creation/creation.h"
#include "session/desktop/server_config_files.h"
#include "session/game_core.h"
#include "session/game_tick.h"
#include "session/help/help.h"
#include "session/login/logout.h"
#include "session/macros/macro.h"
#include "session/macros/macro_file.h"
#include "session/macros/macro_runner.h"
#include "session/startup/patch_hand_off.h"
#include "session/startup/system_survey.h"
#include "settings/account_settings.h"
#include "settings/config_file.h"
#include "settings/render3d_settings.h"
#include "settings/settings_in_use.h"
#include "world/map/map_state.h"
#include "world/objects/action_animation.h"
#include "world/objects/bodies.h"
#include "world/objects/target_mode.h"
#include "world/objects/world_objects.h"
#include "world/properties/item_props.h"
#include "world/status/timers.h"
#include "world/war_mode.h"
#include "world/world_update.h"

namespace {

constexpr int kMinimumColourDepth = 16;
/// The title is converted into at most this many characters.
constexpr std::size_t kMaxTitleLength = 500;
constexpr DeviceColor kBlack = 0xFF000000;
/// The name by which a second copy of this program finds the first.
constexpr std::string_view kWindowClass = "Kestral Online Ember Tide";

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

KretdRefusal AlreadyRunning()
{
    return {"Another instance of KR is already running.", "ERROR"};
}

/// Every report, in the order in which it came, for the player to send to us.
class ReportLogFile : public ReportSink {
public:
    explicit ReportLogFile(const std::string& path) : file_(std::fopen(path.c_str(), "w")) {}
    ~ReportLogFile() override
    {
        if (file_ != nullptr)
            std::fclose(file_);
    }
    ReportLogFile(const ReportLogFile&) = delete;
    ReportLogFile& operator=(const ReportLogFile&) = delete;

    void Write(const std::string& text) override
    {
        if (file_ == nullptr)
            return;
        // Each report stands on a line of its own, also one whose text does not end its line.
        std::fputs(text.c_str(), file_);
        if (!text.empty() && !text.ends_with('\n'))
            std::fputc('\n', file_);
        std::fflush(file_);
    }

private:
    std::FILE* file_;
};

} // namespace

Size Kretd::InterfaceSide::GameViewSize() const
{
    const CGameView3D* view = CGameView3D::Find();
    return view != nullptr ? view->GetViewSize() : Size{};
}

void Kretd::InterfaceSide::ReleaseLeftButton()
{
    // Asked for while the interface draws: the release waits for the next mouse step.
    shell_.releaseLeftPending_ = true;
}

Size Kretd::InterfaceSide::CursorSize() const
{
    if (shell_.cursor_ == nullptr)
        return {};
    const std::lock_guard type(shell_.cursorLocks_.type);
    return shell_.cursor_->ImageSize(Settings::Get().mouseThread);
}

CUnicodeString Kretd::InterfaceSide::ClipboardText() const
{
    const FrameHost* host = shell_.platform_.host.get();
    return host == nullptr ? CUnicodeString{} : host->GetClipboardText();
}

Kretd::Kretd(std::string_view dataFolder, KretdPlatform platform) : platform_(std::move(platform))
{
    UseKretdTraits(traits_);
    UseKretdFileTraits(fileTraits_);
    try {
        OpenReportLog(dataFolder);
        CheckFirstInstance();

        Step("game core");
        worldPresenter_ = World3D::MakePresenter();
        core_ = std::make_unique<GameCore>(
            dataFolder, [this] { return OpenDataFilesFromSettings(instance_); }, KretdSettingsSchema());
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

        Step("art substitution table");
        artTable_ = std::make_unique<CDefTable>();
        artTable_->Load("arttable.cfg");
        atExit_.Register("art substitution table", [this] { artTable_.reset(); });

        Step("cursor system");
        cursor_ = std::make_unique<KretdCursor>();
        cursorTimer_ = std::make_unique<CursorTimer>(*cursor_, cursorLocks_, platform_.startCursorTimer);
        Step("3D systems");
        renderStates_ = std::make_unique<RenderStateCache>();
        renderer_ = std::make_unique<RendererState>();
        textureManager_ = std::make_unique<CTextureManager>();
        scene_ = std::make_unique<KretdScene>(dataFolder_, *worldPresenter_);
        WatchOptions();
        atExit_.Register("3D systems", [this] {
            optionWatches_.clear();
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

        CheckSecondInstance();
        CreateMainWindow();
        ShowStartScreens();

        Step("sound");
        core_->audio.Start(platform_.openMixer ? platform_.openMixer() : nullptr);
        StartInterface();
        SeedRandom(GetTimeMs());
        pacer_ = std::make_unique<FramePacer>(GetTimeMs());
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

void Kretd::OpenReportLog(std::string_view dataFolder)
{
    Step("report log");
    // The second copy on a machine writes a log of its own, so that neither overwrites the other's.
    reportLock_.emplace("report");
    instance_ = reportLock_->GetState() == InstanceLock::State::Taken ? 0 : 1;
    const std::string name = Format("KRReport%d.log", instance_);
    reportLog_ = std::make_unique<ReportLogFile>(dataFolder.empty() ? name : JoinPath(dataFolder, name));
    SetReportSink(reportLog_.get());
    atExit_.Register("report log", [this] {
        SetReportSink(nullptr);
        reportLog_.reset();
    });
}

void Kretd::CheckFirstInstance()
{
    Step("first instance check");
    windowLock_.emplace(kWindowClass);
    if (windowLock_->GetState() == InstanceLock::State::HeldElsewhere)
        throw KretdRefusal{"Another copy of KR is already running!", "", 0};
}

void Kretd::CheckSecondInstance()
{
    Step("second instance check");
    gameLock_.emplace("RuRezeroVid");
    if (gameLock_->GetState() == InstanceLock::State::Failed)
        throw KretdRefusal{"Another instance of KR may already be running.", "ERROR"};
    if (gameLock_->GetState() == InstanceLock::State::HeldElsewhere)
        throw AlreadyRunning();
    if (InstanceLock::IsHeld("KrPatchApp"))
        throw KretdRefusal{"An instance of KR Patch is already running.", "ERROR"};
    if (platform_.bitsPerPixel < kMinimumColourDepth) {
        throw KretdRefusal{"ERROR: Kestral Online requires that Windows be in 16-bit color mode in order to run.\n\n"
                           "Please go to the Windows Display Settings in the Control Panel and change the color "
                           "setting before attempting to run KR.",
                           "Error: Color Mode"};
    }
}

void Kretd::CreateMainWindow()
{
    Step("main window");
    const Settings& settings = Settings::Get();
    // The window may be maximized only in the world.
    SetWindowMaximizable3D(false);
    ClampWindowSize(placement_, placement_.clientSize, platform_.host->GetScreenSize());
    // Before the first device tries the tint modes, which it then no longer does for the diffuse tint.
    if (Render3DSettings::Get().forceModulate)
        ForceSimpleDiffuseTint();
    if (!StartDeviceAsSet())
        throw KretdRefusal{"The 3D renderer could not start: " + platform_.host->GetFailure(), "Renderer Error"};
    SetWindowTitle(
        settings.acctId.empty() || settings.acctLastName.empty() ? "" : settings.acctId + " " + settings.acctLastName);
    ApplyRenderOptions();
}

void Kretd::ApplyDisplayMode()
{
    const Settings& settings = Settings::Get();
    const Size before = renderSize_;
    // The full screen is left black, not with its last picture.
    if (fullScreenActive_)
        PresentBlackFrame();
    const bool fullScreenAsked = settings.fullScreen;
    bool started = false;
    {
        const std::lock_guard present(cursorLocks_.present);
        StopDevice();
        started = StartDeviceAsSet();
    }
    if (!started)
        throw KretdRefusal{"The 3D renderer could not start again: " + platform_.host->GetFailure(), "Renderer Error"};
    // The option was saved before it was applied; a full screen refused puts it back.
    if (fullScreenAsked && !settings.fullScreen)
        SaveOptions();
    const Size change{renderSize_.width - before.width, renderSize_.height - before.height};
    if (interface_ != nullptr)
        OnScreenResized(renderSize_.width, change.width, renderSize_.height, change.height);
}

bool Kretd::StartDeviceAsSet()
{
    Settings& settings = Settings::Get();
    renderSize_ = settings.fullScreen ? placement_.fullScreenSize : placement_.clientSize;
    if (!StartDevice(settings.fullScreen))
        return false;
    if (!settings.fullScreen || platform_.host->IsFullScreenGranted())
        return true;
    // Without a window manager the system leaves the window as it is: the program stays in it, and says so.
    ReportToConsole("kretd: the system did not let the window fill the screen, so it stays a window.");
    settings.fullScreen = false;
    StopDevice();
    renderSize_ = placement_.clientSize;
    return StartDevice(false);
}

bool Kretd::StartDevice(bool fullScreen)
{
    rendererStarted_ = StartRenderer(*platform_.host, renderSize_, fullScreen);
    if (!rendererStarted_)
        return false;
    fullScreenActive_ = fullScreen;
    scene_->StartTextures(*platform_.host->GetDevice(), renderSize_);
    if (cursorImagesLoaded_)
        LoadCursorImages();
    return true;
}

void Kretd::StopDevice()
{
    if (!rendererStarted_)
        return;
    scene_->StopTextures();
    if (cursor_ != nullptr)
        cursor_->ReleaseImages();
    // The interface's pictures go with this device; the renderer lets go of every texture's surface.
    if (interface_ != nullptr)
        interface_->display = nullptr;
    visibleBuffers_.reset();
    interfaceDisplay_.reset();
    StopRenderer(*platform_.host);
    rendererStarted_ = false;
}

void Kretd::WatchOptions()
{
    const auto watch = [this](ConfigKey key, std::function<void()> action) {
        optionWatches_.push_back(std::make_unique<SettingWatch>(key, std::move(action)));
    };
    const auto renderOptions = [this] { ApplyRenderOptions(); };
    watch(ConfigKey::ColoredLighting, renderOptions);
    watch(ConfigKey::ParticleDensity, renderOptions);
    watch(ConfigKey::FullScreen, [this] {
        if (rendererStarted_ && Settings::Get().fullScreen != fullScreenActive_)
            ApplyDisplayMode();
    });
    // A resolution chosen in the options goes to the full screen at that size.
    watch(ConfigKey::FullScreenRes, [this] { EnterFullScreen(); });
    watch(ConfigKey::MouseThread, [this] { cursorTimer_->Set(Settings::Get().mouseThread); });
    watch(ConfigKey::MipMapping, [this] {
        renderStates_->mipMapping = Settings::Get().mipMapping;
        ReloadTextures();
    });
    watch(ConfigKey::LowQualityTextures, [this] {
        renderStates_->lowQualityTextures = Settings::Get().lowQualityTextures;
        if (renderStates_->mipMapping)
            ReloadTextures();
    });
    // Shadows themselves are read as each frame is drawn.
    for (const ConfigKey key : {ConfigKey::LowQualityShadows, ConfigKey::ModelBrightness})
        watch(key, [this] { scene_->ApplyOptions(); });
    renderStates_->mipMapping = Settings::Get().mipMapping;
    renderStates_->lowQualityTextures = Settings::Get().lowQualityTextures;
}

void Kretd::ApplyRenderOptions()
{
    const Settings& settings = Settings::Get();
    renderStates_->lighting = settings.coloredLighting;
    renderStates_->particleDensity = static_cast<float>(settings.particleDensity);
    if (renderStates_->particleDensitySink)
        renderStates_->particleDensitySink(renderStates_->particleDensity);
}

void Kretd::ReloadTextures()
{
    if (!rendererStarted_)
        return;
    textureManager_->ReleaseAll();
    textureManager_->Resume();
}

void Kretd::ToggleFullScreen()
{
    if (!rendererStarted_)
        return;
    Settings::Get().fullScreen = !Settings::Get().fullScreen;
    SaveOptions();
    ApplyDisplayMode();
}

void Kretd::EnterFullScreen()
{
    if (!rendererStarted_)
        return;
    // The window's own place and size stay in the placement for the way back.
    Settings::Get().fullScreen = true;
    SaveOptions();
    placement_.fullScreenSize = ParseFullScreenResolution(Settings::Get().fullScreenRes);
    ApplyDisplayMode();
}

bool Kretd::LeaveFullScreen()
{
    if (!fullScreenActive_)
        return false;
    ToggleFullScreen();
    return true;
}

bool Kretd::OpenWebPage(std::string_view address)
{
    constexpr MessageId kNoBrowser = 3000025;
    LeaveFullScreen();
    if (OpenUrlInBrowser(address) == OpenUrlResult::Opened)
        return true;
    (new CInterfaceOkBox(GetClilocString(kNoBrowser), CloseRootGump, u"MessageBoxOk"))->MakeModal();
    return false;
}

void Kretd::ShowStartScreens()
{
    Step("opening splash");
    const Size screen = platform_.host->GetDevice()->GetTargetSize();
    {
        ImageTextures& images = platform_.textures != nullptr ? *platform_.textures : managedImages_;
        splash_ = std::make_unique<OpeningSplash>(images, overlays_, [this] { RenderAndPresent(); });
        splash_->Show(platform_.splashTime, screen, ChooseSplashImage(GetLanguageCode(), GetClientFeatureMask()));
    }
    Step("cursor images");
    LoadCursorImages();
    cursorTimer_->Set(Settings::Get().mouseThread);
    cursor_->SetEnabled(true);
    platform_.host->ShowSystemCursor(false);

    Step("world texture tables");
    const auto advance = [this](int stage) {
        if (splash_ == nullptr)
            return;
        splash_->SetLoadingStage(stage);
        splash_->ShowLoadingScreen();
    };
    if (!scene_->LoadTextures(advance))
        ReportFatal("The packing plans of the animations, \"anim256.bin\" and \"antx256.bin\", are missing.");
    Step("end of splash");
    if (splash_ != nullptr)
        splash_->End();
}

void Kretd::StartInterface()
{
    Step("interface manager");
    interface_ = std::make_unique<InterfaceState>();
    interface_->host = &interfaceSide_;
    RegisterInterfaceGumps(interface_->registry);
    RegisterMapSceneKeyword(interface_->registry);
    InitInterfaceManager();
    windows_ = std::make_unique<KretdWindows>();
    windows_->login.quit = [this] { RequestExit(); };
    // A window that the player closes keeps its place in the desktop's list, beside those that the file brought.
    windows_->desktop.storeState = [this](const DesktopRecord& window) { StoreGumpDesktopState(desktop_, window); };
    windows_->desktop.restoreState = [this](Serial serial, DesktopRecord& window) {
        return RestoreGumpDesktopState(desktop_, serial, window);
    };
    // The damage numbers over a mobile follow it as it moves.
    if (worldPresenter_ != nullptr)
        worldPresenter_->mobileMoved = [this](Serial mobile) {
            if (interface_ != nullptr)
                ReanchorDamageNumbers(mobile);
        };
    if (!platform_.hooks.keyInput)
        platform_.hooks.keyInput = [this](char16_t unit) { HandleKeyInput3D(unit); };
    atExit_.Register("interface definitions", [this] {
        if (interface_ == nullptr)
            return;
        if (worldPresenter_ != nullptr)
            worldPresenter_->mobileMoved = {};
        // The windows close while their families still own the topics that their closing may call.
        ShutdownInterfaceManager();
        windows_.reset();
        interface_->display = nullptr;
        interface_.reset();
        visibleBuffers_.reset();
        interfaceDisplay_.reset();
    });
    windows_->login.ShowMainMenu();
}

void Kretd::DrawInterface3D()
{
    if (interface_ == nullptr)
        return;
    if (interfaceDisplay_ == nullptr) {
        interfaceDisplay_ = std::make_unique<DeviceInterfaceDisplay>();
        visibleBuffers_ = std::make_unique<VisibleBuffersOnly>(*interfaceDisplay_);
        interface_->display = visibleBuffers_.get();
    }
    DrawInterface();
}

void Kretd::Shutdown()
{
    if (exiting_)
        return;
    exiting_ = true;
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
    if (cursorTimer_ != nullptr)
        cursorTimer_->Set(false);
    if (cursor_ != nullptr) {
        cursor_->SetEnabled(false);
        cursor_->ReleaseImages();
    }
    splash_.reset();
    // The interface itself goes at exit.
    StopDevice();
}

int Kretd::Run()
{
    atExit_.Register("mark exiting", [this] { exiting_ = true; });
    while (RunPass()) {
    }
    return exitCode_.value_or(0);
}

bool Kretd::RunPass()
{
    // A save on the way out covers the window's end in the same pass, or after a logout that waits for the server.
    if (!CServerConfigFiles::Get().logoutRequested)
        savedOnTheWayOut_ = false;
    if (CheckClocks(clockCheck_) && core_ != nullptr) {
        // The player object follows the session's serial should anything have set one without the other.
        const Serial serial = SessionState::Get().playerSerial;
        if (serial != 0 && serial != GetPlayer().GetSerial())
            GetPlayer().SetSerial(serial);
    }
    // Where the server keeps the player's files, what changed goes up every five minutes.
    if (CServerConfigFiles::IsServerConfigMode() && IsInWorld())
        CServerConfigFiles::Get().CheckForChanges(false);
    while (const std::optional<InputEvent> event = platform_.host->PollEvent()) {
        HandleEvent(*event); // NOLINT(bugprone-unchecked-optional-access): the loop's condition checked it.
        if (exitCode_)
            return false;
    }
    PumpNetwork();
    PumpAudio();
    UpdateSoundFade();
    GameTick(false);
    if (exitCode_)
        return false;
    SleepMs(pacer_->NextWait(GetTimeMs()));
    return true;
}

void Kretd::HandleEvent(const InputEvent& event)
{
    core_->input.Apply(event);
    if (std::holds_alternative<MouseMoveEvent>(event) || std::holds_alternative<MouseButtonEvent>(event))
        cursorTimer_->SetMouse(core_->input.mouse);
    if (const auto* key = std::get_if<KeyEvent>(&event)) {
        const auto scan = static_cast<std::uint32_t>(GetScanCodeOfKey(key->key)) & 0xFFU;
        lastKey_ = KeyMessage{static_cast<std::uint16_t>(static_cast<int>(key->key) & 0xFF),
                              (scan << 16) | (key->repeat || !key->down ? 1U << 30 : 0U)};
        key->down ? OnKeyDown(*key) : OnKeyUp(*key);
    } else if (const auto* typed = std::get_if<CharEvent>(&event))
        OnChar(typed->unit);
    if (std::holds_alternative<CloseEvent>(event)) {
        quitting_ = true;
        // In the world, a close is a quit request: the desktop is saved and the servers are left, and where the
        // server keeps the settings the quit ends the program once the server has let go.
        if (IsInWorld()) {
            closing_ = true;
            QuitClient();
        } else {
            RequestExit();
        }
    }
    if (!fullScreenActive_ && (std::holds_alternative<ResizeEvent>(event) || std::holds_alternative<MoveEvent>(event)))
        placement_.maximized = platform_.host->IsMaximized();
    if (const auto* resized = std::get_if<ResizeEvent>(&event))
        OnWindowResized(resized->size);
    // Where the player puts the window is where it opens next time; neither the full screen's place nor the
    // maximized window's is the window's own.
    if (const auto* moved = std::get_if<MoveEvent>(&event);
        moved != nullptr && !fullScreenActive_ && !placement_.maximized)
        placement_.position = moved->position;
    PassMouseToInterface(event);
    UpdateSoundFade();
    PollTranslationServer();
}

void Kretd::OnWindowResized(Size size)
{
    if (fullScreenActive_ || !rendererStarted_ || size == renderSize_)
        return;
    // Outside the world the window keeps its size.
    if (!IsInWorld() || !maximizable_) {
        platform_.host->PlaceWindow(placement_.position, placement_.clientSize);
        return;
    }
    // Never smaller than the game view, which would be cut off.
    const Size view = interfaceSide_.GameViewSize();
    const Size wanted{std::max(size.width, view.width), std::max(size.height, view.height)};
    placement_.clientSize = ClampClientSize(wanted, platform_.host->GetScreenSize());
    if (placement_.clientSize != size && !placement_.maximized)
        platform_.host->PlaceWindow(placement_.position, placement_.clientSize);
    ReportMessage("kretd: the window's inside becomes %d x %d.\n", placement_.clientSize.width,
                  placement_.clientSize.height);
    ApplyDisplayMode();
}

void Kretd::OnKeyDown(const KeyEvent& key)
{
    keyboardWalk_.OnKey(key.key, true);
    macroCharacter_.reset();
    if (!key.repeat) {
        if (key.key == Key::Enter && key.modifiers == KeyModifiers{.alt = true})
            return ToggleFullScreen();
        if (key.key == Key{'F'} && key.modifiers == KeyModifiers{.ctrl = true, .shift = true}) {
            Settings::Get().footsteps = !Settings::Get().footsteps;
            return;
        }
    }
    if (key.key == Key::Tab && IsInWorld()) {
        const bool atWar = WarMode::Get().requested.value_or(GetPlayer().warMode);
        if (Settings::Get().holdTabForCombat && !atWar)
            ToggleWarMode(true);
        else if (!Settings::Get().holdTabForCombat && !key.repeat)
            ToggleWarMode();
    }
    if (StartMacroForKey(key.key, key.modifiers)) {
        // Only the character of this key is kept from the line; any other input still comes through.
        const auto code = static_cast<char16_t>(key.key);
        if (key.modifiers.alt && std::isalnum(code) != 0)
            macroCharacter_ = code;
        return;
    }
    // F2 and F7 have the codes of a small q and v, and act as Q and V do.
    constexpr auto kSmallQ = static_cast<Key>('q');
    constexpr auto kSmallV = static_cast<Key>('v');
    if (key.modifiers.ctrl && (key.key == Key{'Q'} || key.key == kSmallQ)) {
        if (CInputGump* line = CommandLine())
            line->RecallPrevious();
        return;
    }
    if (key.modifiers.ctrl && (key.key == Key{'V'} || key.key == kSmallV))
        return PasteClipboardText();
    const bool focusKey = (key.key >= Key::PageUp && key.key <= Key::Down) || key.key == Key::Insert ||
                          key.key == Key::Delete || (key.key >= Key::F1 && key.key <= Key{0x7B});
    if (focusKey && interface_ != nullptr && interface_->keyboardFocus != nullptr && platform_.hooks.keyInput)
        platform_.hooks.keyInput(static_cast<char16_t>(0xE000 + static_cast<int>(key.key)));
}

CInputGump* Kretd::CommandLine() const
{
    return dynamic_cast<CInputGump*>(interface_ != nullptr ? interface_->defaultKeyboardFocus : nullptr);
}

void Kretd::WireMacroActions()
{
    macroActions_.recallCommandLine = [this](bool previous) {
        if (CInputGump* line = CommandLine())
            previous ? line->RecallPrevious() : line->RecallNext();
    };
    macroActions_.holdsItem = [] { return FindHeldItemCursor() != nullptr; };
    macroActions_.cancelReopening = [this] {
        desktop_.reopenQueue.clear();
        ResetReopenQueue(desktop_);
    };
}

void Kretd::PasteClipboardText()
{
    if (!platform_.hooks.keyInput)
        return;
    for (const char16_t unit : platform_.host->GetClipboardText())
        platform_.hooks.keyInput(unit);
}

bool Kretd::HandleKeyInput3D(char16_t unit)
{
    constexpr char16_t kEscape = 27;
    constexpr char16_t kTab = 9;
    constexpr auto kSpecial = static_cast<char16_t>(CElement::kSpecialKey);
    const auto isSpecial = [unit](Key key) { return unit == kSpecial + static_cast<char16_t>(key); };
    if (unit == kEscape) {
        // Escape takes back the server's question, else the target asked for, else goes to the focus.
        if (!DismissPrompt()) {
            if (IsTargetMode())
                SendTargetCancel();
            else
                interfaceInput_.Key(unit);
        }
        return ResetHouseBuilderTool();
    }
    if (interfaceInput_.Key(unit)) {
        keyboardWalk_.Stop();
        return true;
    }
    if (unit >= kSpecial + static_cast<char16_t>(Key::PageUp) && unit <= kSpecial + static_cast<char16_t>(Key::Down))
        keyboardWalk_.Start();
    else if (isSpecial(Key::F1))
        OpenContextHelp3D();
    else if (unit == kTab)
        return interfaceInput_.Key(unit);
    return false;
}

void Kretd::ShowEarsAsChosen()
{
    constexpr int kEars = 3001;
    constexpr int kSecondSeriesEars = 2001;
    constexpr int kSecondSeriesBodies[] = {kManBody, kElfManBody};
    const bool secondSeries =
        std::ranges::find(kSecondSeriesBodies, GetPlayer().graphic) != std::end(kSecondSeriesBodies);
    const int part = secondSeries ? kSecondSeriesEars : kEars;
    const auto show = [&](CGrannyModelNode* model) {
        if (model != nullptr && model->HasBodyParts())
            model->SetBodyPartHidden(part, earsHidden_);
    };
    auto* view = dynamic_cast<CDrawable3D*>(&GetPlayer().View());
    show(view != nullptr ? dynamic_cast<CGrannyModelNode*>(view->GetModelNode()) : nullptr);
    // The player's paperdoll shows the same figure.
    if (interface_ != nullptr)
        for (CPaperdollElement* figure : FindPaperdollFigures(GetPlayer().GetSerial()))
            show(figure->Model());
}

void Kretd::OnKeyUp(const KeyEvent& key)
{
    keyboardWalk_.OnKey(key.key, false);
    if (key.key == Key::Escape && key.modifiers.shift && IsInWorld()) {
        earsHidden_ = !earsHidden_;
        ShowEarsAsChosen();
    }
    if (key.key == Key::Tab && Settings::Get().holdTabForCombat && IsInWorld() &&
        WarMode::Get().requested.value_or(GetPlayer().warMode))
        ToggleWarMode(false);
}

void Kretd::OnChar(char16_t unit)
{
    const std::optional<char16_t> dropped = std::exchange(macroCharacter_, std::nullopt);
    if (dropped && (unit == *dropped || unit == static_cast<char16_t>(std::tolower(*dropped))))
        return;
    if (platform_.hooks.keyInput)
        platform_.hooks.keyInput(unit);
}

void Kretd::PassMouseToInterface(const InputEvent& event)
{
    if (interface_ == nullptr)
        return;
    const KeyModifiers& held = core_->input.modifiers;
    interfaceInput_.SetModifiers(held.ctrl, held.shift, held.alt);
    if (const auto* move = std::get_if<MouseMoveEvent>(&event)) {
        interfaceInput_.MouseMove(move->at);
    } else if (const auto* button = std::get_if<MouseButtonEvent>(&event)) {
        if (button->down)
            interfaceInput_.ButtonDown(button->button, button->at);
        else
            interfaceInput_.ButtonUp(button->button, button->at);
    } else if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
        interfaceInput_.Wheel(wheel->steps * InterfaceInput::kWheelNotch, core_->input.mouse);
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
        DrawInterface3D();
        scene_->RenderInterfaceModels(*device);
        overlays_.Draw(*device);
        DrawCursor(*device);
        EndSceneIfBegun();
    }
    const std::lock_guard present(cursorLocks_.present);
    PresentFrame(*platform_.host);
}

void Kretd::PresentBlackFrame()
{
    RenderDevice* device = platform_.host->GetDevice();
    if (device == nullptr)
        return;
    device->Clear({}, kClearTarget, kBlack, 1.0F);
    const std::lock_guard present(cursorLocks_.present);
    PresentFrame(*platform_.host);
}

void Kretd::AdvanceAnimations()
{
    StepAnimations();
}

void Kretd::ProcessMouse()
{
    if (interface_ == nullptr)
        return;
    if (std::exchange(releaseLeftPending_, false) && Interface().pointer.leftDown)
        interfaceInput_.ButtonUp(MouseButton::Left, GetMousePosition());
    interfaceInput_.Step();
    // What the interface asks the cursor to be: the target while one is asked for, the world's arrows over the
    // game view and while a right click on it waits for its double, the text cursor over editable text, and else
    // the pointer.
    const CElement* hovered = interfaceInput_.HoveredElement();
    const CElement* rightClicked = interfaceInput_.PendingClickElement(MouseButton::Right);
    int requested = KretdCursor::kPointer;
    if (IsTargetMode())
        requested = KretdCursor::kTarget;
    else if (interface_->draggedElement != nullptr && !interface_->draggedElement->Is<CMap3DElement>())
        requested = KretdCursor::kPointer;
    else if ((rightClicked != nullptr && rightClicked->Is<CMap3DElement>()) ||
             (hovered != nullptr && hovered->Is<CMap3DElement>()))
        requested = KretdCursor::kDecideByPlace;
    else if (hovered != nullptr && hovered->Is<CTextArea>())
        requested = KretdCursor::kText;
    cursorTimer_->Request(requested);
    UpdateCursor();
}

void Kretd::LoadCursorImages()
{
    cursorImagesLoaded_ = true;
    ImageTextures& images = platform_.textures != nullptr ? *platform_.textures : managedImages_;
    cursor_->LoadImages(*platform_.host->GetDevice(), images);
}

void Kretd::UpdateCursor()
{
    std::optional<Rect> view;
    if (const CGameView3D* gameView = scene_->GameView(); gameView != nullptr && IsInWorld())
        view = Rect::At(GetGameWindowScreenPos(), gameView->GetViewSize());
    cursorTimer_->SetMouse(core_->input.mouse);
    cursorTimer_->Update({view, IsInWorld() && GetPlayer().warMode});
}

void Kretd::DrawCursor(RenderDevice& device)
{
    if (cursor_ == nullptr)
        return;
    UpdateCursor();
    const bool atWar = IsInWorld() && GetPlayer().warMode;
    {
        const std::lock_guard present(cursorLocks_.present);
        const Point mouse = cursorTimer_->Mouse();
        const std::lock_guard type(cursorLocks_.type);
        cursor_->Draw(device, mouse, Settings::Get().mouseThread, atWar, MapState::Get().facet);
        cursorTimer_->TakeChanged();
    }
    // The cursor sets the device's states itself, so what the cache believes is out of date now.
    ResetRenderStateCaches();
}

void Kretd::UpdateGumps()
{
    if (interface_ == nullptr)
        return;
    // This program's tick has no timer group: the interface update keeps the countdowns current.
    CTimerManager::Get().CheckTimers(GetTickTimeSeconds());
    StepPopupHelpRequest();
    TickInterface();
    // The game view's map element steps the world's effects as the elements update.
    scene_->StepEffects();
}

void Kretd::DrawFrame()
{
    // The item properties' hover and hide times are looked at on every tick.
    if (interface_ != nullptr)
        ItemPropsTick();
    if (IsInWorld()) {
        keyboardWalk_.Step();
        // A model dressed anew has its ears again.
        if (earsHidden_)
            ShowEarsAsChosen();
    }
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
    if (interface_ != nullptr)
        interface_->pointer.targeting = on;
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
    desktop_.placement.reset();
    LoadDesktopFile3D(desktop_, true, false, false, placement_, renderSize_, screen);
    placement_.fullScreenSize = ParseFullScreenResolution(Settings::Get().fullScreenRes);
    if (desktop_.placement) {
        placement_.position = desktop_.placement->position;
        placement_.clientSize = desktop_.placement->clientSize;
        placement_.maximized = desktop_.placement->maximized;
    }
    SetWindowMaximizable3D(true);
    ApplyDisplayMode();
    // A maximized window is first put at its own place: where nothing maximizes it, as without a window manager,
    // it stays there, whole on the screen, rather than where the login's window stood.
    if (!fullScreenActive_)
        platform_.host->PlaceWindow(placement_.position, placement_.clientSize);
    if (!fullScreenActive_ && placement_.maximized)
        platform_.host->Maximize();
    scene_->OpenGameView(renderSize_);
    if (desktop_.placement)
        scene_->PlaceGameView(desktop_.placement->gameViewOffset);
    OpenMenuBar();
    LoadDesktopFile3D(desktop_, false, true, true, placement_, renderSize_, screen);
    // The world shows from the next pass on, when the first tick has placed everything in it.
    PresentBlackFrame();
}

void Kretd::SaveDesktop()
{
    SaveDesktopFile3D(desktop_, placement_);
    savedOnTheWayOut_ = true;
}

void Kretd::RequestExit()
{
    // The window's end saves the player's files, unless the way out of the world has just done so: a second save
    // would only write the same files again.
    if (!savedOnTheWayOut_)
        SaveDesktop();
    closing_ = true;
    quitting_ = true;
    exitCode_ = 0;
}

void Kretd::SetWindowClientSize3D(int width, int height)
{
    placement_.clientSize = ClampClientSize({width, height}, platform_.host->GetScreenSize());
}

void Kretd::SetWindowMaximizable3D(bool on)
{
    maximizable_ = on;
    platform_.host->SetMaximizable(on);
}

void Kretd::PlaceWindow3D()
{
    placement_.maximized = false;
    if (fullScreenActive_)
        return;
    // A window of another size than the renderer's is drawn by a renderer made for that size.
    if (rendererStarted_ && placement_.clientSize != renderSize_)
        ApplyDisplayMode();
    platform_.host->PlaceWindow(placement_.position, placement_.clientSize);
}

Point Kretd::GetTileAtScreenPoint3D(Point screen)
{
    constexpr Point kNoTile{-1, -1};
    const CGameView3D* view = scene_ != nullptr && IsInWorld() ? scene_->GameView() : nullptr;
    if (view == nullptr)
        return kNoTile;
    const Point inView = screen - GetGameWindowScreenPos();
    if (!Rect::At({}, view->GetViewSize()).Contains(inView))
        return kNoTile;
    const CDrawable* picked = view->PickObjectAt(inView);
    return picked != nullptr ? Point{picked->x, picked->y} : kNoTile;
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
    // By the time a box shows, the window has gone, so the box is never hidden behind a full screen.
    try {
        return std::make_unique<Kretd>(FindDataFolderArgument(arguments), makePlatform())->Run();
    } catch (const KretdRefusal& refusal) {
        ShowMessageBox(refusal.text, refusal.caption);
        return refusal.exitCode;
    } catch (const FatalError& error) {
        ShowMessageBox(error.text, "fatal: ");
    } catch (const std::bad_alloc&) {
        ShowMessageBox("There is not enough memory to continue execution.", "Out of memory");
    }
    return 1;
}
