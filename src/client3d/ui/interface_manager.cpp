#include "client3d/ui/interface_manager.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "client3d/ui/text_elements.h"
#include "platform/process.h"
#include "platform/user_locale.h"
#include "settings/display_settings.h"
#include "settings/play_settings.h"

void InterfaceHost::OpenWebPage(std::string_view address)
{
    OpenUrlInBrowser(address);
}

void InterfaceHost::PasteClipboardText()
{
    for (const char16_t unit : ClipboardText()) {
        CElement* focus = Interface().keyboardFocus;
        if (focus == nullptr || !focus->OnKey(unit))
            return;
    }
}

InterfaceState::InterfaceState()
{
    host = &defaultHost_;
    RegisterToolkitKeywords(registry);
}

InterfaceState::~InterfaceState()
{
    // Whatever is still up goes now, while the state that its closing work reads still exists.
    while (topFront != nullptr)
        CloseElement(topFront);
    while (!topLevelOwned.empty())
        CloseElement(topLevelOwned.back().get());
    closed.clear();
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

void InitInterfaceManager()
{
    InterfaceState& state = Interface();
    state.modalGump = state.keyboardFocus = state.keyboardFocusRoot = state.defaultKeyboardFocus = nullptr;
    state.draggedElement = state.gameViewElement = state.exclusiveDrawElement = state.resizingGump = nullptr;
    state.cascadeX = state.cascadeY = 16;
    ReadAllInterfaceDefs("intrface.def");
    if (state.registry.makeInterfaceGump) {
        CElement* menu = state.registry.makeInterfaceGump(0);
        if (BuildFromInterfaceDef(menu, u"loginmenu", 0, 0))
            menu->closable = false;
        else
            CloseElement(menu);
    }
}

void ShutdownInterfaceManager()
{
    DeleteAllTopLevel();
    Interface().definitions.Clear();
    Interface().updateList.clear();
    Interface().elementRefList.clear();
    Interface().referenceIndex = {};
    FreeClosedElements();
}

void TickInterface()
{
    InterfaceState& state = Interface();
    if (state.handlesShown && !(state.pointer.ctrl && state.pointer.shift))
        state.handlesShown = false;
    // The list may change under the walk: an element can close itself or others in its tick.
    const std::vector<CElement*> list = state.updateList;
    for (CElement* element : list)
        if (!element->IsClosed() &&
            std::find(state.updateList.begin(), state.updateList.end(), element) != state.updateList.end())
            element->Tick();
    FreeClosedElements();
}

namespace {

std::vector<CElement*> TopLevelBackToFront()
{
    std::vector<CElement*> all;
    for (CElement* e = Interface().topBack; e != nullptr; e = e->PreviousSibling())
        all.push_back(e);
    return all;
}

bool IsTopLevel(const CElement* element)
{
    return element != nullptr && !element->IsClosed() && element->Parent() == nullptr && IsInInterface(element);
}

} // namespace

void DrawInterface()
{
    InterfaceState& state = Interface();
    const Size screen = Host().ScreenSize();
    const std::optional<Rect> clip = Rect{0, 0, screen.width, screen.height};
    if (state.pointer.ctrl && state.pointer.shift && !state.handlesShown && state.registry.showObjectHandles)
        state.registry.showObjectHandles();
    if (state.display)
        state.display->BeginFrame();
    if (CElement* only = state.exclusiveDrawElement) {
        only->Animate();
        if (!only->IsClosed())
            only->Draw(clip);
    } else {
        for (CElement* e : TopLevelBackToFront())
            if (IsTopLevel(e))
                e->Animate();
        for (CElement* e : TopLevelBackToFront())
            if (IsTopLevel(e))
                e->Draw(clip);
    }
    if (state.display)
        state.display->EndFrame();
    FreeClosedElements();
}

CElement* HitTestInterface(int sx, int sy, const CElement* exclude, bool skipBarks, bool force)
{
    InterfaceState& state = Interface();
    const auto search = [&](CElement* e, bool forced) -> CElement* {
        int px = sx;
        int py = sy;
        e->ScreenToLocal(px, py);
        if (e == exclude || !e->visible || !e->HitTest(px, py, forced))
            return nullptr;
        if (e->Is<ElementKind::Bark>() && !e->Is<ElementKind::ItemProperties>()) {
            if (skipBarks)
                return nullptr;
            return e->FindDeepestAt(px, py, exclude, false, force);
        }
        return e->FindDeepestAt(px, py, exclude, skipBarks, force);
    };
    if (state.modalGump != nullptr)
        return search(state.modalGump, false);
    for (CElement* e = state.topFront; e != nullptr; e = e->NextSibling())
        if (CElement* found = search(e, force))
            return found;
    return nullptr;
}

CElement* FindTopLevelGumpById(CElement* after, std::initializer_list<int> ids)
{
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
    return found->second.order + 1;
}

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
    std::vector<CElement*> found;
    for (const auto& [order, element] : RegisteredWithId(wanted))
        found.push_back(element);
    for (CElement* element : found)
        if (!element->IsClosed())
            element->Refresh();
}

void ElementRefList::Add(CElement* element, Serial serial)
{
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
                CloseElement(e);
                break;
            }
    clear(state.exclusiveDrawElement);
}

namespace {

constexpr int kEnglishOnly = 10086;

/// The desktop's language is United States English, or cannot be told.
bool DesktopIsEnglish()
{
    const std::string locale = GetUserLocaleName();
    return locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("en_US");
}

} // namespace

