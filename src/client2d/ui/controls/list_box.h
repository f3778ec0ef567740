// The drop-down lists of picker fields. Open one from the field's `onPicked`: it takes the mouse until it closes.
#pragma once

#include "client2d/ui/controls/input_control.h"

class ListBoxControl : public CGump {
public:
    static constexpr std::size_t kMaxItems = 150;
    static constexpr std::size_t kLongestName = 40;
    static constexpr int kRowHeight = 14;

    /// Ignored once the list is full. The list grows to show it.
    void AddItem(std::uint32_t id, std::string_view name);

    void OnMouseDrag(Point at) override;

protected:
    struct Item {
        std::uint32_t id;
        CUnicodeString name;
    };

    /// With 0 `visibleRows` it never scrolls.
    ListBoxControl(Point at, Size size, InputControl& picker, GumpFont font, int visibleRows);

    void OnOpened() override;
    /// Where the rows are.
    virtual Rect RowArea() const { return LocalRect(); }
    int ShownRows() const;
    const Item* SelectedItem() const;

    WeakHandle<InputControl> picker_;
    GumpFont font_;
    std::vector<Item> items_;
    int firstVisible_ = 0;
    int selectedRow_ = -1; ///< Among the shown ones.

private:
    int visibleRows_;
};

/// A strip that is pulled down with the button held; the release chooses. It scrolls while the mouse is past an end.
class StripListBox : public ListBoxControl {
public:
    /// `stripArt` is the first of five: top, three middle pieces, bottom.
    StripListBox(Point at, InputControl& picker, GumpArtId stripArt, GumpFont font, int visibleRows = 0);

    void OnLButtonUp(Point at) override;
    void OnMouseWheel(Point at, int notches) override;
    void OnIdle() override;

protected:
    void Paint(Surface canvas) override;
    Rect RowArea() const override;

private:
    int HiddenBelow() const { return static_cast<int>(items_.size()) - ShownRows() - firstVisible_; }
    void ScrollBy(int rows);

    GumpArtId stripArt_;
};

/// A framed list that stays open after the release; the next press chooses, or closes it from outside.
class FramedListBox : public ListBoxControl {
public:
    /// `size` is that without items.
    FramedListBox(Point at, Size size, InputControl& picker, GumpArtId frameArt, GumpFont font);

    void OnLButtonDown(Point at) override;

protected:
    void Paint(Surface canvas) override;

private:
    GumpArtId frameArt_;
};
