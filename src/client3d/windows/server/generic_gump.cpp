#include "client3d/windows/server/generic_gump.h"

#include <algorithm>

#include "client3d/ui/callbacks.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/text_elements.h"
#include "data/cliloc.h"
#include "data/hues.h"
#include "net/packet_buffer.h"
#include "net/session_state.h"
#include "pixels/art.h"
#include "pixels/gump_art.h"
#include "pixels/unicode_text.h"

namespace {

// A server names the sizes of the pages. These bound what one window can cost: no side beyond what a screen shows,
// and no more pixels over all its pages than a few screens hold.
constexpr int kMaxPageSide = 2048;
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

constexpr MessageId kFirstVirtueMessage = 1051000;
constexpr int kVirtueStepPerHue = 8;
constexpr HueId kVirtueHoverHue = 353;
constexpr Point kVirtuePopupCentre{155, 165};
constexpr int kVirtuePopupPadding = 15;
constexpr Pixel kVirtuePopupFill = 0x8000;
constexpr Pixel kVirtuePopupBorder = 0xFFC0;
constexpr std::size_t kVirtuePopupColourEntry = 26;
constexpr float kVirtuePopupOpacity = 0.5F;

struct VirtueRow {
    GumpArtId art;
    std::array<HueId, 3> hues;
};
constexpr VirtueRow kVirtues[] = {
    {108, {1153, 2403, 2405}}, {110, {1546, 1551, 42}}, {105, {2212, 2215, 52}}, {111, {2405, 2301, 1152}},
    {112, {234, 2117, 32}},    {107, {17, 617, 317}},   {109, {2209, 2211, 66}}, {106, {1347, 1351, 97}},
};

/// A layout's hue h names entry h of the table, which is hue h + 1; one beyond the table gives the first.
Pixel LayoutHueColour(int hue, std::size_t entry)
{
    const int number = hue >= 0 && hue < kHueCount ? hue + 1 : 1;
    return GetHue(number).colours[entry];
}

CUnicodeString LineOf(std::span<const CUnicodeString> lines, int index)
{
    return index >= 0 && index < std::ssize(lines) ? lines[static_cast<std::size_t>(index)]
                                                   : CUnicodeString(kBadStringNumber);
}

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
        return n[5] != 0 ? std::optional(at({n[2], n[3]})) : std::nullopt;
    default:
        return std::nullopt;
    }
}

template <class Each>
void ForEachSwitchOrEntry(const CInterfaceGenericGump& gump, Each each)
{
    for (int page = 0; page < kGenericPageCount; ++page)
        if (const CElement* shown = gump.Page(page))
            for (const CElement* child = shown->LastChild(); child != nullptr; child = child->PreviousSibling())
                each(*child);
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
    CreateBuffer();
}

void CGenericPage::OnLeftUp(int px, int py)
{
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
    const Point screen = parent->ScreenPosition() + Point{inParentX, inParentY};
    const Point origin = found->ScreenPosition();
    px = screen.x - origin.x;
    py = screen.y - origin.y;
    return found;
}

void CGenericTilePic::OnLeftDown(int px, int py)
{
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
    return Parent() != nullptr && Parent()->AcceptsEvent(event);
}

CGenericButton::CGenericButton(int elementId, int atX, int atY, GumpArtId up, GumpArtId down)
    : CSimpleButton(elementId, atX, atY, up, down, up, 0, 0, PostSubmitToParent, u"")
{
}

bool CGenericButton::HitTest(int px, int py, bool force)
{
    if (!visible || minimized || (!force && (inputLocked || disabledState != 0)))
        return false;
    return px >= 0 && py >= 0 && px < width && py < height;
}

CGenericTileButton::CGenericTileButton(int elementId, int atX, int atY, GumpArtId up, GumpArtId down, int graphic,
                                       HueId hue, Point itemAt)
    : CGenericButton(elementId, atX, atY, up, down), itemGraphic(graphic), itemHue(hue), itemOffset(itemAt)
{
    Refresh();
}

void CGenericTileButton::Refresh()
{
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
        pixels.Fill(pixels.Clip().Grown(-1), kVirtuePopupFill);
        auto* label =
            new CTextArea(GenericId::kOther, 0, 0, width, kTextHeight, LayoutHueColour(hue, kVirtuePopupColourEntry),
                          TextFlag::kSingleLine | TextFlag::kCentred | TextFlag::kPlainText);
        label->SetOutlineColor(kTextOutline);
        label->SetText(words);
        label->SetContainer(this);
    }

    void Draw(const std::optional<Rect>& clip) override
    {
        quad.opacity = kVirtuePopupOpacity;
        CElement::Draw(clip);
    }
};

} // namespace

