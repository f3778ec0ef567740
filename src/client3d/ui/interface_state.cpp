/*
 * Looks up, focuses, drags and forgets elements in the one shared state that Interface() returns.
 * Elements are held there by plain pointers, so ForgetElement has to take a going element out of
 * its roles while it is still valid, and closed elements wait until FreeClosedElements runs.
 * Registered elements stand in a list ordered by a growing number, with an index by element kept
 * in step and one by id remade when stale. Callbacks can change this state, so code that calls out
 * reads it again or walks a copy.
 */
#include "client3d/ui/interface_state.h"

#include <algorithm>
#include <utility>

#include "platform/process.h"

void InterfaceHost::OpenWebPage(std::string_view address)
{
    OpenUrlInBrowser(address);
}

void InterfaceHost::PasteClipboardText()
{
    // The focus is read again for each character, since a key can move it. The paste ends early
    // when nothing holds the focus or OnKey turns a character down.
    for (const char16_t unit : ClipboardText()) {
        CElement* focus = Interface().keyboardFocus;
        if (focus == nullptr || !focus->OnKey(unit))
            return;
    }
}

InterfaceState& Interface()
{
    return InterfaceState::Get();
}

InterfaceHost& Host()
{
    return *Interface().host;
}

void FreeClosedElements()
{
    // Freeing may close nothing further, but take the list first so that a destructor cannot touch it mid-walk.
    while (!Interface().closed.empty()) {
        auto batch = std::move(Interface().closed);
        Interface().closed.clear();
        batch.clear();
    }
}

bool IsTopLevel(const CElement* element)
{
    return element != nullptr && !element->IsClosed() && element->Parent() == nullptr && IsInInterface(element);
}

// The point is turned into local coordinates for each window in turn, and the first window from
// topFront on that yields an element wins. `force` reaches the children even under a modal gump,
// whose own hit test runs without it.
CElement* HitTestInterface(int sx, int sy, const CElement* exclude, bool skipBarks, bool force)
{
    InterfaceState& state = Interface();
    const auto search = [&](CElement* e, bool forced) -> CElement* {
        int px = sx;
        int py = sy;
        e->ScreenToLocal(px, py);
        if (e == exclude || !e->visible || !e->HitTest(px, py, forced))
            return nullptr;
        if (e->overheadText && e->overheadWindowPassesHits) {
            if (skipBarks)
                return nullptr;
            return e->FindDeepestAt(px, py, exclude, false, force);
        }
        return e->FindDeepestAt(px, py, exclude, skipBarks, force);
    };
    // A miss on the modal gump gives null: the windows behind it are not tried.
    if (state.modalGump != nullptr)
        return search(state.modalGump, false);
    for (CElement* e = state.topFront; e != nullptr; e = e->NextSibling())
        if (CElement* found = search(e, force))
            return found;
    return nullptr;
}

CElement* FindTopLevelGumpById(CElement* after, std::initializer_list<int> ids)
{
    // Passing the last find continues the search. If it has closed or left the top level since,
    // the walk ends here instead of following its sibling link.
    if (after != nullptr && !IsTopLevel(after))
        return nullptr;
    for (CElement* e = after ? after->NextSibling() : Interface().topFront; e != nullptr; e = e->NextSibling())
        if (e->Is<ElementKind::Gump>() && std::find(ids.begin(), ids.end(), e->id) != ids.end())
            return e;
    return nullptr;
}

bool IsInInterface(const CElement* element, const CElement* first)
{
    if (element == nullptr)
        return false;
    // The FirstChild() test is needed: a null `first` stands for the whole top level, so recursing
    // without a child would begin the walk again without end. `element` is only compared, not
    // dereferenced.
    for (const CElement* e = first ? first : Interface().topFront; e != nullptr; e = e->NextSibling())
        if (e == element || (e->FirstChild() && IsInInterface(element, e->FirstChild())))
            return true;
    return false;
}

Serial GetElementSerial(const CElement* element)
{
    const auto& entries = Interface().referenceIndex.byElement;
    const auto found = entries.find(element);
    return found != entries.end() ? found->second.serial : 0;
}

