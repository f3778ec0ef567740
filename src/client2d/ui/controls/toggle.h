// A check box with an optional label.
#pragma once

#include "client2d/ui/controls/hover_gump.h"
#include "client2d/ui/gump_font.h"

/// 0 is no art: the plain pair is shown instead.
struct ToggleArts {
    GumpArtId off = 210;
    GumpArtId on = 211;
    GumpArtId disabledOff = 0;
    GumpArtId disabledOn = 0;
    GumpArtId hoverOff = 0;
    GumpArtId hoverOn = 0;
};

/// The round mark of one choice among several.
constexpr ToggleArts kRadioArts{.off = 208, .on = 209};

class ToggleControl : public CHoverGump {
public:
    ToggleControl(Point at, ToggleArts arts, bool checked = false, CUnicodeString label = {},
                  GumpFont font = GumpFont::Ascii(1));

    bool IsChecked() const { return checked_; }
    /// Tells nobody.
    void SetChecked(bool checked);
    void SetDisabled(bool disabled);

    void OnLButtonDown(Point at) override;
    void OnLButtonUp(Point at) override;
    void OnMouseOver(Point at) override;

    std::function<void(bool checked)> onChanged;

protected:
    void Paint(Surface canvas) override;

private:
    GumpArtId ShownArt() const;

    ToggleArts arts_;
    CUnicodeString label_;
    GumpFont font_;
    bool checked_;
    bool disabled_ = false;
};
