// Records what the tick and the session ask of the program.
#pragma once

#include "seam/shell_ui.h"
#include "support/call_log.h"

// Logs the parts of a tick and the requests of the session in one list, so a test can check their
// order, such as `UpdateGumps` before `DrawFrame`. Nothing is drawn, saved or ended.
struct FakeShellUi : ShellUi, VideoPresenterUi, CallLog {
    void AdvanceAnimations() override { Log("AdvanceAnimations"); }
    void ProcessMouse() override { Log("ProcessMouse"); }
    void UpdateGumps() override { Log("UpdateGumps"); }
    void DrawFrame() override { Log("DrawFrame"); }
    void PresentVideo() override { Log("PresentVideo"); }
    // Not logged; the latest title replaces the one before.
    void SetWindowTitle(std::string_view text) override { title = text; }
    void OnTargetModeChanged(bool on) override { Log("OnTargetModeChanged", on); }
    void OnPlayerPlaced() override { Log("OnPlayerPlaced"); }
    void OpenGameView() override { Log("OpenGameView"); }
    void SaveDesktop() override { Log("SaveDesktop"); }
    void RequestExit() override { Log("RequestExit"); }

    std::string title;
};
