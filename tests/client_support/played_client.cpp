/*
 * Plays the whole client by posting input events to the fake window and then letting time pass.
 * `RunPass` is the one place where the client and the server advance, and `Wait` and `WaitUntil`
 * repeat it. Posted events therefore have no effect until a pass runs. Helpers that look up
 * objects or points read the client's or the server's live state, so the player must be in the
 * world first.
 */
#include "client_support/played_client.h"

#include <stdexcept>

#include "client2d/shell/client.h"
#include "client2d/shell/client_shell_ui.h"
#include "client2d/view/picking.h"
#include "settings/game_window.h"
#include "support/pixels/screenshot.h"
#include "world/map/projection.h"

namespace {

constexpr Ticks kFrameTime = TickPacer::kFrameInterval;
constexpr Ticks kAnswerTime = 300;
constexpr Ticks kSplashTime = 5100;

// Searches depth first: an object is compared before its contents, and its contents before its
// next sibling. Gives null when nothing matches.
SceneObject* FindNamed(Scene& scene, Serial parent, std::string_view name)
{
    for (SceneObject* object : scene.ContentsOf(parent)) {
        if (SceneObject* found = object->name == name ? object : FindNamed(scene, object->serial, name))
            return found;
    }
    return nullptr;
}

} // namespace

PlayedClient::PlayedClient()
{
    // The settings must be in the folder before `Start`, which hands its path to the client. The
    // lines for `kr.cfg` are added behind what the sample has.
    folder.Write("login.cfg", Format("LoginServer=127.0.0.1,%d\r\n", server.Port()));
    folder.Write("kr.cfg", folder.Read("kr.cfg") + "ClientFirstLaunch=no\r\nGamePlayWindowSize=800x600\r\n");
    // Tests start with nothing between the mouse and the world.
    folder.Write("desktop.nwb", "");
}

// Defined here because `unique_ptr` needs the complete `Client` to destroy it, and the header only
// declares that class.
PlayedClient::~PlayedClient() = default;

void PlayedClient::Require(bool done, std::string_view what)
{
    if (!done)
        throw std::runtime_error("the player cannot get to " + std::string(what));
}

void PlayedClient::Start()
{
    // The old client must be gone before the new one is built, as both are reached through the
    // same global accessors. A plain assignment would build the new one first.
    client_.reset();
    exitCode.reset();
    client_ = std::make_unique<Client>(
        folder.Path(), display,
        [this](Size size) {
            auto window = std::make_unique<FakeWindow>(size);
            window->grantsFullScreen = grantsFullScreen;
            return window;
        },
        [this] { return mixer; });
    // Tests run side by side, so none may claim the pinger's fixed port.
    Network::Get().pingPorts = {0, server.Port()};
}

void PlayedClient::StartAtLogin()
{
    if (IsRunning())
        return;
    Start();
    // Jumps past the splash at once; the frames after it let the client notice.
    clock.Advance(kSplashTime);
    Wait(2 * kFrameTime);
}

void PlayedClient::PassLoginScreens(int count)
{
    StartAtLogin();
    Type(UniStrFromAscii(kTestPassword));
    for (int screen = 0; screen < count; ++screen) {
        PressKey(Key::Enter);
        Wait(kAnswerTime);
    }
}

void PlayedClient::LogIn()
{
    PassLoginScreens(kLoginScreens);
    Require(WaitUntil(IsInWorld), "the world");
    Wait(kAnswerTime);
}

void PlayedClient::RunPass(Ticks elapsed)
{
    clock.Advance(elapsed);
    // The exit code is read while the client still exists, and only then is it destroyed. The
    // server steps even when no client is left, so it can still see the player go.
    if (client_ && !client_->RunPass()) {
        exitCode = static_cast<const ClientShellUi&>(ShellUi::Get()).ExitCode().value_or(0);
        client_.reset();
    }
    server.Step();
}

void PlayedClient::Wait(Ticks duration)
{
    // Rounds up to whole passes: 30 ms takes two passes, which is 50 ms, and 0 takes none.
    for (Ticks passed = 0; passed < duration; passed += kPassTime)
        RunPass();
}

bool PlayedClient::WaitUntil(const std::function<bool()>& condition, Ticks limit)
{
    // A condition that already holds costs no time. It is asked before each pass and once more at
    // the end, so it should have no side effects.
    for (Ticks passed = 0; passed < limit && !condition(); passed += kPassTime)
        RunPass();
    return condition();
}

