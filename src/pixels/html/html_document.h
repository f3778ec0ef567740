// Rich text as its tags describe it: runs of one style each, and links.
#pragma once

#include <optional>
#include <vector>

#include "base/geometry.h"
#include "base/ids.h"
#include "base/text.h"

/// What a document, and the view that shows it, is made with.
struct HtmlFlag {
    enum : unsigned {
        SingleLine = 0x1, ///< No wrapping; a line feed takes no room.
        ReadOnly = 0x2,
        NoScrollBar = 0x4, ///< Of the view.
        NoWrap = 0x8,
        Ellipsis = 0x10,     ///< No wrapping; "..." stands for what does not fit.
        PlainText = 0x20,    ///< No tags are read: the way to show what another player wrote.
        NoLinks = 0x40,      ///< Neither links nor the head are read.
        NoBackground = 0x80, ///< Of the view.
        ShrinkToFit = 0x100, ///< A run too long for one line is drawn smaller.
        Clickable = 0x200,   ///< Of the view.
        FirstRunOnly = 0x400,
        AllBold = 0x800,
        AllItalic = 0x1000,
        PaperBackground = 0x2000, ///< Of the view.
        Shadow = 0x4000,
        Outline = 0x8000,
    };
};

/// The style of a run. The Unicode fonts read the same bits.
struct HtmlStyle {
    enum : unsigned {
        Small = 0x2,
        Big = 0x4,
        Italic = 0x8,
        Bold = 0x10,
        Underline = 0x20,
        Emphasis = 0x40,
        Strong = 0x80,
        Heading1 = 0x100, ///< The next five bits are the lesser headings.
        AnyHeading = 0x3F00,
        AlignRight = 0x4000,
        AlignCenter = 0x8000,
        Link = 0x10000,
    };
};

struct HtmlRun {
    CUnicodeString text;
    std::optional<Pixel> colour; ///< The document's text colour when there is none.
    unsigned style = 0;
    std::optional<std::size_t> link;
    int indent = 0;
};

struct HtmlLink {
    CUnicodeString name;
    CUnicodeString href;
    bool internal = false;
    bool visited = false;
    // As of the last drawing:
    std::optional<int> firstY; ///< In the document.
    std::vector<Rect> hitBoxes;
};

struct HtmlDocument {
    unsigned flags = 0;
    Pixel textColour = 1;
    Pixel backgroundColour = 0;
    Pixel linkColour = 0x673F;
    Pixel visitedLinkColour = 0x7C00;
    int topMargin = 0;
    int rightMargin = 0;
    int bottomMargin = 0;
    int leftMargin = 0;
    CUnicodeString title = u"Untitled";
    std::vector<HtmlRun> runs;
    std::vector<HtmlLink> links;

    bool Has(unsigned anyFlag) const { return (flags & anyFlag) != 0; }
};

/// Any text is a document: tags match by their beginning, unknown ones are skipped, and a closing tag that nothing
/// opened ends the body. A backslash, which is itself shown, keeps the next character from starting a tag.
HtmlDocument ParseHtml(std::u16string_view text, unsigned flags, Pixel textColour);
