/*
 * Runs the interface as a whole: start and end, the tick and draw of each frame, sweeps that close
 * windows, and the fitting of windows to the screen. Everything works on the one state from
 * `Interface()`, whose top-level elements form a list from `topFront` to `topBack`. Element code
 * calls back through the hooks that `AnswerElements` installs, and windows add their part through
 * hooks in `registry`, several of which may be unset. Since element calls can close or reorder
 * elements, the walks here copy the list, check again or start over.
 */
#include "client3d/ui/interface_manager.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "client3d/ui/text_elements.h"
#include "platform/user_locale.h"
#include "settings/display_settings.h"
#include "settings/play_settings.h"

InterfaceState::InterfaceState()
{
    // The state starts with a host of its own, so the pointer is set before anyone supplies
    // another.
    host = &defaultHost_;
    RegisterToolkitKeywords(registry);
    AnswerElements();
}

void InterfaceState::AnswerElements()
{
    forget = [](CElement& element) { ForgetElement(&element); };
    topAdded = [](CElement& element) { OnNewTopElement(&element); };
    topRemoved = [](CElement& element) { OnTopElementRemoved(&element); };
    broadcast = [](CElement& element, const CElementValue& value) { BroadcastValue(&element, value); };
    addReference = [](CElement& element, Serial serial) { ElementRefList::Add(&element, serial); };
    removeReference = [](CElement& element) { ElementRefList::Remove(&element); };
    addUpdate = [](CElement& element) { UpdateList::Add(&element); };
    removeUpdate = [](CElement& element) { UpdateList::Remove(&element); };
    serialOf = [](const CElement& element) { return GetElementSerial(&element); };
    screenSize = [] { return Host().ScreenSize(); };
    makeScrollBar = MakeScrollBarFromDefinition;
    // The registry hook is looked up at each call, so one installed after this constructor still
    // counts; without one, no tool tip appears.
    showToolTip = [this](CElement& element) {
        if (const auto& show = registry.showToolTip)
            show(&element);
    };
}

InterfaceState::~InterfaceState()
{
    // Whatever is still up goes now, while the state that its closing work reads still exists.
    while (topFront != nullptr)
        CloseElement(topFront);
    // Elements owned at the top level but not linked into the front list are left over for this
    // loop. Both loops rely on `CloseElement` taking the element out of its list.
    while (!topLevelOwned.empty())
        CloseElement(topLevelOwned.back().get());
    // Closed elements are destroyed here, while the state's other members still exist.
    closed.clear();
}

void InitInterfaceManager()
{
    InterfaceState& state = Interface();
    state.modalGump = state.keyboardFocus = state.keyboardFocusRoot = state.defaultKeyboardFocus = nullptr;
    state.draggedElement = state.gameViewElement = state.exclusiveDrawElement = state.resizingGump = nullptr;
    state.cascadeX = state.cascadeY = 16;
    // The definitions must be in the cache before the gump below is built from one of them.
    ReadAllInterfaceDefs("intrface.def");
    // The gump is null when its build fails. Not being closable exempts it from
    // `DeleteTopLevelWhere`, but not from `DeleteAllTopLevel`.
    if (CElement* menu = CreateInterfaceGump(u"loginmenu", 0, 0))
        menu->closable = false;
}

void ShutdownInterfaceManager()
{
    // Elements are closed before the lists are cleared, because closing may still take entries out
    // of them.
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
    // Letting go of Ctrl or Shift clears the flag, so holding both again lets `DrawInterface` ask
    // for the handles anew.
    if (state.handlesShown && !(state.pointer.ctrl && state.pointer.shift))
        state.handlesShown = false;
    // The list may change under the walk: an element can close itself or others in its tick.
    const std::vector<CElement*> list = state.updateList;
    // Being in the copy is not enough: an element closed or taken off the list by an earlier tick
    // is skipped, and one added during the walk waits for the next tick.
    for (CElement* element : list)
        if (!element->IsClosed() &&
            std::find(state.updateList.begin(), state.updateList.end(), element) != state.updateList.end())
            element->Tick();
    FreeClosedElements();
}

namespace {

// A copy of the list in painting order, so callers can go on walking it while elements close or
// change places.
std::vector<CElement*> TopLevelBackToFront()
{
    std::vector<CElement*> all;
    for (CElement* e = Interface().topBack; e != nullptr; e = e->PreviousSibling())
        all.push_back(e);
    return all;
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
        // `Animate` may have closed the element, so this is asked before drawing it.
        if (!only->IsClosed())
            only->Draw(clip);
    } else {
        // All elements animate before the first is drawn. Each is checked again, since an earlier
        // `Animate` may have taken it off the top level.
        for (CElement* e : TopLevelBackToFront())
            if (IsTopLevel(e))
                e->Animate();
        // The list is taken afresh because animating may have added, closed or restacked windows.
        for (CElement* e : TopLevelBackToFront())
            if (IsTopLevel(e))
                e->Draw(clip);
    }
    if (state.display)
        state.display->EndFrame();
    FreeClosedElements();
}

