// What the tick and the session need of the program that runs them.
#pragma once

#include <string_view>

#include "base/singleton.h"

class ShellUi : public Singleton<ShellUi> {
public:
    virtual ~ShellUi() = default;

    // The program's steps of the game tick.
    virtual void AdvanceAnimations() = 0;
    virtual void ProcessMouse() = 0;
    /// The windows' steps. The buff icon bar lays itself out again at once, so it never waits for this.
    virtual void UpdateGumps() = 0;
    virtual void DrawFrame() = 0;

    /// The title becomes the program's name, followed by " - " and the text unless that is empty.
    virtual void SetWindowTitle(std::string_view text) = 0;
    /// The target cursor comes or goes.
    virtual void OnTargetModeChanged(bool on) = 0;

    /// The player has a place in the world: what was drawn before is stale.
    virtual void OnPlayerPlaced() = 0;
    /// The login is complete and the character's settings are read: applies the display mode, replaces the login
    /// windows with the game view and restores the character's desktop.
    virtual void OpenGameView() = 0;
    virtual void SaveDesktop() = 0;

    /// Ends the program in good order, with exit code 0, after this pass of its loop.
    virtual void RequestExit() = 0;
};

/// A program that draws only on the ticks of the game logic, and so must show a playing video's frames on the others.
/// A program that draws every tick owns none.
class VideoPresenterUi : public Singleton<VideoPresenterUi> {
public:
    virtual ~VideoPresenterUi() = default;

    /// Comes on the ticks that run no game logic: while a video plays, draws and presents the whole window.
    virtual void PresentVideo() = 0;
};
