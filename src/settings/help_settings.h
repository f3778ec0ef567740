// Tooltips and popup help. Delays are in milliseconds.
// A part of `Settings` (settings.h): include this alone where no other part is needed.
#pragma once

/// The initial values are the defaults. Colours are 5-5-5 unless they are marked as hues.
struct HelpSettings {
    /// The one program-wide copy, which `Settings` holds.
    static HelpSettings& Get();
    /// Null while nobody owns the settings.
    static HelpSettings* Find();

    bool useToolTips = true;
    int toolTipFont = 1;
    int toolTipPreDelay = 1000;
    int toolTipTextColor = 0x7FFF;
    bool popupHelpEnabled = true; ///< What decides whether help pops up is `popupHelpShown`.
    int popupHelpPreDelay = 1000;
    int popupHelpTextColor = 0x7FFF;
    int popupHelpTextFont = 1;
    bool popupHelpSticky = false;
    bool popupHelpPersistant = true;
};
