// The 2D program's steps of the game tick and of entering the world.
#pragma once

#include <optional>

#include "client2d/windows/help/popup_help_timer.h"
#include "seam/shell_ui.h"

class ClientShellUi final : public ShellUi, public VideoPresenterUi {
public:
    /// Also has the gump manager draw over the world and present through the main window.
    ClientShellUi();

    /// Set once the program is to end.
    std::optional<int> ExitCode() const { return exitCode_; }

    void AdvanceAnimations() override;
    void ProcessMouse() override;
    void UpdateGumps() override;
    void DrawFrame() override;
    void PresentVideo() override;
    void SetWindowTitle(std::string_view text) override;
    void OnTargetModeChanged(bool on) override;
    void OnPlayerPlaced() override;
    void OpenGameView() override;
    void SaveDesktop() override;
    void RequestExit() override;

private:
    PopupHelpTimer popupHelp_;
    Point lastScroll_;
    std::optional<int> exitCode_;
};
