// Lists from which a press picks one entry.
#pragma once

#include <array>

#include "client2d/ui/controls/input_control.h"
#include "client2d/ui/controls/thumb.h"

struct Choice {
    std::uint32_t id = 0;
    CUnicodeString name;
    HueId hue = 0;               ///< 0 is the usual one.
    CUnicodeString secondColumn; ///< The columns show only in the shard list.
    CUnicodeString thirdColumn;
};

/// What `CScrollChoiceGump` and `CPanelChoiceGump` share.
class CChoiceListGump : public CGump {
public:
    static constexpr std::size_t kMaxChoices = 100;
    static constexpr std::size_t kBadgeCount = 3;

    /// Ignored once the list is full.
    void AddChoice(Choice choice);
    /// Keeps the scroll position, for a list that is refilled.
    void ClearChoices();
    const std::vector<Choice>& Choices() const { return choices_; }

    /// Puts one of the badges beside the choice with that id.
    void SetBadge(std::size_t badge, std::optional<std::uint32_t> id);
    void SetFooter(CUnicodeString footer);
    void SetFont(int asciiFont);

    int FirstVisible() const { return firstVisible_; }
    /// Stops with the last choice at the top.
    void ScrollTo(int firstVisible);
    /// Nothing happens where there is no row.
    void ChooseAt(Point at);

    void OnLButtonDown(Point at) override;
    void OnLButtonUp(Point at) override;
    void OnIdle() override;
    void OnMouseOver(Point at) override;
    void OnMouseLeave() override;

    WeakHandle<InputControl> target;             ///< Takes the id and the name of the choice.
    std::function<void(const Choice&)> onChosen; ///< Runs after that.

protected:
    CChoiceListGump(Point at, Size size, const Rect& rows, int asciiFont);

    void Paint(Surface canvas) override;
    virtual void PaintRow(Surface canvas, const Choice& choice, int top, bool hovered) = 0;
    virtual void OnChoose(const Choice& choice);
    virtual void OnScrolled() {}

    void PaintBadges(Surface canvas, const Choice& choice, int top) const;
    void PaintCell(Surface canvas, int left, int right, int top, const CUnicodeString& text, HueId hue) const;

    Rect rows_; ///< Where the rows take the mouse.
    bool mouseInside_ = false;

private:
    int RowHeight() const;
    int RowAt(Point at) const;

    std::vector<Choice> choices_;
    std::array<std::optional<std::uint32_t>, kBadgeCount> badges_;
    CUnicodeString footer_;
    int font_;
    int firstVisible_ = 0;
    int hoveredRow_ = -1;
    std::optional<Point> press_;
    int idlesSincePress_ = 0;
};

/// In a frame, with a scroll bar. It closes when it has given its choice to a `target`.
class CScrollChoiceGump : public CChoiceListGump {
public:
    /// The shard list has badges, two more columns and three sort buttons.
    CScrollChoiceGump(Point at, Size size, GumpArtId frameArt, bool shardList = false);

    void OnMouseWheel(Point at, int notches) override;
    void OnRButtonUp(Point at) override;

    bool closesOnRightClick = true;
    /// The sort button pressed, 0 for the leftmost; each stands where its badge does.
    std::function<void(std::size_t button)> onSort;

protected:
    void Paint(Surface canvas) override;
    void PaintRow(Surface canvas, const Choice& choice, int top, bool hovered) override;
    void OnChoose(const Choice& choice) override;
    void OnScrolled() override;

private:
    int TrackBottom() const;
    void AddSortButtons();

    GumpArtId frameArt_;
    bool shardList_;
    CThumbGump* thumb_;
};

/// Only the rows, which all light up under the mouse. It stays open.
class CPanelChoiceGump : public CChoiceListGump {
public:
    CPanelChoiceGump(Point at, Size size);

    void OnLButtonDown(Point at) override;
    void OnRButtonUp(Point) override { Notify(onRightClick); }

    GumpAction onPressed; ///< Anywhere on it, row or not.
    GumpAction onRightClick;

protected:
    void PaintRow(Surface canvas, const Choice& choice, int top, bool hovered) override;
};
