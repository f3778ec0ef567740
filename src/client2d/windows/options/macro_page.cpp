/*
 * Lets the player edit the macros of a draft one at a time. ShowCurrentMacro copies the current
 * macro into the controls; StoreCurrentMacro takes back the modifiers and actions, and StoreKey
 * the key. The command buttons change the draft and then reload the controls.
 */
#include "client2d/windows/options/macro_page.h"

#include "client2d/ui/gump_manager.h"

MacroPage::MacroPage(CGump& window, const OptionsScript& script)
{
    const PageBuilder page{window, kPage};
    page.AddCaptions(GetPageLabels(script, kPage),
                     {{147, 135}, {212, 163}, {294, 135}, {294, 163}, {294, 191}, {147, 215}});

    AddCommand(page, 162, {2460, 2461, 2462}, &MacroDraft::Add, ButtonKind::Click);
    AddCommand(page, 215, {2463, 2464, 2465}, &MacroDraft::Delete, ButtonKind::Click);
    AddCommand(page, 283, {2466, 2467, 2468}, &MacroDraft::Previous, ButtonKind::Repeat);
    AddCommand(page, 367, {2469, 2470, 2471}, &MacroDraft::Next, ButtonKind::Repeat);

    shift_ = &AddModifier(page, 130);
    alt_ = &AddModifier(page, 158);
    ctrl_ = &AddModifier(page, 186);

    key_ = &page.Add<InputControl>({143, 163}, InputArts{2443}, InputOptions{.maximum = 16, .margin = {7, 5}});
    // Takes the key itself rather than typed text, so keys that produce no character can be chosen
    // too.
    key_->onRawKey = [this](int virtualKey, int) { StoreKey(static_cast<Key>(virtualKey)); };

    actions_ = &page.Add<CMacroListGump>({130, 220}, Size{314, 70});
    actions_->onChanged = [this] { StoreCurrentMacro(); };
    ShowCurrentMacro();
}

void MacroPage::AddCommand(const PageBuilder& page, int x, ButtonArts arts, void (MacroDraft::*command)(),
                           ButtonKind kind)
{
    const auto run = [this, command] {
        // If the key field kept the focus, the next key pressed could be stored in the macro the
        // command has just moved to.
        if (key_->HasFocus())
            KillGumpFocus();
        (draft_.*command)();
        ShowCurrentMacro();
    };
    page.Add<CButtonGump>({x, 111}, arts, run, kind);
}

ToggleControl& MacroPage::AddModifier(const PageBuilder& page, int y)
{
    auto& toggle =
        page.Add<ToggleControl>({258, y}, ToggleArts{.off = 2151, .on = 2153, .hoverOff = 2152, .hoverOn = 2154});
    toggle.onChanged = [this](bool) { StoreCurrentMacro(); };
    return toggle;
}

void MacroPage::ShowCurrentMacro()
{
    // Without a current macro a default one blanks the controls. The copy also keeps the values
    // steady while the controls are being set.
    const Macro macro = draft_.Current() ? *draft_.Current() : Macro{};
    key_->SetText(GetMacroKeyName(macro.key));
    shift_->SetChecked(macro.modifiers.shift);
    alt_->SetChecked(macro.modifiers.alt);
    ctrl_->SetChecked(macro.modifiers.ctrl);
    actions_->SetActions(macro.actions);
}

void MacroPage::StoreCurrentMacro()
{
    if (Macro* macro = draft_.Current()) {
        macro->modifiers = {.ctrl = ctrl_->IsChecked(), .alt = alt_->IsChecked(), .shift = shift_->IsChecked()};
        // The key is not stored here, and the empty row is already left out by Actions().
        macro->actions = actions_->Actions();
    }
}

void MacroPage::StoreKey(Key key)
{
    if (Macro* macro = draft_.Current()) {
        macro->key = key;
        // Shows the name of the key that was stored in place of whatever the field held.
        ShowCurrentMacro();
    }
}
