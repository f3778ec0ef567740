/*
 * Keeps the picture, the gump buffer and the system window at matching sizes, and shows finished
 * frames with the cursor on top. Requests for a size, from an option, a caller or the player, end
 * in `SetClientSize`, which also resizes the gump buffer. In full screen the wanted window size is
 * only remembered, for the way back. `PresentBackBuffer` compares the gump buffer with `shown_`,
 * the copy that holds the cursor, to find what must be sent.
 */
#include "client2d/ui/main_window.h"

#include <cstdio>

#include "base/report.h"
#include "client2d/ui/gump_manager.h"
#include "client2d/ui/gump_screen.h"
#include "platform/busy_lock.h"
#include "platform/clock.h"
#include "seam/program_traits.h"
#include "settings/account_settings.h"
#include "settings/config_file.h"
#include "settings/display_settings.h"
#include "settings/game_window.h"
#include "settings/verbose.h"

namespace {

constexpr Ticks kCursorTimerPeriod = 25;
constexpr std::size_t kMaxTitleLength = 500;

Size GetFullScreenResolution()
{
    Size size;
    // Both numbers must be read: "1024x768" gives that size, while "1024" alone yields one number
    // and falls back to the login size. Each takes at most four digits.
    if (!IsWorldShown() ||
        std::sscanf(DisplaySettings::Get().fullScreenRes.c_str(), "%4dx%4d", &size.width, &size.height) != 2)
        return GumpManager::kLoginScreen;
    return size;
}

void ReportFullScreenRefused()
{
    ReportToConsole("The system did not let the window fill the screen, so it stays a window.");
}

int RoundUpToFour(int length)
{
    // Adding 3 and clearing the two lowest bits gives the next multiple of four: 637 becomes 640,
    // and 640 stays.
    return (length + 3) & ~3;
}

} // namespace

MainWindow::MainWindow(Size display)
    : display_(display), windowedSize_(GumpManager::kLoginScreen),
      fullScreenOption_(ConfigKey::FullScreen, [] { SetFullScreenMode(DisplaySettings::Get().fullScreen); }),
      sizeOption_(ConfigKey::GamePlayWindowSize, [this] { ApplyDisplayMode(); }),
      resolutionOption_(ConfigKey::FullScreenRes, [this] { ApplyDisplayMode(); })
{
    // On a display no larger than the game view there is no room to resize into.
    if (display == kSmallGameWindow || (display == kLargeGameWindow && GetGameWindowSize() == display))
        DisplaySettings::Get().allowWindowResize = false;

    const bool named = !AccountSettings::Get().acctId.empty() && !AccountSettings::Get().acctLastName.empty();
    SetWindowTitle(named ? AccountSettings::Get().acctId + ' ' + AccountSettings::Get().acctLastName : "");
    // A full screen that the system does not grant starts in the window.
    fullScreen_ = DisplaySettings::Get().fullScreen && Window::Get().SetFullScreen(true);
    if (DisplaySettings::Get().fullScreen && !fullScreen_) {
        // Puts the option back to what the window really does, so the two agree.
        DisplaySettings::Get().fullScreen = false;
        ReportFullScreenRefused();
    }
    ApplyDisplayMode();
}

void MainWindow::SwitchToFullScreen()
{
    SetFullScreen(true);
}

void MainWindow::SwitchToWindowed()
{
    SetFullScreen(false);
}

void MainWindow::SetFullScreen(bool on)
{
    if (!Window::Get().SetFullScreen(on)) {
        // The option may already hold the refused choice; `fullScreen_` still has the mode in
        // force.
        DisplaySettings::Get().fullScreen = fullScreen_;
        ReportFullScreenRefused();
        return;
    }
    fullScreen_ = DisplaySettings::Get().fullScreen = on;
    // Has to precede `ApplyDisplayMode`, where `RecreateGumpDC` starts from the view's present
    // place and would otherwise carry over the offset of the old mode.
    SetGameWindowOffset({});
    ApplyDisplayMode();
    SaveOptions();
    ShowVerboseMessage(
        Format("Switching to %s Mode %dx%d", on ? "Full Screen" : "Windowed", clientSize_.width, clientSize_.height));
}

Size MainWindow::GetMinimumSize() const
{
    return IsWorldShown() ? GetGameWindowSize() : GumpManager::kLoginScreen;
}

Size MainWindow::FitSize(Size wanted) const
{
    const Size minimum = GetMinimumSize();
    // The minimum is applied last, so it wins even over the display's size. With a display of 1920
    // and a minimum of 640, a width of 1001 becomes 1004 and one of 500 becomes 640.
    return {std::max(RoundUpToFour(std::min(wanted.width, display_.width)), minimum.width),
            std::max(RoundUpToFour(std::min(wanted.height, display_.height)), minimum.height)};
}

