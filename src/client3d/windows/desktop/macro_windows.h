// What the macros do to the windows of the 3D program: open, close, minimize and restore them by the macro file's
// window numbers, close them all, paste into the focus, and ask before quitting.
#pragma once

#include "seam/macro_ui.h"

class CElement;

/// The top-level window that a macro's window number stands for, or none.
CElement* FindMacroWindow(MacroWindow window);

class KretdMacroWindows : public MacroUi {
public:
    /// Opens the window as its button of the callback table does; windows that the core asks the server for open when
    /// the answer comes.
    bool OpenWindow(MacroWindow window) override;
    void CloseWindow(MacroWindow window) override;
    void SetWindowMinimized(MacroWindow window, bool minimized) override;
    void CloseAllWindows() override;

    bool IsOnScreen(const CDrawable& object) const override;
    /// Types the clipboard's text into the keyboard focus.
    void PasteClipboard() override;
    void AskToQuit() override;
};
