/*
 * Runs a window that the server describes, from its layout to the player's answer. The constructor
 * feeds the layout to a builder, which fills the tree under `root_`; painting, hit tests and the
 * reply all walk that tree. A press is remembered with its place, and the release acts on the
 * elements found at that place. Whatever may change the shown page or the virtue's label goes
 * through RedrawElements, which also fits the window's size. The pressed, focused and hovered
 * pointers lead into the tree and must be cleared before it is emptied.
 */
#include "client2d/windows/server/generic_gump.h"

#include <utility>

#include "client2d/ui/gump_manager.h"
#include "client2d/ui/html/html_view.h"
#include "client2d/ui/server_gump_positions.h"
#include "client2d/ui/tooltip_text.h"
#include "client2d/windows/server/generic_gump_builder.h"
#include "client2d/windows/window_kinds.h"
#include "data/cliloc.h"
#include "pixels/unicode_text.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "world/server_gump.h"

namespace {

using Kind = GenericGumpElement::Kind;

constexpr int kTextFont = 1;

constexpr Point kVirtueLabelCentre{155, 165};

CUnicodeString GetVirtueName(const GenericGumpElement& virtue)
{
    const std::optional<MessageId> message = GetVirtueMessage(virtue.art, virtue.hue);
    return message ? u" " + GetClilocString(*message) : u"INVALID";
}

/// Calls `visit(element, shown)` for every element below `group`, each before its own children.
template <class Visit>
void ForEachElement(const GenericGumpElement& group, const Visit& visit, bool groupShown = true)
{
    for (const auto& child : group.children) {
        // A child of a hidden group counts as hidden whatever its own page, yet it is still
        // visited, because the reply needs it.
        const bool shown = groupShown && child->IsOnShownPage();
        visit(*child, shown);
        ForEachElement(*child, visit, shown);
    }
}

} // namespace

CGenericGump::CGenericGump(const ServerGump& description) : serial_(description.serial), gumpId_(description.gumpId)
{
    kind = WindowKind::ServerGump;
    closesWithWorld = true;
    // The builder measures texts, so the font must be the one Paint uses.
    const ScopedUnicodeFont font(kTextFont);
    GenericGumpBuilder builder(*this, description.lines);
    for (const LayoutCommand& command : ReadGumpLayout(description.layout))
        builder.Apply(command);

    // Keeps the server's place within -2048 to 4096 on both axes: x 10000 becomes 4096. A
    // remembered position takes precedence and skips this clamp.
    const Point asked{std::clamp(description.at.x, -kMaxSide, 2 * kMaxSide),
                      std::clamp(description.at.y, -kMaxSide, 2 * kMaxSide)};
    MoveTo(GetServerGumpPosition(gumpId_).value_or(asked));
    RedrawElements();
}

void CGenericGump::OnOpened()
{
    // The builder has merely noted the first text entry; taking the keyboard waits until the
    // window is open.
    if (focused_ != nullptr)
        Focus(*focused_);
}

void CGenericGump::RedrawElements()
{
    // Starts at one pixel, so a window without shown elements still has a size. Hidden elements do
    // not count, so turning a page can grow or shrink the window.
    Rect extent{0, 0, 1, 1};
    ForEachElement(root_, [&](const Element& element, bool shown) {
        // Rich texts are gumps of their own and do not follow the page unless told here.
        if (element.view != nullptr)
            element.view->visible = shown;
        if (shown)
            extent = extent.Union(element.area);
    });
    extent = extent.Union(virtueLabel_.area);
    SetSize({std::min(extent.right, kMaxSide), std::min(extent.bottom, kMaxSide)});
    Redraw();
}

void CGenericGump::Paint(Surface canvas)
{
    const ScopedUnicodeFont font(kTextFont);
    ForEachElement(root_, [&](const Element& element, bool shown) {
        if (shown)
            element.Draw(canvas);
    });
    virtueLabel_.Draw(canvas);
}

void CGenericGump::SendReply(int button) const
{
    ServerGumpAnswer answer(serial_, gumpId_);
    // Entries and switches on hidden pages are answered too, with their current state.
    ForEachElement(root_, [&](const Element& element, bool) {
        if (element.kind == Kind::TextEntry)
            answer.AddEntry(element.id, element.text);
        else if (element.kind == Kind::CheckBox || element.kind == Kind::Radio)
            answer.AddSwitch(element.id, element.on);
    });
    answer.Send(button);
}

