/*
 * Turns a server's gump layout into a window of pages and sends the player's answer back. The
 * constructor reads the layout into commands and goes over them twice: BuildPages measures and
 * makes the pages, then Parse draws on them or adds elements to them. The page, the radio group
 * and the last element carry over from one command to the next. Buttons and check boxes keep their
 * numbers as names; a press reaches Notify, which either sends the reply and closes the window or
 * turns the page. Moved windows leave their place in a shared memory, from which a later window
 * with the same key starts.
 */
#include "client3d/windows/server/generic_gump.h"

#include <algorithm>

#include "client3d/ui/callbacks.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/text_elements.h"
#include "data/cliloc.h"
#include "data/hues.h"
#include "pixels/art.h"
#include "pixels/gump_art.h"
#include "pixels/unicode_text.h"
#include "world/server_gump.h"

namespace {

// A server names the sizes of the pages. These bound what one window can cost: no side beyond what a screen shows,
// and no more pixels over all its pages than a few screens hold.
constexpr int kMaxPageSide = 2048;
// A page of the largest size has 2048 x 2048 = 4'194'304 pixels. Three of them fit in the budget;
// a fourth would make 16'777'216 and go beyond it.
constexpr std::int64_t kMaxPagePixels = 16'000'000;

constexpr int kTextHeight = 22;
constexpr Pixel kTextOutline = 0x8001;
constexpr int kPlainHueValue = 1;
constexpr std::size_t kTextColourEntry = 26;
constexpr std::size_t kEntryColourEntry = 30;
constexpr int kHtmlFrameArt = 3000;
constexpr int kHtmlInset = 2;
constexpr int kHtmlColour = 1;
constexpr int kLightHtmlColour = 0x7BDE;
constexpr std::uint32_t kTextFlags = TextFlag::kPlainText | TextFlag::kSingleLine;
constexpr std::uint32_t kEntryFlags = TextFlag::kEditable | TextFlag::kPlainText;
constexpr GumpArtId kSwitchExtraArt = 2;

constexpr HueId kVirtueHoverHue = 353;
constexpr Point kVirtuePopupCentre{155, 165};
constexpr int kVirtuePopupPadding = 15;
constexpr Pixel kVirtuePopupFill = 0x8000;
constexpr Pixel kVirtuePopupBorder = 0xFFC0;
constexpr std::size_t kVirtuePopupColourEntry = 26;
constexpr float kVirtuePopupOpacity = 0.5F;

/// A layout's hue h names entry h of the table, which is hue h + 1; one beyond the table gives the first.
Pixel LayoutHueColour(int hue, std::size_t entry)
{
    // Hue 0 gives number 1 and hue kHueCount - 1 gives kHueCount; -1 and kHueCount both fall back
    // to 1. The entry is not checked, so callers must pass one that the hue has.
    const int number = hue >= 0 && hue < kHueCount ? hue + 1 : 1;
    return GetHue(number).colours[entry];
}

CUnicodeString LineOf(std::span<const CUnicodeString> lines, int index)
{
    // The index comes from the layout and may point outside the lines that came with it; such an
    // index shows a fixed text instead of reading past the end. The signed size keeps the
    // comparison right for negative numbers.
    return index >= 0 && index < std::ssize(lines) ? lines[static_cast<std::size_t>(index)]
                                                   : CUnicodeString(kBadStringNumber);
}

// Sizes from the layout pass through here before they reach a buffer or a drawing loop: -5 becomes
// 0 and 5000 becomes 2048. Positions are not limited this way.
int ClampSide(int length)
{
    return std::clamp(length, 0, kMaxPageSide);
}

CUnicodeString Decimal(int value)
{
    return UniStrFromAscii(std::to_string(value));
}

/// The size of what a command draws on its page, for the commands that make a page grow.
std::optional<Rect> ExtentOf(const LayoutCommand& command)
{
    const auto& n = command.numbers;
    // The rectangle includes the position, because a page must reach the far edge of what is drawn
    // on it: a frame of 300 x 200 at 100, 50 needs a page of 400 x 250.
    const auto at = [&](Size size) { return Rect::At({n[0], n[1]}, {ClampSide(size.width), ClampSide(size.height)}); };
    switch (command.keyword) {
    case LayoutKeyword::GumpPic:
        return at(GetGumpArtSize(n[2]));
    case LayoutKeyword::GumpPicTiled:
        return at({n[2], n[3]});
    case LayoutKeyword::ResizePic:
        return at({n[3], n[4]});
    case LayoutKeyword::TilePic:
    case LayoutKeyword::TilePicHue:
        return at(GetArtImage(n[2]).GetSize());
    case LayoutKeyword::HtmlGump:
    case LayoutKeyword::XmfHtmlGump:
        // Only the background of an html area is painted on the page itself; without one the text
        // is an element with its own size and the page need not grow.
        return n[5] != 0 ? std::optional(at({n[2], n[3]})) : std::nullopt;
    default:
        return std::nullopt;
    }
}

// Visits the direct children of the pages, hidden ones too, so an answer includes what the player
// set on a page no longer shown. Pages go upwards from 0 and children from last to first, which
// fixes the order in the reply. The callback gets children of any type and must pick out its own.
template <class Each>
void ForEachSwitchOrEntry(const CInterfaceGenericGump& gump, Each each)
{
    for (int page = 0; page < kGenericPageCount; ++page)
        if (const CElement* shown = gump.Page(page))
            for (const CElement* child = shown->LastChild(); child != nullptr; child = child->PreviousSibling())
                each(*child);
}

// DrawOnPage treats a keyword accepted here that has no case of its own as a tiled picture, so a
// new one needs a case there too.
bool IsPageDrawing(LayoutKeyword keyword)
{
    return keyword == LayoutKeyword::ResizePic || keyword == LayoutKeyword::CheckerTrans ||
           keyword == LayoutKeyword::GumpPicTiled;
}

void DrawFrame(CElement& page, const LayoutCommand& command)
{
    const auto& n = command.numbers;
    int frame[9];
    // A frame is nine consecutive gump pictures: a first number of 100 uses 100 to 108.
    for (int piece = 0; piece < 9; ++piece)
        frame[piece] = n[2] + piece;
    page.DrawSizableBackground(n[0], n[1], ClampSide(n[3]), ClampSide(n[4]), frame, true, 0, 0);
}

void ClearCheckers(CElement& page, const LayoutCommand& command)
{
    const auto& n = command.numbers;
    const Surface pixels = page.Pixels();
    // Pixels are addressed directly below, so the area must first be cut to the page's buffer.
    const Rect area = Rect::At({n[0], n[1]}, {ClampSide(n[2]), ClampSide(n[3])}).Intersect(pixels.Clip());
    for (int row = area.top; row < area.bottom; ++row)
        for (int column = area.left; column < area.right; ++column)
            if ((row - n[1] + column - n[0]) % 2 == 0)
                *pixels.Address({column, row}) &= 0x7FFF;
    page.Invalidate();
}

void DrawTiled(CElement& page, const LayoutCommand& command)
{
    const auto& n = command.numbers;
    const Rect area = Rect::At({n[0], n[1]}, {ClampSide(n[2]), ClampSide(n[3])});
    const Size tile = GetGumpArtSize(n[4]);
    // The loops advance by the tile's size, so a picture without a size would never let them end.
    // Tiles are clipped to the area: with tiles 30 wide, an area 100 wide takes four columns, the
    // last cut to 10.
    if (tile.width > 0 && tile.height > 0)
        for (int row = area.top; row < area.bottom; row += tile.height)
            for (int column = area.left; column < area.right; column += tile.width)
                DrawGumpArtClipped(page.Pixels(), area, {column, row}, n[4]);
    page.Invalidate();
}

std::unique_ptr<CElement> MakeEntry(const GumpEntry& read, std::span<const CUnicodeString> lines)
{
    const std::uint32_t flags = read.limit ? kEntryFlags | TextFlag::kEnterSubmits : kEntryFlags;
    auto entry =
        std::make_unique<CTextArea>(GenericId::kEntry, read.at.x, read.at.y, ClampSide(read.size.width),
                                    ClampSide(read.size.height), LayoutHueColour(read.hue, kEntryColourEntry), flags);
    entry->SetText(LineOf(lines, read.line));
    constexpr int kLongest = static_cast<int>(kMaxGumpEntryLength);
    // A limit from the layout can shorten an entry but not lengthen it beyond kMaxGumpEntryLength;
    // a negative limit becomes 0. An entry without a limit gets the longest length.
    entry->SetMaxLength(read.limit ? std::clamp(*read.limit, 0, kLongest) : kLongest);
    entry->SetName(Decimal(read.id));
    // An entry takes the keyboard only while the focus is at its default, so a new window does not
    // take it from a field the player is typing in.
    if (Interface().keyboardFocus == Interface().defaultKeyboardFocus)
        SetKeyboardFocus(entry.get());
    return entry;
}

std::unique_ptr<CElement> MakeRadio(const GumpSwitch& read, int group)
{
    // The radio button gets its id as its value, while a check box gets it as its name; WriteReply
    // reads each from its own place.
    const std::array<GumpArtId, 8> looks{read.offArt, read.onArt, read.offArt, read.onArt,
                                         read.offArt, read.onArt, 0,           kSwitchExtraArt};
    return std::make_unique<CRadioGeneric>(GenericId::kRadio, group, read.id, read.at.x, read.at.y, read.on, looks,
                                           nullptr, u"", std::nullopt);
}

std::unique_ptr<CElement> MakeCheckBox(const GumpSwitch& read)
{
    const std::array<GumpArtId, 6> looks{read.offArt, read.onArt, read.offArt, read.onArt, read.offArt, read.onArt};
    auto box = std::make_unique<CToggle>(GenericId::kCheckBox, read.at.x, read.at.y, read.on ? 1 : 0, looks, 0,
                                         kSwitchExtraArt, nullptr, u"", std::nullopt);
    box->SetName(Decimal(read.id));
    return box;
}

/// None for a button that neither answers nor turns a page.
std::unique_ptr<CElement> MakeButton(const GumpButton& read)
{
    if (!read.replies && read.page == 0)
        return nullptr;
    // Replying comes before turning a page when a button asks for both. The id chosen here tells
    // Notify which it is, and the name holds the number that goes with it.
    const int kind = read.replies ? GenericId::kReplyButton : GenericId::kPageButton;
    const Point at = read.at;
    std::unique_ptr<CGenericButton> button =
        read.item
            ? std::make_unique<CGenericTileButton>(kind, at.x, at.y, read.art, read.pressedArt, read.item->graphic,
                                                   static_cast<HueId>(read.item->hue), read.item->at)
            : std::make_unique<CGenericButton>(kind, at.x, at.y, read.art, read.pressedArt);
    button->SetName(Decimal(read.replies ? read.replyId : read.page));
    return button;
}

} // namespace

