// The credits, rolling up the screen to music.
#pragma once

#include "client2d/ui/gump.h"
#include "session/login/credits.h"

/// While it is open the program's loop calls `Step` in place of the network pump and the game tick. It closes when the
/// last line has left the top, or on any key or mouse button.
class CCreditsRoll : public CGump {
public:
    explicit CCreditsRoll(Credits credits);

    /// Shows the next frame when it is due, and waits a little when it is not.
    void Step();

    bool OnKeyDown(int virtualKey, int scanCode) override;
    void OnChar(char16_t) override {}
    void OnLButtonDown(Point) override { done_ = true; }
    void OnRButtonDown(Point) override { done_ = true; }

protected:
    void Paint(Surface canvas) override;
    void OnOpened() override;
    void OnClose() override;

private:
    void PlayNextSong();

    Credits credits_;
    std::vector<Size> lineSizes_;
    int totalHeight_ = 0;
    int scroll_;
    Ticks lastFrame_;
    std::size_t nextSong_ = 0;
    bool songPlaying_ = false;
    /// The next step closes it. Closing at once would hand the character of the key to the screen behind.
    bool done_ = false;
};

/// Nothing happens without a credits file.
void ShowCredits();
