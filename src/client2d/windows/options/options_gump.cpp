/*
 * Runs the options window, whose pages are either rows from a script or controls built by
 * MacroPage and FilterPage. Rows are not gumps: Paint and OnLButtonDown both go through
 * VisibleRows, so what is drawn is what can be clicked. Changes to rows stay in script_ until
 * ApplyAll passes them on and saves. A hue is picked in a separate gump that answers later.
 */
#include "client2d/windows/options/options_gump.h"

#include <utility>

#include "client2d/ui/dialogs/waiting_gump.h"
#include "client2d/ui/gump_manager.h"
#include "client2d/windows/game/questions/hue_gump.h"
#include "client2d/windows/options/option_rows.h"
#include "client2d/windows/window_kinds.h"
#include "pixels/gump_background.h"
#include "seam/world_presenter_2d.h"
#include "settings/options.h"

namespace {

constexpr GumpArtId kLeftMarginArt = 202;
constexpr GumpArtId kRightMarginArt = 203;
constexpr GumpArtId kFrameArt = 2600;
constexpr Rect kFrame = Rect::At({50, 0}, {550, 450});
constexpr int kRowsTop = 104;
constexpr int kRowsBottom = 400;

/// Each page's tab while it is the current one; the next art shows it otherwise. Page 2 has none.
constexpr GumpArtId kTabArts[kOptionPages] = {217, 219, kNoGumpArt, 223, 236, 225, 227, 229, 231, 234};
constexpr int kTabsPerSide = 5;

Size WindowSize()
{
    return {GetGumpArtSize(kLeftMarginArt).width + GetGumpArtSize(kRightMarginArt).width + 555, 480};
}

bool IsHandBuilt(int page)
{
    return page == MacroPage::kPage || page == FilterPage::kPage;
}

} // namespace

OptionsGump::OptionsGump()
    : CWindowGump({}, WindowSize()), script_(LoadOptionsScript("options")), filterPage_(*this, script_),
      macroPage_(*this, script_)
{
    kind = WindowKind::Options;
    nominalSize = {500, 400};
    Centre();
    AddButtons();
    AddScrollPanel();
    SelectPage(0);
}

void OptionsGump::AddButtons()
{
    Add<CButtonGump>({164, 405}, ButtonArts{243, 241, 242}, [this] { Close(); });
    Add<CButtonGump>({258, 405}, ButtonArts{239, 240, 238}, [this] { ApplyAll(); });
    Add<CButtonGump>({356, 405}, ButtonArts{246, 244, 245}, [this] { LoadDefaults(); });
    Add<CButtonGump>({453, 405}, ButtonArts{249, 248, 247}, [this] {
        ApplyAll();
        Close();
    });
}

void OptionsGump::AddScrollPanel()
{
    const auto missing = [](GumpArtId art) { return GetGumpArtSize(art).IsEmpty(); };
    // The bar is left out only when all three arts are missing. scrollPanel_ then stays null, and
    // the wheel still scrolls.
    if (missing(kScrollTrackTopArt) && missing(kScrollTrackArt) && missing(kScrollTrackBottomArt))
        return;
    scrollPanel_ = &Add<CScrollBarControl>({565, 45}, 360);
    scrollPanel_->onArrow = [this](bool down) { ScrollTo(firstRow_ + (down ? 1 : -1)); };
    scrollPanel_->onScroll = [this](int position, int range) {
        // Position 30 in a range of 120 with a last first row of 8 gives row 2. ScrollTo is not
        // used, as it would pull the thumb from under the mouse to the exact place of a row.
        firstRow_ = position * LastFirstRow() / std::max(range, 1);
        Redraw();
    };
}

void OptionsGump::SelectPage(int number)
{
    if (number == currentPage_)
        return;
    currentPage_ = number;
    // Page 0 stands for every page made of script rows, so the controls of the two hand-built
    // pages are hidden.
    shownPage = IsHandBuilt(number) ? number : 0;
    // A field of the page just left would go on taking the keys.
    KillGumpFocus();
    // Needs the new currentPage_, because the scroll range comes from that page's rows. It also
    // redraws the window.
    ScrollTo(0);
}

std::vector<OptionRow*> OptionsGump::RowsOfPage()
{
    std::vector<OptionRow*> rows;
    for (OptionRow& row : script_.rows) {
        // The pointers lead into script_.rows. A dragged row and a row awaiting its hue are kept
        // this way between events, so that vector must not be resized while the window is open.
        if (row.page == currentPage_)
            rows.push_back(&row);
    }
    return rows;
}

std::vector<OptionsGump::PlacedRow> OptionsGump::VisibleRows()
{
    const std::vector<OptionRow*> rows = RowsOfPage();
    std::vector<PlacedRow> placed;
    int top = kRowsTop;
    for (std::size_t i = firstRow_; i < rows.size(); ++i) {
        const int bottom = top + GetOptionRowHeight(*rows[i]);
        // Only whole rows are shown. Rows 100 high end at 204 and 304, and a third would end at
        // 404, past the bottom at 400.
        if (bottom > kRowsBottom)
            break;
        placed.push_back({rows[i], top, bottom});
        top = bottom;
    }
    return placed;
}

int OptionsGump::LastFirstRow()
{
    // Any row can be scrolled to the top, even the last. Hand-built pages do not scroll, and an
    // empty page gives 0.
    return IsHandBuilt(currentPage_) ? 0 : std::max(static_cast<int>(RowsOfPage().size()) - 1, 0);
}