void ClearGenericGumpPositions()
{
    if (auto* memory = GenericGumpPositions::Find())
        memory->positions.clear();
}

// --- Pages and the elements that only these windows make ---

CGenericPage::CGenericPage(Size extent)
{
    description = "interface gump : generic page";
    width = extent.width;
    height = extent.height;
    // CreateBuffer takes no size, so width and height must be set before it.
    CreateBuffer();
}

void CGenericPage::OnLeftUp(int px, int py)
{
    // The point is moved from the page's coordinates into its parent's: 5, 5 on a page at 10, 20
    // becomes 15, 25.
    if (Parent() != nullptr)
        Parent()->OnLeftUp(px + x, py + y);
}

CGenericTilePic::CGenericTilePic(int atX, int atY, int graphic, HueId hue)
{
    description = "generic tile pic";
    id = GenericId::kOther;
    x = atX;
    y = atY;
    const Size size = GetArtImage(graphic).GetSize();
    width = ClampSide(size.width);
    height = ClampSide(size.height);
    CreateBuffer();
    DrawItemArt(0, 0, graphic, hue);
}

// Finds the element at the same point among the picture's siblings and rewrites the point into
// that element's coordinates. With the picture at 10, 20, a press at 5, 5 is 15, 25 in the parent,
// and a button at 12, 20 receives it as 3, 5. If nothing is found, the point stays as it was.
CElement* CGenericTilePic::Beneath(int& px, int& py)
{
    CElement* parent = Parent();
    if (parent == nullptr)
        return nullptr;
    const int inParentX = px + x;
    const int inParentY = py + y;
    CElement* found = nullptr;
    for (CElement* child = parent->FirstChild(); child != nullptr && found == nullptr; child = child->NextSibling())
        if (child != this)
            found = child->FindDeepestAt(inParentX - child->x, inParentY - child->y, this, false, false);
    if (found == nullptr)
        return nullptr;
    // The element found may lie deeper than a sibling, so the way to its coordinates goes through
    // the screen position.
    const Point screen = parent->ScreenPosition() + Point{inParentX, inParentY};
    const Point origin = found->ScreenPosition();
    px = screen.x - origin.x;
    py = screen.y - origin.y;
    return found;
}

