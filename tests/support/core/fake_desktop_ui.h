// Recording fakes for the desktop file, the macros and the help.
#pragma once

#include "seam/desktop_ui.h"
#include "seam/help_ui.h"
#include "seam/macro_ui.h"
#include "settings/desktop_file.h"
#include "support/call_log.h"

// Hands the core the window records that a test puts in `open`, and collects the records it is
// asked to restore, in call order. The two lists are not linked: a restored window is not
// described as open. The macro and help fakes below write their calls to a `CallLog` instead.
struct FakeDesktopUi : DesktopUi {
    std::vector<DesktopRecord> DescribeWindows() override { return open; }
    void RestoreWindow(const DesktopRecord& record) override { restored.push_back(record); }

    std::vector<DesktopRecord> open;
    std::vector<DesktopRecord> restored;
};

struct FakeMacroUi : MacroUi, CallLog {
    bool OpenWindow(MacroWindow window) override
    {
        Log("OpenWindow", window);
        // The call is logged, yet the answer is false for every window.
        return false;
    }
    void CloseWindow(MacroWindow window) override { Log("CloseWindow", window); }
    // Logged under the shorter name "Minimized", which is what a test has to pass to `Count`.
    void SetWindowMinimized(MacroWindow window, bool minimized) override { Log("Minimized", window, minimized); }
    void CloseAllWindows() override { Log("CloseAllWindows"); }
    bool IsOnScreen(const CDrawable&) const override { return true; }
    void PasteClipboard() override { Log("PasteClipboard"); }
    void AskToQuit() override { Log("AskToQuit"); }
};

struct FakeHelpUi : HelpUi, CallLog {
    void HelpTopicShown(bool force) override { Log("HelpTopicShown", force); }
    void StopHelpBlinking() override { Log("StopHelpBlinking"); }
    void PlaceHelpWindow(int position) override { Log("PlaceHelpWindow", position); }
    void SetHelpMovable(bool movable) override { Log("SetHelpMovable", movable); }
    void SetHelpKeptOpen(bool keptOpen) override { Log("SetHelpKeptOpen", keptOpen); }
};
