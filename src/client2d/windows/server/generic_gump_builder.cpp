/*
 * Turns the commands of a server's layout into the element tree of a window. Apply takes them in
 * order and keeps the current page, the current group and the last placed element, on which later
 * commands depend. New elements enter the tree through Place, which charges them to a budget of
 * elements and pixels. Once that is spent, further pieces are dropped, while commands that set the
 * window's flags still work. Places and sizes are clamped on the way from command to area.
 */
#include "client2d/windows/server/generic_gump_builder.h"

#include "client2d/ui/html/html_view.h"
#include "client2d/ui/server_gump_positions.h"
#include "data/cliloc.h"
#include "pixels/art.h"
#include "pixels/unicode_text.h"
#include "world/server_gump.h"

namespace {

using Element = GenericGumpElement;
using Kind = Element::Kind;

// Far beyond any real window. They bound the memory and the time that a server can make us spend on one.
constexpr int kMaxElements = 10'000;
// Enough for eleven pieces of the largest size, 2048 by 2048 or 4,194,304 pixels, but not for
// twelve.
constexpr std::int64_t kMaxPixels = 48'000'000;
constexpr int kMaxGroupDepth = 64;
constexpr std::size_t kMaxTextLength = 1023;
constexpr std::size_t kMaxHtmlLength = 65'535;
constexpr std::int64_t kPixelsPerCharacter = 64; ///< A text costs time and memory even where it has no area.
constexpr GumpArtId kMaxFrameArt = 1 << 24;

constexpr int kOutlineRoom = 2;
constexpr int kDefaultEntryLimit = 1024;
constexpr Pixel kLightHtmlText = 0x7BDE;

Point Bounded(int x, int y)
{
    constexpr int kLimit = CGenericGump::kMaxSide;
    return {std::clamp(x, -kLimit, kLimit), std::clamp(y, -kLimit, kLimit)};
}

Rect AreaOf(const LayoutCommand& command, Size size, int extra = 0)
{
    // The extra is added after clamping: a width of 5000 with an extra of 2 gives 2050, and a
    // negative width gives 2.
    const auto side = [&](int length) { return std::clamp(length, 0, CGenericGump::kMaxSide) + extra; };
    return Rect::At(Bounded(command.numbers[0], command.numbers[1]), {side(size.width), side(size.height)});
}

/// For the commands that begin with x, y, width and height.
Rect GivenArea(const LayoutCommand& command, int extra = 0)
{
    return AreaOf(command, {command.numbers[2], command.numbers[3]}, extra);
}

/// For the commands that begin with x, y and an art.
Element WithArt(Kind kind, const LayoutCommand& command)
{
    const GumpArtId art = command.numbers[2];
    return {.kind = kind, .area = AreaOf(command, GetGumpArtSize(art)), .art = art, .onArt = command.numbers[3]};
}

Element MakePicture(const LayoutCommand& command)
{
    Element picture =
        WithArt(EqualsNoCase(command.className, "VirtueGumpItem") ? Kind::Virtue : Kind::Picture, command);
    // The fourth number is a hue here. WithArt has stored it as `onArt` as well, which goes unused
    // because nothing switches a picture on.
    picture.hue = command.numbers[3];
    return picture;
}

Element MakeItemPicture(const LayoutCommand& command)
{
    const Element::Item asked{command.numbers[2], command.numbers[3]};
    Element::Item item = SubstituteItem(asked);
    if (asked.hue != 0 || command.keyword == LayoutKeyword::TilePicHue)
        item.hue = asked.hue;
    return {.kind = Kind::ItemPicture, .area = AreaOf(command, GetArtImage(item.graphic).GetSize()), .item = item};
}

Element MakeSwitch(Kind kind, const LayoutCommand& command)
{
    const GumpSwitch read = ReadGumpSwitch(command);
    Element element = WithArt(kind, command);
    element.on = read.on;
    element.id = read.id;
    return element;
}

Element MakeButton(const LayoutCommand& command)
{
    const GumpButton read = ReadGumpButton(command);
    Element button = WithArt(Kind::Button, command);
    button.replies = read.replies;
    button.targetPage = read.page;
    button.id = read.replyId;
    if (read.item)
        button.item = {read.item->graphic, read.item->hue, Bounded(read.item->at.x, read.item->at.y)};
    return button;
}

Element* FindGroup(const Element& within, int number)
{
    for (const auto& child : within.children) {
        if (child->kind != Kind::Group)
            continue;
        // Searches depth first in layout order, so of several groups with one number the earliest
        // is found. The limit on group depth also bounds this recursion.
        if (Element* found = child->id == number ? child.get() : FindGroup(*child, number))
            return found;
    }
    return nullptr;
}

int DepthOf(const Element* element)
{
    // Counts the element itself: the root has depth 1, and null has 0.
    int depth = 0;
    for (; element != nullptr; element = element->parent)
        ++depth;
    return depth;
}

} // namespace

