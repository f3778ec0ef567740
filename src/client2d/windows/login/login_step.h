// What the screens on the way into the world share. One of them shows at a time, over the main menu's backdrop; the
// earlier ones wait hidden, for the back buttons.
#pragma once

#include <string_view>

#include "client2d/ui/controls/button.h"
#include "client2d/ui/gump_font.h"
#include "client2d/ui/gump_manager.h"

constexpr GumpFont kLoginHeadingFont = GumpFont::Ascii(2, 847);
constexpr HueId kLoginLabelHue = 1153;
constexpr GumpArtId kLoginFrameArt = 2600;
constexpr GumpArtId kDarkTileArt = 3604;
constexpr ButtonArts kNextArrowArts{5540, 5542, 5541};
constexpr ButtonArts kBackArrowArts{5537, 5539, 5538};

/// Fills the screen, and takes the keyboard whenever it shows and nobody else has it.
class CLoginStepGump : public CGump {
public:
    void Show();
    void Hide();
    /// Hides it behind the message until the player has dismissed that.
    void ShowNotice(std::string_view text);

    void Update() override;

protected:
    CLoginStepGump();

    void OnOpened() override { Update(); }
    virtual void TakeKeyboard() { SetGumpFocus(*this); }

    // The two arrows in the bottom right corner.
    CButtonGump& AddNextArrow(GumpAction action, int tooltipNumber = kNoTooltip);
    void AddBackArrow(GumpAction action, int tooltipNumber = kNoTooltip);
};

/// The web pages, the credits and quitting. The account screen also gets the intro film and the rating board.
void AddLoginScreenButtons(CGump& screen, bool accountScreen = false);

/// A field that is chosen by a click and lights up, but cannot be typed in.
class CFramedInputControl;
CFramedInputControl& AddChoiceField(CGump& screen, Point at, Size size, int asciiFont);
