/*
 * Every measure, draw or caret query lays the document out afresh with FlowHtml and works from the
 * characters that come back, so no layout can go stale when the text or the width changes. Render
 * is the one step that leaves something behind: it writes the hit boxes and first heights of the
 * links, and LinkAt and ActivateLink answer from those. The caret methods take the area and scroll
 * as arguments and don't depend on an earlier Render. Addresses that were followed are shared by
 * all documents through VisitedLinks.
 */
#include "pixels/html/html_text.h"

#include <algorithm>

#include "pixels/colour.h"
#include "pixels/unicode_text.h"

namespace {

constexpr std::size_t kMaxVisitedLinks = 500;
constexpr std::size_t kMaxHitBoxes = 50;
constexpr int kUnderlineRow = 14;
constexpr int kSelectedLineFeedWidth = 8;

char16_t LowerAscii(char16_t unit)
{
    return unit >= u'A' && unit <= u'Z' ? unit - u'A' + u'a' : unit;
}

/// Drawing asks this of every link against every address followed, so it must not allocate.
bool SameName(std::u16string_view a, std::u16string_view b)
{
    return std::ranges::equal(a, b, {}, LowerAscii, LowerAscii);
}

void DrawGlyph(Surface target, Point pen, const UnicodeGlyph& glyph, Pixel colour, unsigned flags)
{
    const bool outline = (flags & HtmlFlag::Outline) != 0;
    const bool shadow = outline || (flags & HtmlFlag::Shadow) != 0;
    const int boldWidth = IsUnicodeStyleBold() ? 1 : 0;
    for (int row = 0; row < glyph.size.height; ++row) {
        // An italic glyph leans by one pixel for every two rows above its bottom row: with a
        // height of 10, row 0 moves 4 to the right and row 9 stays put.
        const int slant = IsUnicodeStyleItalic() ? (glyph.size.height - row - 1) / 2 : 0;
        Pixel ink = GetUnicodeNoGap() ? HalvePixel(colour) : colour;
        for (int column = 0; column < glyph.size.width; ++column) {
            if (!glyph.IsLit(column, row))
                continue;
            const Point at = pen + glyph.offset + Point{column + slant, row};
            target.Fill(Rect::At(at, {1 + boldWidth, 1}), ink);
            ink = colour;
            // The pixels to the right and below come later in the scan, so ink that belongs there
            // simply paints over this black and no test is needed.
            if (shadow) {
                target.Set(at + Point{1 + boldWidth, 0}, kOpaqueBlack);
                target.Set(at + Point{0, 1}, kOpaqueBlack);
            }
            // The left and upper neighbours have been passed already, so they are tested first;
            // otherwise the outline would blacken ink that is already drawn.
            if (outline && (column == 0 || !glyph.IsLit(column - 1, row)))
                target.Set(at - Point{1, 0}, kOpaqueBlack);
            if (outline && (row == 0 || !glyph.IsLit(column, row - 1)))
                target.Set(at - Point{0, 1}, kOpaqueBlack);
        }
    }
}

void DrawChar(Surface target, Point pen, const PlacedChar& placed, Pixel colour, unsigned flags)
{
    // The style is state shared by the Unicode text functions, so it must be set before the glyph
    // is fetched and before DrawGlyph asks for bold or italic.
    SetUnicodeTextStyle(placed.style);
    const UnicodeGlyph glyph = GetUnicodeGlyph(placed.unit);
    DrawGlyph(target, pen, glyph, colour, flags);
    // The line spans the advance and not the glyph's own width, so that it runs on unbroken under
    // neighbouring characters.
    if (IsUnicodeStyleUnderline())
        target.Fill(Rect::At(pen + Point{glyph.offset.x, kUnderlineRow}, {placed.advance, 1}), colour);
}

Point GetPlace(const PlacedChar& placed)
{
    return {placed.x, placed.line * kHtmlLineHeight};
}

/// Where the character starts, or where the text ends.
Point GetPlaceOfIndex(const HtmlFlow& flow, int index)
{
    // The binary search needs the characters in rising order of index. An index with no placed
    // character takes the place of the next one: with 0, 1 and 3 placed, 2 gives the place of 3.
    const auto placed = std::ranges::lower_bound(flow.chars, index, {}, &PlacedChar::index);
    return placed != flow.chars.end() ? GetPlace(*placed) : Point{flow.endX, flow.lastLine * kHtmlLineHeight};
}

void DrawSelection(Surface target, Point origin, const HtmlFlow& flow, HtmlSelection selection)
{
    for (const PlacedChar& placed : flow.chars) {
        // A line feed gets a width of its own here, so that a selected line break can be seen.
        const int width = placed.unit == '\n' ? kSelectedLineFeedWidth : placed.advance;
        if (selection.Contains(placed.index))
            InvertPixels(target, Rect::At(origin + GetPlace(placed), {width, kHtmlLineHeight}));
    }
    // The caret is left out when the selection covers it, since a second inversion would undo the
    // first in that column. With caret 5 and end 2, characters 2 to 4 are inverted and a bar
    // stands at 5; with caret 2 and end 5 there is no bar. A caret equal to the length stands at
    // the end of the text.
    if (selection.caret >= 0 && selection.caret <= flow.length && !selection.Contains(selection.caret))
        InvertPixels(target, Rect::At(origin + GetPlaceOfIndex(flow, selection.caret), {1, kHtmlLineHeight}));
}

} // namespace

