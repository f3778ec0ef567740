// The program's window as the game sees it: its title, its size, full screen, and the picture with the cursor in it.
#pragma once

#include "client2d/ui/cursor.h"
#include "platform/window.h"
#include "settings/setting_watch.h"

class MainWindow : public Singleton<MainWindow> {
public:
    explicit MainWindow(Size display);

    bool IsFullScreen() const { return fullScreen_; }
    /// Of the picture, which in full screen is scaled to the display.
    Size GetClientSize() const { return clientSize_; }

    // These two also store the choice.
    void SwitchToFullScreen();
    void SwitchToWindowed();

    /// Asks for a size; it never gets smaller than the game view.
    void Resize(Size wanted);
    /// The player has dragged the window's frame.
    void OnResized(Size size);
    /// After entering or leaving the world, or a change of the game view's size.
    void ApplyDisplayMode();

    /// Shows what the windows last drew, with the cursor at the mouse. Only the rows that changed are sent.
    void PresentBackBuffer();
    /// Moves the cursor between two frames.
    void RunCursorTimer();

private:
    Size GetMinimumSize() const;
    Size FitSize(Size wanted) const;
    void SetClientSize(Size size);
    void SetFullScreen(bool on);

    Size display_;
    Size clientSize_;
    Size windowedSize_;
    bool fullScreen_ = false;

    PixelBuffer shown_;
    Point cursorShownAt_;
    const CursorImage* cursorShown_ = nullptr;
    Ticks lastCursorTimer_ = 0;

    SettingWatch fullScreenOption_;
    SettingWatch sizeOption_;
    SettingWatch resolutionOption_;
};

/// "Kestral Online", followed by " - " and the text unless that is empty.
void SetWindowTitle(std::string_view text);

void SetFullScreenMode(bool on);
/// False when it was not in full screen.
bool ExitFullScreen();

void SetWindowClientRect(const Rect& rect);
Point GetWindowPosition();
