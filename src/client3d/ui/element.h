// The base of every object of the 3D interface: a rectangle in a tree, with its own 16-bit picture, a numeric id,
// a value, and the ways elements talk to their containers and keep linked values in step.
//
// Ownership: the tree owns its elements by `unique_ptr`: a parent its children, the interface its top-level
// elements; `Adopt` hands a new element over, and `OpenOnDesktop` makes a window and hands it to the top level. A
// window that places itself while it is made takes that place at once and its owner when it is handed over. An
// element taken out of a list stays its parent's until it is placed elsewhere or closed.
//
// Lifetime: `CloseElement` unlinks an element and its subtree at once, makes every role of the manager forget them
// and runs their closing work (sounds, packets) in order; the memory is freed after the event or frame, so a walk
// that is under way never reads freed bytes. Walks over children or lists take a snapshot and skip closed entries.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/checked_cast.h"
#include "base/geometry.h"
#include "base/ids.h"
#include "base/singleton.h"
#include "base/text.h"
#include "base/weak_handle.h"
#include "data/strings.h"
#include "pixels/surface.h"

class InterfaceDisplay;

class CElement;

/// Kinds that the toolkit treats apart but that are built above it. An element of such a kind derives from its tag
/// too, so that `CElement::As<tag>()` tells it.
namespace ElementKind {
/// A window built from an interface definition; it answers `GetGumpProperties`.
struct Gump {};
} // namespace ElementKind

/// A header of a categorized list: the items after it, up to the next header, show only while it is expanded.
class CategoryHeader {
public:
    virtual bool IsExpanded() const = 0;
    virtual void SetExpanded(bool expanded) = 0;

protected:
    ~CategoryHeader() = default;
};

/// What a widget calls when it is used. It finds its context through the element.
using UiCallback = void (*)(CElement* element);

/// The value passed from an element to the elements linked with it, and to a container's `Notify`.
struct CElementValue {
    /// Kinds set before sending: a single value, a range, a text; and the notification kinds of the callbacks.
    enum Kind : int {
        kChanged = 1,
        kSubmitted = 2,
        kTab = 4,
        kRadioSelect = 5,
        kRadioSelectOther = 6,
        kSingle = 'd',
        kRange = 'e',
        kText = 'f',
    };

    static CElementValue FromText(std::u16string_view text);
    static CElementValue Range(int min, int value, int max) { return {min, value, max, 0, {}}; }
    static CElementValue Single(int value) { return {0, value, 1, 0, {}}; }

    int min = 0;
    int value = 0;
    int max = 1;
    int kind = 0;
    CUnicodeString text;
};

/// Which kinds of input and registration an element takes (`AcceptsEvent`).
enum class ElementEvent : int {
    kReference = 1,
    kUpdate = 2,
    kReferenceToo = 3,
    kLeftDoubleClick = 7,
    kLeftDrag = 8,
    kLeftHold = 10,
    kMiddleDoubleClick = 14,
    kRightDoubleClick = 21,
    kWheel = 25,
};

/// Ids of the standard definitions that carry meaning everywhere.
namespace ElementId {
constexpr int kDocker = 1000005;
constexpr int kJoiner = 1000006;
constexpr int kInputLine = 30009;
constexpr int kLabelText = 30008;
constexpr int kDetachedOne = 10073;
constexpr int kToolTipBox = 152260;
constexpr int kResizeGrip = 10067;
constexpr int kMinimize = 10074;
constexpr int kRestore = 10075;
constexpr int kOk = 10013;
constexpr int kCancel = 10014;
constexpr int kYes = 10011;
constexpr int kNo = 10012;
} // namespace ElementId

/// An id list ends with this.
constexpr int kEndOfIds = -1;

/// A picture of 1-5-5-5 pixels; 0 is transparent and no hit. Its sides are capped, so no size overflows.
class ElementBuffer {
public:
    static constexpr int kMaxSide = 4096;