void CGenericTilePic::OnLeftDown(int px, int py)
{
    // The condition must run before the call, since Beneath changes px and py to suit the element
    // it returns. The five handlers below work the same way, and a mouse event with nothing at its
    // point is dropped.
    if (CElement* under = Beneath(px, py))
        under->OnLeftDown(px, py);
}

void CGenericTilePic::OnLeftUp(int px, int py)
{
    if (CElement* under = Beneath(px, py))
        under->OnLeftUp(px, py);
}

void CGenericTilePic::OnLeftClick(int px, int py)
{
    if (CElement* under = Beneath(px, py))
        under->OnLeftClick(px, py);
}

void CGenericTilePic::OnLeftDoubleClick(int px, int py)
{
    if (CElement* under = Beneath(px, py))
        under->OnLeftDoubleClick(px, py);
}

void CGenericTilePic::OnLeftDrag(int grabX, int grabY, int dx, int dy)
{
    // Just the grab point is converted; dx and dy are a movement and mean the same in both
    // elements.
    if (CElement* under = Beneath(grabX, grabY))
        under->OnLeftDrag(grabX, grabY, dx, dy);
}

void CGenericTilePic::OnLeftHold(int px, int py)
{
    if (CElement* under = Beneath(px, py))
        under->OnLeftHold(px, py);
}