namespace {

/// Where the entries after `after` begin; none when `after` is not on the list. The start for no `after`.
std::optional<std::uint64_t> OrderAfter(const CElement* after)
{
    if (after == nullptr)
        return 0;
    const auto& entries = Interface().referenceIndex.byElement;
    const auto found = entries.find(after);
    if (found == entries.end())
        return std::nullopt;
    // Orders are unique, so this is just past `after`: with orders 3, 7 and 9 and `after` at 7, a
    // search from 8 lands on 9.
    return found->second.order + 1;
}

// The binary search relies on orders rising along the list: Add appends under a new number and
// Remove keeps the rest in place. Closed elements are skipped, though they may still be
// registered.
template <class Test>
CElement* NextReference(CElement* after, Test test)
{
    const std::optional<std::uint64_t> from = OrderAfter(after);
    if (!from)
        return nullptr;
    auto& list = Interface().elementRefList;
    for (auto at = std::ranges::lower_bound(list, *from, {}, &InterfaceState::Reference::order); at != list.end(); ++at)
        if (!at->element->IsClosed() && test(*at))
            return at->element;
    return nullptr;
}

/// The registered elements of that id, in the list's order.
const std::vector<std::pair<std::uint64_t, CElement*>>& RegisteredWithId(int wanted)
{
    auto& index = Interface().referenceIndex;
    const std::pair made{index.listChanges, ElementIdField::Changes()};
    // Stale when the list or an id has changed since. Walking the list in order leaves each id's
    // vector sorted by order, which the binary search in FindRegisteredElementById needs.
    if (index.byIdMadeAt != made) {
        index.byId.clear();
        for (const auto& entry : Interface().elementRefList)
            index.byId[entry.element->id.Get()].emplace_back(entry.order, entry.element);
        index.byIdMadeAt = made;
    }
    static const std::vector<std::pair<std::uint64_t, CElement*>> kNone;
    const auto found = index.byId.find(wanted);
    return found != index.byId.end() ? found->second : kNone;
}

} // namespace

CElement* FindBoundElement(CElement* after, std::initializer_list<Serial> serials)
{
    return NextReference(after, [&](const InterfaceState::Reference& entry) {
        return std::find(serials.begin(), serials.end(), entry.serial) != serials.end();
    });
}

CElement* FindRegisteredElementById(CElement* after, int wanted)
{
    // `after` needs to be registered but may have another id: only its place in the list counts.
    const std::optional<std::uint64_t> from = OrderAfter(after);
    if (!from)
        return nullptr;
    const auto& found = RegisteredWithId(wanted);
    for (auto at = std::ranges::lower_bound(found, *from, {}, &std::pair<std::uint64_t, CElement*>::first);
         at != found.end(); ++at)
        if (!at->second->IsClosed())
            return at->second;
    return nullptr;
}

void RefreshRegisteredElements(int wanted)
{
    // A copy, because Refresh may register elements or change ids and so remake the index under
    // the loop. It may also close one still to come, hence the test before each call.
    std::vector<CElement*> found;
    for (const auto& [order, element] : RegisteredWithId(wanted))
        found.push_back(element);
    for (CElement* element : found)
        if (!element->IsClosed())
            element->Refresh();
}

void ElementRefList::Add(CElement* element, Serial serial)
{
    // An element has one entry at most: adding it again gives it the new serial and moves it to
    // the end.
    Remove(element);
    auto& index = Interface().referenceIndex;
    const std::uint64_t order = index.nextOrder++;
    Interface().elementRefList.push_back({element, serial, order});
    index.byElement[element] = {serial, order};
    ++index.listChanges;
}

void ElementRefList::Remove(CElement* element)
{
    auto& index = Interface().referenceIndex;
    const auto found = index.byElement.find(element);
    if (found == index.byElement.end())
        return;
    auto& list = Interface().elementRefList;
    const auto at = std::ranges::lower_bound(list, found->second.order, {}, &InterfaceState::Reference::order);
    if (at != list.end() && at->element == element)
        list.erase(at);
    index.byElement.erase(found);
    ++index.listChanges;
}

void UpdateList::Add(CElement* element)
{
    Remove(element);
    Interface().updateList.push_back(element);
}

void UpdateList::Remove(CElement* element)
{
    std::erase(Interface().updateList, element);
}

void SetKeyboardFocus(CElement* element)
{
    InterfaceState& state = Interface();
    if (state.keyboardFocus == element)
        return;
    CElement* old = state.keyboardFocus;
    // The state changes before either callback, so that they see the new focus. OnFocusLost may
    // move it on, and then the check below keeps `element` from hearing of a focus that it no
    // longer has.
    state.keyboardFocus = element;
    CElement* root = element ? element->GetRoot() : nullptr;
    state.keyboardFocusRoot = root && root->Is<ElementKind::Gump>() ? root : nullptr;
    if (old != nullptr && !old->IsClosed())
        old->OnFocusLost();
    if (element != nullptr && state.keyboardFocus == element)
        element->OnFocusGained();
}

void BorrowedKeyboard::Take(CElement* borrower)
{
    // Read before the focus moves, or the borrower would be remembered as its own predecessor.
    before_ = Interface().keyboardFocus;
    SetKeyboardFocus(borrower);
}

void BorrowedKeyboard::GiveBack(const CElement* borrower)
{
    CElement* before = before_.Get();
    if (before != nullptr && !before->IsClosed() && Interface().keyboardFocus == borrower)
        SetKeyboardFocus(before);
}

void ReleaseKeyboardFocus(CElement* element)
{
    InterfaceState& state = Interface();
    if (element == nullptr || state.keyboardFocus != element)
        return;
    state.keyboardFocusRoot = nullptr;
    state.keyboardFocus = state.defaultKeyboardFocus;
    element->OnFocusLost();
    if (state.keyboardFocus != nullptr && state.keyboardFocus != element)
        state.keyboardFocus->OnFocusGained();
}

