/*
 * Shows the entries held in ContextMenu as a column of rows, and a tool tip beside the mouse.
 * There is one menu and one tip at a time, each reached through a weak handle. The short menu
 * leaves out the extra entries and offers a button that opens the full one from the same state; a
 * click on a row sends the choice and closes the menu. The tip is made for the element under the
 * mouse and closes itself in Animate. RegisterPopupGumps ties both to the interface's hooks.
 */
#include "client3d/windows/game/hud/popup_menu.h"

#include <algorithm>

#include "client3d/ui/buttons.h"
#include "client3d/ui/callbacks.h"
#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/lists.h"
#include "client3d/ui/text_elements.h"
#include "data/cliloc.h"
#include "pixels/html/html_text.h"
#include "pixels/unicode_font.h"
#include "pixels/unicode_text.h"
#include "settings/help_settings.h"

namespace {

constexpr std::uint32_t kRowListFlags = 0x188;
constexpr GumpArtId kMoreArt = 5602;
constexpr GumpArtId kMoreArtLit = 5606;
constexpr int kMoreButtonIndent = 10;
constexpr int kMoreButtonRise = 5;
constexpr int kRowTextIndent = 6;
constexpr int kRowPadding = 12;
constexpr int kUnicodeFont = 1;

constexpr int kToolTipPadWidth = 10;
constexpr int kToolTipPadHeight = 4;
constexpr double kToolTipShape = 1.6;
constexpr GumpArtId kToolTipFrame = 9274;
constexpr int kScreenMiddleX = 320;
constexpr int kScreenMiddleY = 240;
constexpr int kWideCursor = 250;

WeakHandle<CPopupMenuGump> popupMenu;
WeakHandle<CToolTipGump> toolTip;

void OpenInMode(CPopupMenuGump::Mode mode)
{
    ClosePopupMenu();
    auto* menu = CElement::Adopt(nullptr, std::make_unique<CPopupMenuGump>(mode));
    menu->BringToFront();
    menu->Show();
    popupMenu = menu;
}

/// The largest text of the entries, in the menu's font.
Size MeasureEntries(const std::vector<ContextMenuEntry>& entries)
{
    // The measuring call takes no font, so the font has to be selected before it.
    SelectUnicodeFont(kUnicodeFont);
    // Width and height are raised separately, so the result may fit no single entry: texts of 80
    // by 14 and 50 by 18 give 80 by 18.
    Size largest;
    for (const ContextMenuEntry& entry : entries) {
        const TextExtent extent = MeasureUnicodeLine(GetClilocString(entry.text));
        largest.width = std::max(largest.width, extent.width);
        largest.height = std::max(largest.height, extent.height);
    }
    return largest;
}

int Place(int wanted, int length, int room)
{
    constexpr int kEdgeGap = 10;
    // A window that would reach the far edge is set back to 10 pixels before it: wanted 600,
    // length 100 and room 640 give 530. One longer than the room would come out negative and
    // starts at 0 instead.
    return std::max(wanted + length >= room ? room - length - kEdgeGap : wanted, 0);
}

} // namespace

CPopupMenuGump::CPopupMenuGump(Mode shown) : mode(shown)
{
    description = "interface popup menu gump";
    const ContextMenu& state = ContextMenu::Get();
    const Size textSize = MeasureEntries(state.entries);
    std::vector<std::unique_ptr<CPopupMenuItemGump>> rows;
    int total = 0;
    int widest = 0;
    for (const ContextMenuEntry& entry : state.entries) {
        // The flag records that something was left out, and only then does the short menu get its
        // button.
        if (entry.fullMenuOnly && mode == Mode::Short) {
            hidesEntries = true;
            continue;
        }
        // A row takes its size while it is built, when its text is added, so width and height can
        // be read at once.
        auto& row = rows.emplace_back(std::make_unique<CPopupMenuItemGump>(entry, state.object, textSize));
        total += row->height;
        widest = std::max(widest, row->width);
    }
    width = widest + 2 * kMargin;
    height = total + 2 * kMargin;
    if (mode == Mode::Short && hidesEntries) {
        // The button goes below the rows: with a total of 60 it stands at 60 + 24 - 5 = 79, and
        // the window grows by the button's height and one more margin.
        auto* more = Adopt(std::make_unique<CSimpleButton>(PopupId::kMoreEntries, kMargin + kMoreButtonIndent,
                                                           total + 2 * kMargin - kMoreButtonRise, kMoreArt, kMoreArtLit,
                                                           kMoreArtLit, 0, 0, PostSubmitToParent, u""));
        height += more->height + kMargin;
    }
    BuildFromInterfaceDef(this, u"popupmenugump", state.object, BuildFlag::kNoAttach | BuildFlag::kKeepAll);
    auto column = std::make_unique<CVList>(0, kMargin, kMargin, widest, total, kRowListFlags, u"vscrollbar",
                                           u"hscrollbar", nullptr, nullptr);
    for (std::unique_ptr<CPopupMenuItemGump>& row : rows)
        column->AddItem(std::move(row), false);
    column->Layout();
    list = Adopt(std::move(column));
    const Size screen = Host().ScreenSize();
    // Comes last because it needs the final width and height. MoveBy takes a distance, hence the
    // present x and y are subtracted.
    MoveBy(Place(state.askedAt.x, width, screen.width) - x, Place(state.askedAt.y, height, screen.height) - y);
    RegisterReference(state.object);
}