VirtueGumpItem::VirtueGumpItem(int atX, int atY, GumpArtId picture, HueId pictureHue)
    : CDecoration(atX, atY, picture, pictureHue), ownHue(pictureHue)
{
    description = "virtue gump item";
}

std::optional<MessageId> VirtueGumpItem::GetVirtueMessage() const
{
    for (std::size_t row = 0; row < std::size(kVirtues); ++row) {
        if (kVirtues[row].art != artId)
            continue;
        MessageId number = kFirstVirtueMessage + static_cast<MessageId>(row);
        for (std::size_t step = 0; step < kVirtues[row].hues.size(); ++step)
            if (ownHue == kVirtues[row].hues[step])
                number += static_cast<MessageId>(kVirtueStepPerHue * (step + 1));
        return number;
    }
    return std::nullopt;
}

void VirtueGumpItem::OnLeftClick(int /*px*/, int /*py*/)
{
    SendPacket(BuildVirtueReplyPacket(GetPlayerSerial(), artId));
}

void VirtueGumpItem::OnMouseEnter()
{
    if (popup || Parent() == nullptr)
        return;
    const std::optional<MessageId> number = GetVirtueMessage();
    const CUnicodeString words = number ? GetClilocString(*number) : CUnicodeString(u"INVALID");
    const TextExtent extent = MeasureUnicodeLine(words);
    const Size size{GetUnicodeTextWidth(words) + kVirtuePopupPadding, std::max(extent.height, 1)};
    auto* shown = new CVirtueTooltip(kVirtuePopupCentre.x - size.width / 2, kVirtuePopupCentre.y - size.height / 2,
                                     size, ownHue, words);
    shown->SetContainer(Parent());
    popup = shown;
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
    return CDecoration::HitTest(px, py, force) || (px >= 0 && py >= 0 && px < width && py < height);
}

bool VirtueGumpItem::AcceptsEvent(ElementEvent /*event*/) const
{
    return false;
}

void VirtueGumpItem::OnClosing()
{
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
    width = size.width;
    height = size.height;
    CreateBuffer();
    description = "interface : generic gump master";

    Parse(commands, gump.lines);
    if (Page(1) != nullptr)
        currentPage = 1;
    SetContainer(nullptr);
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
    used[0] = true;
    int page = 0;
    for (const LayoutCommand& command : commands) {
        if (command.keyword == LayoutKeyword::Page) {
            page = command.numbers[0];
            if (page >= 0 && page < kGenericPageCount)
                used[static_cast<std::size_t>(page)] = true;
            continue;
        }
        const std::optional<Rect> covered = ExtentOf(command);
        if (!covered || page < 0 || page >= kGenericPageCount)
            continue;
        Size& extent = extents[static_cast<std::size_t>(page)];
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
        if (number >= 2)
            shown->Hide();
        pages[index] = shown;
    }
    for (const int front : {0, 1})
        if (CElement* shown = Page(front))
            shown->BringToFront();
}

CElement* CInterfaceGenericGump::DrawingPage() const
{
    return Page(parsePage_);
}

