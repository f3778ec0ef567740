// What the core and the server ask of the help window.
#pragma once

#include "base/singleton.h"

class HelpUi : public Singleton<HelpUi> {
public:
    virtual ~HelpUi() = default;

    /// The newest page of the history is now a topic. Without `force`, a closed help window stays closed.
    virtual void HelpTopicShown(bool force) = 0;
    /// The help button stops drawing attention to itself.
    virtual void StopHelpBlinking() = 0;

    // These three concern an open window only.

    /// 1 to 9, row by row from the top left of the game area. Any other leaves it where it is.
    virtual void PlaceHelpWindow(int position) = 0;
    virtual void SetHelpMovable(bool movable) = 0;
    virtual void SetHelpKeptOpen(bool keptOpen) = 0;
};
