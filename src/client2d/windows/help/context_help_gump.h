// The help window: the current help page, and buttons for back, index, recent topics and search.
#pragma once

#include "client2d/ui/controls/input_control.h"
#include "client2d/ui/html/html_view.h"
#include "client2d/ui/window_gump.h"

class CContextHelpGump : public CWindowGump {
public:
    CContextHelpGump();

    void SetHelpText(const CUnicodeString& text);
    const CUnicodeString& HelpText() const { return text_; }

    void OnEnter() override { Search(); }

protected:
    void Paint(Surface canvas) override;

private:
    void AddButtons();
    /// Opens the search field; when that is open, searches for its words and closes it.
    void Search();

    CUnicodeString text_;
    CHtmlView& view_;
    std::vector<CGump*> coveredBySearch_;
    Point searchPosition_;
    WeakHandle<InputControl> search_;
};

/// For F1 and the menu bar: opens or raises the window, on the current page.
void OpenContextHelp();
/// Follows a link of a rich text that begins with '?'.
void OpenHelpLink(std::u16string_view link);
