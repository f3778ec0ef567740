/*
 * Shows the program's frames in an SDL window and puts up the system's message boxes. Present
 * converts a frame into a kept 32-bit surface and copies that to the window, whole or only where
 * it changed. Where the frame was put is remembered, so that mouse positions can be turned back
 * into positions in the picture. The event queue's `exposed` flag asks Present for a full redraw.
 * The window and each box hold a DisplayConnection, and video stays open while one of them lives.
 */
#include <array>
#include <cstdio>
#include <functional>
#include <utility>

#include <SDL.h>

#include "base/report.h"
#include "base/text.h"
#include "platform/end_request.h"
#include "platform/sdl_events.h"
#include "platform/sdl_full_screen.h"
#include "platform/sdl_icon.h"
#include "platform/window.h"

namespace {

template <class T>
using SdlPointer = std::unique_ptr<T, void (*)(T*)>;

SDL_Rect ToSdl(const Rect& rect)
{
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

/// To 8 bits a channel. SDL has only its slow general blitter for 15-bit sources.
void WidenRow(Uint32* to, const Pixel* from, int count)
{
    for (int i = 0; i < count; ++i) {
        const Uint32 pixel = from[i];
        const Uint32 wide = (pixel >> 10 & 31) << 19 | (pixel >> 5 & 31) << 11 | (pixel & 31) << 3;
        // Copies each channel's top three bits into its empty low ones, so that full brightness
        // stays full: 31 becomes 248 and then 255, 16 becomes 128 and then 132. The mask drops
        // bits that slid in from the next channel.
        to[i] = wide | (wide >> 5 & 0x070707);
    }
}

/// The largest rectangle of the picture's shape, centred on the screen.
Rect FitInto(Size picture, Size screen)
{
    // Compares the shapes by cross-multiplying. For 800x600 on 1920x1080, 1152000 > 864000, so the
    // height limits: the picture becomes 1440x1080 and starts at x 240. The picture must not be
    // empty, which Present makes sure of.
    const Size fitted = screen.width * picture.height > screen.height * picture.width
                            ? Size{screen.height * picture.width / picture.height, screen.height}
                            : Size{screen.width, screen.width * picture.height / picture.width};
    return Rect::At({(screen.width - fitted.width) / 2, (screen.height - fitted.height) / 2}, fitted);
}

/// The system's box, which a signal that asks the program to end closes as the player would; the program then hears
/// it as a close of its window. False when the box was closed that way.
bool ShowSystemBox(const std::function<void()>& show)
{
    if (WaitUnlessEndIsAsked(show))
        return true;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // SDL copies the event, and SdlEventQueue later turns it into a CloseEvent.
    SDL_PushEvent(&quit);
    return false;
}

class SdlWindow final : public Window {
public:
    explicit SdlWindow(Size size) : picture_(size), shownAt_(Rect::At({}, size))
    {
        video_.Require();
        window_.reset(SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, 0));
        if (!window_)
            ReportFatal("Cannot open a window: %s", SDL_GetError());
        SetWindowIcon(*window_);
        SDL_ShowCursor(SDL_DISABLE);
        // Typed characters come from SDL_TEXTINPUT, which SDL sends only while text input is on.
        SDL_StartTextInput();
    }

    std::optional<InputEvent> PollEvent() override { return events_.Poll(); }

    void Present(FramePixels frame, Rect changed) override
    {
        // Fetched for every frame, since a resize makes the old surface invalid.
        SDL_Surface* screen = SDL_GetWindowSurface(window_.get());
        if (screen == nullptr || frame.size.IsEmpty())
            return;
        const Rect whole = Rect::At({}, frame.size);
        const Rect place = fullScreen_ ? FitInto(frame.size, {screen->w, screen->h}) : whole;
        // The exchange stands first so that the flag is cleared whichever condition asks for the
        // redraw. The return above leaves it set, and the redraw stays due.
        if (std::exchange(events_.exposed, false) || place != shownAt_ || frame.size != picture_) {
            // Blackens the bars beside a fitted picture and whatever an earlier, larger one left.
            SDL_FillRect(screen, nullptr, 0);
            Draw(frame, whole, *screen, place);
            SDL_UpdateWindowSurface(window_.get());
        } else if (const Rect area = changed.Intersect(whole); !area.IsEmpty()) {
            const SDL_Rect drawn = Draw(frame, area, *screen, place);
            SDL_UpdateWindowSurfaceRects(window_.get(), &drawn, 1);
        }
        picture_ = frame.size;
        shownAt_ = place;
    }

    void SetTitle(std::u16string_view title) override
    {
        SDL_SetWindowTitle(window_.get(), UniStrToUtf8(title).c_str());
    }

    Point GetPosition() const override
    {
        Point position;
        SDL_GetWindowPosition(window_.get(), &position.x, &position.y);
        return position;
    }

    void SetPosition(Point position) override { SDL_SetWindowPosition(window_.get(), position.x, position.y); }
    void SetSize(Size size) override { SDL_SetWindowSize(window_.get(), size.width, size.height); }
    bool IsMaximized() const override { return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MAXIMIZED) != 0; }
    void Maximize() override { SDL_MaximizeWindow(window_.get()); }

