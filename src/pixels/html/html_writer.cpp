/*
 * ToHtml makes one pass over the runs and compares each with the one before, so a tag is written
 * where the style or the colour changes and not around every run. The tag table drives the style
 * part of that comparison. ApplyFontSlot and DropEmptyRuns change a parsed document in place, so
 * they must come before it is written or shown if they are to have an effect. The angle functions
 * are plain substitutions built on one left-to-right scan.
 */
#include "pixels/html/html_writer.h"

#include <algorithm>

namespace {

struct StyleTag {
    unsigned bit;
    std::u16string_view open;
    std::u16string_view close;
};

// The order of the entries is the order in which tags are written between two runs, with closing
// and opening tags mixed. The six headings take six successive bits from Heading1 up.
constexpr StyleTag kStyleTags[] = {
    {HtmlStyle::Small, u"<SMALL>", u"<\\SMALL>"},
    {HtmlStyle::Big, u"<BIG>", u"<\\BIG>"},
    {HtmlStyle::Italic, u"<I>", u"<\\I>"},
    {HtmlStyle::Bold, u"<B>", u"<\\B>"},
    {HtmlStyle::Underline, u"<U>", u"<\\U>"},
    {HtmlStyle::Emphasis, u"<EM>", u"<\\EM>"},
    {HtmlStyle::Strong, u"<STRONG>", u"<\\STRONG>"},
    {HtmlStyle::Heading1, u"<H1>", u"<\\H1>"},
    {HtmlStyle::Heading1 << 1, u"<H2>", u"<\\H2>"},
    {HtmlStyle::Heading1 << 2, u"<H3>", u"<\\H3>"},
    {HtmlStyle::Heading1 << 3, u"<H4>", u"<\\H4>"},
    {HtmlStyle::Heading1 << 4, u"<H5>", u"<\\H5>"},
    {HtmlStyle::Heading1 << 5, u"<H6>", u"<\\H6>"},
    {HtmlStyle::AlignRight, u"< >", u"<\\ >"},
    {HtmlStyle::AlignCenter, u"<CENTER>", u"<\\CENTER>"},
};

void AppendAscii(CUnicodeString& out, const std::string& text)
{
    out += UniStrFromAscii(text);
}

// Matches are taken from left to right and inserted text is not scanned again. The text looked for
// must not be empty: it would match everywhere without moving on, and the loop would not end.
CUnicodeString Replace(std::u16string_view text, std::u16string_view from, std::u16string_view to)
{
    CUnicodeString out;
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at).starts_with(from)) {
            out += to;
            at += from.size();
        } else {
            out += text[at++];
        }
    }
    return out;
}

} // namespace

CUnicodeString EscapeAngles(std::u16string_view text)
{
    // Neither replacement produces a character that the other looks for, so their order makes no
    // difference. An ampersand stays as it is.
    return Replace(Replace(text, u"<", u"&lt"), u">", u"&gt");
}

CUnicodeString UnescapeAngles(std::u16string_view text)
{
    return Replace(Replace(text, u"&lt", u"<"), u"&gt", u">");
}

CUnicodeString ToHtml(const HtmlDocument& document, bool markup)
{
    // This comes before the test of markup, so such a document gives the same text whether markup
    // is asked for or not.
    if (document.Has(HtmlFlag::PlainText | HtmlFlag::NoLinks))
        return document.runs.empty() ? CUnicodeString() : UnescapeAngles(document.runs.back().text);
    CUnicodeString out;
    if (!markup) {
        for (const HtmlRun& run : document.runs)
            out += run.text;
        return out;
    }
    out += u"<TITLE>";
    out += document.title;
    out += u"<\\TITLE>\n<BODY ";
    // A zero is left out, be it a margin or a colour. Colours are written in hexadecimal and
    // margins in decimal.
    const auto attribute = [&out](const char* format, int number) {
        if (number != 0)
            AppendAscii(out, Format(format, number));
    };
    attribute("TEXT=%X ", document.textColour);
    attribute("BGCOLOR=%X ", document.backgroundColour);
    attribute("LINK=%X ", document.linkColour);
    attribute("VLINK=%X ", document.visitedLinkColour);
    attribute("TOPMARGIN=%d ", document.topMargin);
    attribute("RIGHTMARGIN=%d ", document.rightMargin);
    attribute("BOTTOMMARGIN=%d ", document.bottomMargin);
    attribute("LEFTMARGIN=%d ", document.leftMargin);
    out += u">\n";
    // The comparison starts from no style and the document's own colour, so the first run opens
    // all of its tags but gets no colour tag unless it differs from the body.
    unsigned previousStyle = 0;
    Pixel previousColour = document.textColour;
    for (const HtmlRun& run : document.runs) {
        for (const StyleTag& tag : kStyleTags) {
            const bool had = (previousStyle & tag.bit) != 0;
            const bool has = (run.style & tag.bit) != 0;
            if (had && !has)
                out += tag.close;
            else if (has && !had)
                out += tag.open;
        }
        const Pixel colour = run.colour.value_or(document.textColour);
        // A colour is never closed but replaced by the next one. Runs with no colour, a red and no
        // colour again give two tags, the second naming the document's text colour.
        if (colour != previousColour)
            AppendAscii(out, Format("<BASEFONT COLOR=%X>", colour));
        // The text goes out as it is stored; angles are not escaped here.
        out += run.text;
        previousStyle = run.style;
        previousColour = colour;
    }
    out += u"<\\BODY>\n";
    return out;
}

void ApplyFontSlot(HtmlDocument& document, int slot)
{
    // A run that is already small or big keeps its size, and a slot other than 0 or 2 changes
    // nothing.
    for (HtmlRun& run : document.runs)
        if ((run.style & (HtmlStyle::Small | HtmlStyle::Big)) == 0)
            run.style |= slot == 2 ? unsigned{HtmlStyle::Small} : slot == 0 ? unsigned{HtmlStyle::Big} : 0u;
}

void DropEmptyRuns(HtmlDocument& document)
{
    // The 3D program never adds a run for an empty span, so none is kept, at the end either.
    std::erase_if(document.runs, [](const HtmlRun& run) { return run.text.empty(); });
}