bool CPopupMenuGump::OnRightClick(int /*px*/, int /*py*/)
{
    ClosePopupMenu();
    return true;
}

bool CPopupMenuGump::Notify(CElement* sender, const CElementValue& /*message*/, CElement* /*from*/)
{
    // Opening the full menu closes the one this method runs in, so nothing of this menu may be
    // used after the call.
    if (sender != nullptr && sender->id == PopupId::kMoreEntries)
        OpenFullPopupMenu();
    return true;
}

CPopupMenuItemGump::CPopupMenuItemGump(const ContextMenuEntry& shown, Serial serial, Size largest)
    : entry(shown), textSize(largest)
{
    description = "interface popup menu item gump";
    // Cleared before the build, during which OnChildAdded sets the real size from the text.
    width = 0;
    height = 0;
    BuildFromInterfaceDef(this, u"popupmenuitemgump", serial, BuildFlag::kNoAttach);
    RegisterReference(serial);
}

void CPopupMenuItemGump::OnChildAdded(CElement* child)
{
    if (child->id != PopupId::kRowText) {
        CInterfaceGump::OnChildAdded(child);
        return;
    }
    // Places the text at (6, 0) wherever the layout had it. It then takes the largest size of all
    // the entries, so that the rows come out alike and light up over the same width.
    child->MoveBy(kRowTextIndent - child->x, -child->y);
    child->width = textSize.width;
    child->height = textSize.height;
    if (auto* letters = child->As<CTextElement>()) {
        // Only the low 15 bits of the colour are passed on.
        letters->SetColor(GetContextMenuColour(entry) & 0x7FFF);
        letters->SetFont(kUnicodeFont);
    }
    child->SetDisplayText(GetClilocString(entry.text));
    child->CreateBuffer();
    // The padding covers the indent of 6 on the left and the same on the right: a text of 80 makes
    // a row of 92.
    width = child->width + kRowPadding;
    height = child->height;
}

void CPopupMenuItemGump::OnLeftClick(int /*px*/, int /*py*/)
{
    // The core sends the choice while the object is there; the menu closes in any case.
    ChooseContextMenuEntry(entry.tag);
    ClosePopupMenu();
}

bool CPopupMenuItemGump::OnRightClick(int /*px*/, int /*py*/)
{
    ClosePopupMenu();
    return true;
}

bool CPopupMenuItemGump::RouteMessage(CElement* /*sender*/, std::string_view /*text*/, CElement* /*from*/)
{
    ClosePopupMenu();
    return true;
}

bool CPopupMenuItemGump::HitTest(int px, int py, bool force)
{
    // The whole rectangle of the row takes the mouse, even where the base test finds nothing, so a
    // click between the letters still chooses the entry.
    return CInterfaceGump::HitTest(px, py, force) || (px >= 0 && py >= 0 && px < width && py < height);
}

void OpenPopupMenu()
{
    OpenInMode(CPopupMenuGump::Mode::Short);
}

void OpenFullPopupMenu()
{
    OpenInMode(CPopupMenuGump::Mode::Full);
}

void ClosePopupMenu()
{
    if (CPopupMenuGump* menu = popupMenu.Get())
        CloseElement(menu);
    popupMenu = nullptr;
}

bool IsPopupMenuOpen()
{
    return popupMenu.Get() != nullptr;
}

CPopupMenuGump* GetPopupMenu()
{
    return popupMenu.Get();
}

bool IsPointInPopupMenu(Point at)
{
    CPopupMenuGump* menu = popupMenu.Get();
    if (menu == nullptr)
        return false;
    // The point is a copy, so converting it in place leaves the caller's untouched.
    menu->ScreenToLocal(at.x, at.y);
    return menu->HitTest(at.x, at.y, false);
}

