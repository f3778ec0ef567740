/*
 * Turns tagged text into a document of styled runs and links. The head is scanned first for a
 * title and body attributes, and gives the stretch of text that the body parser then reads. That
 * parser gathers text until a tag, stores it as a run in the look of the innermost open level, and
 * then opens or closes a level. Readers take views by reference and shorten them from the front,
 * so what remains shows how far reading has come. Limits on runs, links and lengths bound what a
 * text can make the document hold.
 */
#include "pixels/html/html_document.h"

#include <algorithm>

#include "data/strings.h"

namespace {

using Text = std::u16string_view;

constexpr std::size_t kMaxRuns = 2000;
constexpr std::size_t kMaxLinks = 500;
constexpr std::size_t kMaxAttributeLength = 255;
constexpr int kMaxMargin = 0x7FFF;
constexpr int kQuoteIndent = 20;
constexpr Pixel kQuoteColour = 0x01E0;
constexpr int kNormalFontSize = 4;
/// A value is read at every place of its tag until one is taken, so each reading must look at only a few characters.
/// No colour, margin or size needs more than these.
constexpr std::size_t kMaxNumberLength = 16;

/// `name` is in capitals.
bool BeginsWith(Text text, std::string_view name)
{
    // Just the letters a to z are folded to capitals. A text shorter than the name gives a shorter
    // piece, which is unequal, so no length check is needed.
    return std::ranges::equal(text.substr(0, name.size()), name, [](char16_t unit, char capital) {
        return (unit >= 'a' && unit <= 'z' ? unit - 'a' + 'A' : unit) == capital;
    });
}

bool TakeName(Text& text, std::string_view name)
{
    // On failure the text is untouched, so callers can try one name after another at the same
    // place.
    if (!BeginsWith(text, name))
        return false;
    text.remove_prefix(name.size());
    return true;
}

/// The place of the next `wanted` that no backslash protects; the text's length when there is none.
std::size_t FindUnescaped(Text text, char16_t wanted, std::size_t from = 0)
{
    while (from < text.size() && text[from] != wanted)
        from += text[from] == '\\' ? 2 : 1;
    // A backslash at the very end makes the step of two overshoot, hence the limit. In "a\<b<" the
    // result is 4: the first bracket is stepped over together with its backslash.
    return std::min(from, text.size());
}

/// Takes a tag off the front of `text` and gives what stands between its brackets. One without ">" runs to the end.
Text TakeTag(Text& text)
{
    // The text must begin with "<". For "<B>x" the ">" is at 2, so one unit is taken and three are
    // removed. With no ">" the count becomes huge and the substring runs to the end.
    const Text inside = text.substr(1, text.find('>') - 1);
    text.remove_prefix(std::min(inside.size() + 2, text.size()));
    return inside;
}

int ReadNumber(Text text)
{
    // Margins and font sizes go through the colour reader too. Callers take a negative result to
    // mean that no number stands here.
    return ParseHtmlColor(text.substr(0, kMaxNumberLength));
}

std::optional<Pixel> ReadColour(Text text)
{
    const int named = ColorNameTo555(text);
    const int colour = named >= 0 ? named : ReadNumber(text);
    // Pixels have 15 bits, so a larger number counts as no colour and is not cut down.
    return colour >= 0 && colour <= 0x7FFF ? std::optional(static_cast<Pixel>(colour)) : std::nullopt;
}

// Exactly one of the two member pointers is set in each row of the table; it says both where the
// value goes and how it is read.
struct BodyAttribute {
    std::string_view name;
    Pixel HtmlDocument::*colour = nullptr;
    int HtmlDocument::*margin = nullptr;