bool CGenericTilePic::AcceptsEvent(ElementEvent event) const
{
    // The picture accepts what its parent accepts, so that it does not stop events meant for the
    // page; without a parent it accepts none.
    return Parent() != nullptr && Parent()->AcceptsEvent(event);
}

// PostSubmitToParent sends a press up to the window, where Notify handles it.
CGenericButton::CGenericButton(int elementId, int atX, int atY, GumpArtId up, GumpArtId down)
    : CSimpleButton(elementId, atX, atY, up, down, up, 0, 0, PostSubmitToParent, u"")
{
}

bool CGenericButton::HitTest(int px, int py, bool force)
{
    // Force overrides the input lock and the disabled state, but not a hidden or minimized button.
    // The whole rectangle counts, whatever the picture's shape: a width of 20 takes 0 to 19.
    if (!visible || minimized || (!force && (inputLocked || disabledState != 0)))
        return false;
    return px >= 0 && py >= 0 && px < width && py < height;
}

CGenericTileButton::CGenericTileButton(int elementId, int atX, int atY, GumpArtId up, GumpArtId down, int graphic,
                                       HueId hue, Point itemAt)
    : CGenericButton(elementId, atX, atY, up, down), itemGraphic(graphic), itemHue(hue), itemOffset(itemAt)
{
    // A virtual call made while the base class is being constructed cannot reach this class, and
    // the item's members are not yet set then. The item is therefore drawn by this call.
    Refresh();
}

void CGenericTileButton::Refresh()
{
    // The button is drawn first, as the item goes on top of it.
    CSimpleButton::Refresh();
    DrawItemArt(itemOffset.x, itemOffset.y, itemGraphic, itemHue);
}

// --- Virtues ---

namespace {

/// A half-see-through box with one line of text, which the mouse passes through.
class CVirtueTooltip : public CDecorationBlank {
public:
    CVirtueTooltip(int atX, int atY, Size size, HueId hue, std::u16string_view words)
        : CDecorationBlank(atX, atY, size.width, size.height)
    {
        description = "virtue tooltip";
        inputLocked = true;
        const Surface pixels = Pixels();
        pixels.Fill(pixels.Clip(), kVirtuePopupBorder);
        // Filling all but the outermost pixels leaves a border one pixel wide.
        pixels.Fill(pixels.Clip().Grown(-1), kVirtuePopupFill);
        auto label = std::make_unique<CTextArea>(GenericId::kOther, 0, 0, width, kTextHeight,
                                                 LayoutHueColour(hue, kVirtuePopupColourEntry),
                                                 TextFlag::kSingleLine | TextFlag::kCentred | TextFlag::kPlainText);
        label->SetOutlineColor(kTextOutline);
        label->SetText(words);
        Adopt(std::move(label));
    }

    void Draw(const std::optional<Rect>& clip) override
    {
        quad.opacity = kVirtuePopupOpacity;
        CElement::Draw(clip);
    }
};

} // namespace

// The layout's hue is kept apart because the hue in use changes while the mouse is over the item.
VirtueGumpItem::VirtueGumpItem(int atX, int atY, GumpArtId picture, HueId pictureHue)
    : CDecoration(atX, atY, picture, pictureHue), ownHue(pictureHue)
{
    description = "virtue gump item";
}

std::optional<MessageId> VirtueGumpItem::GetVirtueMessage() const
{
    // The item's own hue is used, so the message is the same whether or not the mouse is over it.
    // The leading colons reach the free function, which the member of the same name hides.
    return ::GetVirtueMessage(artId, ownHue);
}

void VirtueGumpItem::OnLeftClick(int /*px*/, int /*py*/)
{
    SendVirtueReply(artId);
}

