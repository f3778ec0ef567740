// The options window's macro editor. It shows one macro of its own copy at a time.
#pragma once

#include "client2d/ui/controls/toggle.h"
#include "client2d/windows/options/macro_list_gump.h"
#include "client2d/windows/options/page_builder.h"
#include "session/macros/macro_draft.h"

// The window holds the controls, and this object holds the draft they edit. Their handlers capture
// its address, so it must stay in place while the window lives.
class MacroPage {
public:
    static constexpr int kPage = 4;

    MacroPage(CGump& window, const OptionsScript& script);

    // Edits stay in the draft until this is called.
    void Apply() const { draft_.Apply(); }

private:
    void AddCommand(const PageBuilder& page, int x, ButtonArts arts, void (MacroDraft::*command)(), ButtonKind kind);
    ToggleControl& AddModifier(const PageBuilder& page, int y);
    void ShowCurrentMacro();
    void StoreCurrentMacro();
    void StoreKey(Key key);

    MacroDraft draft_;
    // These pointers are set once, in the constructor.
    CMacroListGump* actions_ = nullptr;
    InputControl* key_ = nullptr;
    ToggleControl* shift_ = nullptr;
    ToggleControl* alt_ = nullptr;
    ToggleControl* ctrl_ = nullptr;
};
