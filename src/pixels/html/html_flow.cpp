/*
 * Breaks the runs of a document into placed characters, each with its line, position and advance.
 * The text is first spread into cells with their widths; one pass then places each cell by one of
 * three rules: line feed, ellipsis or wrapping. Starting a line looks ahead over the cells to
 * learn how far to move an aligned line. The Unicode text style is shared state that has to be set
 * before widths are asked for.
 */
#include "pixels/html/html_flow.h"

#include "pixels/unicode_text.h"

namespace {

constexpr int kEllipsisDots = 3;

// One unit of text with what line breaking needs, so that later steps can look across the borders
// of runs.
struct Cell {
    char16_t unit = 0;
    int run = 0;
    unsigned style = 0;
    int width = 0;
    bool startsRun = false;
};

bool FitsOnLine(const HtmlRun& run, unsigned style, int width)
{
    // The width call measures in the style set last, so this must come first.
    SetUnicodeTextStyle(style);
    return run.indent + GetUnicodeTextWidth(run.text) < width;
}

unsigned ShrinkToFit(const HtmlRun& run, int width)
{
    const unsigned normal = run.style & ~HtmlStyle::Big;
    if (FitsOnLine(run, run.style, width))
        return run.style;
    // Tries the run's own style, then the same without Big. Small is the last resort and is taken
    // without measuring, so such a run may still be too wide.
    return normal != run.style && FitsOnLine(run, normal, width) ? normal : normal | HtmlStyle::Small;
}

class LineBreaker {
public:
    LineBreaker(const HtmlDocument& document, int width, FlowPurpose purpose)
        : document_(document), width_(width), purpose_(purpose)
    {
        const bool firstOnly = purpose == FlowPurpose::Edit || document.Has(HtmlFlag::FirstRunOnly);
        for (int run = 0; run < std::ssize(document.runs) && (run == 0 || !firstOnly); ++run)
            AddCells(run);
    }

    HtmlFlow Run()
    {
        flow_.length = Count();
        // Drawing and editing begin at 0 instead; a line feed at index 0 can then set the start.
        if (purpose_ == FlowPurpose::Measure)
            x_ = LineStartX(0);
        for (int i = 0; i < Count(); ++i) {
            if (At(i).unit == '\n')
                PlaceLineFeed(i);
            else if (document_.Has(HtmlFlag::Ellipsis))
                PlaceOrReplaceWithDot(i);
            else
                PlaceWrapping(i);
        }
        flow_.endX = x_;
        flow_.widest = std::max(flow_.widest, x_);
        // The result is moved out, so an object can be run just once.
        return std::move(flow_);
    }

private:
    int Count() const { return static_cast<int>(cells_.size()); }
    const Cell& At(int i) const { return cells_[static_cast<std::size_t>(i)]; }

    void AddCells(int index)
    {
        const HtmlRun& run = document_.runs[static_cast<std::size_t>(index)];
        const unsigned style = document_.Has(HtmlFlag::ShrinkToFit) ? ShrinkToFit(run, width_) : run.style;
        SetUnicodeTextStyle(style);
        // By reference, because the address tells whether a unit is the first of its run.
        for (const char16_t& unit : run.text)
            cells_.push_back({unit, index, style, GetUnicodeCharWidth(unit), &unit == run.text.data()});
    }

    // The start of the text is treated as if a space stood before it.
    bool CanBreakBefore(int i) const { return CanBreakLineBetween(i == 0 ? u' ' : At(i - 1).unit, At(i).unit); }

    int WordWidth(int from) const
    {
        int width = 0;
        // Stops at the next place where a line may break, but not at `from` itself, or every word
        // that follows a break would have no width. At a space the result is 0.
        for (int i = from; i < Count() && At(i).unit != ' ' && At(i).unit != '\n' && (i == from || !CanBreakBefore(i));
             ++i)
            width += At(i).width;
        return width;
    }

    int NextCharsWidth(int from) const
    {
        int width = 0;
        for (int i = from; i < std::min(from + kEllipsisDots, Count()) && At(i).unit != '\n'; ++i)
            width += At(i).width;
        return width;
    }

    bool Wraps() const { return !document_.Has(HtmlFlag::SingleLine | HtmlFlag::NoWrap | HtmlFlag::Ellipsis); }

    bool BreaksAtSpace(int i, int x) const
    {
        // Counts the space and the whole next word. With a width of 100, x at 60, a space of 5 and
        // a word of 35, the sum is 100 and the line breaks.
        return Wraps() && At(i).unit == ' ' && x + At(i).width + WordWidth(i + 1) >= width_;
    }

