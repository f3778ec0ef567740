/*
 * Runs a list that captures the mouse when it opens and hands one entry to its picker field.
 * OnMouseDrag turns the mouse position into selectedRow_, which counts from the first shown row,
 * and SelectedItem adds firstVisible_ to find the entry. The release on a strip, or the press on a
 * framed list, updates the row once more, closes the list and calls Choose, which notifies the
 * field's owner.
 */
#include "client2d/ui/controls/list_box.h"

#include "client2d/ui/gump_manager.h"
#include "pixels/gump_background.h"
#include "platform/input.h"

namespace {

constexpr int kMargin = 6;
constexpr int kMiddlePieces = 3;
constexpr int kArrowInset = 12;
constexpr GumpArtId kHighlightArt = 5109;
constexpr GumpArtId kMoreAboveArt = 2435;
constexpr GumpArtId kMoreBelowArt = 2437;
constexpr HueId kSelectedHue = 33;

int StripBottomHeight(GumpArtId strip)
{
    // The top is at strip and the middle pieces at strip + 1 to strip + 3, which puts the bottom
    // at strip + 4.
    return GetGumpArtSize(strip + kMiddlePieces + 1).height;
}

Size EmptyStripSize(GumpArtId strip)
{
    const Size top = GetGumpArtSize(strip);
    return {top.width, top.height + StripBottomHeight(strip)};
}

} // namespace

ListBoxControl::ListBoxControl(Point at, Size size, InputControl& picker, GumpFont font, int visibleRows)
    : CGump({at.x, std::max(at.y, 0)}, size), picker_(&picker), font_(font), visibleRows_(visibleRows)
{
    hitShape = HitShape::Rectangle;
    holdsCapture = true;
}

void ListBoxControl::OnOpened()
{
    SetMouseCaptureGump(this);
}

void ListBoxControl::AddItem(std::uint32_t id, std::string_view name)
{
    if (items_.size() == kMaxItems)
        return;
    const int rowsBefore = ShownRows();
    items_.push_back({id, UniStrFromAscii(name.substr(0, kLongestName))});
    const int wider = std::max(font_.Width(items_.back().name) + 2 * kMargin - Width(), 0);
    // The height grows only by rows that show: with visibleRows 5, a sixth item adds none. If a
    // name needs 132 and the width is 100, the list widens by 32 and moves 16 to the left, which
    // keeps its centre.
    SetSize({Width() + wider, Height() + (ShownRows() - rowsBefore) * kRowHeight});
    MoveBy({-wider / 2, 0});
    Redraw();
}

int ListBoxControl::ShownRows() const
{
    const int count = static_cast<int>(items_.size());
    return visibleRows_ > 0 ? std::min(count, visibleRows_) : count;
}

const ListBoxControl::Item* ListBoxControl::SelectedItem() const
{
    return selectedRow_ >= 0 ? &items_[firstVisible_ + selectedRow_] : nullptr;
}

void ListBoxControl::OnMouseDrag(Point at)
{
    const Rect area = RowArea();
    // The area can be taller than its rows, so a point below the last one counts as the last. An
    // empty list gives -1, which is no selection.
    const int row = area.Contains(at) ? std::min((at.y - area.top) / kRowHeight, ShownRows() - 1) : -1;
    if (row != selectedRow_)
        Redraw();
    selectedRow_ = row;
}

StripListBox::StripListBox(Point at, InputControl& picker, GumpArtId stripArt, GumpFont font, int visibleRows)
    : ListBoxControl(at, EmptyStripSize(stripArt), picker, font, visibleRows), stripArt_(stripArt)
{
}

Rect StripListBox::RowArea() const
{
    return {0, GetGumpArtSize(stripArt_).height, Width(), Height() - StripBottomHeight(stripArt_)};
}

void StripListBox::OnLButtonUp(Point at)
{
    // Takes the row from the point of release; outside the rows nothing is chosen, but the list
    // closes all the same.
    OnMouseDrag(at);
    Close();
    // Choose runs after Close, so onChanged finds the list closed. The field may be gone by now,
    // hence the test of picker_.
    if (const Item* item = SelectedItem(); item != nullptr && picker_)
        picker_->Choose(item->id, item->name);
}

void StripListBox::ScrollBy(int rows)
{
    // With 10 items, 4 shown and firstVisible_ 5, one is hidden below, so a scroll by 3 moves only
    // to 6.
    firstVisible_ += std::clamp(rows, -firstVisible_, HiddenBelow());
    Redraw();
}

void StripListBox::OnMouseWheel(Point, int notches)
{
    ScrollBy(-notches);
}

// Each idle call scrolls one row while the mouse is above or below the list; its horizontal place
// does not matter.
void StripListBox::OnIdle()
{
    const int y = ScreenToLocal(Input::Get().mouse).y;
    if (y < 0 || y >= Height())
        ScrollBy(y < 0 ? -1 : 1);
}

void StripListBox::Paint(Surface canvas)
{
    const int inset = (Width() - GetGumpArtSize(stripArt_).width) / 2;
    const Rect text{inset + kMargin, RowArea().top, Width() - kMargin, RowArea().bottom};
    FillGumpArtStrip(canvas, {inset, 0, Width(), Height()}, stripArt_, kMiddlePieces);
    if (selectedRow_ >= 0)
        HighlightGumpArtBar(canvas, {text.left, text.top + selectedRow_ * kRowHeight}, Width() - 2 * text.left,
                            kHighlightArt);
    for (int row = 0; row < ShownRows(); ++row)
        font_.DrawCut(canvas.Clipped({0, 0, text.right, Height()}), {text.left, text.top + row * kRowHeight + 1},
                      items_[firstVisible_ + row].name);

    const Size arrow = GetGumpArtSize(kMoreBelowArt);
    const int arrowLeft = Width() - kArrowInset - arrow.width;
    if (firstVisible_ > 0)
        DrawGumpArt(canvas, {arrowLeft, text.top}, kMoreAboveArt);
    if (HiddenBelow() > 0)
        DrawGumpArt(canvas, {arrowLeft, text.bottom - arrow.height}, kMoreBelowArt);
}

FramedListBox::FramedListBox(Point at, Size size, InputControl& picker, GumpArtId frameArt, GumpFont font)
    : ListBoxControl(at, size, picker, font, 0), frameArt_(frameArt)
{
}

void FramedListBox::OnLButtonDown(Point at)
{
    OnMouseDrag(at);
    Close();
    // Unlike the strip, this list leaves the field alone when the current entry is picked again,
    // so onChanged does not run.
    if (const Item* item = SelectedItem(); item != nullptr && picker_ && picker_->Number() != item->id)
        picker_->Choose(item->id, item->name);
}

void FramedListBox::Paint(Surface canvas)
{
    DrawGumpArtFrame(canvas, frameArt_, FrameDecorations::None);
    for (int row = 0; row < ShownRows(); ++row) {
        const GumpFont font = row == selectedRow_ ? GumpFont::Ascii(font_.number, kSelectedHue) : font_;
        // Indexes items_ by the row alone, which holds because visibleRows is 0 here and
        // firstVisible_ stays 0.
        font.Draw(canvas, {0, row * kRowHeight + 1}, items_[row].name);
    }
}