void MainWindow::ApplyDisplayMode()
{
    if (fullScreen_)
        SetClientSize(FitSize(GetFullScreenResolution()));
    else
        Resize(windowedSize_);
}

void MainWindow::Resize(Size wanted)
{
    if (fullScreen_) {
        // `ApplyDisplayMode` uses this size when the window leaves full screen.
        windowedSize_ = wanted;
        return;
    }
    // Comes first because it works out the `clientSize_` that is handed to the system below.
    OnResized(wanted);
    Window::Get().SetResizable(DisplaySettings::Get().allowWindowResize, GetMinimumSize());
    Window::Get().SetSize(clientSize_);
}

void MainWindow::OnResized(Size size)
{
    // An empty size is dropped, so `windowedSize_` keeps the last usable one.
    if (fullScreen_ || size.IsEmpty())
        return;
    // While resizing is not allowed, the request is ignored and the window takes its minimum size.
    windowedSize_ = DisplaySettings::Get().allowWindowResize ? FitSize(size) : GetMinimumSize();
    SetClientSize(windowedSize_);
}

void MainWindow::SetClientSize(Size size)
{
    clientSize_ = size;
    RecreateGumpDC(size);
}

void MainWindow::PresentBackBuffer()
{
    const PixelBuffer& frame = GumpScreen::Get().pixels;
    const Size size = frame.GetSize();
    Rect changed;
    // After a change of size the old copy can't be compared row by row, so it is reset and the
    // whole picture counts as changed.
    if (shown_.GetSize() != size) {
        shown_.Reset(size);
        changed = Rect::At({}, size);
    }
    // This also takes the old cursor away, since it is in `shown_` alone.
    for (int y = 0; y < size.height; ++y) {
        const Pixel* row = frame.View().Address({0, y});
        if (Pixel* shownRow = shown_.View().Address({0, y}); !std::equal(row, row + size.width, shownRow)) {
            std::copy_n(row, size.width, shownRow);
            changed = changed.Union({0, y, size.width, y + 1});
        }
    }

    cursorShown_ = &GetCursorImage();
    cursorShownAt_ = GetCursorPosition();
    // The hotspot, not the image's corner, sits at the mouse: at (100, 50) with a hotspot of (4,
    // 2) the image starts at (96, 48). Its area joins `changed` at the end because it is drawn
    // after the rows were compared.
    const Rect cursor = Rect::At(cursorShownAt_ - cursorShown_->hotspot, cursorShown_->pixels.GetSize());
    shown_.View().CopyTransparent(cursor.Origin(), cursorShown_->pixels.View());
    // Everything is composed in 5-5-5 and widened for the display, so `use565` has nothing to choose here.
    Window::Get().Present({shown_.Pixels().data(), size.width, size}, changed.Union(cursor));
}

void MainWindow::RunCursorTimer()
{
    // Lets through at most one check per period: 24 ms after the last one it returns, at 25 it
    // goes on.
    if (!DisplaySettings::Get().mouseThread || GetTimeMs() - lastCursorTimer_ < kCursorTimerPeriod ||
        IsCursorTimerLocked())
        return;
    lastCursorTimer_ = GetTimeMs();
    // The image is compared by address, so a change of cursor shows even when the mouse rests.
    if (GetCursorPosition() != cursorShownAt_ || &GetCursorImage() != cursorShown_)
        PresentBackBuffer();
}

void SetWindowTitle(std::string_view text)
{
    std::string title(ProgramTraits::Get().windowTitle);
    if (!text.empty())
        title.append(" - ").append(text);
    // The cut applies to the whole title, program name included.
    Window::Get().SetTitle(UniStrFromAscii(title.substr(0, kMaxTitleLength)));
}

void SetFullScreenMode(bool on)
{
    MainWindow& window = MainWindow::Get();
    // Asking for the mode already in force does nothing, which also avoids saving the options
    // again.
    if (on && !window.IsFullScreen())
        window.SwitchToFullScreen();
    else if (!on && window.IsFullScreen())
        window.SwitchToWindowed();
}

bool ExitFullScreen()
{
    const MainWindow* window = MainWindow::Find();
    // `Find` can give null, so this may be called while there is no main window.
    if (window == nullptr || !window->IsFullScreen())
        return false;
    SetFullScreenMode(false);
    return true;
}

void SetWindowClientRect(const Rect& rect)
{
    MainWindow::Get().Resize(rect.GetSize());
    // In full screen the size above is kept for later, but the position is dropped.
    if (!MainWindow::Get().IsFullScreen())
        Window::Get().SetPosition(rect.Origin());
}

Point GetWindowPosition()
{
    return Window::Get().GetPosition();
}