void VirtueGumpItem::OnMouseEnter()
{
    // The popup becomes a child of the item's parent, so a parent is needed. An existing popup is
    // kept, and a second entry makes no other.
    if (popup || Parent() == nullptr)
        return;
    const std::optional<MessageId> number = GetVirtueMessage();
    const CUnicodeString words = number ? GetClilocString(*number) : CUnicodeString(u"INVALID");
    const TextExtent extent = MeasureUnicodeLine(words);
    const Size size{GetUnicodeTextWidth(words) + kVirtuePopupPadding, std::max(extent.height, 1)};
    // The box is centred on a fixed point of the parent, not on the item. Words 100 wide give a
    // box of 115, whose left edge is at 155 - 57 = 98.
    popup =
        Adopt(Parent(), std::make_unique<CVirtueTooltip>(kVirtuePopupCentre.x - size.width / 2,
                                                         kVirtuePopupCentre.y - size.height / 2, size, ownHue, words));
    hue = kVirtueHoverHue;
    Refresh();
}

void VirtueGumpItem::OnMouseLeave()
{
    CloseElement(popup.Get());
    popup = nullptr;
    hue = ownHue;
    Refresh();
}

bool VirtueGumpItem::HitTest(int px, int py, bool force)
{
    // A point in the rectangle counts even when the base class says no.
    return CDecoration::HitTest(px, py, force) || (px >= 0 && py >= 0 && px < width && py < height);
}

bool VirtueGumpItem::AcceptsEvent(ElementEvent /*event*/) const
{
    return false;
}

void VirtueGumpItem::OnClosing()
{
    // The popup belongs to the parent and would otherwise stay on show after the item is gone.
    CloseElement(popup.Get());
}

// --- The window ---

CInterfaceGenericGump::CInterfaceGenericGump(const ServerGump& gump)
    : serial(gump.serial), gumpId(gump.gumpId), positionKey(static_cast<int>(gump.gumpId))
{
    x = gump.at.x;
    y = gump.at.y;
    const std::vector<LayoutCommand> commands = ReadGumpLayout(gump.layout);
    BuildPages(commands);
    Size size;
    for (int page = 0; page < kGenericPageCount && pages[static_cast<std::size_t>(page)]; ++page) {
        size.width = std::max(size.width, Page(page)->width);
        size.height = std::max(size.height, Page(page)->height);
    }
    // The size must be known before Parse, because MakeText lets an uncropped line run to the
    // window's right edge.
    width = size.width;
    height = size.height;
    CreateBuffer();
    description = "interface : generic gump master";

    Parse(commands, gump.lines);
    // Page 0 stays visible beneath the others, so a window with a page 1 starts with both on show.
    // Without one, currentPage keeps its initial value.
    if (Page(1) != nullptr)
        currentPage = 1;
    SetContainer(nullptr);
    // Looked up after Parse, since a MasterGump command may have replaced the key. A remembered
    // place wins over the one the server gave.
    if (const auto* memory = GenericGumpPositions::Find()) {
        if (const auto remembered = memory->positions.find(positionKey); remembered != memory->positions.end()) {
            x = remembered->second.x;
            y = remembered->second.y;
        }
    }
}

CElement* CInterfaceGenericGump::Page(int page) const
{
    return page >= 0 && page < kGenericPageCount ? pages[static_cast<std::size_t>(page)].Get() : nullptr;
}

void CInterfaceGenericGump::BuildPages(const std::vector<LayoutCommand>& commands)
{
    std::array<Size, kGenericPageCount> extents;
    extents.fill(kMinGenericPage);
    std::array<bool, kGenericPageCount> used{};
    // Page 0 is needed even if no command names it: commands before the first Page command belong
    // to it.
    used[0] = true;
    int page = 0;
    for (const LayoutCommand& command : commands) {
        if (command.keyword == LayoutKeyword::Page) {
            page = command.numbers[0];
            // A page number out of range makes no page, but it still becomes the current one, so
            // the sizes of the commands after it count for none.
            if (page >= 0 && page < kGenericPageCount)
                used[static_cast<std::size_t>(page)] = true;
            continue;
        }
        const std::optional<Rect> covered = ExtentOf(command);
        if (!covered || page < 0 || page >= kGenericPageCount)
            continue;
        Size& extent = extents[static_cast<std::size_t>(page)];
        // The present size is the lower bound, so a page can only grow: at 300, a right edge of
        // 250 leaves it alone and one of 5000 gives 2048. The lower bound must not exceed the
        // upper one, so kMinGenericPage has to stay within kMaxPageSide.
        extent.width = std::clamp(covered->right, extent.width, kMaxPageSide);
        extent.height = std::clamp(covered->bottom, extent.height, kMaxPageSide);
    }

    std::int64_t pixels = 0;
    for (int number = 0; number < kGenericPageCount; ++number) {
        const auto index = static_cast<std::size_t>(number);
        if (!used[index])
            continue;
        CloseElement(pages[index].Get());
        Size extent = extents[index];
        // Past the budget a page keeps the least size, so that a window of many huge pages stays small.
        if (pixels + std::int64_t{extent.width} * extent.height > kMaxPagePixels)
            extent = kMinGenericPage;
        pixels += std::int64_t{extent.width} * extent.height;
        auto* shown = Adopt(std::make_unique<CGenericPage>(extent));
        // Pages from 2 on wait hidden until ShowPage turns to them.
        if (number >= 2)
            shown->Hide();
        pages[index] = shown;
    }
    // The order matters: page 0 is raised first and page 1 after it, so page 1 lies over the
    // common page.
    for (const int front : {0, 1})
        if (CElement* shown = Page(front))
            shown->BringToFront();
}