void OptionsGump::ScrollTo(int firstRow)
{
    firstRow_ = std::clamp(firstRow, 0, LastFirstRow());
    if (scrollPanel_)
        scrollPanel_->SetThumbPosition(firstRow_, LastFirstRow());
    Redraw();
}

Point OptionsGump::TabPosition(int number) const
{
    // Tabs 0 to 4 run down the left side and 5 to 9 down the right. Tab 7 is the third on the
    // right, at 45 + 66 * 2 = 177.
    return {number < kTabsPerSide ? 10 : Width() - 57, 45 + 66 * (number % kTabsPerSide)};
}

GumpArtId OptionsGump::TabArt(int number) const
{
    // A page without a tab keeps kNoGumpArt, since adding 1 would turn it into another art number.
    return kTabArts[number] == kNoGumpArt || number == currentPage_ ? kTabArts[number] : kTabArts[number] + 1;
}

void OptionsGump::Paint(Surface canvas)
{
    DrawGumpArtFrameRect(canvas, kFrame, kFrameArt);
    for (int number = 0; number < kOptionPages; ++number)
        DrawGumpArt(canvas, TabPosition(number), TabArt(number));

    const OptionsScript::Page& texts = script_.pages[currentPage_];
    kOptionFont.Draw(canvas, {(Width() - kOptionFont.Width(texts.title)) / 2, 20}, texts.title);
    kOptionFont.DrawWrapped(canvas, {kOptionRowLeft, 50}, texts.text, Width() - 150);
    for (const PlacedRow& placed : VisibleRows())
        DrawOptionRow(canvas, *placed.row, placed.top);
}

void OptionsGump::OnLButtonDown(Point at)
{
    CWindowGump::OnLButtonDown(at);
    for (int number = 0; number < kOptionPages; ++number) {
        // The transparent parts of a tab don't count as hits. Returning here keeps the same click
        // from reaching a row of the page just opened.
        if (GetGumpArtPixel(TabArt(number), at - TabPosition(number)) != kTransparent)
            return SelectPage(number);
    }
    for (const PlacedRow& placed : VisibleRows()) {
        if (at.y >= placed.top && at.y < placed.bottom && Click(placed, at))
            draggedRow_ = placed;
    }
}

void OptionsGump::OnMouseDrag(Point at)
{
    // The mouse may be outside the row by now, which ClickOptionRow allows for by clamping. The
    // base class gets only drags that did not start on such a row.
    if (draggedRow_)
        Click(*draggedRow_, at);
    else
        CWindowGump::OnMouseDrag(at);
}

void OptionsGump::OnLButtonUp(Point at)
{
    draggedRow_.reset();
    CWindowGump::OnLButtonUp(at);
}

void OptionsGump::OnMouseWheel(Point, int notches)
{
    ScrollTo(firstRow_ - notches);
}

/// True when the row is to follow the mouse.
bool OptionsGump::Click(const PlacedRow& placed, Point at)
{
    const int before = placed.row->value;
    const RowClick result = ClickOptionRow(*placed.row, at, placed.top);
    if (placed.row->value != before)
        Redraw();
    if (result == RowClick::WantsHue)
        OpenHuePicker(*placed.row);
    return result == RowClick::Follows;
}

void OptionsGump::OpenHuePicker(OptionRow& row)
{
    // One picker serves the window at a time. Another click only brings it back into view, and its
    // answer still goes to the row it was opened for.
    if (huePicker_)
        return huePicker_->ClampToScreen();
    rowAwaitingHue_ = &row;
    // The weak handle covers an answer that comes after this window is gone. Closing without a
    // choice arrives as -1, which changes no row.
    huePicker_ = &OpenGump<CHueGump>(0, [self = WeakHandle<OptionsGump>(this)](std::optional<HueId> hue) {
        if (self)
            self->ColorOptionPicked(hue ? *hue : -1);
    });
}

void OptionsGump::ColorOptionPicked(int hue)
{
    // The exchange forgets the waiting row whatever the answer, so no later one can reach it.
    if (OptionRow* row = std::exchange(rowAwaitingHue_, nullptr); row && hue >= 0) {
        SetRowHue(*row, static_cast<HueId>(hue));
        Redraw();
    }
}

void OptionsGump::OnClose()
{
    // The picker is a gump of its own and would otherwise stay open without a row to answer to.
    if (huePicker_)
        huePicker_->Close();
}

void OptionsGump::LoadDefaults()
{
    // Only the current page is reset, and nothing takes effect until ApplyAll.
    for (OptionRow* row : RowsOfPage())
        row->LoadDefault();
    if (currentPage_ == FilterPage::kPage)
        filterPage_.ClearWords();
    Redraw();
}

void OptionsGump::ApplyAll()
{
    // Cleared before the rows are applied and read after everything is saved, so the notice
    // depends on this round alone.
    PendingOptions::Get().restartNeeded = false;
    // Covers the rows of all pages, not just the one in view.
    for (const OptionRow& row : script_.rows)
        row.Apply();
    macroPage_.Apply();
    filterPage_.Apply();
    SaveDesktopFile();
    InvalidateWorldView();
    if (PendingOptions::Get().restartNeeded)
        OpenWaitingGump(script_.restartNotice);
}
