// The row of buttons at the top of the screen. The window system opens it and keeps it in front.
#pragma once

#include "client2d/ui/controls/button.h"
#include "client2d/ui/window_gump.h"
#include "client2d/windows/desktop/desktop_window.h"

/// Hides outside the world. It cannot be closed, only folded away.
class CMenubarGump : public CWindowGump, public DesktopWindow {
public:
    static constexpr int kHeight = 24;

    CMenubarGump();

    void Update() override;
    std::optional<DesktopRecord> SaveToDesktop() const override { return DescribePlace(DesktopKind::MenuBar, *this); }

    CTextButtonGump& HelpButton() { return *help_; }

protected:
    void Paint(Surface canvas) override;

private:
    void Fold();

    CTextButtonGump* help_;
};

/// The help button blinks while a topic waits to be read.
void SetHelpButtonBlinking(bool blinking);