GenericGumpBuilder::GenericGumpBuilder(CGenericGump& gump, const std::vector<CUnicodeString>& lines)
    : gump_(gump), lines_(lines), group_(&gump.root_), elementsLeft_(kMaxElements), pixelsLeft_(kMaxPixels)
{
}

void GenericGumpBuilder::Apply(const LayoutCommand& command)
{
    const int number = command.numbers[0];
    switch (command.keyword) {
    case LayoutKeyword::Page:
        // A new page also leaves the current group. Both commands lead straight to the root,
        // however deep the group was.
        page_ = number;
        [[fallthrough]];
    case LayoutKeyword::EndGroup:
        group_ = &gump_.root_;
        break;
    case LayoutKeyword::Group:
        BeginGroup(number);
        break;
    case LayoutKeyword::NoDispose:
        gump_.closable = false;
        break;
    case LayoutKeyword::NoMove:
        gump_.movable_ = false;
        break;
    case LayoutKeyword::NoClose:
        gump_.rightClickCloses_ = false;
        break;
    case LayoutKeyword::Tooltip:
        if (last_ != nullptr)
            last_->tooltip = number;
        break;
    case LayoutKeyword::MasterGump:
        SetServerGumpMaster(gump_.gumpId_, static_cast<std::uint32_t>(number));
        break;
    case LayoutKeyword::HtmlGump:
    case LayoutKeyword::XmfHtmlGump:
    case LayoutKeyword::XmfHtmlGumpColor:
    case LayoutKeyword::XmfHtmlTok:
        // Asked before the text is looked up and formatted, so a full window costs no further work
        // on it.
        if (!IsFull())
            AddHtml(command);
        break;
    default:
        // A full window skips MakeElement, which would measure texts and load art for nothing.
        if (std::optional<Element> element = IsFull() ? std::nullopt : MakeElement(command))
            Place(std::move(*element));
    }
}

std::optional<Element> GenericGumpBuilder::MakeElement(const LayoutCommand& command) const
{
    const auto& n = command.numbers;
    switch (command.keyword) {
    case LayoutKeyword::GumpPic:
        return MakePicture(command);
    case LayoutKeyword::TilePic:
    case LayoutKeyword::TilePicHue:
        return MakeItemPicture(command);
    case LayoutKeyword::Text: {
        // Cut to the same length as in MakeText, so the area fits the text that is kept.
        const TextExtent extent = MeasureUnicodeLine(Line(n[3]).substr(0, kMaxTextLength));
        return MakeText(Kind::Text, AreaOf(command, {extent.width, extent.height}, kOutlineRoom), n[2], n[3]);
    }
    case LayoutKeyword::CroppedText:
        return MakeText(Kind::CroppedText, GivenArea(command, kOutlineRoom), n[4], n[5]);
    case LayoutKeyword::TextEntry:
    case LayoutKeyword::TextEntryLimited: {
        const GumpEntry read = ReadGumpEntry(command);
        Element entry = MakeText(Kind::TextEntry, GivenArea(command, kOutlineRoom), read.hue, read.line);
        entry.id = read.id;
        // Without a limit the entry takes 1024 characters. A negative limit becomes 0, as the cast
        // would turn it into a huge one.
        entry.maxLength = static_cast<std::size_t>(std::max(read.limit.value_or(kDefaultEntryLimit), 0));
        return entry;
    }
    case LayoutKeyword::Radio:
        return MakeSwitch(Kind::Radio, command);
    case LayoutKeyword::CheckBox:
        return MakeSwitch(Kind::CheckBox, command);
    case LayoutKeyword::Button:
    case LayoutKeyword::ButtonTileArt:
        return MakeButton(command);
    case LayoutKeyword::ResizePic:
        return Element{.kind = Kind::Frame, .area = AreaOf(command, {n[3], n[4]}), .art = std::min(n[2], kMaxFrameArt)};
    case LayoutKeyword::CheckerTrans:
        return Element{.kind = Kind::Checkered, .area = GivenArea(command)};
    case LayoutKeyword::GumpPicTiled:
        return Element{.kind = Kind::TiledPicture, .area = GivenArea(command), .art = n[4]};
    default:
        return std::nullopt;
    }
}

