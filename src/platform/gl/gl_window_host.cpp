/*
 * Runs the program's window through SDL and gives it an OpenGL 3.3 core context with a render
 * device on top. StartRenderer opens the window on its first success, then makes the context and
 * the device; StopRenderer drops those two and keeps the window, so the renderer can be started
 * again in another size or mode. Input comes from `events_`, which also notes when the window was
 * uncovered, and PresentFrame uses that note to show the frame again. Failures leave their text in
 * `failure_`.
 */
#include <utility>

#include <SDL.h>
#include <epoxy/gl.h>

#include "platform/gl/gl_device.h"
#include "platform/gl/gl_frame_host.h"
#include "platform/gl/raster_threads.h"
#include "platform/gl/window_parts.h"
#include "platform/sdl_events.h"
#include "platform/sdl_full_screen.h"
#include "platform/sdl_icon.h"
#include "platform/window.h"

namespace {

constexpr Size kNoScreen{640, 480};

class GlWindowHost final : public FrameHost {
public:
    GlWindowHost() = default;

    // `context_` is a plain handle that no member destructor frees, and it must go before the
    // window.
    ~GlWindowHost() override { StopRenderer(); }

    GlWindowHost(const GlWindowHost&) = delete;
    GlWindowHost& operator=(const GlWindowHost&) = delete;

