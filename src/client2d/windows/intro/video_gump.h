// Shows the intro video before the login.
#pragma once

#include "client2d/ui/gump.h"

/// Covers the game area and keeps the music off while it plays. A click or a key ends it, as does a file that cannot
/// be played; then the login's song and window follow.
class CVideoGump : public CGump {
public:
    CVideoGump();
    ~CVideoGump() override;

    void Update() override;
    void OnLButtonDown(Point) override { done_ = true; }
    void OnRButtonDown(Point) override { done_ = true; }
    void OnChar(char16_t) override { done_ = true; }

protected:
    void Draw(Surface target) override;
    void OnOpened() override;
    void OnClose() override;

private:
    void EndVideo();

    bool playing_ = false;
    bool done_ = false;
    bool savedMusicEnabled_ = false;
};

/// The same with subtitles, for the intro button of the login screen.
class CIntroVideoGump : public CVideoGump {
protected:
    void Draw(Surface target) override;
};
