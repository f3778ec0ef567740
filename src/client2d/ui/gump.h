// The base of every window and widget. docs/windows.md shows how to write one.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/checked_cast.h"
#include "base/singleton.h"
#include "base/text.h"
#include "base/weak_handle.h"
#include "client2d/ui/gump_kind.h"
#include "pixels/gump_art.h"
#include "pixels/surface.h"

class CGump;
using GumpRect = Rect;
using GumpAction = std::function<void()>;
using GumpList = std::vector<std::unique_ptr<CGump>>; ///< From the back to the front.

/// What `OnChar` gets besides characters. The keys that type nothing are 0xE000 plus their virtual-key code.
enum GumpKey : char16_t {
    kGumpKeyBackspace = 8,
    kGumpKeyTab = 9,
    kGumpKeyEnter = 13,
    kGumpKeyEscape = 27,
    kGumpKeyBase = 0xE000,
    kGumpKeyPageUp = 0xE021,
    kGumpKeyPageDown,
    kGumpKeyEnd,
    kGumpKeyHome,
    kGumpKeyLeft,
    kGumpKeyUp,
    kGumpKeyRight,
    kGumpKeyDown,
    kGumpKeyInsert = 0xE02D,
    kGumpKeyDelete,
};

/// Neither a control character nor a key that types nothing.
constexpr bool IsTypedCharacter(char16_t code)
{
    return code >= u' ' && (code & 0xFF00) != kGumpKeyBase;
}

/// Where a gump takes the mouse. Its children are asked only where it does.
enum class HitShape {
    Pixels,           ///< The pixels of its art that are not transparent; without art, those of its picture.
    PixelsOrChildren, ///< The same, and wherever a child takes it.
    Rectangle,
    None,
};

/// A rectangle with a picture and children. It is owned by its parent, or by the manager when it is a window.
/// Every point is in the gump's own coordinates unless it says "screen".
class CGump : public Tagged, public CheckedCast<CGump> {
public:
    static constexpr int kNoTooltip = -123;

    explicit CGump(Point at = {}, Size size = {});
    /// Shows `artId`, at its size.
    CGump(Point at, GumpArtId artId);
    /// Also runs at shutdown, so it must not send, open or play anything: that is for `OnClose`.
    virtual ~CGump();

    // The tree.

    /// Makes a child in front of the others. The first form lets the place be written as `{x, y}`.
    template <class T, class... Args>
    T& Add(Point at, Args&&... args)
    {
        return static_cast<T&>(Adopt(std::make_unique<T>(at, std::forward<Args>(args)...)));
    }
    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    CGump& Adopt(std::unique_ptr<CGump> child);

    /// Takes it and its children off the screen, runs their `OnClose` and turns their handles null. The memory lasts
    /// until the next `UpdateGumps`, so a handler may close its own window and go on. Closing twice is harmless.
    void Close();
    void CloseChildren();
    bool IsClosed() const { return closed_; }

    CGump* Parent() const { return parent_; }
    /// The top of its tree: itself when it has no parent.
    CGump& Window();
    const GumpList& Children() const { return children_; }
    bool IsWithin(const CGump& ancestor) const;
    /// Unless `keepFocus`, takes the keyboard from every gump but a child of this one.
    void BringToFront(bool keepFocus = false);

    // Place and size. A place is relative to the parent; a window's to the screen or the game area.

    Point Position() const { return position_; }
    Size GetSize() const { return minimized_ ? minimizedSize_ : size_; }
    int Width() const { return GetSize().width; }
    int Height() const { return GetSize().height; }
    Rect LocalRect() const { return Rect::At({}, GetSize()); }
    Rect ScreenRect() const { return Rect::At(LocalToScreen({}), GetSize()); }
    Point LocalToScreen(Point local) const;
    Point ScreenToLocal(Point screen) const { return screen - LocalToScreen({}); }
    /// The same spot in the parent's coordinates.
    Point ToParent(Point local) const { return local + position_; }