    bool BreaksBefore(int i, int x) const { return Wraps() && CanBreakBefore(i) && x + WordWidth(i) >= width_; }

    int LineStartX(int from) const
    {
        if (from >= Count())
            return 0;
        const int indent = document_.runs[static_cast<std::size_t>(At(from).run)].indent;
        const unsigned style = At(from).style;
        if ((style & (HtmlStyle::AlignRight | HtmlStyle::AlignCenter)) == 0)
            return indent;

        // A trial run over the coming line with the same break tests, to learn where it will end.
        // It begins at the indent, which takes up room as well.
        int x = indent;
        for (int i = from; i < Count() && At(i).unit != '\n'; x += At(i++).width) {
            if (BreaksAtSpace(i, x) || (i > from && At(i).unit != ' ' && BreaksBefore(i, x)))
                break;
        }
        // With a width of 200, no indent and 99 of text, 100 is left: a right-aligned line starts
        // at 100, a centred one at 50. The first character's style decides for the line.
        const int rest = std::max(width_ - x - 1, 0);
        return indent + ((style & HtmlStyle::AlignRight) != 0 ? rest : rest / 2);
    }

    void StartLine(int from)
    {
        // Must come before x_ is set anew, as it records how far the finished line went.
        flow_.widest = std::max(flow_.widest, x_);
        ++flow_.lastLine;
        x_ = LineStartX(from);
        dots_ = 0;
    }

    int GetAdvance(char16_t unit, unsigned style) const
    {
        SetUnicodeTextStyle(style);
        const int width = GetUnicodeCharWidth(unit);
        if (purpose_ != FlowPurpose::Measure)
            return width;
        const int bold = IsUnicodeStyleBold() ? 1 : 0;
        if (unit != ' ')
            return width + bold;
        // Measuring in bold italics with the gap in use makes a space 1 + 2 + 1 = 4 wider than
        // drawing does.
        return width + (GetUnicodeNoGap() ? 0 : 1) + 2 * bold + (IsUnicodeStyleItalic() ? 1 : 0);
    }

    void Place(int i, char16_t unit, bool endsLine = false)
    {
        const int advance = endsLine ? 0 : GetAdvance(unit, At(i).style);
        // The index is that of the cell, even where a dot stands for it, so positions still refer
        // to the text.
        flow_.chars.push_back({unit, i, At(i).run, At(i).style, flow_.lastLine, x_, advance, endsLine});
        x_ += advance;
    }

    void PlaceLineFeed(int i)
    {
        if (document_.Has(HtmlFlag::SingleLine))
            return;
        Place(i, '\n', true);
        // Blocks begin with a line feed, so at the very start it gives the first line its indent
        // and alignment without adding an empty line.
        if (i == 0 && purpose_ != FlowPurpose::Edit)
            x_ = LineStartX(1);
        else
            StartLine(i + 1);
    }

    void PlaceOrReplaceWithDot(int i)
    {
        // Places a character as long as it and the two after it fit. Once a dot is placed, no
        // further text is; after three dots the remaining cells are skipped until a line feed
        // starts afresh.
        if (dots_ == 0 && x_ + NextCharsWidth(i) < width_) {
            Place(i, At(i).unit);
        } else if (dots_ < kEllipsisDots) {
            ++dots_;
            Place(i, '.');
        }
    }

    void PlaceWrapping(int i)
    {
        const bool measuring = purpose_ == FlowPurpose::Measure;
        // The space ends the line and takes no room, so the next line begins with the word.
        // Measuring leaves this out and keeps the full width of the space.
        if (!measuring && BreaksAtSpace(i, x_)) {
            Place(i, ' ', true);
            StartLine(i + 1);
            return;
        }
        // A word too long for any line has already moved to a line of its own at the space before it.
        const bool startsLine = !flow_.chars.empty() && flow_.chars.back().endsLine;
        // When drawing, a break without a space is not made at the start of a run or line. Without
        // the latter a word too long for the width would leave an empty line behind.
        if ((measuring || (At(i).unit != ' ' && !At(i).startsRun && !startsLine)) && BreaksBefore(i, x_))
            StartLine(i);
        Place(i, At(i).unit);
    }

    // Declared first, so it is built before the constructor body changes the text style and
    // destroyed after the other members.
    const ScopedUnicodeFont restoresFont_;
    const HtmlDocument& document_;
    const int width_;
    const FlowPurpose purpose_;
    std::vector<Cell> cells_;
    HtmlFlow flow_;
    int x_ = 0;
    int dots_ = 0;
};

} // namespace

HtmlFlow FlowHtml(const HtmlDocument& document, int width, FlowPurpose purpose)
{
    return LineBreaker(document, width, purpose).Run();
}