// The oldest address gives way once the list is full. Repeats are not looked for, so an address
// followed twice takes two places.
void VisitedLinks::Add(const CUnicodeString& href)
{
    if (hrefs_.size() == kMaxVisitedLinks)
        hrefs_.pop_front();
    hrefs_.push_back(href);
}

bool VisitedLinks::Contains(std::u16string_view href) const
{
    return std::ranges::any_of(hrefs_, [&](const CUnicodeString& seen) { return SameName(seen, href); });
}

CHtmlText::CHtmlText(std::u16string_view text, unsigned flags, Pixel textColour)
    : document_(ParseHtml(text, flags, textColour))
{
}

Size CHtmlText::Layout(int width) const
{
    const HtmlFlow flow = Flow(width, FlowPurpose::Measure);
    // A final line break leaves an empty last line, which is not counted here: for one character
    // and a break, lastLine is 1 and the result is one line. Render does count that line in the
    // height it returns.
    const bool endsWithBreak = flow.lastLine > 0 && flow.chars.back().endsLine;
    const int lines = flow.lastLine + (endsWithBreak ? 0 : 1);
    return {document_.leftMargin + flow.widest, document_.topMargin + document_.bottomMargin + lines * kHtmlLineHeight};
}

// The clip rectangle serves as both the wrapping width and the visible area, so a caller must
// narrow the clip to the text's own area before the call.
int CHtmlText::Render(Surface target, int scroll, HtmlSelection selection, bool fillBackground)
{
    const Rect area = target.Clip();
    if (fillBackground)
        target.Fill(area, document_.backgroundColour);

    const HtmlFlow flow = Flow(area.Width(), FlowPurpose::Draw);
    const Point origin = GetOrigin(area, scroll);
    // Worked out once per run, before the loop, because finding out whether a link was visited
    // means a search through the shared list.
    const std::vector<Pixel> colours = GetRunColours();
    // DrawChar changes the shared font state for each character; this puts it back when the method
    // ends.
    const ScopedUnicodeFont restoresFont;
    for (const PlacedChar& placed : flow.chars) {
        const Point pen = origin + GetPlace(placed);
        // The margin of two line heights keeps characters that start outside the area but may
        // still reach into it. Characters that end a line have nothing to draw.
        if (!placed.endsLine && area.Grown(2 * kHtmlLineHeight).Contains(pen))
            DrawChar(target, pen, placed, colours[static_cast<std::size_t>(placed.run)], document_.flags);
    }
    // The selection inverts what is already on the surface, so it has to follow the background and
    // the glyphs.
    DrawSelection(target, origin, flow, selection);
    NoteLinkPlaces(flow, area, scroll);
    return document_.topMargin + document_.bottomMargin + (flow.lastLine + 1) * kHtmlLineHeight;
}

// The pointer leads into the document's own list of links. Before the first Render there are no
// boxes from it to hit, and where boxes overlap the earlier link wins.
HtmlLink* CHtmlText::LinkAt(Point at)
{
    for (HtmlLink& link : document_.links) {
        if (std::ranges::any_of(link.hitBoxes, [&](const Rect& box) { return box.Contains(at); }))
            return &link;
    }
    return nullptr;
}

LinkAction CHtmlText::ActivateLink(Point at)
{
    const std::vector<HtmlLink>& links = document_.links;
    HtmlLink* link = LinkAt(at);
    if (link == nullptr || link->href.empty())
        return {};
    // Set before the kind of link is known, so links to anchors and help change colour too, but
    // just in this document; addresses are also added to the shared list below.
    link->visited = true;

    if (link->href.starts_with('#')) {
        // Names are compared without regard to ASCII case, so "#Top" finds an anchor named "top".
        // An unknown name, or an anchor that has no recorded height yet, gives the action None.
        const auto anchor = std::ranges::find_if(
            links, [&](const HtmlLink& candidate) { return SameName(candidate.name, link->href.substr(1)); });
        if (anchor == links.end())
            return {};
        const std::optional<int>& top = anchor->firstY;
        return top ? LinkAction{LinkAction::Kind::Scroll, {}, *top} : LinkAction{};
    }
    if (link->href.starts_with('?'))
        return {LinkAction::Kind::Help, link->href};
    VisitedLinks::Get().Add(link->href);
    return {link->internal ? LinkAction::Kind::Internal : LinkAction::Kind::External, link->href};
}

