// Buttons. A button acts wherever the mouse is released.
#pragma once

#include "client2d/ui/controls/hover_gump.h"

/// 0 is no art.
struct ButtonArts {
    GumpArtId up = 0;
    GumpArtId down = 0;
    GumpArtId over = 0;
    GumpArtId blink = 0;
};

/// The small "OKAY" and "CANCEL" buttons of dialogs and parchment windows.
constexpr ButtonArts kOkayButtonArts{1153, 1155, 1154};
constexpr ButtonArts kCancelButtonArts{1150, 1152, 1151};

enum class ButtonKind {
    Click,  ///< Acts on release.
    Toggle, ///< Flips on release, then acts.
    Repeat, ///< Acts on the press and, after a pause, for as long as it is held.
};

class CButtonGump : public CHoverGump {
public:
    CButtonGump(Point at, ButtonArts arts, GumpAction action, ButtonKind buttonKind = ButtonKind::Click);
    /// An invisible hotspot.
    CButtonGump(Point at, Size size, GumpAction action, ButtonKind buttonKind = ButtonKind::Click);

    void SetArts(ButtonArts arts);
    /// A disabled button is greyed and does nothing.
    void SetDisabled(bool disabled);
    bool IsDisabled() const { return disabled_; }
    void SetDown(bool down);
    bool IsDown() const { return down_; }

    bool HitTest(Point at) override;
    void OnLButtonDown(Point at) override;
    void OnLButtonUp(Point at) override;
    void OnIdle() override;
    void Update() override;

    GumpAction onClick;
    bool raisesParent = true;

protected:
    void Paint(Surface canvas) override;
    void SetBlinkPhase(bool on);

    ButtonArts arts_;
    bool blinkPhase_ = false;
    int blinkCounter_ = 0;

private:
    GumpArtId ShownArt() const;

    ButtonKind buttonKind_;
    bool down_ = false;
    bool pressed_ = false;
    bool disabled_ = false;
    int repeatCountdown_ = 0;
};

/// A button with a centred label that lights up under the mouse.
class CTextButtonGump : public CButtonGump {
public:
    CTextButtonGump(Point at, ButtonArts arts, CUnicodeString label, GumpAction action,
                    ButtonKind buttonKind = ButtonKind::Click);

    void SetLabel(CUnicodeString label);
    void SetLabelFromMessage(MessageId message);
    void SetLabelColour(Pixel colour);
    const CUnicodeString& Label() const { return label_; }

    void Update() override;

    bool blinking = false; ///< Shows its "over" look on and off.

protected:
    void Paint(Surface canvas) override;

private:
    CUnicodeString label_;
    Pixel labelColour_ = kOpaqueBlack;
};