    void SetSize(Size size);
    /// With `clamp`, 50 pixels of it stay on the screen. Windows anchored to it move along.
    void MoveBy(Point by, bool clamp = false);
    void MoveTo(Point to, bool clamp = false) { MoveBy(to - position_, clamp); }
    /// Brings all of it onto the screen; from above the top edge it comes to y = 20.
    void ClampToScreen();
    /// A window whose top edge lies under the shown menu bar moves down to just below it, so that its title and
    /// buttons can be reached. Barks, name bars and the game view stay where they are.
    void KeepBelowMenuBar();
    void KeepInsideParent();
    /// In its parent. A window: on the game view while in the world, else on the login screen.
    void Centre();

    // Minimizing. Meanwhile it shows `minimizedArt` and only the children with `minimizedMark`.

    void Minimize();
    void Restore();
    bool IsMinimized() const { return minimized_; }
    Point RestoredPosition() const { return minimized_ ? restoredPosition_ : position_; }
    /// Unset until it has been minimized or given one.
    std::optional<Point> MinimizedPosition() const { return minimized_ ? position_ : minimizedPosition_; }
    void SetMinimizedPosition(Point at);

    // The picture.

    GumpArtId Art() const { return art_; }
    /// Also takes the art's size.
    void SetArt(GumpArtId artId);
    /// Has `Paint` run again before the picture is next needed. Cheap: call it whenever what it shows changes.
    void Redraw() { stale_ = true; }
    /// What `Paint` made.
    Surface Picture();
    /// Draws it and its children. `target` is in its parent's coordinates.
    void DrawTree(Surface target);

    // Finding.

    /// Visible, on its parent's page, and not hidden by its parent being minimized.
    bool IsShown() const;
    virtual bool HitTest(Point at);
    /// The deepest gump that takes the point, this one included.
    CGump* ChildAtPoint(Point at, const CGump* excluded = nullptr);
    /// The world object shown at the point, or 0.
    virtual Serial ObjectAtPoint(Point) { return 0; }
    /// The text of `tooltip`, else that of its art.
    virtual CUnicodeString GetTooltipText(Point screen);
    bool HasFocus() const;

    // The mouse. A press captures it: every event comes here until the button is released.

    virtual void OnLButtonDown(Point) {}
    virtual void OnLButtonUp(Point) {}
    virtual void OnRButtonDown(Point) {}
    virtual void OnRButtonUp(Point) {}
    /// Positive is up. Climbs to the parent until somebody overrides it.
    virtual void OnMouseWheel(Point at, int notches);
    /// Every tick while it is under the mouse.
    virtual void OnMouseOver(Point);
    virtual void OnMouseLeave();
    /// Every tick while it has the capture, moved or not.
    virtual void OnMouseDrag(Point) {}
    /// Every tick while it is under the mouse, and again while it has the capture.
    virtual void OnIdle() {}
    /// Whether an item on the cursor may be dropped on it.
    virtual bool AcceptsDrop() const { return false; }

    // The keyboard, for the gump with the focus.

    /// A character or a `GumpKey`. By default Tab, Enter and Escape go to the three below.
    virtual void OnChar(char16_t code);
    /// These three climb to the parent until somebody overrides them.
    virtual void OnTab();
    virtual void OnEnter();
    virtual void OnEscape();
    /// The raw key, before macros see it. True keeps it from everybody else.
    virtual bool OnKeyDown(int /*virtualKey*/, int /*scanCode*/) { return false; }
    virtual void OnFocusLost() {}

    // Life.

    /// Every frame, for every gump in the tree, hidden or not.
    virtual void Update() {}
    /// For windows that hang over the world, after it has scrolled.
    virtual void OnViewScrolled() {}
    /// `OpenGumpByArt` found it open already. By default it is raised, restored and brought onto the screen.
    virtual void OnReopened();
    /// `OpenGumpByArt` found its status window open for a caller that did not ask for one that is open: it is shown,
    /// but left where it is and as it is.
    virtual void OnShownAgain();
    /// The player died and this window does not outlive that. Closes it.
    virtual void OnPlayerDeath() { Close(); }
    /// Closes a window once this much time has passed since `since`.
    void CloseAfter(Ticks lifetime, Ticks since);