CElement* CInterfaceGenericGump::DrawingPage() const
{
    return Page(parsePage_);
}

CElement* CInterfaceGenericGump::AttachToPage(std::unique_ptr<CElement> element, int page)
{
    CElement* shown = Page(page);
    // Without a page of that number the element goes to the window itself, where turning pages
    // does not hide it.
    return Adopt(shown != nullptr ? shown : this, std::move(element));
}

void CInterfaceGenericGump::Parse(const std::vector<LayoutCommand>& commands, std::span<const CUnicodeString> lines)
{
    parsePage_ = 0;
    radioGroup_ = 0;
    last_ = nullptr;
    for (const LayoutCommand& command : commands) {
        // This reader has no end of a group: a group lasts until the next one begins.
        if (command.keyword != LayoutKeyword::EndGroup)
            Add(command, lines);
    }
    last_ = nullptr;
}

void CInterfaceGenericGump::Add(const LayoutCommand& command, std::span<const CUnicodeString> lines)
{
    // Each step tells whether the command was its own, and the first to say so ends the work. A
    // new keyword must therefore be claimed by just one of them.
    if (ApplySetting(command) || DrawOnPage(command) || AddHtmlCommand(command, lines))
        return;
    if (command.keyword == LayoutKeyword::GumpPic)
        return AddGumpPic(command);
    if (command.keyword == LayoutKeyword::Tooltip)
        return AddTooltip(command);
    // Commands that paint on the page, and a button that yields nothing, leave last_ alone, so a
    // tooltip after them still goes to the element made earlier.
    if (std::unique_ptr<CElement> made = MakeElement(command, lines))
        last_ = AttachToPage(std::move(made), parsePage_);
}

bool CInterfaceGenericGump::ApplySetting(const LayoutCommand& command)
{
    const int number = command.numbers[0];
    switch (command.keyword) {
    case LayoutKeyword::Page:
        parsePage_ = number;
        return true;
    case LayoutKeyword::NoDispose:
        closable = false;
        return true;
    case LayoutKeyword::NoMove:
        props.flags |= GumpProperties::kLocked;
        return true;
    case LayoutKeyword::NoClose:
        props.flags |= GumpProperties::kNoClose;
        return true;
    case LayoutKeyword::Group:
        radioGroup_ = number;
        return true;
    case LayoutKeyword::MasterGump:
        // The gump id no longer decides the remembered place, so windows with different ids but
        // the same master number share one.
        positionKey = number;
        return true;
    case LayoutKeyword::EndGroup:
        return true;
    default:
        return false;
    }
}

bool CInterfaceGenericGump::DrawOnPage(const LayoutCommand& command) const
{
    const auto draw = [&command](CElement& page) {
        switch (command.keyword) {
        case LayoutKeyword::ResizePic:
            DrawFrame(page, command);
            return;
        case LayoutKeyword::CheckerTrans:
            ClearCheckers(page, command);
            return;
        default:
            DrawTiled(page, command);
            return;
        }
    };
    if (!IsPageDrawing(command.keyword))
        return false;
    if (CElement* shown = DrawingPage())
        draw(*shown);
    // The command counts as handled even when its page does not exist, so that it is not tried as
    // something else.
    return true;
}

bool CInterfaceGenericGump::AddHtmlCommand(const LayoutCommand& command, std::span<const CUnicodeString> lines)
{
    const auto& n = command.numbers;
    switch (command.keyword) {
    case LayoutKeyword::HtmlGump:
        AddHtml(command, n[5], n[6], kHtmlColour, LineOf(lines, n[4]));
        return true;
    case LayoutKeyword::XmfHtmlGump:
        AddHtml(command, n[5], n[6], kHtmlColour, GetClilocString(static_cast<MessageId>(n[4])));
        return true;
    case LayoutKeyword::XmfHtmlGumpColor:
        AddHtml(command, n[5], n[6], n[7], GetClilocString(static_cast<MessageId>(n[4])));
        return true;
    case LayoutKeyword::XmfHtmlTok:
        // This command has its numbers in another order: background, scroll bar and colour are at
        // 4, 5 and 6, and the message is at 7. The other three have the text at 4 and the
        // background and scroll bar at 5 and 6.
        AddHtml(command, n[4], n[5], n[6], GetFormattedCliloc(static_cast<MessageId>(n[7]), command.messageArguments));
        return true;
    default:
        return false;
    }
}