void OnNewTopElement(CElement* element)
{
    InterfaceState& state = Interface();
    if (state.defaultKeyboardFocus == nullptr && element->id == ElementId::kInputLine &&
        element->As<CTextArea>() != nullptr && element->As<CTextArea>()->CanTakeDefaultFocus()) {
        state.defaultKeyboardFocus = element;
        SetKeyboardFocus(element);
    }
    for (const auto& added : state.registry.topElementAdded)
        added(*element);
    if (element->id == kEnglishOnly && !DesktopIsEnglish()) {
        element->Hide();
        element->SetDisabledState(1);
    }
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
    if (!rootReached && !root->IsClosed())
        root->OnValueMessage(element, message);
}

void DeleteAllTopLevel()
{
    InterfaceState& state = Interface();
    const bool wasClosingAll = std::exchange(state.closingAll, true);
    while (state.topFront != nullptr)
        CloseElement(state.topFront);
    state.closingAll = wasClosingAll;
}

void DeleteTopLevelWhere(const std::function<bool(const CElement&)>& test)
{
    for (bool again = true; again;) {
        again = false;
        for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
            if (e->closable && test(*e)) {
                CloseElement(e);
                again = true;
                break;
            }
    }
}

void DeleteClosableElements()
{
    DeleteTopLevelWhere([](const CElement&) { return true; });
}

void DeleteClosedGumps()
{
    DeleteTopLevelWhere([](const CElement& e) { return e.Is<ElementKind::Gump>(); });
}

CElement* CreateInterfaceGump(std::u16string_view definition, Serial serial, int pendingFlags)
{
    const auto& factory = Interface().registry.makeInterfaceGump;
    if (!factory)
        return nullptr;
    WeakHandle<CElement> gump = factory(serial);
    if (!BuildFromInterfaceDef(gump.Get(), definition, serial, pendingFlags)) {
        CloseElement(gump.Get());
        return nullptr;
    }
    return gump.Get();
}

void RestackBarkGumps()
{
    if (const auto& restack = Interface().registry.restackBarks)
        restack();
}

void ApplyGameViewResolution()
{
    Size wanted = kSmallGameWindow;
    if (std::sscanf(DisplaySettings::Get().gamePlayWindowSize.c_str(), "%dx%d", &wanted.width, &wanted.height) != 2)
        wanted = kSmallGameWindow;
    CElement* view = Interface().gameViewElement;
    const Size current = Host().GameViewSize();
    if (view != nullptr && view->GetRoot()->Is<ElementKind::Gump>()) {
        const Size screen = Host().ScreenSize();
        wanted = {std::min(wanted.width, screen.width), std::min(wanted.height, screen.height)};
        CElement* root = view->GetRoot();
        root->ResizeTo(root->width + wanted.width - current.width, root->height + wanted.height - current.height);
        FitChildrenToScreen(root, std::nullopt);
    }
    const auto& resizeGameView = Interface().registry.resizeGameView;
    if (const std::optional<Size> shown = resizeGameView ? resizeGameView(wanted.width) : std::nullopt) {
        if (CElement* follows = Interface().gameViewElement) {
            follows->width = shown->width;
            follows->height = shown->height;
        }
    }
}

void OnScreenResized(int newWidth, int widthChange, int newHeight, int heightChange)
{
    if (newWidth == 0 || newHeight == 0)
        return;
    ApplyGameViewResolution();
    const auto pull = [](int& position, int extent, int newSize, int change) {
        const int edge = position + extent;
        const int oldSize = newSize - change;
        if (change < 0 && edge > oldSize)
            position += change;
        else if (edge <= oldSize && edge > newSize)
            position = newSize - extent;
    };
    for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling()) {
        pull(e->x, e->GetWidth(), newWidth, widthChange);
        pull(e->y, e->GetHeight(), newHeight, heightChange);
    }
    for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
        FitChildrenToScreen(e, Rect{0, 0, newWidth, newHeight});
}

void FitChildrenToScreen(CElement* gump, const std::optional<Rect>& area)
{
    if (gump == nullptr)
        return;
    Rect box{gump->width - 40, gump->height - 40, 40, 40};
    for (CElement* child = gump->FirstChild(); child != nullptr; child = child->NextSibling())
        if (child->Is<ElementKind::WorldMap>()) {
            box.left = std::min(box.left, child->x);
            box.top = std::min(box.top, child->y);
            box.right = std::max(box.right, child->x + child->width);
            box.bottom = std::max(box.bottom, child->y + child->height);
        }
    const Size screen = Host().ScreenSize();
    const Rect within = area.value_or(Rect{0, 0, screen.width, screen.height});
    const auto fit = [](int position, int low, int high) {
        if (position < low)
            return low;
        if (position > high)
            return high;
        return position;
    };
    const int nx = fit(gump->x, within.left - box.left, within.right - box.right);
    const int ny = fit(gump->y, within.top - box.top, within.bottom - box.bottom);
    if (nx != gump->x || ny != gump->y) {
        gump->MoveBy(nx - gump->x, ny - gump->y);
        gump->NotifyDockers();
    }
}

void SingleClickInWindow(CElement& element, Point local, const std::function<void()>& click)
{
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
    anchors.erase(anchors.begin(), found + 1);
    return anchor;
}