Element GenericGumpBuilder::MakeText(Kind kind, const Rect& area, int hue, int line) const
{
    return {.kind = kind, .area = area, .hue = hue, .text = CUnicodeString(Line(line).substr(0, kMaxTextLength))};
}

Element* GenericGumpBuilder::Place(Element element)
{
    // Charged before the check, so the piece that overdraws the budget is itself refused. The
    // product is taken in 64 bits, and a text of 1023 characters adds 65,472 pixels to its area.
    pixelsLeft_ -= std::int64_t{element.area.Width()} * element.area.Height();
    pixelsLeft_ -= kPixelsPerCharacter * std::ssize(element.text);
    if (group_ == nullptr || IsFull())
        return nullptr;
    --elementsLeft_;

    // A group starts out showing the page it was placed on, so pieces that follow it on that page
    // are visible within it.
    element.page = element.shownPage = page_;
    element.parent = group_;
    // Elements are held by pointer, so `group_`, `last_` and the window's `focused_` stay valid
    // while the lists grow.
    last_ = group_->children.emplace_back(std::make_unique<Element>(std::move(element))).get();
    // The first text entry of the layout gets the caret when the window opens.
    if (last_->kind == Kind::TextEntry && gump_.focused_ == nullptr)
        gump_.focused_ = last_;
    return last_;
}

void GenericGumpBuilder::BeginGroup(int number)
{
    if (IsFull())
        return;
    if (DepthOf(group_) < kMaxGroupDepth)
        Place({.kind = Kind::Group, .id = number});
    // A number that was used before leads back to the earliest group that bears it, and 0 leads to
    // the root. If none is found, as when the depth limit refused a new group, `group_` is null
    // and Place drops the pieces that follow, until a command sets a group again.
    group_ = number == 0 ? &gump_.root_ : FindGroup(gump_.root_, number);
}

void GenericGumpBuilder::AddHtml(const LayoutCommand& command)
{
    const auto& n = command.numbers;
    const bool withArguments = command.keyword == LayoutKeyword::XmfHtmlTok;
    // With arguments, the background, scroll bar, colour and message are numbers 4 to 7. Otherwise
    // the text or message is number 4, followed by background and scroll bar, and number 7 is a
    // colour for XmfHtmlGumpColor alone.
    const bool background = n[withArguments ? 4 : 5] != 0;
    const bool scrollBar = n[withArguments ? 5 : 6] != 0;
    const int colour = withArguments ? n[6] : command.keyword == LayoutKeyword::XmfHtmlGumpColor ? n[7] : 0;
    const CUnicodeString text =
        command.keyword == LayoutKeyword::HtmlGump
            ? CUnicodeString(Line(n[4]))
            : GetFormattedCliloc(static_cast<MessageId>(n[withArguments ? 7 : 4]), command.messageArguments);

    // Place charges an element's own text, which stays empty for rich text, so its length is
    // charged here, before the check in Place.
    pixelsLeft_ -= kPixelsPerCharacter * std::ssize(text);
    Element* element = Place({.kind = Kind::Html, .area = GivenArea(command)});
    // No child gump is made for a refused element, since nothing in the tree would show or hide
    // it.
    if (element == nullptr)
        return;

    unsigned flags = HtmlFlag::ReadOnly | HtmlFlag::PaperBackground;
    if (!background)
        flags |= HtmlFlag::NoBackground;
    if (!scrollBar)
        flags |= HtmlFlag::NoScrollBar;
    // Light text is used just for a scroll bar without a background; other cases get black. A
    // colour other than 0 in the command overrides both.
    const Pixel usual = scrollBar && !background ? kLightHtmlText : kOpaqueBlack;
    element->view = &gump_.Add<CHtmlView>(element->area.Origin(), element->area.GetSize(), flags);
    element->view->SetText(text.substr(0, kMaxHtmlLength), colour != 0 ? static_cast<Pixel>(colour) : usual);
}

std::u16string_view GenericGumpBuilder::Line(int index) const
{
    // The index comes from the server; one outside the list gives an empty text.
    if (index < 0 || index >= std::ssize(lines_))
        return {};
    return lines_[static_cast<std::size_t>(index)];
}
