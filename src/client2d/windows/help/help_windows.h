// The help window's side of the seam.
#pragma once

#include "client2d/windows/help/popup_help.h"
#include "seam/help_ui.h"

class HelpWindows final : public HelpUi {
public:
    /// Takes over the help links of every rich text.
    HelpWindows();

    void HelpTopicShown(bool force) override;
    void StopHelpBlinking() override;
    void PlaceHelpWindow(int position) override;
    void SetHelpMovable(bool movable) override;
    void SetHelpKeptOpen(bool keptOpen) override;

    PopupHelp popupHelp; ///< Where sticky popup help opens, as the desktop file keeps it.
};
