// The open windows, their order, and who has the keyboard and the mouse.
#pragma once

#include "base/singleton.h"
#include "client2d/ui/cursor.h"
#include "client2d/ui/gump.h"
#include "client2d/ui/world_shown.h"

/// What the windows know of a world object; all false for one that does not exist.
struct ObjectFacts {
    bool exists = false;
    bool mobile = false;
    bool container = false;
    bool corpse = false;
    Serial holder = 0; ///< The container or the mobile that holds it, if any.
    bool heldByMobile = false;
};

/// What the window system needs of the program around it. Each may be left unset.
struct GumpHost {
    std::function<void(Surface screen)> drawBackdrop; ///< Must cover all of it. Unset: black.
    std::function<void(Surface screen)> present;

    // The game around the windows, connected by them. Whether the world is shown is `WorldShown`'s.
    GumpAction afterUpdate; ///< Runs once a frame after the windows' own updates.
    std::function<ObjectFacts(Serial object)> objectFacts;
};

/// The desk with what the program asks of it: modal gumps, the mouse's capture and the frame's updates.
class GumpManager : public GumpDesk, public Singleton<GumpManager> {
public:
    using Singleton<GumpManager>::Get;
    using Singleton<GumpManager>::Find;

    GumpManager();
    /// Frees the windows without closing them: nothing is sent, opened or played.
    ~GumpManager();

    /// Frees the closed gumps. Never call it from a gump's handler.
    void FreeClosedGumps();

    GumpHost host;
    std::vector<WeakHandle<CGump>> modals; ///< Oldest first.
    WeakHandle<CGump> capture;
    WeakHandle<CGump> hovered;
    WeakHandle<CGump> nameAnswerGump; ///< The field that takes the next name that the server answers with.

private:
    friend void UpdateGumps();

    std::vector<CGump*> updateOrder_; ///< Kept between frames for its memory.
};

/// Makes a window in front of the others. To keep it beyond the current event, put it in a `WeakHandle`.
template <class T, class... Args>
T& OpenGump(Args&&... args)
{
    return static_cast<T&>(AddGump(std::make_unique<T>(std::forward<Args>(args)...)));
}

/// The front-most window of that class, or null. This, not `Singleton`, finds a window that opens only once.
template <class T, class Test>
T* FindGumpIf(Test test)
{
    const GumpList& windows = GumpManager::Get().Windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (T* window = (*it)->As<T>(); window != nullptr && test(*window))
            return window;
    return nullptr;
}

template <class T>
T* FindGump()
{
    return FindGumpIf<T>([](const T&) { return true; });
}

template <class T>
T* FindGump(Serial owner)
{
    return FindGumpIf<T>([owner](const T& window) { return window.owner == owner; });
}

/// For a window that opens only once.
template <class T>
T& RaiseOrOpenGump()
{
    T* window = FindGump<T>();
    if (window == nullptr)
        return OpenGump<T>();
    window->OnReopened();
    return *window;
}

/// Visits the windows that are open now, front first. `visit` may open, close and raise windows.
void ForEachWindow(const std::function<void(CGump&)>& visit);

template <class T, class Visit>
void ForEachGump(Visit visit)
{
    ForEachWindow([&visit](CGump& gump) {
        if (T* window = gump.As<T>())
            visit(*window);
    });
}

template <class T>
void CloseGumps()
{
    ForEachGump<T>([](T& window) { window.Close(); });
}

/// The facts of the object, as the program tells them; none without a world.
ObjectFacts GetObjectFacts(Serial object);

/// Which barks take a point, instead of letting it through to what lies behind them.
enum class BarkHits { All, Clickable, EquipmentInfo };

/// The deepest gump under a screen point. While there is a modal gump, only that is asked.
CGump* GumpAtPoint(Point screen, const CGump* excluded = nullptr, BarkHits barks = BarkHits::All);

void SetGumpFocus(CGump& gump);
/// Only this gump takes the mouse until it closes; then the one that was modal before it is again.
void SetModalGump(CGump& gump);
CGump* GetModalGump();
void SetMouseCaptureGump(CGump* gump);

/// Once a frame and never from a handler: frees closed gumps, expires timed ones and runs every `Update`.
void UpdateGumps();
void ExpireTimedGumps();
void RepositionOverheadGumps();

void CloseAllClosableGumps();
/// The windows that house customization has no use for.
void CloseWorldGumps();
void CloseGumpsOnDeath();
