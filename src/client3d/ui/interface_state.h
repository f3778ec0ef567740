// The single owner of the interface's state: the top-level list, the modal gump, the keyboard focus, the dragged
// element, the update list and the element-reference list, the definition cache and the registries that the
// windows fill. Whoever owns an `InterfaceState` (the shell, or a test) owns the whole interface; the interface
// manager (interface_manager.h) makes it and runs it, and the widgets read and change it here.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/singleton.h"
#include "client3d/ui/element.h"
#include "client3d/ui/interface_display.h"
#include "client3d/ui/interface_registry.h"

/// A key message as the window last saw it: the key's code and its data (the scan code in bits 16-23, bit 30 set
/// when the key was already down).
struct KeyMessage {
    std::uint16_t virtualKey = 0;
    std::uint32_t keyData = 0;
};

/// What the interface asks of the program around it. The defaults suit a test; the shell overrides them.
class InterfaceHost {
public:
    virtual ~InterfaceHost() = default;
    virtual Size ScreenSize() const { return {640, 480}; }
    virtual Size GameViewSize() const { return {0, 0}; }
    /// Where a tile of the map lies in the game view, when there is one.
    virtual std::optional<Point> TileToScreen(TilePoint /*tile*/) const { return std::nullopt; }
    /// The picture of the mouse cursor as it is now.
    virtual Size CursorSize() const { return {}; }
    virtual void PlaySound(int /*sound*/) {}
    /// A setting of the 3D program by its name ("InterfaceFadeScale", "ToolTipDelay", ...), or `fallback`.
    virtual int Setting(std::string_view /*name*/, int fallback) const { return fallback; }
    /// The texts of the operating system's own message box; the interface never blocks on one.
    virtual void ReportProblem(std::u16string_view /*text*/) {}
    /// Through the one opener of the platform: http and https only, as a single argument. The shell leaves full
    /// screen first.
    virtual void OpenWebPage(std::string_view address);
    /// The text on the system's clipboard; empty when there is none or it cannot be read.
    virtual CUnicodeString ClipboardText() const { return {}; }
    /// The clipboard's text, character by character, as if typed; by default into the keyboard focus.
    virtual void PasteClipboardText();
    /// Ends the program at once.
    virtual void Quit() {}
    /// True once the window has been closed or quitting asked for: nothing new is to start then.
    virtual bool IsQuitting() const { return false; }
    /// The last key message that the window saw; none before the first.
    virtual std::optional<KeyMessage> GetLastKeyMessage() const { return std::nullopt; }
    /// The program's part of quitting: the player is no longer in the world and the world's objects go.
    virtual void LeaveWorld3D() {}
    /// The window's inside for its next placing, at least 640 x 480 and at most the screen.
    virtual void SetWindowClientSize3D(int /*width*/, int /*height*/) {}
    virtual void SetWindowMaximizable3D(bool /*on*/) {}
    /// Places and shows the window at its stored size.
    virtual void PlaceWindow3D() {}
    /// Ends the press of the left button as if the player had let it go where the mouse is.
    virtual void ReleaseLeftButton() {}
};

/// The mouse and keys as the input layer last saw them.
struct PointerState {
    Point mouse;
    bool leftDown = false;
    bool middleDown = false;
    bool rightDown = false;
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    bool targeting = false; ///< A target cursor is up.
};

class CDrawable;

/// Where in a window an object was single-clicked: the text that the click asks for shows over that point.
struct ClickAnchor {
    Serial serial = 0;
    WeakHandle<CElement> element;
    Point point; ///< In the element.
};

struct InterfaceState : ElementTrees, Singleton<InterfaceState> {
    using Singleton<InterfaceState>::Get;
    using Singleton<InterfaceState>::Find;

    InterfaceState();
    ~InterfaceState();

    CElement* modalGump = nullptr;
    CElement* keyboardFocus = nullptr;
    CElement* keyboardFocusRoot = nullptr;
    CElement* defaultKeyboardFocus = nullptr;
    CElement* draggedElement = nullptr;
    CElement* gameViewElement = nullptr;
    CElement* exclusiveDrawElement = nullptr;
    CElement* resizingGump = nullptr;
    bool handlesShown = false;
    /// While `DeleteAllTopLevel` runs: every window goes at once.
    bool closingAll = false;
    int cascadeX = 16;
    int cascadeY = 16;
    /// The name of the last player whose messenger was asked for by a drop on them.
    CUnicodeString messengerName;
    /// The drag's grab point (local) and last mouse position, shared with the input layer.
    Point dragGrab;
    Point dragLastMouse;