    void Reset(Size size);
    void Clear();
    /// Gives its memory back; it is empty after.
    void Release();
    bool IsEmpty() const { return pixels_.empty(); }
    Size GetSize() const { return size_; }
    Surface View() const { return {const_cast<Pixel*>(pixels_.data()), size_.width, Rect::At({}, size_)}; }
    Pixel At(Point p) const { return Rect::At({}, size_).Contains(p) ? pixels_[p.y * size_.width + p.x] : 0; }

private:
    Size size_;
    std::vector<Pixel> pixels_;
};

/// An element's id, read and written as an `int`. The interface keeps an index of its registered elements by id, so
/// every change of an id is counted: the index is made again after one.
class ElementIdField {
public:
    ElementIdField(int value = 0) : value_(value) {}
    ElementIdField(const ElementIdField&) = delete;
    ElementIdField& operator=(const ElementIdField& other) { return *this = other.value_; }
    ElementIdField& operator=(int value)
    {
        if (value != value_) {
            value_ = value;
            ++changes_;
        }
        return *this;
    }
    operator int() const { return value_; }
    int Get() const { return value_; }

    /// Ever growing, over all elements.
    static std::uint64_t Changes() { return changes_; }

private:
    int value_;
    static inline std::uint64_t changes_ = 0;
};

/// The window properties that the definition language sets on an interface gump. Gumps hold one and hand it out
/// through `CElement::GetGumpProperties`, so that the toolkit never needs to know the gump classes.
struct GumpProperties {
    enum Flag : std::uint32_t {
        kLocked = 0x02,
        kFixed = 0x04,
        kNoClose = 0x08,
        kKeepOpen = 0x10,
        kModal = 0x20,
        kNoMoveToFront = 0x40,
    };

    std::uint32_t flags = 0;
    std::vector<CUnicodeString> altLayouts;
    int currentAltLayout = -1;
    int minWidth = 0;
    int minHeight = 0;
    CUnicodeString minimizedLayout;
    int openSound = -1;
    int closeSound = -1;
    int fadeInTime = 0;
    float fadeInOpacity = -1.0F;
    std::optional<Ticks> fadeStart;
    bool collapseMode = false;

    void AddAltLayout(std::u16string_view name);
};

/// `As<T>()` is this element as a `T`, or null when it is not one; `T` may be one of the `ElementKind` tags.
class CElement : public Tagged, public CheckedCast<CElement> {
public:
    CElement();
    virtual ~CElement();

    // --- Tree ---
    CElement* Parent() const { return parent_; }
    /// The parent as a `T`: null when there is none or when it is of another kind.
    template <class T>
    T* ParentAs() const
    {
        return parent_ != nullptr ? parent_->As<T>() : nullptr;
    }
    CElement* FirstChild() const { return firstChild_; }
    CElement* LastChild() const { return lastChild_; }
    CElement* NextSibling() const { return nextSibling_; }
    CElement* PreviousSibling() const { return previousSibling_; }
    /// The children front to back, as they stand now; for walks during which children may close.
    std::vector<CElement*> Children() const;
    bool IsClosed() const { return closed_; }

