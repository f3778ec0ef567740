// The journal in the middle of the mahjong board, so that the players can talk while it hides the game view.
#pragma once

#include "client2d/windows/chat/journal_view.h"

class CButtonGump;
class CThumbGump;

/// Only its letters and its controls take the mouse. Once scrolled by hand it is held, until the jump button that
/// then appears is pressed.
class CMahjongTextGump : public CJournalView {
public:
    CMahjongTextGump(Point at, Size size);

    void OnLButtonDown(Point at) override;
    void OnLButtonUp(Point at) override;
    void OnMouseOver(Point at) override { Parent()->OnMouseOver(ToParent(at)); }
    void OnMouseWheel(Point at, int notches) override;
    void Update() override;

protected:
    Rect TextRect() const override;
    /// The thumb can push all but the last row of pixels out at the top.
    int MaxOffset() const override { return std::max(ContentHeight() - 1, 0); }
    bool FollowsNewest() const override;
    void OnScrolled() override;

private:
    void Hold();
    void FollowThumb(int position, int range);
    void PageTowards(int y);

    CThumbGump& thumb_;
    CButtonGump& jump_;
    std::optional<int> trackPress_; ///< Where the thumb is headed while the track is pressed.
    bool pagedLastFrame_ = false;
};