    bool TakeValue(HtmlDocument& document, Text text) const
    {
        if (colour != nullptr) {
            const std::optional<Pixel> value = ReadColour(text);
            // An unreadable value leaves the field as it was. The false result makes the caller
            // try again one place further on.
            document.*colour = value.value_or(document.*colour);
            return value.has_value();
        }
        const int value = ReadNumber(text);
        if (value >= 0)
            document.*margin = std::min(value, kMaxMargin);
        return value >= 0;
    }
};

constexpr BodyAttribute kBodyAttributes[] = {
    {"TEXT", &HtmlDocument::textColour},
    {"BGCOLOR", &HtmlDocument::backgroundColour},
    {"LINK", &HtmlDocument::linkColour},
    {"VLINK", &HtmlDocument::visitedLinkColour},
    {"TOPMARGIN", nullptr, &HtmlDocument::topMargin},
    {"BOTTOMMARGIN", nullptr, &HtmlDocument::bottomMargin},
    {"LEFTMARGIN", nullptr, &HtmlDocument::leftMargin},
    {"RIGHTMARGIN", nullptr, &HtmlDocument::rightMargin},
};

void ReadBodyAttributes(HtmlDocument& document, Text tag)
{
    const BodyAttribute* pending = nullptr;
    while (!tag.empty()) {
        // A name waits until a value can be read, so an equals sign or blanks between them are
        // passed over. Another name in the meantime takes its place. The value itself is not
        // removed here; its units are dropped one by one below.
        if (pending != nullptr && pending->TakeValue(document, tag))
            pending = nullptr;
        const auto* named =
            std::ranges::find_if(kBodyAttributes, [&](const BodyAttribute& row) { return TakeName(tag, row.name); });
        if (named != std::end(kBodyAttributes))
            pending = named;
        else
            tag.remove_prefix(1);
    }
}

/// Gives the text of the body.
Text ParseHead(HtmlDocument& document, Text text)
{
    // Without a BODY tag the whole text is the body. All views here are ends of the same text, so
    // the difference of two sizes is the distance between their starts.
    Text body = text;
    // A flag rather than an optional: clang-tidy's check of optional accesses does not finish on this loop otherwise.
    bool titled = false;
    Text fromTitle;
    for (std::size_t at = FindUnescaped(text, '<'); at < text.size(); at = FindUnescaped(text, '<', at + 1)) {
        Text rest = text.substr(at);
        if (BeginsWith(rest, "<TITLE")) {
            TakeTag(rest);
            titled = true;
            fromTitle = rest;
            // The loop adds one before it searches on, so this lands on the first unit after the
            // tag. For "<BODY>x" the same sum below gives 7 - 1 - 1 = 5, and the search goes on at
            // 6.
            at = text.size() - rest.size() - 1;
        } else if (titled && BeginsWith(rest, "</TITLE")) {
            document.title = fromTitle.substr(0, std::min(fromTitle.size() - rest.size(), kMaxAttributeLength));
        } else if (BeginsWith(rest, "<BODY")) {
            ReadBodyAttributes(document, TakeTag(rest));
            body = rest;
            at = text.size() - rest.size() - 1;
        } else if (BeginsWith(rest, "</BODY")) {
            // Both views end where the text ends, so this cuts the body just before the closing
            // tag.
            return body.substr(0, body.size() - rest.size());
        }
    }
    return body;
}

enum class TagKind { Style, Block, AlignedBlock, Quote, LineBreak, BaseFont, Anchor };

// A row's clears are applied before its sets, so H2 within H1 goes from 0x100 to none to 0x200.
// "BR" must stand before "B", which would otherwise match it first.
struct Tag {
    std::string_view name;
    TagKind kind;
    unsigned sets = 0;
    unsigned clears = 0;
};

/// Names match by their beginning, so the order matters.
constexpr Tag kTags[] = {
    {"BASEFONT", TagKind::BaseFont},
    {"STRONG", TagKind::Style, HtmlStyle::Strong, HtmlStyle::Emphasis},
    {"CENTER", TagKind::Block, HtmlStyle::AlignCenter, HtmlStyle::AlignRight},
    {"SMALL", TagKind::Style, HtmlStyle::Small, HtmlStyle::Big},
    {"BIG", TagKind::Style, HtmlStyle::Big, HtmlStyle::Small},
    {"DIV", TagKind::AlignedBlock},
    {"BQ", TagKind::Quote},
    {"BR", TagKind::LineBreak},
    {"EM", TagKind::Style, HtmlStyle::Emphasis, HtmlStyle::Strong},
    {"H1", TagKind::Style, HtmlStyle::Heading1, HtmlStyle::AnyHeading},
    {"H2", TagKind::Style, HtmlStyle::Heading1 << 1, HtmlStyle::AnyHeading},
    {"H3", TagKind::Style, HtmlStyle::Heading1 << 2, HtmlStyle::AnyHeading},
    {"H4", TagKind::Style, HtmlStyle::Heading1 << 3, HtmlStyle::AnyHeading},
    {"H5", TagKind::Style, HtmlStyle::Heading1 << 4, HtmlStyle::AnyHeading},
    {"H6", TagKind::Style, HtmlStyle::Heading1 << 5, HtmlStyle::AnyHeading},
    {"B", TagKind::Style, HtmlStyle::Bold},
    {"I", TagKind::Style, HtmlStyle::Italic},
    {"U", TagKind::Style, HtmlStyle::Underline},
    {"P", TagKind::AlignedBlock},
    {"A", TagKind::Anchor},
};

bool EndsBlock(Text closingName)
{
    // These closing names add a line feed even if they do not match the open level.
    return std::ranges::any_of(std::initializer_list<std::string_view>{"CENTER", "DIV", "P", "BQ"},
                               [&](std::string_view name) { return BeginsWith(closingName, name); });
}

void ReadAlignment(HtmlRun& look, Text attributes)
{
    bool aligned = false;
    bool centre = false;
    bool right = false;
    for (; !attributes.empty(); attributes.remove_prefix(1)) {
        aligned = aligned || BeginsWith(attributes, "ALIGN");
        centre = centre || (aligned && BeginsWith(attributes, "CENTE"));
        right = right || (aligned && BeginsWith(attributes, "RIGHT"));
    }
    // Naming ALIGN is enough to drop the inherited alignment, so any value other than centre or
    // right gives the left. Centre wins if both words occur.
    if (aligned)
        look.style &= ~(HtmlStyle::AlignCenter | HtmlStyle::AlignRight);
    if (centre || right)
        look.style |= centre ? HtmlStyle::AlignCenter : HtmlStyle::AlignRight;
}

std::optional<int> ReadFontSize(Text text)
{
    if (BeginsWith(text, "BIG"))
        return 7;
    if (BeginsWith(text, "SMALL"))
        return 1;
    // Looks at the first unit, so the text must not be empty; the caller's loop sees to that.
    return text[0] >= '0' && text[0] <= '9' ? std::optional(ReadNumber(text)) : std::nullopt;
}

void ReadBaseFont(HtmlRun& look, Text attributes)
{
    int size = 0;
    bool awaitsSize = false;
    bool awaitsColour = false;
    while (!attributes.empty()) {
        if (TakeName(attributes, "SIZE")) {
            // SIZE without a readable value counts as normal size and so removes an inherited
            // Small or Big.
            size = kNormalFontSize;
            awaitsSize = true;
        } else if (TakeName(attributes, "COLOR")) {
            awaitsColour = true;
        } else {
            // The size is tried first, and a place that gave a size is not read as a colour too.
            if (const auto value = awaitsSize ? ReadFontSize(attributes) : std::nullopt) {
                size = *value;
                awaitsSize = false;
            } else if (const auto colour = awaitsColour ? ReadColour(attributes) : std::nullopt) {
                look.colour = colour;
                awaitsColour = false;
            }
            attributes.remove_prefix(1);
        }
    }
    // Zero means that no size was given, which keeps the inherited one. Otherwise only the side of
    // 4 matters: 7 gives Big, 2 gives Small and 4 gives neither.
    if (size > 0)
        look.style &= ~(HtmlStyle::Small | HtmlStyle::Big);
    if (size > 0 && size != kNormalFontSize)
        look.style |= size > kNormalFontSize ? HtmlStyle::Big : HtmlStyle::Small;
}

CUnicodeString TakeQuoted(Text& text)
{
    // Skips everything up to and including the opening quote. Without one the text is used up and
    // the value is empty.
    text.remove_prefix(std::min(FindUnescaped(text, '"') + 1, text.size()));
    const std::size_t end = FindUnescaped(text, '"');
    const Text value = text.substr(0, std::min(end, kMaxAttributeLength));
    // Removes the whole value even when just part of it was kept, so words inside it are not read
    // as attributes.
    text.remove_prefix(std::min(end + 1, text.size()));
    return CUnicodeString(value);
}

HtmlLink ReadLink(Text attributes)
{
    HtmlLink link;
    while (!attributes.empty()) {
        if (TakeName(attributes, "INT"))
            link.internal = true;
        else if (TakeName(attributes, "NAME"))
            link.name = TakeQuoted(attributes);
        else if (TakeName(attributes, "HREF"))
            link.href = TakeQuoted(attributes);
        else
            attributes.remove_prefix(1);
    }
    return link;
}

/// Open tags are kept on a stack of our own, so a server's nesting cannot exhaust the program's.
class BodyParser {
public:
    explicit BodyParser(HtmlDocument& document) : document_(document) {}