std::unique_ptr<CElement> CInterfaceGenericGump::MakeElement(const LayoutCommand& command,
                                                             std::span<const CUnicodeString> lines) const
{
    const auto& n = command.numbers;
    switch (command.keyword) {
    case LayoutKeyword::TilePic:
    case LayoutKeyword::TilePicHue:
        return std::make_unique<CGenericTilePic>(n[0], n[1], n[2], static_cast<HueId>(n[3]));
    case LayoutKeyword::Text:
    case LayoutKeyword::CroppedText:
        return MakeText(command, lines);
    case LayoutKeyword::TextEntry:
    case LayoutKeyword::TextEntryLimited:
        return MakeEntry(ReadGumpEntry(command), lines);
    case LayoutKeyword::Radio:
        return MakeRadio(ReadGumpSwitch(command), radioGroup_);
    case LayoutKeyword::CheckBox:
        return MakeCheckBox(ReadGumpSwitch(command));
    case LayoutKeyword::Button:
    case LayoutKeyword::ButtonTileArt:
        return MakeButton(ReadGumpButton(command));
    default:
        return nullptr;
    }
}

std::unique_ptr<CElement> CInterfaceGenericGump::MakeText(const LayoutCommand& command,
                                                          std::span<const CUnicodeString> lines) const
{
    const auto& n = command.numbers;
    const bool cropped = command.keyword == LayoutKeyword::CroppedText;
    const int hue = cropped ? n[4] : n[2];
    // Cropped text brings its own size. A plain line has none and takes the rest of the window: at
    // 150 in a window 400 wide it gets 250, and one that starts beyond the edge ends up with 0.
    const Size size = cropped ? Size{n[2], n[3]} : Size{width - n[0], kTextHeight};
    auto label =
        std::make_unique<CTextArea>(GenericId::kOther, n[0], n[1], ClampSide(size.width), ClampSide(size.height),
                                    LayoutHueColour(hue, kTextColourEntry), cropped ? 0 : kTextFlags);
    label->SetText(LineOf(lines, cropped ? n[5] : n[3]));
    if (hue != kPlainHueValue)
        label->SetOutlineColor(kTextOutline);
    return label;
}

void CInterfaceGenericGump::AddGumpPic(const LayoutCommand& command)
{
    const auto& n = command.numbers;
    const auto hue = static_cast<HueId>(n[3]);
    // A picture without a class is painted into the page and leaves no element, so a tooltip
    // cannot name it. With a class it becomes an element: a virtue item that answers the mouse, or
    // a plain decoration for another class name.
    if (command.className.empty()) {
        if (CElement* shown = DrawingPage())
            shown->DrawGumpArt(n[2], n[0], n[1], false, hue, 0, 0);
        return;
    }
    std::unique_ptr<CElement> made =
        command.className == "VirtueGumpItem"
            ? std::unique_ptr<CElement>(std::make_unique<VirtueGumpItem>(n[0], n[1], n[2], hue))
            : std::make_unique<CDecoration>(n[0], n[1], n[2], hue);
    made->id = GenericId::kOther;
    last_ = AttachToPage(std::move(made), parsePage_);
}

void CInterfaceGenericGump::AddHtml(const LayoutCommand& command, int background, int scrollBar, int colour,
                                    std::u16string_view words)
{
    const auto& n = command.numbers;
    Rect area = Rect::At({n[0], n[1]}, {ClampSide(n[2]), ClampSide(n[3])});
    if (background != 0) {
        if (CElement* shown = DrawingPage()) {
            int frame[9];
            for (int piece = 0; piece < 9; ++piece)
                frame[piece] = kHtmlFrameArt + piece;
            shown->DrawSizableBackground(area.left, area.top, area.Width(), area.Height(), frame, true, 0, 0);
        }
        // The text moves inside the frame: 200 x 100 at 10, 10 becomes 196 x 96 at 12, 12. An area
        // under 4 wide turns negative here, which is why the sizes below are held at 0 or more.
        area = area.Grown(-kHtmlInset);
    }
    // The light colour is for the two commands that carry no colour of their own, and only when
    // they have a scroll bar but no background.
    const bool light = command.keyword == LayoutKeyword::HtmlGump || command.keyword == LayoutKeyword::XmfHtmlGump
                           ? background == 0 && scrollBar != 0
                           : false;
    auto html = std::make_unique<CTextArea>(GenericId::kOther, area.left, area.top, std::max(area.Width(), 0),
                                            std::max(area.Height(), 0), light ? kLightHtmlColour : colour,
                                            scrollBar == 0 ? TextFlag::kNoScrollBar : 0);
    html->SetText(words);
    last_ = AttachToPage(std::move(html), parsePage_);
}

