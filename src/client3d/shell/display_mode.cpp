#include "client3d/shell/display_mode.h"

#include <algorithm>

#include "base/report.h"
#include "base/text.h"
#include "client3d/device/renderer.h"
#include "platform/frame_host.h"
#include "session/startup/start_refusal.h"
#include "settings/config_file.h"
#include "settings/settings.h"

DisplayMode::DisplayMode(FrameHost& host, std::mutex& present, DisplayHooks hooks)
    : host_(host), present_(present), hooks_(std::move(hooks))
{
}

bool DisplayMode::Start()
{
    return StartAsSet();
}

void DisplayMode::Apply()
{
    const Settings& settings = Settings::Get();
    const Size before = renderSize_;
    // The full screen is left black, not with its last picture.
    if (fullScreenActive_)
        hooks_.presentBlack();
    const bool fullScreenAsked = settings.fullScreen;
    bool started = false;
    {
        const std::lock_guard present(present_);
        Stop();
        started = StartAsSet();
    }
    if (!started)
        throw StartRefusal{"The 3D renderer could not start again: " + host_.GetFailure(), "Renderer Error"};
    // The option was saved before it was applied; a full screen refused puts it back.
    if (fullScreenAsked && !settings.fullScreen)
        SaveOptions();
    hooks_.resized(renderSize_, {renderSize_.width - before.width, renderSize_.height - before.height});
}

bool DisplayMode::StartAsSet()
{
    Settings& settings = Settings::Get();
    renderSize_ = settings.fullScreen ? placement_.fullScreenSize : placement_.clientSize;
    if (!StartDevice(settings.fullScreen))
        return false;
    if (!settings.fullScreen || host_.IsFullScreenGranted())
        return true;
    // Without a window manager the system leaves the window as it is: the program stays in it, and says so.
    ReportToConsole("kretd: the system did not let the window fill the screen, so it stays a window.");
    settings.fullScreen = false;
    Stop();
    renderSize_ = placement_.clientSize;
    return StartDevice(false);
}

bool DisplayMode::StartDevice(bool fullScreen)
{
    rendererStarted_ = StartRenderer(host_, renderSize_, fullScreen);
    if (!rendererStarted_)
        return false;
    fullScreenActive_ = fullScreen;
    hooks_.started(*host_.GetDevice(), renderSize_);
    return true;
}

void DisplayMode::Stop()
{
    if (!rendererStarted_)
        return;
    hooks_.stopping();
    StopRenderer(host_);
    rendererStarted_ = false;
}

void DisplayMode::ToggleFullScreen()
{
    if (!rendererStarted_)
        return;
    Settings::Get().fullScreen = !Settings::Get().fullScreen;
    SaveOptions();
    Apply();
}

void DisplayMode::EnterFullScreen()
{
    if (!rendererStarted_)
        return;
    // The window's own place and size stay in the placement for the way back.
    Settings::Get().fullScreen = true;
    SaveOptions();
    placement_.fullScreenSize = ParseFullScreenResolution(Settings::Get().fullScreenRes);
    Apply();
}

bool DisplayMode::LeaveFullScreen()
{
    if (!fullScreenActive_)
        return false;
    ToggleFullScreen();
    return true;
}

void DisplayMode::FollowFullScreenOption()
{
    if (rendererStarted_ && Settings::Get().fullScreen != fullScreenActive_)
        Apply();
}

void DisplayMode::EnterWorld(const std::optional<DesktopPlacement>& kept)
{
    placement_.fullScreenSize = ParseFullScreenResolution(Settings::Get().fullScreenRes);
    if (kept) {
        placement_.position = kept->position;
        placement_.clientSize = kept->clientSize;
        placement_.maximized = kept->maximized;
    }
    SetMaximizable(true);
    Apply();
    // A maximized window is first put at its own place: where nothing maximizes it, as without a window manager,
    // it stays there, whole on the screen, rather than where the login's window stood.
    if (fullScreenActive_)
        return;
    host_.PlaceWindow(placement_.position, placement_.clientSize);
    if (placement_.maximized)
        host_.Maximize();
}

void DisplayMode::SetClientSize(Size size)
{
    placement_.clientSize = ClampClientSize(size, host_.GetScreenSize());
}

void DisplayMode::SetMaximizable(bool on)
{
    maximizable_ = on;
    host_.SetMaximizable(on);
}

void DisplayMode::SetTitle(std::string_view program, std::string_view text)
{
    constexpr std::size_t kMaxTitleLength = 500;
    if (Settings::Get().fullScreen)
        return;
    std::string title(program);
    if (!text.empty())
        title += " - " + std::string(text);
    host_.SetTitle(UniStrFromAscii(title.substr(0, kMaxTitleLength)));
}

void DisplayMode::PlaceWindow()
{
    placement_.maximized = false;
    if (fullScreenActive_)
        return;
    // A window of another size than the renderer's is drawn by a renderer made for that size.
    if (rendererStarted_ && placement_.clientSize != renderSize_)
        Apply();
    host_.PlaceWindow(placement_.position, placement_.clientSize);
}

void DisplayMode::OnWindowEvent(const InputEvent& event, bool inWorld)
{
    if (!fullScreenActive_ && (std::holds_alternative<ResizeEvent>(event) || std::holds_alternative<MoveEvent>(event)))
        placement_.maximized = host_.IsMaximized();
    if (const auto* resized = std::get_if<ResizeEvent>(&event))
        OnWindowResized(resized->size, inWorld);
    // Where the player puts the window is where it opens next time; neither the full screen's place nor the
    // maximized window's is the window's own.
    if (const auto* moved = std::get_if<MoveEvent>(&event);
        moved != nullptr && !fullScreenActive_ && !placement_.maximized)
        placement_.position = moved->position;
}

void DisplayMode::OnWindowResized(Size size, bool inWorld)
{
    if (fullScreenActive_ || !rendererStarted_ || size == renderSize_)
        return;
    // Outside the world the window keeps its size.
    if (!inWorld || !maximizable_) {
        host_.PlaceWindow(placement_.position, placement_.clientSize);
        return;
    }
    // Never smaller than the game view, which would be cut off.
    const Size view = hooks_.gameViewSize();
    const Size wanted{std::max(size.width, view.width), std::max(size.height, view.height)};
    placement_.clientSize = ClampClientSize(wanted, host_.GetScreenSize());
    if (placement_.clientSize != size && !placement_.maximized)
        host_.PlaceWindow(placement_.position, placement_.clientSize);
    ReportMessage("kretd: the window's inside becomes %d x %d.\n", placement_.clientSize.width,
                  placement_.clientSize.height);
    Apply();
}