    CElement* GetRoot();
    /// True when `element` is a proper ancestor of this one.
    bool IsDescendantOf(const CElement* element) const;
    bool IsSelfOrAncestor(const CElement* element) const;
    /// Front-most child, or the front of the top-level list without a parent. The new owner takes the element from
    /// its old one; an element that is still being made takes its place now and its owner when it is handed over.
    void SetContainer(CElement* parent);
    /// Hands a new element to this one as its front-most child, or to the top level without a parent.
    template <class T>
    static T* Adopt(CElement* parent, std::unique_ptr<T> child)
    {
        T* placed = child.get();
        if (placed != nullptr)
            PlaceUnder(parent, std::move(child));
        return placed;
    }
    template <class T>
    T* Adopt(std::unique_ptr<T> child)
    {
        return Adopt(this, std::move(child));
    }
    void BringToFront();
    void SendToBack();
    /// Directly in front of `sibling`, which shares this element's list.
    void MoveInFrontOf(CElement& sibling);
    void ClampToScreen();
    void ClampToParent();
    void NotifyDockers(const char* text = "moved");
    /// The next child after `after` (from the first when none) whose id is in the list.
    CElement* FindChildById(CElement* after, std::initializer_list<int> ids) const;
    CElement* FindChildById(int wanted) const { return FindChildById(nullptr, {wanted}); }
    /// Anywhere in the subtree, depth first.
    CElement* FindDescendantById(int id) const;
    /// The same, as a `T`: null when there is none or when it is of another kind.
    template <class T>
    T* FindDescendantAs(int wanted) const
    {
        CElement* found = FindDescendantById(wanted);
        return found != nullptr ? found->As<T>() : nullptr;
    }

    // --- Geometry ---
    int GetWidth() const { return visible ? width : 0; }
    int GetHeight() const { return visible ? height : 0; }
    Point ScreenPosition() const;
    void LocalToScreen(int& px, int& py) const;
    void ScreenToLocal(int& px, int& py) const;

    // --- Pixels ---
    const ElementBuffer& Buffer() const { return buffer_; }
    Surface Pixels() const { return buffer_.View(); }
    CElement* GetOwningGump();
    void Invalidate();
    void InvalidateSubtree();
    void DrawGumpArt(GumpArtId art, int atX, int atY, bool tiled, HueId hue, HueId partialHue, int rotation);
    void DrawItemArt(int atX, int atY, int itemId, HueId hue);
    /// The nine pieces: top-left, top, top-right, left, centre, right, bottom-left, bottom, bottom-right.
    void DrawSizableBackground(int atX, int atY, int w, int h, const int (&art)[9], bool opaque, HueId hue,
                               HueId partialHue);
    /// Composites this element's picture and its subtree's into `target` at `at`, each child cut as `Draw` cuts it.
    void BlitTreeInto(Surface target, Point at);

    // --- State ---
    void SetDisabledState(int state);
    int GetDisabledState() const { return disabledState; }
    void SetDetached(bool on);
    bool IsDetached() const { return detached; }
    void RegisterReference(Serial serial = 0);
    void UnregisterReferences();
    /// The serial this element is bound to in the element-reference list, 0 for none.
    Serial BoundSerial() const;
    /// A bar built from the definition, not yet placed; null when the definition is missing.
    std::unique_ptr<CElement> CreateVerticalScrollBar(int barId, std::u16string_view definition, int atX, int atY,
                                                      int w, int h, UiCallback callback);
    std::unique_ptr<CElement> CreateHorizontalScrollBar(int barId, std::u16string_view definition, int atX, int atY,
                                                        int w, int h, UiCallback callback);
    void DeleteIfClosable();
    /// The pictures of this element and of all beneath it go at once, for one that is closing.
    void ReleaseBuffers();