namespace {

constexpr int kEnglishOnly = 10086;

/// The desktop's language is United States English, or cannot be told.
bool DesktopIsEnglish()
{
    const std::string locale = GetUserLocaleName();
    // "en_US.UTF-8" passes by its prefix, "en_GB.UTF-8" does not, and an empty, "C" or "POSIX"
    // locale counts as English.
    return locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("en_US");
}

} // namespace

void OnNewTopElement(CElement* element)
{
    InterfaceState& state = Interface();
    // Only the first suitable input line becomes the default focus; later ones leave it alone
    // while it is set.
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

void DeleteAllTopLevel()
{
    InterfaceState& state = Interface();
    // The old value is put back at the end, so a sweep nested in another does not clear the flag
    // for the outer one.
    const bool wasClosingAll = std::exchange(state.closingAll, true);
    // The loop runs until the list is empty, so a window that opens while another closes is closed
    // as well.
    while (state.topFront != nullptr)
        CloseElement(state.topFront);
    state.closingAll = wasClosingAll;
}

void DeleteTopLevelWhere(const std::function<bool(const CElement&)>& test)
{
    // Closing one element may close its neighbours too, so the walk never steps on from a closed
    // element but starts again at the front. It ends after a full pass in which the test picks
    // nothing.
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

std::unique_ptr<CElement> MakeInterfaceGump(std::u16string_view definition, Serial serial, int pendingFlags)
{
    const auto& factory = Interface().registry.makeInterfaceGump;
    if (!factory)
        return nullptr;
    std::unique_ptr<CElement> gump = factory(serial);
    if (!BuildFromInterfaceDef(gump.get(), definition, serial, pendingFlags)) {
        // A gump whose build failed goes through `CloseElement` rather than just being dropped, so
        // its closing work is done.
        CloseElement(std::move(gump));
        return nullptr;
    }
    return gump;
}

CElement* CreateInterfaceGump(std::u16string_view definition, Serial serial, int pendingFlags)
{
    return CElement::Adopt(nullptr, MakeInterfaceGump(definition, serial, pendingFlags));
}

void RestackBarkGumps()
{
    if (const auto& restack = Interface().registry.restackBarks)
        restack();
}

void ApplyGameViewResolution()
{
    Size wanted = kSmallGameWindow;
    // Both numbers must be read: "800x600" gives 800 by 600, while "800" would change the width
    // alone, so the whole size falls back to the small one.
    if (std::sscanf(DisplaySettings::Get().gamePlayWindowSize.c_str(), "%dx%d", &wanted.width, &wanted.height) != 2)
        wanted = kSmallGameWindow;
    CElement* view = Interface().gameViewElement;
    const Size current = Host().GameViewSize();
    if (view != nullptr && view->GetRoot()->Is<ElementKind::Gump>()) {
        const Size screen = Host().ScreenSize();
        wanted = {std::min(wanted.width, screen.width), std::min(wanted.height, screen.height)};
        CElement* root = view->GetRoot();
        // The window changes by the view's difference, which keeps its frame: a window of 820x640
        // around a view of 800x600 becomes 1044x808 for 1024x768.
        root->ResizeTo(root->width + wanted.width - current.width, root->height + wanted.height - current.height);
        FitChildrenToScreen(root, std::nullopt);
    }
    const auto& resizeGameView = Interface().registry.resizeGameView;
    // The hook is given the width alone and answers with the size really shown, which the element
    // then copies. No hook or no answer leaves the element as it is.
    if (const std::optional<Size> shown = resizeGameView ? resizeGameView(wanted.width) : std::nullopt) {
        if (CElement* follows = Interface().gameViewElement) {
            follows->width = shown->width;
            follows->height = shown->height;
        }
    }
}

void OnScreenResized(int newWidth, int widthChange, int newHeight, int heightChange)
{
    // A screen without extent moves nothing; otherwise windows would be pulled towards the corner.
    if (newWidth == 0 || newHeight == 0)
        return;
    // The view's window gets its new size first, so the extents used below are current.
    ApplyGameViewResolution();
    // Going from 1024 to 800, a window at 700 with extent 200 ended inside the old screen and now
    // sticks out, so it moves to 600. One at 900 already hung over by 76 and shifts by -224 to
    // 676, keeping that overhang. When the screen grows, neither case applies.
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
    // The box starts inverted on purpose of the limits below: at least 40 pixels must stay inside
    // the area. A gump 200 wide on a screen of 800 may have x from -160 to 760.
    Rect box{gump->width - 40, gump->height - 40, 40, 40};
    for (CElement* child = gump->FirstChild(); child != nullptr; child = child->NextSibling())
        if (child->showsWorld) {
            // A child that shows the world widens the box until the whole child has to stay
            // inside: at x 10 and 640 wide in a gump of 660, it limits x to between -10 and 150 on
            // a screen of 800.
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
    // Dockers are told only when the gump really moved.
    if (nx != gump->x || ny != gump->y) {
        gump->MoveBy(nx - gump->x, ny - gump->y);
        gump->NotifyDockers();
    }
}