    GumpKind kind = GumpKind::Other;
    Serial owner = 0; ///< The world object that it shows.
    int tooltip = kNoTooltip;
    HitShape hitShape = HitShape::Pixels;
    bool visible = true;        ///< False hides its whole tree from the eye and the mouse.
    bool opaque = false;        ///< Transparent pixels are drawn black and take the mouse.
    bool clipsChildren = false; ///< Children are drawn only inside its rectangle.
    bool closable = true;       ///< Whether "close all", death and the like may close this window.
    bool permanent = false;     ///< Outlives a login and a logout, as the game view does.
    bool inGameArea = false;    ///< A window whose place is relative to the game view.
    bool holdsCapture = false;  ///< Keeps the mouse after the button is released, as a drop-down list does.
    bool minimizedMark = false; ///< Takes the mouse only while its parent is minimized, instead of only while not.
    bool closesOnRightRelease = false; ///< Closes when the right button is let go over it, wherever it went down.
    int page = 0;                      ///< The parent's page that it belongs to; 0 is every page.
    int shownPage = 0;
    GumpArtId minimizedArt = kNoGumpArt;
    WeakHandle<CGump> anchorGump; ///< A window moves with its anchor and stays in front of it.
    GumpAction onClosed;          ///< Runs after `OnClose`, for whoever opened it.

protected:
    /// Paints the picture on a transparent canvas of its size. By default: its art.
    virtual void Paint(Surface canvas);
    /// Puts it on the screen, every frame and before its children. By default: the picture. Override it only for what
    /// depends on the pixels underneath.
    virtual void Draw(Surface target);

    /// It has just been given its parent, or put on the screen.
    virtual void OnOpened() {}
    /// It has just left the screen. Its parent and its children are still there to be read.
    virtual void OnClose() {}
    virtual void OnRaised() {}
    virtual void OnMinimizedChanged() {}
    /// For a window that is dragged as one of a group: the smallest and largest x and y among their places.
    virtual std::optional<Rect> GroupSpread() const { return {}; }

private:
    friend class GumpManager;
    friend CGump& AddGump(std::unique_ptr<CGump> gump, CGump* parent);
    friend void ExpireTimedGumps();

    struct Lifetime {
        Ticks since;
        Ticks length;
    };

    GumpList& Siblings() const;
    void Unlink();
    void MarkClosed();
    void FinishClosing();
    void RaiseAnchoredWindows();
    bool TakesMouseOf(const CGump& child) const;
    bool HitsOwnPixels(Point at);
    bool HitsChild(Point at) const;
    Point ClampedMove(Point by) const;
    void SetMinimized(bool minimized, Point at);

    Point position_;
    Size size_;
    GumpArtId art_ = kNoGumpArt;
    CGump* parent_ = nullptr;
    GumpList children_;
    PixelBuffer picture_;
    bool stale_ = true;
    bool blank_ = true; ///< Nothing in the picture: a gump that only holds others costs nothing to draw.
    bool closed_ = false;
    std::optional<Lifetime> lifetime_;

    bool minimized_ = false;
    Size minimizedSize_;
    Point firstPosition_;
    Point restoredPosition_;
    std::optional<Point> minimizedPosition_;
};

/// What a gump needs of the window system that holds it: the windows on the screen, the gumps that have closed and
/// wait to be freed, the keyboard's holder and the screen's size. The window system is the one desk there is.
class GumpDesk : public Singleton<GumpDesk> {
public:
    static constexpr Size kLoginScreen{640, 480};

    const GumpList& Windows() const { return windows_; }

    Size screenSize = kLoginScreen; ///< Set through `RecreateGumpDC`.
    WeakHandle<CGump> focus;
    GumpAction onFocusChanged; ///< The speech line shows its caret only while no gump has the keyboard.
    GumpAction onMouseLeft;    ///< The mouse left a gump.

protected:
    GumpDesk() = default;
    ~GumpDesk() = default;

    friend class CGump;
    friend CGump& AddGump(std::unique_ptr<CGump> gump, CGump* parent);

    GumpList windows_;
    GumpList closed_;
};

/// Links a gump in front of its siblings; without a parent, as the front window.
CGump& AddGump(std::unique_ptr<CGump> gump, CGump* parent = nullptr);
/// The front-most window of the kind, or null.
CGump* FindGumpOfKind(GumpKind kind);
void KillGumpFocus();

/// Calls a callback that may be unset, and that may replace or clear itself while it runs.
template <class Callback, class... Args>
void Notify(const Callback& callback, Args&&... args)
{
    if (const Callback running = callback)
        running(std::forward<Args>(args)...);
}