std::optional<int> CHtmlText::CharIndexAtPoint(Point at, const Rect& area, int scroll) const
{
    const Point inside = at - GetOrigin(area, scroll);
    if (document_.Has(HtmlFlag::ReadOnly) || inside.y < 0)
        return std::nullopt;
    if (at.x < area.left)
        return 0;

    const int line = inside.y / kHtmlLineHeight;
    const HtmlFlow flow = Flow(area.Width(), FlowPurpose::Edit);
    // The first character whose right edge lies beyond the point is taken, with no rounding at its
    // middle: at x 12 with an advance of 6, offsets 12 to 17 give that character and 18 the next.
    // Past the end of a line the answer is its line break or, where the line was merely wrapped,
    // the first character of the next line. Below the text it is the length.
    const auto placed = std::ranges::find_if(flow.chars, [&](const PlacedChar& c) {
        return c.line > line || (c.line == line && (c.endsLine || inside.x < c.x + c.advance));
    });
    return placed != flow.chars.end() ? placed->index : flow.length;
}

std::optional<Point> CHtmlText::CharPosition(int index, const Rect& area, int scroll) const
{
    if (document_.Has(HtmlFlag::ReadOnly) || index < 0)
        return std::nullopt;
    return GetOrigin(area, scroll) + GetPlaceOfIndex(Flow(area.Width(), FlowPurpose::Edit), index);
}

HtmlFlow CHtmlText::Flow(int width, FlowPurpose purpose) const
{
    // Places in the flow are relative to the inside of the margins, so both side margins come off
    // the width here and GetOrigin adds the left and top ones back.
    return FlowHtml(document_, width - document_.leftMargin - document_.rightMargin, purpose);
}

Point CHtmlText::GetOrigin(const Rect& area, int scroll) const
{
    // A larger scroll moves the text up: an area with top 100, a top margin of 4 and a scroll of
    // 30 put the first line at 74.
    return area.Origin() + Point{document_.leftMargin, document_.topMargin - scroll};
}

// The result has one colour for each run, in the order of the runs, because Render looks it up by
// the run number of a placed character.
std::vector<Pixel> CHtmlText::GetRunColours() const
{
    // A link may have many runs, and the addresses followed are many too.
    std::vector<Pixel> linkColours;
    for (const HtmlLink& link : document_.links) {
        // An empty address belongs to a link that leads nowhere, such as a bare anchor, and is
        // never looked up among those followed.
        const bool visited = link.visited || (!link.href.empty() && VisitedLinks::Get().Contains(link.href));
        linkColours.push_back(visited ? document_.visitedLinkColour : document_.linkColour);
    }
    std::vector<Pixel> colours;
    for (const HtmlRun& run : document_.runs) {
        // A run inside a link takes the link colour just when its style has the Link bit too;
        // otherwise its own colour or the document's text colour applies.
        const bool linked = run.link && (run.style & HtmlStyle::Link) != 0;
        colours.push_back(linked ? linkColours[*run.link] : run.colour.value_or(document_.textColour));
    }
    return colours;
}

void CHtmlText::NoteLinkPlaces(const HtmlFlow& flow, const Rect& area, int scroll)
{
    // Boxes are in surface coordinates and depend on the scroll, so each Render starts them again.
    for (HtmlLink& link : document_.links)
        link.hitBoxes.clear();

    const Point origin = GetOrigin(area, scroll);
    // Counts characters over all the runs, so that it matches the index stored in each placed
    // character. It must advance for runs without a link as well.
    int index = 0;
    for (const HtmlRun& run : document_.runs) {
        // An anchor often has no text of its own, so its place is that of whatever follows.
        if (run.link && (&run == &document_.runs.front() || (&run)[-1].link != run.link))
            document_.links[*run.link].firstY = document_.topMargin + GetPlaceOfIndex(flow, index).y;
        index += static_cast<int>(run.text.size());
    }

    for (const PlacedChar& placed : flow.chars) {
        const std::optional<std::size_t> link = document_.runs[static_cast<std::size_t>(placed.run)].link;
        // Cut to the visible area, so that a part of a link that is scrolled out of view can't be
        // hit.
        const Rect cell = Rect::At(origin + GetPlace(placed), {placed.advance, kHtmlLineHeight}).Intersect(area);
        if (!link || cell.IsEmpty())
            continue;
        std::vector<Rect>& boxes = document_.links[*link].hitBoxes;
        // Neighbouring cells on one line grow into one box, so a link that wraps once gets two.
        // Past the limit no new line gets a box, though the last box can still widen.
        if (!boxes.empty() && boxes.back().top == cell.top)
            boxes.back() = boxes.back().Union(cell);
        else if (boxes.size() < kMaxHitBoxes)
            boxes.push_back(cell);
    }
}

void InvertPixels(Surface target, const Rect& area)
{
    // The complement is computed as an int, so the mask drops the bits that don't belong to the
    // pixel format. In 5-6-5, 0xF800 becomes 0x07FF, and inverting again brings it back.
    const Pixel mask = TextOptions::Get().use565 ? 0xFFFF : kWhite;
    const Rect inside = target.Clipped(area).Clip();
    for (int y = inside.top; y < inside.bottom; ++y) {
        for (int x = inside.left; x < inside.right; ++x)
            target.Set({x, y}, ~target.Get({x, y}) & mask);
    }
}
