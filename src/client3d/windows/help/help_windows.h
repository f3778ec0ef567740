// The help windows of the 3D program as the core and the server see them: the help window with its button, the
// popup help over objects, and the credits.
#pragma once

#include "client3d/windows/help/context_help.h"
#include "client3d/windows/help/popup_help.h"
#include "seam/help_ui.h"

struct InterfaceRegistry;

class KretdHelpWindows final : public HelpUi {
public:
    void HelpTopicShown(bool force) override;
    void StopHelpBlinking() override;
    void PlaceHelpWindow(int position) override;
    void SetHelpMovable(bool movable) override;
    void SetHelpKeptOpen(bool keptOpen) override;

    PopupHelpState popupHelp;
    HelpButtons helpButtons;
};

/// Asks the shard's staff for help, with no words.
void RequestHelp();
/// The callbacks, texts and keywords of the help windows.
void RegisterHelpWindows(InterfaceRegistry& registry);