void CGenericGump::ReplyAndClose(int button)
{
    SendReply(button);
    Close();
}

void CGenericGump::GiveWayToNewer()
{
    // The answer reads the entries and switches, so it must go out before the elements are freed.
    ReplyAndClose(0);
    pressed_ = focused_ = hoveredVirtue_ = nullptr;
    root_.children.clear();
}

void CGenericGump::CloseIfGumpId(std::uint32_t gumpId)
{
    // Closes without an answer, unlike the ways in which the player or a newer window closes it.
    if (gumpId == gumpId_)
        Close();
}

void CGenericGump::OnPlayerDeath()
{
    ReplyAndClose(0);
}

std::vector<GenericGumpElement*> CGenericGump::ElementsAt(Point at) const
{
    std::vector<Element*> found;
    for (const auto& top : root_.children) {
        if (Element* element = top->IsOnShownPage() ? top->ElementAt(at) : nullptr)
            found.push_back(element);
    }
    return found;
}

bool CGenericGump::HitTest(Point at)
{
    // The root has no area of its own, so the gaps between elements do not belong to the window.
    return root_.ElementAt(at) != nullptr;
}

CUnicodeString CGenericGump::GetTooltipText(Point screen)
{
    for (const Element* element : ElementsAt(ScreenToLocal(screen))) {
        // The backmost element with a tooltip decides. kNoTooltip passes the search on to the next
        // element, while -1 ends it with an empty text.
        if (element->tooltip && element->tooltip != kNoTooltip)
            return element->tooltip == -1 ? u"" : GetGumpTooltipText(*element->tooltip);
    }
    return {};
}

void CGenericGump::OnLButtonDown(Point at)
{
    BringToFront();
    pressedAt_ = at;
    for (Element* element : ElementsAt(at)) {
        Press(*element);
        // A virtue keeps the press from the elements in front of it; OnLButtonUp stops at the same
        // point.
        if (element->kind == Kind::Virtue)
            break;
    }
}

void CGenericGump::Press(Element& element)
{
    if (element.kind == Kind::Virtue)
        ClickVirtue(element);
    if (element.kind == Kind::TextEntry)
        Focus(element);
    // While `pressed_` is set, OnMouseDrag does not move the window.
    if (element.kind == Kind::Button || element.kind == Kind::CheckBox || element.kind == Kind::Radio)
        pressed_ = &element;
    if (element.kind == Kind::Button) {
        element.on = true;
        Redraw();
    }
}

void CGenericGump::OnLButtonUp(Point at)
{
    // A quick drag may end between two ticks.
    OnMouseDrag(at);
    pressed_ = nullptr;
    const std::optional<Point> pressedAt = std::exchange(pressedAt_, std::nullopt);
    if (!pressedAt)
        return;
    // Looks where the press began, not where it ended, so a button left with the mouse held down
    // still gets its `on` reset.
    for (Element* element : ElementsAt(*pressedAt)) {
        // An earlier element's reply may have closed the window.
        if (element->kind == Kind::Virtue || IsClosed())
            break;
        Release(*element, at);
    }
}

void CGenericGump::Release(Element& element, Point at)
{
    if (element.kind != Kind::Button && element.kind != Kind::CheckBox && element.kind != Kind::Radio)
        return;
    if (element.kind == Kind::Button)
        element.on = false;
    // Letting go outside the element cancels the click.
    if (element.area.Contains(at))
        Activate(element);
    if (!IsClosed())
        RedrawElements();
}

void CGenericGump::Activate(Element& element)
{
    if (element.kind == Kind::CheckBox) {
        element.on = !element.on;
    } else if (element.kind == Kind::Radio && !element.on) {
        // Radios exclude one another within their parent, whichever page they are on. One that is
        // already on falls through to the branches below, where nothing applies to it.
        for (const auto& sibling : element.parent->children) {
            if (sibling->kind == Kind::Radio)
                sibling->on = sibling.get() == &element;
        }
    } else if (element.replies) {
        ReplyAndClose(element.id);
    } else if (element.targetPage != 0) {
        // Turns the page of the button's own group; other groups stay as they are.
        element.parent->shownPage = element.targetPage;
    }
}