Size MeasureToolTip(std::u16string_view text)
{
    const CHtmlText document(text, 0, 0x7FFF);
    int wrap = CToolTipGump::kFirstWrapWidth;
    // Each step widens the box until it is well wider than high; the text comes to one line at last, so this ends.
    for (;;) {
        const Size laid = document.Layout(wrap);
        // The height is tested first, which keeps an empty layout from being divided by. At the
        // first wrap of 65 a height of 56 gives 1.16, so the wrap grows to 81; if the text is then
        // 42 high, 81 / 42 = 1.93 is enough and that box is returned.
        if (laid.height <= 0 || static_cast<double>(std::max(laid.width, wrap)) / laid.height > kToolTipShape)
            return laid;
        wrap += CToolTipGump::kWrapStep;
    }
}

CToolTipGump::CToolTipGump(std::u16string_view shown, CElement* describes) : text(shown), owner(describes)
{
    description = "interface tool tip gump";
    // The text member is already set here, and must be before the build, since OnChildAdded reads
    // it when the label arrives.
    const Size laid = MeasureToolTip(text);
    width = laid.width + kToolTipPadWidth;
    height = laid.height + kToolTipPadHeight;
    inputLocked = true;
    BuildFromInterfaceDef(this, u"tooltip", 0, BuildFlag::kKeepAll);
    constexpr int kFrame[9] = {kToolTipFrame, kToolTipFrame, kToolTipFrame, kToolTipFrame, kToolTipFrame,
                               kToolTipFrame, kToolTipFrame, kToolTipFrame, kToolTipFrame};
    DrawSizableBackground(0, 0, width, height, kFrame, false, 0, 0);
    Place();
}

void CToolTipGump::OnChildAdded(CElement* child)
{
    auto* letters = child->As<CTextElement>();
    if (child->id != PopupId::kToolTipText || letters == nullptr) {
        CInterfaceGump::OnChildAdded(child);
        return;
    }
    letters->SetColor(HelpSettings::Get().toolTipTextColor);
    child->SetDisplayText(text);
    letters->SetTextFlags(letters->textFlags | TextFlag::kCentred);
}

void CToolTipGump::Place()
{
    const Point mouse = GetMousePosition();
    const int cursorWidth = Host().CursorSize().width;
    // The tip opens towards the middle of a 640 by 480 screen. With the mouse at x 400 a tip 120
    // wide starts at 280; with the mouse at 100 and a cursor 32 wide it starts at 132. A cursor
    // wider than 250 is not allowed for.
    const int atX =
        mouse.x > kScreenMiddleX ? mouse.x - width : mouse.x + (cursorWidth <= kWideCursor ? cursorWidth : 0);
    const int atY = mouse.y > kScreenMiddleY ? mouse.y - height : mouse.y;
    MoveBy(atX - x, atY - y);
}

void CToolTipGump::Animate()
{
    const Point mouse = GetMousePosition();
    CElement* under = HitTestInterface(mouse.x, mouse.y, this, true, false);
    // The owner is tested for null on its own: with the owner gone and nothing under the mouse,
    // both sides would be null and the tip would stay.
    if (owner.Get() == nullptr || under != owner.Get()) {
        CloseToolTipGump();
        return;
    }
    Place();
    CInterfaceGump::Animate();
}

void ShowToolTipGump()
{
    // An open tip is left alone, even if the mouse is now on another element; its own Animate has
    // to close it before a new one can come.
    if (!HelpSettings::Get().useToolTips || toolTip.Get() != nullptr)
        return;
    const Point mouse = GetMousePosition();
    CElement* under = HitTestInterface(mouse.x, mouse.y, nullptr, true, false);
    if (under == nullptr)
        return;
    const CUnicodeString shown = under->GetToolTipText();
    if (shown.empty())
        return;
    auto* gump = CElement::Adopt(nullptr, std::make_unique<CToolTipGump>(shown, under));
    toolTip = gump;
}

void CloseToolTipGump()
{
    if (CToolTipGump* gump = toolTip.Get())
        CloseElement(gump);
    toolTip = nullptr;
}

CToolTipGump* GetToolTipGump()
{
    return toolTip.Get();
}

void RegisterPopupGumps(InterfaceRegistry& registry)
{
    // The element handed in is not used, as ShowToolTipGump looks under the mouse itself.
    registry.showToolTip = [](CElement* /*element*/) { ShowToolTipGump(); };
    registry.beforeButton = [](Point at) {
        // Clicks inside the menu are left to its rows and button; one outside closes it.
        if (IsPopupMenuOpen() && !IsPointInPopupMenu(at))
            ClosePopupMenu();
    };
}