Point GetGameWindowScreenPos()
{
    const CElement* view = Interface().gameViewElement;
    return view != nullptr ? view->ScreenPosition() : Point{};
}

const CElement* GetGameViewWindow()
{
    CElement* view = Interface().gameViewElement;
    return view != nullptr ? view->GetRoot() : nullptr;
}

Point GetMousePosition()
{
    return Interface().pointer.mouse;
}

void BeginElementDrag(CElement* element)
{
    InterfaceState& state = Interface();
    const Point mouse = GetMousePosition();
    state.dragLastMouse = mouse;
    int px = mouse.x;
    int py = mouse.y;
    if (element != nullptr)
        element->ScreenToLocal(px, py);
    state.dragGrab = {px, py};
    state.draggedElement = element;
}

void SetExclusiveDrawElement(CElement* element)
{
    Interface().exclusiveDrawElement = element;
}

void ForgetElement(CElement* element)
{
    InterfaceState& state = Interface();
    const auto clear = [element](CElement*& role) {
        if (role == element)
            role = nullptr;
    };
    clear(state.modalGump);
    clear(state.draggedElement);
    // Cleared before the keyboard focus falls back to it, so that the focus cannot return to the
    // going element.
    clear(state.defaultKeyboardFocus);
    if (state.keyboardFocus != nullptr && state.keyboardFocus->IsSelfOrAncestor(element))
        state.keyboardFocus = state.defaultKeyboardFocus;
    clear(state.keyboardFocusRoot);
    clear(state.resizingGump);
    clear(state.gameViewElement);
    if (state.registry.unsubscribeStatus)
        state.registry.unsubscribeStatus(element);
    if (element->minimized)
        for (CElement* e = state.topFront; e != nullptr; e = e->NextSibling())
            if (e->IsMinimizedGumpOf(element)) {
                // The walk stops here, so the sibling link of the closed window is not followed.
                CloseElement(e);
                break;
            }
    clear(state.exclusiveDrawElement);
}

void OnTopElementRemoved(CElement* element)
{
    if (Interface().defaultKeyboardFocus == element)
        Interface().defaultKeyboardFocus = nullptr;
}

void BroadcastValue(CElement* element, const CElementValue& message)
{
    if (element == nullptr || element->detached || element->id == 0)
        return;
    CElement* root = element->GetRoot();
    bool rootReached = false;
    // Walks a copy of the top level, since a handler may open, close or reorder windows; those
    // closed by an earlier handler are skipped.
    for (CElement* e : [] {
             std::vector<CElement*> all;
             for (CElement* top = Interface().topFront; top != nullptr; top = top->NextSibling())
                 all.push_back(top);
             return all;
         }()) {
        if (e->IsClosed())
            continue;
        rootReached = rootReached || e == root;
        e->OnValueMessage(element, message);
    }
    // A root outside the top level still hears of its own element's value, but not twice.
    if (!rootReached && !root->IsClosed())
        root->OnValueMessage(element, message);
}

void SingleClickInWindow(CElement& element, Point local, const std::function<void()>& click)
{
    // Waiting only while `click` runs: RecordClickAnchor takes it and fills in the serial, and the
    // reset below keeps a later click in the world from inheriting it.
    Interface().pendingClickAnchor = ClickAnchor{.serial = 0, .element = &element, .point = local};
    click();
    Interface().pendingClickAnchor.reset();
}

void RecordClickAnchor(Serial object)
{
    std::optional<ClickAnchor>& pending = Interface().pendingClickAnchor;
    std::vector<ClickAnchor>& anchors = Interface().clickAnchors;
    // A newer click, in a window or in the world, takes the place of an older one whose name has not come.
    std::erase_if(anchors, [object](const ClickAnchor& anchor) { return anchor.serial == object; });
    if (!pending)
        return;
    // Names that never come leave their clicks behind: only the newest few are kept.
    constexpr std::size_t kKeptClicks = 32;
    if (anchors.size() >= kKeptClicks)
        anchors.erase(anchors.begin());
    anchors.push_back(*pending);
    anchors.back().serial = object;
    // One click serves one name: another request during the same click finds nothing waiting.
    pending.reset();
}

std::optional<ClickAnchor> FindClickAnchor(Serial object)
{
    std::vector<ClickAnchor>& anchors = Interface().clickAnchors;
    const auto found =
        std::ranges::find_if(anchors, [object](const ClickAnchor& anchor) { return anchor.serial == object; });
    if (found == anchors.end())
        return std::nullopt;
    ClickAnchor anchor = *found;
    // With clicks on A, B and C waiting, a name for B drops A and B and leaves C. The copy above
    // is taken first because erasing invalidates `found`.
    anchors.erase(anchors.begin(), found + 1);
    return anchor;
}