    // "a<B>b</B>c" gives three runs, the second of them bold. Plain text takes the first branch
    // out, as its whole length is read at once.
    void Parse(Text text)
    {
        while (!levels_.empty()) {
            const std::size_t length = document_.Has(HtmlFlag::PlainText) ? text.size() : FindUnescaped(text, '<');
            pending_ += text.substr(0, length);
            text.remove_prefix(length);
            // Past this point the text begins with "<", which TakeTag relies on.
            if (text.empty()) {
                AddRun();
                return;
            }
            if (Text tag = TakeTag(text); TakeName(tag, "/"))
                Close(tag);
            else
                Open(tag);
        }
    }

private:
    struct Level {
        const Tag* tag = nullptr; ///< None for the document itself.
        HtmlRun look;
    };

    void AddRun()
    {
        // The look never holds text of its own, so the swap leaves pending_ empty for the next
        // run.
        HtmlRun run = levels_.back().look;
        run.text.swap(pending_);
        // With both flags set, bold is the one added.
        if (document_.Has(HtmlFlag::AllBold | HtmlFlag::AllItalic))
            run.style |= document_.Has(HtmlFlag::AllBold) ? HtmlStyle::Bold : HtmlStyle::Italic;
        // Beyond the limit the text is dropped, but parsing goes on.
        if (document_.runs.size() < kMaxRuns)
            document_.runs.push_back(std::move(run));
    }