    // --- Virtual operations, with the base behaviour ---
    virtual void SetName(std::u16string_view newName) { name = newName; }
    void SetNameA(std::string_view newName) { SetName(UniStrFromAscii(newName)); }
    virtual bool Matches(const CElement* other) const;
    virtual bool ForwardsValueTo(const CElement* /*child*/) const { return true; }
    virtual void ClearBuffer();
    virtual void MoveBy(int dx, int dy);
    virtual CElement* FindDeepestAt(int px, int py, const CElement* exclude, bool skipBarks, bool force);
    virtual void CreateBuffer();
    virtual void SetDisplayText(std::u16string_view /*text*/) {}
    virtual CUnicodeString GetText() const { return {}; }
    virtual int GetTextLength() const { return 0; }
    virtual int GetMin() const { return 0; }
    virtual int GetValue() const { return 0; }
    virtual int GetMax() const { return 0; }
    void SetAll(int newMin, int newValue, int newMax);
    virtual void SetMin(int /*v*/) {}
    virtual void SetValue(int /*v*/) {}
    virtual void SetMax(int /*v*/) {}
    virtual void Refresh();
    virtual void SetValueClamped(int /*v*/) {}
    virtual void SetRange(int /*newMin*/, int /*newValue*/, int /*newMax*/) {}
    virtual void SetValueFromText(std::u16string_view /*text*/) {}
    virtual void Tick() {}
    virtual void OnLeftDown(int /*px*/, int /*py*/) {}
    virtual void OnLeftUp(int /*px*/, int /*py*/) {}
    virtual void OnLeftClick(int /*px*/, int /*py*/) {}
    virtual void OnLeftDoubleClick(int /*px*/, int /*py*/) {}
    virtual void OnLeftDrag(int /*grabX*/, int /*grabY*/, int /*dx*/, int /*dy*/) {}
    virtual void OnLeftDragEnd() {}
    virtual void OnLeftHold(int /*px*/, int /*py*/) {}
    virtual void OnMiddleClick(int /*px*/, int /*py*/) {}
    virtual void OnMiddleDoubleClick(int /*px*/, int /*py*/) {}
    virtual void OnRightDown(int /*px*/, int /*py*/) {}
    virtual void OnRightUp(int /*px*/, int /*py*/) {}
    /// Climbs to the parent, translated; the result tells whether somebody took it.
    virtual bool OnRightClick(int px, int py);
    virtual void OnRightDoubleClick(int /*px*/, int /*py*/) {}
    virtual void OnWheel(int /*delta*/) {}
    void ShowToolTip();
    virtual CUnicodeString GetToolTipText() const;
    virtual void OnMouseEnter() {}
    virtual void OnMouseLeave() {}
    virtual void OnMouseMove(int /*px*/, int /*py*/, int /*dx*/, int /*dy*/) {}
    /// A UTF-16 character, or `kSpecialKey` plus a virtual-key code.
    virtual bool OnKey(int /*code*/) { return false; }
    virtual void OnChildAdded(CElement* child);
    virtual void OnChildRemoved(CElement* child);
    virtual void OnFocusGained() {}
    virtual void OnFocusLost() {}
    /// `sender` plays the part of the sender; see the routing rule in the .cpp.
    virtual bool Notify(CElement* sender, const CElementValue& value, CElement* from);
    virtual bool RouteMessage(CElement* sender, std::string_view text, CElement* from);
    void OnValueMessage(CElement* source, const CElementValue& value);
    bool IsAncestorOf(const CElement* element) const { return element && element->IsDescendantOf(this); }
    void PostToParent(std::string_view text, CElement* target = nullptr);
    void Hide();
    virtual void Show();
    void Detach();
    virtual std::optional<CElementValue> CreateValue() const { return std::nullopt; }
    /// Empty when the element has no message; see the value operations.
    virtual std::string FormatValueMessage() const { return {}; }
    virtual bool AcceptsEvent(ElementEvent /*event*/) const { return false; }
    virtual void Animate();
    /// `clip` is in screen coordinates.
    virtual void Draw(const std::optional<Rect>& clip);
    /// The part of this element, in its own coordinates, that a child's pixels are cut to; none leaves them whole.
    virtual std::optional<Rect> ChildClip(const CElement& /*child*/) const { return std::nullopt; }
    virtual bool HitTest(int px, int py, bool force);

    // Gump hooks, answered by interface gumps; the element base has none.
    virtual GumpProperties* GetGumpProperties() { return nullptr; }
    virtual bool IsBuffered() const { return false; }
    virtual void InvalidateChildRect(const Rect& /*rect*/) {}
    virtual bool DirtyListIntersects(const Rect& /*rect*/) const { return false; }
    virtual bool ResizeTo(int /*w*/, int /*h*/) { return false; }
    virtual void Minimize() {}
    virtual void Restore() {}
    /// Rebuilds the gump from the next of its alternative layouts.
    virtual void NextAltLayout() {}
    /// The definition a gump builds its minimized stand-in from, and the gump's own `minimized` restore.
    virtual bool IsMinimizedGumpOf(const CElement* /*owner*/) const { return false; }

