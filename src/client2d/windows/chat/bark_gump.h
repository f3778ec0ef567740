// Overhead text: speech and names over their objects, and system messages in the game view's lower left corner.
#pragma once

#include "client2d/ui/gump_font.h"
#include "client2d/ui/window_gump.h"
#include "seam/overhead_text_ui.h"

class CItem;

/// 8-bit text in one of the ASCII fonts. Open one with `OpenBark`; it closes when its time is up.
class CBarkGump : public CWindowGump {
public:
    /// Without an object it is a system message.
    CBarkGump(CTileObject* object, const OverheadText& text);

    /// With its timing.
    const OverheadText& Text() const { return text_; }
    /// Only for comparing: the object may be gone.
    const CTileObject* Object() const { return identity_; }
    /// Places the whole stack that it belongs to, and closes the oldest barks that no longer fit.
    void Reposition();

    void Update() override;
    void OnViewScrolled() override;
    void OnMouseOver(Point at) override;
    void OnLButtonUp(Point at) override;

    bool pinned = false; ///< Stays where it is put, outside every stack.

protected:
    CBarkGump(CTileObject* object, const OverheadText& text, GumpFont font);

    void Paint(Surface canvas) override;
    void Draw(Surface target) override;
    void OnOpened() override;
    void OnDoubleClick(Point) override;

private:
    void AttachToWindow(const CItem& item);
    Point GetAnchor() const;
    bool IsCovered() const;

    OverheadText text_;
    GumpFont font_;
    WeakHandle<CTileObject> object_;
    const CTileObject* identity_;
    std::optional<Point> spotInWindow_; ///< Set while it hangs over `anchorGump` instead of the world.
};

/// Wide text in the font of `BarkFontNumber`.
class CUnicodeBarkGump : public CBarkGump {
public:
    CUnicodeBarkGump(CTileObject* object, const OverheadText& text);
};

/// The font of wide speech. Without a hue it is white.
GumpFont GetWideTextFont(HueId hue);

/// Also enters a new text in the journal.
CBarkGump& OpenBark(CTileObject* object, const OverheadText& text);
/// A system message in the middle of the game view.
void ShowCentredBark(std::string_view text);

/// Keeps the barks in order and is the core's way to them.
class Barks : public OverheadTextUi {
public:
    static Barks& Get() { return static_cast<Barks&>(OverheadTextUi::Get()); }

    /// The open barks of an object, or the system messages for none, newest first.
    std::vector<CBarkGump*> StackOf(const CTileObject* object) const;

    void ShowText(CTileObject& object, const OverheadText& text) override;
    std::vector<OverheadText> GetTexts(const CTileObject& object) const override;
    void RemoveText(const CTileObject& object, int index) override;
    void RemoveTexts(const CTileObject& object) override;
    void RemoveAllTexts() override;
    void FollowMobile(CTileObject& mobile, bool moved) override;

private:
    friend class CBarkGump;

    std::vector<WeakHandle<CBarkGump>> barks_; ///< Oldest first.
};
