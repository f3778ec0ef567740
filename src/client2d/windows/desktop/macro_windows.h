// The windows' side of the macro actions.
#pragma once

#include "client2d/ui/gump.h"
#include "seam/macro_ui.h"

class MacroWindows final : public MacroUi {
public:
    bool OpenWindow(MacroWindow window) override;
    void CloseWindow(MacroWindow window) override;
    void SetWindowMinimized(MacroWindow window, bool minimized) override;
    void CloseAllWindows() override;
    bool IsOnScreen(const CDrawable& object) const override;
    void PasteClipboard() override { Notify(pasteClipboard); }
    void AskToQuit() override;

    GumpAction pasteClipboard; ///< Set by the owner of the main window.
};