    void Close(Text name)
    {
        // Added before the run is stored, so the line feed belongs to the block that ends.
        if (EndsBlock(name))
            pending_ += u'\n';
        AddRun();
        if (const Tag* open = levels_.back().tag; open != nullptr && !BeginsWith(name, open->name))
            return;
        // A BASEFONT lasts for the rest of the level in which it stands, so the two end together.
        while (levels_.back().tag != nullptr && levels_.back().tag->kind == TagKind::BaseFont)
            levels_.pop_back();
        // The document's own level has no tag. Once it is popped the stack is empty, and Parse
        // stops with the remaining text unread.
        levels_.pop_back();
    }

    void Open(Text attributes)
    {
        // Stores the text so far in the old look. This happens for unknown tags too, which split a
        // run without changing its style.
        AddRun();
        // The matching row also takes its name off the front, so what is left is the attributes.
        const Tag* tag = std::ranges::find_if(kTags, [&](const Tag& row) { return TakeName(attributes, row.name); });
        if (tag == std::end(kTags))
            return;
        // A copy, so the new level inherits colour, indent and link, and closing it brings the
        // outer look back.
        HtmlRun look = levels_.back().look;
        look.style = (look.style & ~tag->clears) | tag->sets;
        if (Apply(tag->kind, attributes, look))
            levels_.push_back({tag, std::move(look)});
    }

    /// False when the tag opens no level.
    bool Apply(TagKind kind, Text attributes, HtmlRun& look)
    {
        switch (kind) {
        case TagKind::Style:
            return true;
        case TagKind::BaseFont:
            ReadBaseFont(look, attributes);
            return true;
        case TagKind::Anchor:
            return OpenLink(attributes, look);
        case TagKind::AlignedBlock:
            ReadAlignment(look, attributes);
            break;
        case TagKind::Quote:
            look.colour = kQuoteColour;
            // Nested quotes add up: two of them indent by 40.
            look.indent += kQuoteIndent;
            break;
        case TagKind::Block:
        case TagKind::LineBreak:
            break;
        }
        // Open has just emptied pending_, so nothing is lost. The line feed goes into the next
        // run, which has the new level's look, or the current one for a line break.
        pending_ = u"\n";
        return kind != TagKind::LineBreak;
    }

    bool OpenLink(Text attributes, HtmlRun& look)
    {
        if (document_.Has(HtmlFlag::NoLinks) || look.link || document_.links.size() == kMaxLinks)
            return false;
        // The size before the link is added is the index it will get.
        look.link = document_.links.size();
        // An anchor without an address still opens a level and has an index, but is not styled as
        // a link.
        if (!document_.links.emplace_back(ReadLink(attributes)).href.empty())
            look.style |= HtmlStyle::Link;
        return true;
    }

    HtmlDocument& document_;
    // One default level, the document's, so back() is valid from the start.
    std::vector<Level> levels_{1};
    CUnicodeString pending_; ///< Read, and not yet a run.
};

} // namespace

HtmlDocument ParseHtml(std::u16string_view text, unsigned flags, Pixel textColour)
{
    HtmlDocument document{.flags = flags, .textColour = textColour};
    // Either flag is enough to skip the head; title, colours and margins then keep their starting
    // values.
    const bool hasHead = !document.Has(HtmlFlag::PlainText | HtmlFlag::NoLinks);
    BodyParser(document).Parse(hasHead ? ParseHead(document, text) : text);
    return document;
}
