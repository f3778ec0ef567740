/*
 * Gives a drawing device an OpenGL 3.3 core context and a framebuffer with no visible window
 * behind them. Opening the host tries a surfaceless EGL context first and a hidden SDL window
 * second, and makes the one that works current. StartRenderer then builds the framebuffer and the
 * device that draws into it, and StopRenderer takes both down while the context stays. Device and
 * framebuffer hold names that belong to the context, so they have to go before it does.
 */
#include <cstring>

#include <SDL.h>
#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include "platform/gl/gl_device.h"
#include "platform/gl/gl_frame_host.h"
#include "platform/gl/gl_framebuffer.h"
#include "platform/gl/raster_threads.h"
#include "platform/window.h"

namespace {

/// A context that draws without any window: Mesa's surfaceless platform.
class EglContext {
public:
    // Covers an Open that stopped halfway: what was not reached is still at its "none" value and
    // is skipped.
    ~EglContext()
    {
        if (display_ == EGL_NO_DISPLAY)
            return;
        // The context is released first, because EGL puts off destroying a context for as long as
        // it is current.
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (context_ != EGL_NO_CONTEXT)
            eglDestroyContext(display_, context_);
        eglTerminate(display_);
    }

    bool Open(std::string& failure)
    {
        // Asked without a display, EGL lists the extensions that hold before one is opened, and
        // gives null where it cannot answer such a query.
        const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
        if (extensions == nullptr || std::strstr(extensions, "EGL_MESA_platform_surfaceless") == nullptr) {
            failure = "EGL offers no surfaceless platform";
            return false;
        }
        display_ = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display_ == EGL_NO_DISPLAY || eglInitialize(display_, nullptr, nullptr) != EGL_TRUE) {
            // Reset so that the destructor does not terminate a display that was not initialized.
            // Failures further down leave it set, and the destructor then cleans up.
            display_ = EGL_NO_DISPLAY;
            failure = "EGL cannot open its surfaceless display";
            return false;
        }
        const EGLint configWanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint found = 0;
        // The API is bound before the context is made, since it decides which kind
        // eglCreateContext makes. Choosing succeeds even when no configuration matches, hence the
        // check of the count.
        if (eglBindAPI(EGL_OPENGL_API) != EGL_TRUE ||
            eglChooseConfig(display_, configWanted, &config, 1, &found) != EGL_TRUE || found == 0) {
            failure = "EGL has no OpenGL configuration";
            return false;
        }
        const EGLint contextWanted[] = {
            EGL_CONTEXT_MAJOR_VERSION,           3,       EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
            EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
        context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, contextWanted);
        if (context_ == EGL_NO_CONTEXT ||
            eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) != EGL_TRUE) {
            failure = "EGL cannot make an OpenGL 3.3 context without a surface";
            return false;
        }
        return true;
    }

private:
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
};

/// Where there is a display, a window that is never shown stands in for the surfaceless context.
class HiddenWindowContext {
public:
    ~HiddenWindowContext()
    {
        if (context_ != nullptr)
            SDL_GL_DeleteContext(context_);
    }

    // Adds to `failure`, which already holds EGL's reason, so a caller may read "EGL offers no
    // surfaceless platform; and there is no display".
    bool Open(std::string& failure)
    {
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
            failure += "; and there is no display";
            return false;
        }
        // SDL reads these attributes when it makes the window and the context, so they are set
        // before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        window_.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
        context_ = window_ ? SDL_GL_CreateContext(window_.get()) : nullptr;
        if (context_ == nullptr) {
            failure += std::string("; and no hidden window: ") + SDL_GetError();
            return false;
        }
        SDL_GL_MakeCurrent(window_.get(), context_);
        return true;
    }

private:
    // Members go in reverse order, after the destructor's body: first the context, then the
    // window, then this.
    DisplayConnection video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, SDL_DestroyWindow};
    SDL_GLContext context_ = nullptr;
};

class OffscreenHost final : public FrameHost {
public:
    explicit OffscreenHost(Size screen) : screen_(screen) {}

    ~OffscreenHost() override { StopRenderer(); }

    OffscreenHost(const OffscreenHost&) = delete;
    OffscreenHost& operator=(const OffscreenHost&) = delete;

    // Go by the result and not by the text: when the hidden window succeeds, `failure` still holds
    // EGL's reason.
    bool Open(std::string& failure)
    {
        egl_ = std::make_unique<EglContext>();
        if (egl_->Open(failure))
            return true;
        egl_.reset();
        window_ = std::make_unique<HiddenWindowContext>();
        return window_->Open(failure);
    }

    std::optional<InputEvent> PollEvent() override { return std::nullopt; }

    // While a device lives, a further call returns true and keeps the first size; a new size needs
    // StopRenderer before it.
    bool StartRenderer(Size size, bool /*fullScreen*/) override
    {
        if (device_)
            return true;
        // The constructor leaves the framebuffer bound, and IsComplete asks about the one that is
        // bound.
        framebuffer_ = std::make_unique<Framebuffer>(size);
        if (!framebuffer_->IsComplete()) {
            failure_ = "The offscreen framebuffer cannot be drawn into";
            framebuffer_.reset();
            return false;
        }
        // A frame is shown once the card has finished it.
        device_ = MakeGlDevice(
            size, framebuffer_->GetName(), [] { glFinish(); }, failure_);
        // Framebuffer and device are held together or not at all, so a later call starts afresh.
        if (!device_)
            framebuffer_.reset();
        return device_ != nullptr;
    }

    void StopRenderer() override
    {
        device_.reset();
        framebuffer_.reset();
    }

    RenderDevice* GetDevice() override { return device_.get(); }
    std::string GetFailure() const override { return failure_; }

    void PresentFrame() override
    {
        if (device_)
            device_->Present();
    }

    void SetTitle(std::u16string_view /*title*/) override {}
    Size GetScreenSize() const override { return screen_; }

private:
    Size screen_;
    // The contexts are declared before the framebuffer and the device so that they outlive them.
    std::unique_ptr<EglContext> egl_;
    std::unique_ptr<HiddenWindowContext> window_;
    std::unique_ptr<Framebuffer> framebuffer_;
    std::unique_ptr<RenderDevice> device_;
    std::string failure_;
};

} // namespace

std::unique_ptr<FrameHost> OpenOffscreenGlHost(Size size, std::string& failure)
{
    LimitSoftwareRasterThreads();
    auto host = std::make_unique<OffscreenHost>(size);
    if (!host->Open(failure))
        return nullptr;
    return host;
}
