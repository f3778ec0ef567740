// The vertical scroll bar: two arrows, a track and a thumb.
#pragma once

#include "client2d/ui/controls/button.h"
#include "client2d/ui/controls/control.h"
#include "client2d/ui/controls/thumb.h"

constexpr ButtonArts kScrollUpArts{250, 251};
constexpr ButtonArts kScrollDownArts{252, 253};
constexpr GumpArtId kScrollThumbArt = 254;
constexpr GumpArtId kScrollTrackBottomArt = 255;
constexpr GumpArtId kScrollTrackArt = 256;
constexpr GumpArtId kScrollTrackTopArt = 257;

class CScrollBarControl : public CControl {
public:
    explicit CScrollBarControl(Point at = {}, int height = 0);

    /// The room to leave for one.
    static int BarWidth();
    /// Shorter than this, the thumb covers an arrow.
    static int MinimumHeight();

    void SetBounds(Point at, int height);
    void SetThumbPosition(int position, int range);

    void OnLButtonDown(Point at) override;
    void OnLButtonUp(Point at) override;
    void OnMouseDrag(Point) override {}
    void OnIdle() override;

    ScrollAction onScroll;                  ///< The thumb is being dragged.
    std::function<void(bool down)> onArrow; ///< An arrow fired, or the track on its side of the thumb.

private:
    CButtonGump& up_;
    CButtonGump& down_;
    CThumbGump& thumb_;
    CButtonGump* pressed_ = nullptr;
};