void PlayedClient::Post(const InputEvent& event)
{
    // Once the program has ended there is no window to take events, so they are dropped.
    if (IsRunning())
        GetWindow().events.push_back(event);
}

void PlayedClient::MoveMouse(Point at)
{
    Post(MouseMoveEvent{at});
    Wait(kFrameTime);
}

void PlayedClient::Press(Point at, MouseButton button)
{
    // No move is sent when the mouse is already there, so the second click of a double click
    // follows the first without an extra frame.
    if (at != Input::Get().mouse)
        MoveMouse(at);
    Post(MouseButtonEvent{button, true, at});
    Wait(kFrameTime);
}

void PlayedClient::Release(Point at, MouseButton button)
{
    Post(MouseButtonEvent{button, false, at});
    Wait(kFrameTime);
}

void PlayedClient::Click(Point at, MouseButton button)
{
    Press(at, button);
    Release(at, button);
}

void PlayedClient::DoubleClick(Point at)
{
    Click(at);
    Click(at);
}

void PlayedClient::Drag(Point from, Point to)
{
    Press(from);
    // Stops halfway, so the client sees the mouse move with the button down before it reaches the
    // target.
    MoveMouse({(from.x + to.x) / 2, (from.y + to.y) / 2});
    MoveMouse(to);
    Wait(kFrameTime);
    Release(to);
}

void PlayedClient::PressKey(Key key, KeyModifiers modifiers)
{
    Post(KeyEvent{key, modifiers});
    // The character goes between key down and key up. With Alt held, none is sent.
    if (IsAlsoTyped(key) && !modifiers.alt)
        Post(CharEvent{static_cast<char16_t>(key)});
    Post(KeyEvent{.key = key, .down = false});
    Wait(kFrameTime);
}

void PlayedClient::Type(std::u16string_view text)
{
    for (const char16_t unit : text) {
        // Control characters go through `PressKey`, which posts the key and its character, and
        // takes a frame for each.
        if (unit < ' ')
            PressKey(static_cast<Key>(unit));
        else
            Post(CharEvent{unit});
    }
    Wait(kFrameTime);
}

void PlayedClient::Say(std::u16string_view line)
{
    // Takes the focus from any gump first, so that no text field swallows the line.
    KillGumpFocus();
    Type(line);
    PressKey(Key::Enter);
    Wait(kAnswerTime);
}

Point PlayedClient::PointOn(Serial object)
{
    CItem* item = FindObjectBySerial(object);
    Require(item != nullptr, "an object that the client does not know");
    const Rect area = item->View().GetScreenRect().Moved(-GetViewScroll());
    // From the middle outwards, so that the point is not on the very edge.
    for (int reach = 0; reach < std::max(area.Width(), area.Height()); ++reach) {
        // Each turn tries a larger square, cut to the object's area: reach 0 is one pixel, reach 2
        // is 5 x 5. Only every second pixel is tried. The pick must give this very item, so places
        // covered by something else are passed over.
        const Rect ring = Rect::At(area.Center(), {1, 1}).Grown(reach).Intersect(area);
        for (int y = ring.top; y < ring.bottom; y += 2) {
            for (int x = ring.left; x < ring.right; x += 2) {
                if (PickObjectAtPoint({x, y}) == item)
                    return GetGameWindowOffset() + Point{x, y};
            }
        }
    }
    throw std::runtime_error("the object is hidden");
}

Point PlayedClient::PointOn(TilePos tile)
{
    // Half a tile below the top corner lies the middle of the diamond.
    return GetGameWindowOffset() + GetTileTop(tile) + Point{0, kHalfTile} - GetViewScroll();
}

Scene& PlayedClient::GetScene()
{
    Require(server.NewestScene() != nullptr, "a scene outside the world");
    return *server.NewestScene();
}

SceneObject& PlayedClient::Named(std::string_view name)
{
    // The search starts at parent 0, which holds what lies on the ground.
    SceneObject* object = FindNamed(GetScene(), 0, name);
    Require(object != nullptr, name);
    return *object;
}

void PlayedClient::Screenshot(std::string_view name)
{
    Wait(kFrameTime);
    SaveScreenshot(name, GetWindow().screen.View());
}
