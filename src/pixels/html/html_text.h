// A rich text that measures and draws itself in the Unicode fonts, and knows its links and where its caret goes.
#pragma once

#include <deque>

#include "base/singleton.h"
#include "pixels/html/html_flow.h"
#include "pixels/surface.h"

/// The last 500 addresses that were followed, in any document.
class VisitedLinks : public Singleton<VisitedLinks> {
public:
    void Add(const CUnicodeString& href);
    bool Contains(std::u16string_view href) const;

private:
    std::deque<CUnicodeString> hrefs_;
};

/// Indexes of characters; -1 is none. Equal ends select nothing.
struct HtmlSelection {
    int caret = -1;
    int end = -1;

    int First() const { return std::min(caret, end); }
    int Last() const { return std::max(caret, end); }
    bool Contains(int index) const { return First() >= 0 && index >= First() && index < Last(); }
};

/// What a click on a link asks for. Carrying it out is the caller's business.
struct LinkAction {
    enum class Kind {
        None,
        Scroll,   ///< To `y` of the document.
        External, ///< `href` is an address.
        Internal, ///< `href` is a staff command.
        Help,     ///< `href` begins with '?'.
    };

    Kind kind = Kind::None;
    CUnicodeString href;
    int y = 0;
};

class CHtmlText {
public:
    /// `flags` are `HtmlFlag`s.
    CHtmlText(std::u16string_view text, unsigned flags, Pixel textColour);
    /// A document that was parsed and then adjusted by its owner.
    explicit CHtmlText(HtmlDocument document) : document_(std::move(document)) {}

    const HtmlDocument& Document() const { return document_; }
    void SetLinkColour(Pixel colour) { document_.linkColour = colour; }
    /// The text of the first run, which is all that can be edited.
    CUnicodeString& EditableText() { return document_.runs.front().text; }

    /// The size needed when wrapped to `width`, margins included. It errs on the large side.
    Size Layout(int width) const;

    /// Fills `target.Clip()` with the text, moved up by `scroll`, and gives the document's whole height.
    int Render(Surface target, int scroll = 0, HtmlSelection selection = {}, bool fillBackground = false);

    // `at` is in the coordinates of the last `Render`.
    HtmlLink* LinkAt(Point at);
    LinkAction ActivateLink(Point at);

    // `area` is where the text is drawn. Both give nothing for a read-only document.
    std::optional<int> CharIndexAtPoint(Point at, const Rect& area, int scroll) const;
    std::optional<Point> CharPosition(int index, const Rect& area, int scroll) const;

private:
    HtmlFlow Flow(int width, FlowPurpose purpose) const;
    Point GetOrigin(const Rect& area, int scroll) const;
    std::vector<Pixel> GetRunColours() const;
    void NoteLinkPlaces(const HtmlFlow& flow, const Rect& area, int scroll);

    HtmlDocument document_;
};

/// Flips every colour in the rectangle: a caret, a selection or a highlight.
void InvertPixels(Surface target, const Rect& area);