void CGenericGump::OnRButtonUp(Point)
{
    if (rightClickCloses_)
        ReplyAndClose(0);
}

void CGenericGump::OnMouseDrag(Point at)
{
    if (!movable_ || !pressedAt_ || pressed_ != nullptr || at == *pressedAt_)
        return;
    // The point is relative to the window, which follows the mouse: pressed at (10, 10) and now at
    // (15, 12), the window moves by (5, 2) and the mouse is at (10, 10) in it again. The next step
    // therefore measures new movement alone.
    MoveBy(at - *pressedAt_, true);
    RememberServerGumpPosition(gumpId_, Position());
}

void CGenericGump::OnMouseOver(Point at)
{
    CGump::OnMouseOver(at);
    const std::vector<Element*> elements = ElementsAt(at);
    const auto virtue = std::ranges::find(elements, Kind::Virtue, &Element::kind);
    Hover(virtue != elements.end() ? *virtue : nullptr);
}

void CGenericGump::OnMouseLeave()
{
    CGump::OnMouseLeave();
    Hover(nullptr);
}

void CGenericGump::Hover(Element* virtue)
{
    // Spares a redraw on each mouse move over the same virtue.
    if (std::exchange(hoveredVirtue_, virtue) == virtue)
        return;
    virtueLabel_ = {Kind::Label};
    if (virtue != nullptr) {
        const ScopedUnicodeFont font(kTextFont);
        virtueLabel_.text = GetVirtueName(*virtue);
        virtueLabel_.hue = virtue->hue;
        const TextExtent text = MeasureUnicodeLine(virtueLabel_.text);
        const Size size{text.width + 8, text.height + 4};
        // Centred by its size: a text of 50 by 14 makes a box of 58 by 18 with its corner at (126,
        // 156).
        virtueLabel_.area = Rect::At(kVirtueLabelCentre - Point{size.width / 2, size.height / 2}, size);
    }
    RedrawElements();
}

void CGenericGump::ClickVirtue(Element& virtue)
{
    const std::optional<Ticks> before = std::exchange(virtue.clickedAt, GetTimeMs());
    // A late second click counts as a new first one, its time being already stored. After a double
    // click the time is cleared, so a third click starts afresh.
    if (!before || GetTimeMs() - *before > kDoubleClickTime)
        return;
    SendVirtueReply(virtue.art);
    virtue.clickedAt.reset();
}

void CGenericGump::Focus(Element& entry)
{
    KillGumpFocus();
    SetGumpFocus(*this);
    // Recorded after the old focus is dropped, because OnFocusLost clears `focused_` when the
    // caret moves between two entries of this window.
    focused_ = &entry;
    entry.on = true;
    // The server's text may be longer than the entry's limit.
    entry.text.resize(std::min(entry.text.size(), entry.maxLength));
    Redraw();
}

void CGenericGump::OnFocusLost()
{
    if (Element* entry = std::exchange(focused_, nullptr)) {
        entry->on = false;
        Redraw();
    }
}

void CGenericGump::OnChar(char16_t code)
{
    if (code == kGumpKeyEscape || code == kGumpKeyEnter)
        KillGumpFocus();
    if (focused_ == nullptr)
        return;

    const ScopedUnicodeFont font(kTextFont);
    CUnicodeString& text = focused_->text;
    // Both the entry's own limit and the general one hold; the smaller decides.
    const bool hasRoom = text.size() < std::min(focused_->maxLength, kMaxGumpEntryLength);
    // The caret stands at the end of the text, so both keys take the last character.
    if ((code == kGumpKeyBackspace || code == kGumpKeyDelete) && !text.empty())
        text.pop_back();
    else if (hasRoom && IsTypedCharacter(code) && HasUnicodeGlyph(code))
        text += code;
    Redraw();
}

void GumpServerGumpUi::OpenServerGump(const ServerGump& gump)
{
    // Makes room first, so the limit still holds once the new window is added.
    opened_.MakeRoom([](CGenericGump& oldest) { oldest.GiveWayToNewer(); });
    opened_.Add(OpenGump<CGenericGump>(gump));
}

void GumpServerGumpUi::CloseGenericGumpsById(std::uint32_t gumpId)
{
    ForEachGump<CGenericGump>([gumpId](CGenericGump& gump) { gump.CloseIfGumpId(gumpId); });
}