    /// Runs once, when the element is closed: the place for sounds, packets and saves, which happen then, in order.
    virtual void OnClosing() {}

    // --- Fields ---
    bool collapsible = true;
    const char* description = "element";
    CUnicodeString definitionName;
    int initialWidth = 0;
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
    int textChildMark = 0;
    CUnicodeString name;
    bool minimized = false;
    bool visible = true;
    bool closable = false;
    int suppressed = 0;
    bool inputLocked = false;
    int disabledState = 0;
    ElementIdField id;
    int min = 0;
    int value = 0;
    int max = 100;
    CUnicodeString text;
    int toolTipNumber = kAskParent;
    bool drawn = false;
    bool detached = false;
    /// Text shown over the world: hit tests that skip overhead text pass through it, and hovering it raises its window.
    bool overheadText = false;
    /// With `overheadText`: its whole window, children and all, lets through the hit tests that skip overhead text.
    bool overheadWindowPassesHits = false;
    /// While dragged, the right button and the hover look through it to what lies beneath.
    bool dragSeesThrough = false;
    /// It shows the world: a drop on it lands in the world, and fitting its window to the screen keeps it in view.
    bool showsWorld = false;

    static constexpr int kAskParent = -123;
    static constexpr int kSpecialKey = 0xE000;

    // The screen quad that shows a buffer that no gump collects; the display makes the texture and the quad.
    struct Quad {
        bool exists = false;
        float opacity = 0.0F;
        float rotation = 0.0F; ///< Radians.
    };
    Quad quad;
    bool hasTexture = false;

protected:
    /// The element's own picture: into its owning gump, or as its own quad.
    void DrawSelf(const std::optional<Rect>& clip);
    /// Draws the children from the back to the front with the same clip.
    void DrawChildren(const std::optional<Rect>& clip);
    /// Sets the quad's opacity for this frame: the root gump's fade-in, 1 for others.
    virtual void ApplyFade();

    ElementBuffer buffer_;

private:
    friend void CloseElement(CElement* element);
    using Owners = std::vector<std::unique_ptr<CElement>>;

    static void PlaceUnder(CElement* parent, std::unique_ptr<CElement> child);
    void Link(CElement* parent);
    /// Takes this element from the list that owns it; null when none does.
    std::unique_ptr<CElement> LeaveOwner();
    void JoinOwner(Owners& owners, std::unique_ptr<CElement> self);
    void Unlink();
    void BlitTreeClipped(Surface target, Point at, const Rect& limit);

    CElement* nextSibling_ = nullptr;
    CElement* previousSibling_ = nullptr;
    CElement* firstChild_ = nullptr;
    CElement* parent_ = nullptr;
    CElement* lastChild_ = nullptr;
    bool topLevel_ = false;
    bool closed_ = false;
    /// Where this element's owner keeps it: its parent's `owned_` or the interface's top-level list; null for one
    /// that is closed or not yet placed.
    Owners* owners_ = nullptr;
    std::size_t ownerIndex_ = 0;
    /// The children that this element owns, in no order: the links above give the order.
    Owners owned_;
};

/// The tops of the element trees, and what an element asks of the interface that holds them. The interface's state
/// is the one (`InterfaceState`): it fills the answers in when it is made, so that an element never calls it.
struct ElementTrees : Singleton<ElementTrees> {
    // The top-level list, linked through the elements' siblings. The front is drawn last and hit first.
    CElement* topFront = nullptr;
    CElement* topBack = nullptr;
    /// The top-level elements, linked or taken out of the list, until they close.
    std::vector<std::unique_ptr<CElement>> topLevelOwned;
    /// Closed elements wait here until the event or frame that closed them is over.
    std::vector<std::unique_ptr<CElement>> closed;
    /// Where the pictures are shown; none in a test that draws nothing.
    InterfaceDisplay* display = nullptr;