    /// Packed: removing keeps the order of the others.
    std::vector<CElement*> updateList;
    struct Reference {
        CElement* element;
        Serial serial;
        std::uint64_t order; ///< Grows along the list.
    };
    std::vector<Reference> elementRefList;
    /// The list's entries by element, kept with it, and its elements by id, made again when the list or an id has
    /// changed since; so that a lookup costs what it finds, not the length of the list.
    struct ReferenceIndex {
        struct Entry {
            Serial serial;
            std::uint64_t order;
        };
        std::unordered_map<const CElement*, Entry> byElement;
        std::unordered_map<int, std::vector<std::pair<std::uint64_t, CElement*>>> byId;
        std::uint64_t nextOrder = 0;
        std::uint64_t listChanges = 0;
        std::optional<std::pair<std::uint64_t, std::uint64_t>> byIdMadeAt; ///< List changes and id changes.
    } referenceIndex;

    PointerState pointer;
    InterfaceHost* host = nullptr;
    InterfaceDefinitions definitions;
    InterfaceRegistry registry;

    /// Clicks in windows whose names have been asked for, oldest first, one for each object.
    std::vector<ClickAnchor> clickAnchors;
    /// The click in a window that is being handled, until it asks for the name.
    std::optional<ClickAnchor> pendingClickAnchor;

private:
    void AnswerElements();

    InterfaceHost defaultHost_;
};

InterfaceState& Interface();

/// A single click on an object in a window: runs `click`, what a click on it in the world does, and the name that it
/// asks for shows over the clicked point of the element (local to it) rather than over the object in the world.
void SingleClickInWindow(CElement& element, Point local, const std::function<void()>& click);
/// Where the name of an object is asked for: keeps the point of the click in a window that asks, if one does, in
/// place of an older one of the object; a click elsewhere forgets the older one.
void RecordClickAnchor(Serial object);
/// The window and point where the object was clicked; the points of the clicks before it are dropped with it.
std::optional<ClickAnchor> FindClickAnchor(Serial object);

InterfaceHost& Host();

/// Frees what was closed; the input layer and the frame call it when they are done.
void FreeClosedElements();

// --- Lookup and hit testing ---
CElement* HitTestInterface(int sx, int sy, const CElement* exclude, bool skipBarks, bool force);
CElement* FindTopLevelGumpById(CElement* after, std::initializer_list<int> ids);
/// The first top-level window that `FindTopLevelGumpById` finds, as a `T`: null when there is none or when it is of
/// another kind.
template <class T>
T* FindTopLevelGumpAs(std::initializer_list<int> ids)
{
    CElement* found = FindTopLevelGumpById(nullptr, ids);
    return found != nullptr ? found->As<T>() : nullptr;
}
bool IsInInterface(const CElement* element, const CElement* first = nullptr);
/// Open, without a parent, and in the interface.
bool IsTopLevel(const CElement* element);
Serial GetElementSerial(const CElement* element);
CElement* FindBoundElement(CElement* after, std::initializer_list<Serial> serials);
CElement* FindRegisteredElementById(CElement* after, int id);
void RefreshRegisteredElements(int id);
namespace ElementRefList {
void Add(CElement* element, Serial serial);
void Remove(CElement* element);
} // namespace ElementRefList
namespace UpdateList {
void Add(CElement* element);
void Remove(CElement* element);
} // namespace UpdateList

// --- Focus, capture and roles ---
void SetKeyboardFocus(CElement* element);
void ReleaseKeyboardFocus(CElement* element);
/// The keys lent for a while to an element that takes them from whatever had them (a roll of credits, a video): when
/// it closes, typing goes on where it was, unless the keys have moved on or their old holder has closed.
class BorrowedKeyboard {
public:
    /// Gives the keys to `borrower`, remembering who had them.
    void Take(CElement* borrower);
    /// Gives them back if `borrower` still holds them.
    void GiveBack(const CElement* borrower);

private:
    WeakHandle<CElement> before_;
};
void BeginElementDrag(CElement* element);
void SetExclusiveDrawElement(CElement* element);
void ForgetElement(CElement* element);
void OnTopElementRemoved(CElement* element);
void BroadcastValue(CElement* element, const CElementValue& value);
Point GetMousePosition();
/// The screen position of the element that shows the 3D world; (0, 0) without one.
Point GetGameWindowScreenPos();
/// The top-level window that holds the element that shows the 3D world, if any. It lives as long as the interface:
/// the sweeps that close windows leave it.
const CElement* GetGameViewWindow();