    std::optional<InputEvent> PollEvent() override
    {
        if (!window_)
            return std::nullopt;
        std::optional<InputEvent> event = events_.Poll();
        // A minimized window has no place of its own to keep.
        while (event && std::holds_alternative<MoveEvent>(*event) &&
               (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0)
            event = events_.Poll();
        return event;
    }

    // A running device makes this return at once, whatever size or mode is asked for; call
    // StopRenderer first to change them.
    bool StartRenderer(Size size, bool fullScreen) override
    {
        if (device_)
            return true;
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
            return Fail("Cannot open the display: ");
        if (!window_ && !OpenWindow(size))
            return false;
        // Granted also means not asked for. Only a refused request gives false, and the renderer
        // then starts in a window of `size`.
        fullScreenGranted_ = !fullScreen || EnterSystemFullScreen(*window_);
        const bool windowed = !fullScreen || !fullScreenGranted_;
        if (windowed) {
            SDL_SetWindowFullscreen(window_.get(), 0);
            SDL_SetWindowSize(window_.get(), size.width, size.height);
        }
        events_.reportResizes = windowed;
        events_.reportMoves = windowed;
        // Lets SDL take in what the window system has answered so far, before the context is made
        // and its viewport read.
        SDL_PumpEvents();
        context_ = SDL_GL_CreateContext(window_.get());
        if (context_ == nullptr)
            return Fail("Cannot make an OpenGL 3.3 context: ");
        SDL_GL_MakeCurrent(window_.get(), context_);
        // Without a swap interval the program's loop paces itself.
        SDL_GL_SetSwapInterval(1);
        // A new context's viewport is the size of what it draws into: the window as it is, which without a window
        // manager is not always what was asked for.
        GLint viewport[4] = {};
        glGetIntegerv(GL_VIEWPORT, viewport);
        const Size drawn{viewport[2], viewport[3]};
        // The device's swap function captures `this`, so the host must stay at its address while
        // the device lives.
        device_ = MakeGlDevice(
            drawn, 0, [this] { SDL_GL_SwapWindow(window_.get()); }, failure_);
        // The window stays open, but the context goes, so that the next start makes a fresh one.
        if (!device_) {
            DeleteContext();
            return false;
        }
        // This asks GL about the current context, so it has to follow SDL_GL_MakeCurrent.
        if (PartsShower show = ShowPartsOfWindow(*window_, drawn.height))
            device_->ShowInParts(std::move(show));
        return true;
    }

    void StopRenderer() override
    {
        // The device goes first, while the context that its GL objects belong to still exists.
        device_.reset();
        DeleteContext();
    }

    bool IsFullScreenGranted() const override { return fullScreenGranted_; }
    // The host owns the device: the pointer is null before a start and dangles after StopRenderer.
    RenderDevice* GetDevice() override { return device_.get(); }
    void ShowSystemCursor(bool shown) override { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }
    std::string GetFailure() const override { return failure_; }

    void PresentFrame() override
    {
        // Returning here leaves `exposed` set, so an uncovering noted while minimized still counts
        // at the next frame shown.
        if (!device_ || (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0)
            return;
        // What the window showed is gone where something covered it.
        if (std::exchange(events_.exposed, false))
            device_->ShowAgain();
        device_->Present();
    }

    // A title given before the window is open is dropped, not kept for later.
    void SetTitle(std::u16string_view title) override
    {
        if (window_)
            SDL_SetWindowTitle(window_.get(), UniStrToUtf8(title).c_str());
    }

    void SetMaximizable(bool on) override
    {
        // The resizable flag stands for it, so this also decides whether the player can drag the
        // window's edges.
        if (window_)
            SDL_SetWindowResizable(window_.get(), on ? SDL_TRUE : SDL_FALSE);
    }

    bool IsMaximized() const override
    {
        return window_ && (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MAXIMIZED) != 0;
    }

    void Maximize() override
    {
        if (!window_)
            return;
        SDL_ShowWindow(window_.get());
        SDL_MaximizeWindow(window_.get());
    }

    void PlaceWindow(Point position, Size clientSize) override
    {
        if (!window_)
            return;
        // A maximized window has its size from the window manager, so it is restored before it
        // gets its own size and place.
        if ((SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MAXIMIZED) != 0)
            SDL_RestoreWindow(window_.get());
        SDL_SetWindowSize(window_.get(), clientSize.width, clientSize.height);
        SDL_SetWindowPosition(window_.get(), position.x, position.y);
        SDL_ShowWindow(window_.get());
    }

    Size GetScreenSize() const override
    {
        SDL_DisplayMode mode{};
        // Display 0 is asked, whichever one the window is on.
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetDesktopDisplayMode(0, &mode) != 0)
            return kNoScreen;
        return {mode.w, mode.h};
    }

    CUnicodeString GetClipboardText() const override
    {
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
            return {};
        // SDL hands over the text for the caller to free with SDL_free; a null pointer becomes an
        // empty string.
        const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
        return Utf8ToUniStr(text ? text.get() : "");
    }

private:
    // Reads SDL's error text at once, before another SDL call can replace it. The result is false
    // so that callers can return it directly.
    bool Fail(const char* what)
    {
        failure_ = std::string(what) + SDL_GetError();
        return false;
    }

    bool OpenWindow(Size size)
    {
        // SDL reads these attributes when it makes the window and the context, so they must be set
        // first.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window_.reset(SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                       SDL_WINDOW_OPENGL));
        if (!window_)
            return Fail("Cannot open a window: ");
        SetWindowIcon(*window_);
        // The program draws its own cursor.
        SDL_ShowCursor(SDL_DISABLE);
        SDL_StartTextInput();
        return true;
    }

    // Clearing the handle makes a second call harmless, as when the destructor follows
    // StopRenderer.
    void DeleteContext()
    {
        if (context_ != nullptr)
            SDL_GL_DeleteContext(context_);
        context_ = nullptr;
    }

    // Declared first so that it is destroyed last, after the window.
    DisplayConnection video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, SDL_DestroyWindow};
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<GlRenderDevice> device_;
    SdlEventQueue events_{[](int x, int y) { return Point{x, y}; }};
    std::string failure_;
    bool fullScreenGranted_ = true;
};

} // namespace

// No window opens here; that waits for StartRenderer, which reports failure.
std::unique_ptr<FrameHost> OpenGlWindowHost()
{
    LimitSoftwareRasterThreads();
    return std::make_unique<GlWindowHost>();
}