    void SetResizable(bool resizable, Size minimum) override
    {
        SDL_SetWindowResizable(window_.get(), resizable ? SDL_TRUE : SDL_FALSE);
        SDL_SetWindowMinimumSize(window_.get(), minimum.width, minimum.height);
    }

    bool SetFullScreen(bool on) override
    {
        // A refusal leaves the flags as they were, so the window goes on as a plain one.
        if (on && !EnterSystemFullScreen(*window_))
            return false;
        if (!on)
            SDL_SetWindowFullscreen(window_.get(), 0);
        fullScreen_ = on;
        events_.reportResizes = !on;
        events_.exposed = true;
        return true;
    }

    CUnicodeString GetClipboardText() const override
    {
        // SDL allocates the text, and SDL_free has to release it. Null reads as empty.
        const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
        return Utf8ToUniStr(text ? text.get() : "");
    }

private:
    /// Draws `area` of the frame, or all of it when it has to be scaled. Gives the part of the screen that changed.
    SDL_Rect Draw(FramePixels frame, Rect area, SDL_Surface& screen, Rect place)
    {
        if (!converted_ || Size{converted_->w, converted_->h} != frame.size)
            converted_.reset(
                SDL_CreateRGBSurfaceWithFormat(0, frame.size.width, frame.size.height, 32, SDL_PIXELFORMAT_RGB888));
        if (!converted_)
            return {};
        // Converts only `area`. The rest of the surface still holds the earlier frames' pixels,
        // which is why a scaled copy can take all of it.
        for (int y = area.top; y < area.bottom; ++y) {
            // SDL's pitch is in bytes, the frame's in pixels.
            auto* row = static_cast<Uint32*>(converted_->pixels) + y * converted_->pitch / int{sizeof(Uint32)};
            WidenRow(row + area.left, frame.pixels + y * frame.pitch + area.left, area.Width());
        }

        const bool scaled = place.GetSize() != frame.size;
        SDL_Rect from = ToSdl(area);
        SDL_Rect to = ToSdl(scaled ? place : area.Moved(place.Origin()));
        if (scaled)
            SDL_BlitScaled(converted_.get(), nullptr, &screen, &to);
        else
            SDL_BlitSurface(converted_.get(), &from, &screen, &to);
        // The blit has cut `to` down to what lies on the screen, as the partial update needs it.
        return to;
    }

    Point ToPicture(int x, int y) const
    {
        // Undoes the fitting: with 800x600 shown 1440 wide from x 240, window x 960 gives 720 *
        // 800 / 1440 = 400. Positions on the bars fall outside the picture, x 0 at -133.
        return {(x - shownAt_.left) * picture_.width / std::max(shownAt_.Width(), 1),
                (y - shownAt_.top) * picture_.height / std::max(shownAt_.Height(), 1)};
    }