    /// The element leaves every role of the interface: focus, drag, modal gump and the like.
    std::function<void(CElement& element)> forget;
    std::function<void(CElement& element)> topAdded;
    std::function<void(CElement& element)> topRemoved;
    /// The value goes to every element linked with this one.
    std::function<void(CElement& element, const CElementValue& value)> broadcast;
    /// The element is listed under the serial, to be found by it, or no longer.
    std::function<void(CElement& element, Serial serial)> addReference;
    std::function<void(CElement& element)> removeReference;
    /// The element is ticked every frame, or no longer.
    std::function<void(CElement& element)> addUpdate;
    std::function<void(CElement& element)> removeUpdate;
    std::function<Serial(const CElement& element)> serialOf;
    std::function<Size()> screenSize;
    /// A scroll bar built from a definition at that place (width or height taken from the definition); its sliders
    /// report through the callback under the bar's id. Null when it cannot be built.
    std::function<std::unique_ptr<CElement>(int barId, std::u16string_view definition, Point at, Size size,
                                            bool vertical, UiCallback callback)>
        makeScrollBar;
    std::function<void(CElement& element)> showToolTip;
};

/// Closes the element and its subtree now and frees them after the event or frame (see the header comment).
void CloseElement(CElement* element);
/// The same for one that was made and never handed over.
void CloseElement(std::unique_ptr<CElement> element);

/// Makes a `T` and hands it to the top level of the interface: the way a window opens.
template <class T, class... Args>
T* OpenOnDesktop(Args&&... args)
{
    return CElement::Adopt(nullptr, std::make_unique<T>(std::forward<Args>(args)...));
}

/// Reports a child that a window wanted as another kind than the layout gave.
void ReportChildOfWrongKind(const CElement& child, const char* wanted);

/// How a window finds the children it uses: once, as its layout adds them (from `OnChildAdded`). Takes `child` into
/// `handle` when it has the id `wanted` and is a `T`, and tells whether it did. A child of that id but of another kind
/// is reported and left out, so that the window goes on as it does for a layout that lacks the child. The parts of a
/// `T` that carry its id, as a list's scroll bars do, are passed over.
template <class T>
bool TakeChild(WeakHandle<T>& handle, CElement* child, int wanted, const char* kind = "element of that kind")
{
    if (child == nullptr || child->id != wanted)
        return false;
    if (const CElement* whole = child->Parent(); whole != nullptr && whole->id == wanted && whole->As<T>() != nullptr)
        return false;
    T* typed = child->As<T>();
    if (typed == nullptr) {
        ReportChildOfWrongKind(*child, kind);
        return false;
    }
    handle = typed;
    return true;
}

/// The same, for a child found once a layout is complete: the first descendant of `root` with the id `wanted`. None
/// of that id leaves `handle` empty; one of another kind is reported and left out.
template <class T>
bool TakeDescendant(WeakHandle<T>& handle, const CElement& root, int wanted, const char* kind = "element of that kind")
{
    handle = nullptr;
    return TakeChild(handle, root.FindDescendantById(wanted), wanted, kind);
}

/// The value operations that value widgets share (sliders, buttons and the like). `Clamp` is the class's own step.
struct ValueOps {
    static void SetMin(CElement& e, int m);
    static void SetMax(CElement& e, int m);
    static void SetValue(CElement& e, int v);
    static void ClampAndBroadcast(CElement& e);
    static void SetValueClamped(CElement& e, int v);
    static void SetRange(CElement& e, int newMin, int v, int newMax);
    static void SetValueFromText(CElement& e, std::u16string_view t);
    static std::string FormatValueMessage(const CElement& e);
};
