/*
 * Measures, draws and hit-tests the rows of the options window according to their kind. Drawing
 * and clicking work from the same label heights and art sizes, so both need the same top for the
 * mouse to meet what is seen. Most clicks change the row's value directly; a colour or hue row
 * instead asks the caller for a picker, whose answer comes back through SetRowHue.
 */
#include "client2d/windows/options/option_rows.h"

#include "client2d/ui/controls/toggle.h"
#include "data/hues.h"
#include "data/strings.h"
#include "pixels/gump_art.h"

namespace {

constexpr ToggleArts kBoxArts{}; ///< The plain pair.
constexpr GumpArtId kSwatchArt = 212;
constexpr GumpArtId kTrackArts[] = {213, 214, 214, 214, 215};
constexpr GumpArtId kThumbArt = 216;

constexpr int kIndentedLabelLeft = 96;
constexpr int kIndentedLabelWidth = 434;
constexpr int kLabelWidth = 460;
constexpr int kChoiceHeight = 25;
constexpr int kSliderHeight = 20;
constexpr int kGap = 6;

int LabelHeight(const OptionRow& row)
{
    // Measured at the narrower of the two label widths, so the height also suffices for labels
    // drawn at kLabelWidth.
    return kOptionFont.MeasureWrapped(row.label, kIndentedLabelWidth).height;
}

int TrackWidth()
{
    int width = 0;
    for (const GumpArtId art : kTrackArts)
        width += GetGumpArtSize(art).width;
    return width;
}

bool HitsArt(GumpArtId art, Point at, int top)
{
    // Only the box or swatch counts, not the label beside it.
    return Rect::At({kOptionRowLeft, top}, GetGumpArtSize(art)).Contains(at);
}

void DrawSwatch(Surface canvas, const OptionRow& row, Point at)
{
    // A hue row holds an index into the hues, while a colour row holds the pixel itself.
    const Pixel colour = row.kind == OptionRowKind::Hue ? GetHue(row.value).colours[0] : static_cast<Pixel>(row.value);
    canvas.Fill(Rect::At(at, GetGumpArtSize(kSwatchArt)), colour | kOpaqueBlack);
    DrawGumpArt(canvas, at, kSwatchArt);
}

void DrawChoices(Surface canvas, const OptionRow& row, Point at)
{
    // The maximum is itself a choice: 3 gives four buttons, 25 pixels apart. A radio row therefore
    // needs maximum + 1 texts in choices.
    for (int choice = 0; choice <= row.maximum; ++choice, at.y += kChoiceHeight) {
        DrawGumpArt(canvas, at, choice == row.value ? kRadioArts.on : kRadioArts.off);
        const Point textAt = at + Point{GetGumpArtSize(kRadioArts.off).width + kGap, 0};
        if (row.kind == OptionRowKind::Font)
            GumpFont::Unicode(choice, kOptionFont.colour).Draw(canvas, textAt, u"This Font");
        else
            kOptionFont.Draw(canvas, textAt, row.choices[choice]);
    }
}

void DrawSlider(Surface canvas, const OptionRow& row, Point at)
{
    Point piece = at;
    for (const GumpArtId art : kTrackArts) {
        DrawGumpArt(canvas, piece, art);
        piece.x += GetGumpArtSize(art).width;
    }
    // After the loop, piece stands at the right end of the track, where the number goes.
    kOptionFont.Draw(canvas, piece + Point{kGap, -3}, IntToUniStr(row.value));

    // The thumb's left edge can move by the track's width less its own. For a range of 0 to 100, a
    // value of 50 and a travel of 180, it is drawn 90 pixels along. The 64-bit type keeps the
    // product below from overflowing.
    const std::int64_t travel = TrackWidth() - GetGumpArtSize(kThumbArt).width;
    const int above = std::clamp(row.value, row.minimum, row.maximum) - row.minimum;
    // The max avoids dividing by zero when minimum and maximum are equal.
    at.x += static_cast<int>(above * travel / std::max(row.maximum - row.minimum, 1));
    DrawGumpArt(canvas, at, kThumbArt);
}

} // namespace

int GetOptionRowHeight(const OptionRow& row)
{
    switch (row.kind) {
    case OptionRowKind::Dummy:
        return 0;
    case OptionRowKind::Radio:
    case OptionRowKind::Font:
        // With a label 18 pixels high and a maximum of 3 this is 18 + 4 * 25 + 1 = 119.
        return LabelHeight(row) + (row.maximum + 1) * kChoiceHeight + 1;
    case OptionRowKind::Slider:
        return LabelHeight(row) + kSliderHeight + 1;
    default:
        return LabelHeight(row) + 1;
    }
}

void DrawOptionRow(Surface canvas, const OptionRow& row, int top)
{
    const Point at{kOptionRowLeft, top};
    switch (row.kind) {
    case OptionRowKind::Checkbox:
        DrawGumpArt(canvas, at, row.value ? kBoxArts.on : kBoxArts.off);
        return kOptionFont.DrawWrapped(canvas, {kIndentedLabelLeft, top}, row.label, kIndentedLabelWidth);
    case OptionRowKind::Color:
    case OptionRowKind::Hue:
        DrawSwatch(canvas, row, at);
        return kOptionFont.DrawWrapped(canvas, {kIndentedLabelLeft, top}, row.label, kIndentedLabelWidth);
    case OptionRowKind::Radio:
    case OptionRowKind::Font:
        kOptionFont.DrawWrapped(canvas, at, row.label, kLabelWidth);
        return DrawChoices(canvas, row, at + Point{0, LabelHeight(row)});
    case OptionRowKind::Slider:
        kOptionFont.DrawWrapped(canvas, at + Point{0, 2}, row.label, kLabelWidth);
        // A label 18 pixels high makes the row 39 high, so the track starts 25 below the top.
        return DrawSlider(canvas, row, at + Point{0, GetOptionRowHeight(row) - 14});
    case OptionRowKind::Dummy:
        return;
    }
}

RowClick ClickOptionRow(OptionRow& row, Point at, int top)
{
    switch (row.kind) {
    case OptionRowKind::Checkbox:
        if (!HitsArt(kBoxArts.off, at, top))
            break;
        row.value = !row.value;
        return RowClick::Done;
    case OptionRowKind::Color:
    case OptionRowKind::Hue:
        return HitsArt(kSwatchArt, at, top) ? RowClick::WantsHue : RowClick::Missed;
    case OptionRowKind::Radio:
    case OptionRowKind::Font:
        // Only the height of the click matters. One 60 pixels below the label gives 60 / 25 = 2,
        // the third choice. The clamp covers clicks on the label and drags that have left the row.
        row.value = std::clamp((at.y - top - LabelHeight(row)) / kChoiceHeight, 0, row.maximum);
        return RowClick::Follows;
    case OptionRowKind::Slider: {
        const int width = std::max(TrackWidth(), 1);
        // The place across the track is all that counts, even on the label. With a range of 0 to
        // 100 and a track 200 wide, a click 50 pixels along gives 25; anything beyond an end gives
        // that end's value.
        const std::int64_t along = std::clamp(at.x - kOptionRowLeft, 0, width);
        row.value = row.minimum + static_cast<int>((row.maximum - row.minimum) * along / width);
        return RowClick::Follows;
    }
    case OptionRowKind::Dummy:
        break;
    }
    return RowClick::Missed;
}

void SetRowHue(OptionRow& row, HueId hue)
{
    // Stores what DrawSwatch expects: the index for a hue row, the first colour of that hue for a
    // colour row.
    row.value = row.kind == OptionRowKind::Hue ? hue : GetHue(hue).colours[0];
}