void CInterfaceGenericGump::AttachToPage(CElement* element, int page)
{
    CElement* shown = Page(page);
    element->SetContainer(shown != nullptr ? shown : this);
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
    const auto& n = command.numbers;
    CElement* made = nullptr;
    switch (command.keyword) {
    case LayoutKeyword::Page:
        parsePage_ = n[0];
        return;
    case LayoutKeyword::NoDispose:
        closable = false;
        return;
    case LayoutKeyword::NoMove:
        props.flags |= GumpProperties::kLocked;
        return;
    case LayoutKeyword::NoClose:
        props.flags |= GumpProperties::kNoClose;
        return;
    case LayoutKeyword::Group:
        radioGroup_ = n[0];
        return;
    case LayoutKeyword::GumpPic:
        AddGumpPic(command);
        return;
    case LayoutKeyword::TilePic:
    case LayoutKeyword::TilePicHue:
        made = new CGenericTilePic(n[0], n[1], n[2], static_cast<HueId>(n[3]));
        break;
    case LayoutKeyword::Text:
    case LayoutKeyword::CroppedText: {
        const bool cropped = command.keyword == LayoutKeyword::CroppedText;
        const int hue = cropped ? n[4] : n[2];
        const Size size = cropped ? Size{n[2], n[3]} : Size{width - n[0], kTextHeight};
        auto* label = new CTextArea(GenericId::kOther, n[0], n[1], ClampSide(size.width), ClampSide(size.height),
                                    LayoutHueColour(hue, kTextColourEntry), cropped ? 0 : kTextFlags);
        label->SetText(LineOf(lines, cropped ? n[5] : n[3]));
        if (hue != kPlainHueValue)
            label->SetOutlineColor(kTextOutline);
        made = label;
        break;
    }
    case LayoutKeyword::TextEntry:
    case LayoutKeyword::TextEntryLimited: {
        const bool limited = command.keyword == LayoutKeyword::TextEntryLimited;
        const std::uint32_t flags = limited ? kEntryFlags | TextFlag::kEnterSubmits : kEntryFlags;
        auto* entry = new CTextArea(GenericId::kEntry, n[0], n[1], ClampSide(n[2]), ClampSide(n[3]),
                                    LayoutHueColour(n[4], kEntryColourEntry), flags);
        entry->SetText(LineOf(lines, n[6]));
        entry->SetMaxLength(limited ? std::clamp(n[7], 0, static_cast<int>(kMaxGumpEntryLength))
                                    : static_cast<int>(kMaxGumpEntryLength));
        entry->SetName(Decimal(n[5]));
        if (Interface().keyboardFocus == Interface().defaultKeyboardFocus)
            SetKeyboardFocus(entry);
        made = entry;
        break;
    }
    case LayoutKeyword::Radio: {
        const std::array<GumpArtId, 8> looks{n[2], n[3], n[2], n[3], n[2], n[3], 0, kSwitchExtraArt};
        made = new CRadioGeneric(GenericId::kRadio, radioGroup_, n[5], n[0], n[1], n[4] != 0, looks, nullptr, u"",
                                 std::nullopt);
        break;
    }
    case LayoutKeyword::CheckBox: {
        const std::array<GumpArtId, 6> looks{n[2], n[3], n[2], n[3], n[2], n[3]};
        auto* box = new CToggle(GenericId::kCheckBox, n[0], n[1], n[4] != 0 ? 1 : 0, looks, 0, kSwitchExtraArt, nullptr,
                                u"", std::nullopt);
        box->SetName(Decimal(n[5]));
        made = box;
        break;
    }
    case LayoutKeyword::Button:
    case LayoutKeyword::ButtonTileArt: {
        const bool replies = n[4] != 0;
        if (!replies && n[5] == 0)
            return;
        const int kind = replies ? GenericId::kReplyButton : GenericId::kPageButton;
        CGenericButton* button =
            command.keyword == LayoutKeyword::Button
                ? new CGenericButton(kind, n[0], n[1], n[2], n[3])
                : new CGenericTileButton(kind, n[0], n[1], n[2], n[3], n[7], static_cast<HueId>(n[8]), {n[9], n[10]});
        button->SetName(Decimal(replies ? n[6] : n[5]));
        made = button;
        break;
    }
    case LayoutKeyword::ResizePic:
        if (CElement* shown = DrawingPage()) {
            int frame[9];
            for (int piece = 0; piece < 9; ++piece)
                frame[piece] = n[2] + piece;
            shown->DrawSizableBackground(n[0], n[1], ClampSide(n[3]), ClampSide(n[4]), frame, true, 0, 0);
        }
        return;
    case LayoutKeyword::HtmlGump:
        AddHtml(command, n[5], n[6], kHtmlColour, LineOf(lines, n[4]));
        return;
    case LayoutKeyword::XmfHtmlGump:
        AddHtml(command, n[5], n[6], kHtmlColour, GetClilocString(static_cast<MessageId>(n[4])));
        return;
    case LayoutKeyword::XmfHtmlGumpColor:
        AddHtml(command, n[5], n[6], n[7], GetClilocString(static_cast<MessageId>(n[4])));
        return;
    case LayoutKeyword::XmfHtmlTok: {
        AddHtml(command, n[4], n[5], n[6], GetFormattedCliloc(static_cast<MessageId>(n[7]), command.messageArguments));
        return;
    }
    case LayoutKeyword::CheckerTrans:
        if (CElement* shown = DrawingPage()) {
            const Surface pixels = shown->Pixels();
            const Rect area = Rect::At({n[0], n[1]}, {ClampSide(n[2]), ClampSide(n[3])}).Intersect(pixels.Clip());
            for (int row = area.top; row < area.bottom; ++row)
                for (int column = area.left; column < area.right; ++column)
                    if ((row - n[1] + column - n[0]) % 2 == 0)
                        *pixels.Address({column, row}) &= 0x7FFF;
            shown->Invalidate();
        }
        return;
    case LayoutKeyword::GumpPicTiled:
        if (CElement* shown = DrawingPage()) {
            const Rect area = Rect::At({n[0], n[1]}, {ClampSide(n[2]), ClampSide(n[3])});
            const Size tile = GetGumpArtSize(n[4]);
            if (tile.width > 0 && tile.height > 0)
                for (int row = area.top; row < area.bottom; row += tile.height)
                    for (int column = area.left; column < area.right; column += tile.width)
                        DrawGumpArtClipped(shown->Pixels(), area, {column, row}, n[4]);
            shown->Invalidate();
        }
        return;
    case LayoutKeyword::Tooltip:
        AddTooltip(command);
        return;
    case LayoutKeyword::MasterGump:
        positionKey = n[0];
        return;
    case LayoutKeyword::EndGroup:
        return;
    }
    if (made != nullptr) {
        AttachToPage(made, parsePage_);
        last_ = made;
    }
}