    // Declared first and so destroyed last, after the window and the surface that need SDL.
    DisplayConnection video_;
    SdlPointer<SDL_Window> window_{nullptr, SDL_DestroyWindow};
    SdlPointer<SDL_Surface> converted_{nullptr, SDL_FreeSurface};
    SdlEventQueue events_{[this](int x, int y) { return ToPicture(x, y); }};
    Size picture_;
    Rect shownAt_; ///< Where the last picture lies in the window.
    bool fullScreen_ = false;
};

} // namespace

DisplayConnection::DisplayConnection()
{
    // The picture is drawn in software; an OpenGL context would only cost start-up time and memory.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The click that brings the window to the front also arrives as a button event.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Otherwise SDL adds an SDL_QUIT when the last window closes.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // SDL counts its users, so only the first connection opens the display.
    open_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

DisplayConnection::~DisplayConnection()
{
    if (open_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Shuts SDL down only when no part of it is in use, so a box's short-lived connection does not
    // close the window's.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
        SDL_Quit();
}

void DisplayConnection::Require() const
{
    if (!open_)
        ReportFatal("Cannot open the display: %s", SDL_GetError());
}

bool DisplayConnection::IsSeenBySomeone() const
{
    // These two drivers show nothing on a screen; a display that did not open counts as one of
    // them.
    const std::string_view driver = open_ ? SDL_GetCurrentVideoDriver() : "dummy";
    return driver != "dummy" && driver != "offscreen";
}

DisplayInfo GetDisplayInfo()
{
    const DisplayConnection video;
    video.Require();
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0)
        ReportFatal("Cannot read the display's mode: %s", SDL_GetError());
    // Counts colour bits only: a desktop of 32-bit pixels without alpha gives 24.
    return {{mode.w, mode.h}, static_cast<int>(SDL_BITSPERPIXEL(mode.format))};
}

std::unique_ptr<Window> OpenSystemWindow(Size size)
{
    return std::make_unique<SdlWindow>(size);
}

bool AskYesNo(const std::string& text, const std::string& caption)
{
    // Printed first, so that the question can be read even where no box appears and the answer is
    // no.
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    const DisplayConnection video;
    if (!video.IsSeenBySomeone())
        return false;
    constexpr int kYes = 1;
    const std::array<SDL_MessageBoxButtonData, 2> buttons{{
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kYes, "Yes"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
    }};
    constexpr std::size_t kBoxLineLength = 80;
    const std::string wrapped = WrapAtSpaces(text, kBoxLineLength);
    const SDL_MessageBoxData box{
        SDL_MESSAGEBOX_ERROR, nullptr, caption.c_str(), wrapped.c_str(), static_cast<int>(buttons.size()),
        buttons.data(),       nullptr};
    int pressed = 0;
    int shown = -1;
    // Yes needs all three: the box was not ended by a signal, SDL could show it, and that button
    // was pressed.
    return ShowSystemBox([&] { shown = SDL_ShowMessageBox(&box, &pressed); }) && shown == 0 && pressed == kYes;
}

void ShowMessageBox(const std::string& text, const std::string& caption, const std::string& consoleNote)
{
    // "Error" and "No file" print as "Error: No file"; a caption that is empty or ends in a space
    // gets no colon.
    const char* gap = caption.empty() || caption.ends_with(' ') ? "" : ": ";
    std::fprintf(stderr, "%s%s%s%s", caption.c_str(), gap, text.c_str(), text.ends_with('\n') ? "" : "\n");
    if (!consoleNote.empty())
        std::fprintf(stderr, "%s\n", consoleNote.c_str());
    // The system's box draws each line as it is, so a long one would run off the screen.
    constexpr std::size_t kBoxLineLength = 80;
    if (const DisplayConnection video; video.IsSeenBySomeone()) {
        const std::string wrapped = WrapAtSpaces(text, kBoxLineLength);
        (void)ShowSystemBox(
            [&] { SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption.c_str(), wrapped.c_str(), nullptr); });
    }
}
