// The whole program in a test: the real `Client` on a fake window, with a set clock, against the test server.
#pragma once

#include <functional>
#include <optional>

#include "client2d/ui/gump_manager.h"
#include "client_support/fake_window.h"
#include "platform/clock.h"
#include "support/files/sample_folder.h"
#include "test_server/test_server.h"

class CDrawable;
class Client;
class Mixer;

/// Points are on the screen. Every gesture is made of the events that a real window sends, and is followed by a
/// frame. What cannot be done throws.
class PlayedClient {
public:
    static constexpr Ticks kPassTime = 25;
    static constexpr int kLoginScreens = 3; ///< Account, shard and character.

    PlayedClient();
    ~PlayedClient();

    /// Starts the program, or starts it anew on the same folder. It shows its splash.
    void Start();
    /// Starts it unless it is running, and waits for the account screen.
    void StartAtLogin();
    /// From there, or from the start, takes the first choice on so many screens.
    void PassLoginScreens(int count);
    /// The same all the way, with the first character into the world.
    void LogIn();
    /// False once the program has ended.
    bool IsRunning() const { return client_ != nullptr; }

    /// Moves the clock on in one jump, then gives the client and the server one pass each.
    void RunPass(Ticks elapsed = kPassTime);
    /// Lets the client and the server run until the time has passed.
    void Wait(Ticks duration);
    /// The same until the condition holds. False when it has not within the limit.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, Ticks limit = 5000);
    /// The front-most window of that class, once there is one.
    template <class T>
    T& WaitFor()
    {
        Require(WaitUntil([] { return FindGump<T>() != nullptr; }), typeid(T).name());
        return *FindGump<T>();
    }

    void Post(const InputEvent& event);
    void MoveMouse(Point at);
    void Press(Point at, MouseButton button = MouseButton::Left);
    void Release(Point at, MouseButton button = MouseButton::Left);
    /// Two in a row at one place are a double click, as for a player.
    void Click(Point at, MouseButton button = MouseButton::Left);
    void Click(const CGump& gump, MouseButton button = MouseButton::Left) { Click(Middle(gump), button); }
    void DoubleClick(Point at);
    void Drag(Point from, Point to);
    /// Down and up, with the character that Enter, Escape, Tab and Backspace also send.
    void PressKey(Key key, KeyModifiers modifiers = {});
    /// '\r' is Enter.
    void Type(std::u16string_view text);
    /// Types a line, such as one of the server's commands, and waits for the answer.
    void Say(std::u16string_view line);

    static Point Middle(const CGump& gump) { return gump.ScreenRect().Center(); }
    /// A point at which a click hits that object in the game view.
    static Point PointOn(Serial object);
    /// The middle of a tile in the game view.
    static Point PointOn(TilePos tile);

    Scene& GetScene();
    /// The first object of the scene with that name, on the ground or in the player's possession.
    SceneObject& Named(std::string_view name);

    FakeWindow& GetWindow() { return static_cast<FakeWindow&>(Window::Get()); }
    /// See `SaveScreenshot`.
    void Screenshot(std::string_view name);

    PrivateUser user;
    ManualClock clock;
    SampleFolderCopy folder;
    /// Off, the window stays as it is when asked to fill the screen, as without a window manager.
    bool grantsFullScreen = true;
    TestServer server;
    DisplayInfo display{{1280, 1024}, 24};
    std::shared_ptr<Mixer> mixer; ///< Set it before the start to hear the program.
    std::optional<int> exitCode;  ///< Once the program has ended.

private:
    static void Require(bool done, std::string_view what);

    std::unique_ptr<Client> client_;
};