void CInterfaceGenericGump::AddGumpPic(const LayoutCommand& command)
{
    const auto& n = command.numbers;
    const auto hue = static_cast<HueId>(n[3]);
    if (command.className.empty()) {
        if (CElement* shown = DrawingPage())
            shown->DrawGumpArt(n[2], n[0], n[1], false, hue, 0, 0);
        return;
    }
    CElement* made = command.className == "VirtueGumpItem"
                         ? static_cast<CElement*>(new VirtueGumpItem(n[0], n[1], n[2], hue))
                         : new CDecoration(n[0], n[1], n[2], hue);
    made->id = GenericId::kOther;
    AttachToPage(made, parsePage_);
    last_ = made;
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
        area = area.Grown(-kHtmlInset);
    }
    const bool light = command.keyword == LayoutKeyword::HtmlGump || command.keyword == LayoutKeyword::XmfHtmlGump
                           ? background == 0 && scrollBar != 0
                           : false;
    auto* html =
        new CTextArea(GenericId::kOther, area.left, area.top, std::max(area.Width(), 0), std::max(area.Height(), 0),
                      light ? kLightHtmlColour : colour, scrollBar == 0 ? TextFlag::kNoScrollBar : 0);
    html->SetText(words);
    AttachToPage(html, parsePage_);
    last_ = html;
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
    auto* area = new CTiledDecoration(n[1], n[2], ClampSide(n[3]), ClampSide(n[4]), art);
    area->id = GenericId::kOther;
    area->toolTipNumber = n[0];
    AttachToPage(area, parsePage_);
}

void CInterfaceGenericGump::WriteReply(int button) const
{
    GumpReply reply{.serial = serial, .gumpId = gumpId, .button = button, .switches = {}, .entries = {}};
    ForEachSwitchOrEntry(*this, [&reply](const CElement& child) {
        if (child.Is<CToggleBase>() && child.GetValue() == child.GetMax())
            reply.switches.push_back(UniStrToIntAfterSpaces(child.name));
        if (const auto* radio = child.As<CRadioBase>(); radio != nullptr && radio->IsSelected())
            reply.switches.push_back(radio->radioValue);
    });
    ForEachSwitchOrEntry(*this, [&reply](const CElement& child) {
        const auto* entry = child.As<CTextArea>();
        if (entry != nullptr && (entry->textFlags & TextFlag::kEditable) != 0)
            reply.entries.push_back({UniStrToIntAfterSpaces(entry->name), entry->PlainText()});
    });
    SendPacket(BuildGumpReplyPacket(reply));
}

bool CInterfaceGenericGump::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    const bool completed = sender != nullptr && message.value == message.max && message.max != 0;
    if (completed && sender->id == GenericId::kReplyButton) {
        if (serial != 0)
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
    if (page == currentPage || shown == nullptr || wanted == nullptr)
        return;
    if (currentPage != 0)
        shown->Hide();
    wanted->Show();
    wanted->BringToFront();
    currentPage = page;
}

bool CInterfaceGenericGump::OnRightClick(int px, int py)
{
    if (Parent() == nullptr && (props.flags & (GumpProperties::kNoClose | GumpProperties::kKeepOpen)) != 0)
        return false;
    if (Parent() == nullptr && serial != 0)
        WriteReply(0);
    return CInterfaceGump::OnRightClick(px, py);
}

void CInterfaceGenericGump::MoveBy(int dx, int dy)
{
    CInterfaceGump::MoveBy(dx, dy);
    if (auto* memory = GenericGumpPositions::Find())
        memory->positions[positionKey] = {x, y};
}

void CInterfaceGenericGump::GiveWayToNewer()
{
    if (serial != 0)
        WriteReply(0);
    ReleaseBuffers();
    CloseElement(this);
}

void CInterfaceGenericGump::CloseIfGumpId(std::uint32_t kind)
{
    if (kind == gumpId)
        CloseElement(this);
}