void CInterfaceGenericGump::AddTooltip(const LayoutCommand& command)
{
    const auto& n = command.numbers;
    const GumpArtId art = n[5];
    if (art == 0) {
        // A tooltip names the element before it; one that has none is dropped.
        if (CElement* before = last_.Get())
            before->toolTipNumber = n[0];
        return;
    }
    auto area = std::make_unique<CTiledDecoration>(n[1], n[2], ClampSide(n[3]), ClampSide(n[4]), art);
    area->id = GenericId::kOther;
    area->toolTipNumber = n[0];
    // The area is not kept as last_, so a later tooltip without art still names the element before
    // this one.
    AttachToPage(std::move(area), parsePage_);
}

void CInterfaceGenericGump::WriteReply(int button) const
{
    // Walks the pages twice so that the switches come before the text entries in the answer. It
    // changes nothing in the window; callers close it themselves.
    ServerGumpAnswer answer(serial, gumpId);
    ForEachSwitchOrEntry(*this, [&answer](const CElement& child) {
        if (child.Is<CToggleBase>())
            answer.AddSwitch(UniStrToIntAfterSpaces(child.name), child.GetValue() == child.GetMax());
        if (const auto* radio = child.As<CRadioBase>())
            answer.AddSwitch(radio->radioValue, radio->IsSelected());
    });
    ForEachSwitchOrEntry(*this, [&answer](const CElement& child) {
        const auto* entry = child.As<CTextArea>();
        // Labels and html are text areas too; just the editable ones are entries to send.
        if (entry != nullptr && (entry->textFlags & TextFlag::kEditable) != 0)
            answer.AddEntry(UniStrToIntAfterSpaces(entry->name), entry->PlainText());
    });
    answer.Send(button);
}

bool CInterfaceGenericGump::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    // A press counts once its value has reached a maximum other than 0: 1 of 1 is complete, 0 of 0
    // is not.
    const bool completed = sender != nullptr && message.value == message.max && message.max != 0;
    if (completed && sender->id == GenericId::kReplyButton) {
        // The reply reads the switches and entries from the pages, so it is written before the
        // window closes.
        WriteReply(UniStrToIntAfterSpaces(sender->name));
        CloseElement(this);
        return true;
    }
    if (completed && sender->id == GenericId::kPageButton) {
        ShowPage(UniStrToIntAfterSpaces(sender->name));
        return true;
    }
    return CInterfaceGump::Notify(sender, message, from);
}

void CInterfaceGenericGump::ShowPage(int page)
{
    CElement* wanted = Page(page);
    CElement* shown = Page(currentPage);
    // Nothing happens for the page already shown or for a number without a page, so a button with
    // a bad number leaves the window as it is.
    if (page == currentPage || shown == nullptr || wanted == nullptr)
        return;
    // Page 0 is the common ground of the others and is not hidden when another page comes up over
    // it.
    if (currentPage != 0)
        shown->Hide();
    wanted->Show();
    wanted->BringToFront();
    currentPage = page;
}

bool CInterfaceGenericGump::OnRightClick(int px, int py)
{
    // A window of its own that is marked against closing sends no reply and ignores the click.
    // Otherwise button 0 goes to the server before the base class handles the click; inside
    // another element no reply is sent from here.
    if (Parent() == nullptr && (props.flags & (GumpProperties::kNoClose | GumpProperties::kKeepOpen)) != 0)
        return false;
    if (Parent() == nullptr)
        WriteReply(0);
    return CInterfaceGump::OnRightClick(px, py);
}

void CInterfaceGenericGump::MoveBy(int dx, int dy)
{
    // The base class moves the window first, so the place remembered is the new one.
    CInterfaceGump::MoveBy(dx, dy);
    if (auto* memory = GenericGumpPositions::Find())
        memory->positions[positionKey] = {x, y};
}

void CInterfaceGenericGump::GiveWayToNewer()
{
    // The reply comes first, while the pages still hold the player's input, then the buffers go
    // and the window closes.
    WriteReply(0);
    ReleaseBuffers();
    CloseElement(this);
}

void CInterfaceGenericGump::CloseIfGumpId(std::uint32_t kind)
{
    // Compares the gump id from the server, not the position key that a layout can change, and
    // closes without sending a reply.
    if (kind == gumpId)
        CloseElement(this);
}
