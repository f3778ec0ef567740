/*
 * Plays the program from a test by feeding it input events and running its loop by hand. Step is
 * the base of it all: it runs one pass of the program and then one of the test server, so a
 * request and its answer need several steps to travel. Wait and WaitUntil repeat Step and count
 * time in passes. Typing and clicking queue events and then step, and the login helpers chain
 * those actions with waits, giving up at the first that fails.
 */
#include "support3d/played_kretd.h"

#include "base/text.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/windows/login/account_login.h"
#include "client3d/windows/login/message_boxes.h"
#include "net/network.h"
#include "net/session_state.h"

std::optional<InputEvent> PostedInputHost::PollEvent()
{
    if (events.empty())
        return std::nullopt;
    InputEvent event = events.front();
    events.erase(events.begin());
    return event;
}

PlayedKretd::PlayedKretd(std::unique_ptr<FrameHost> drawOn)
{
    // The program is made from this folder further down, so the file must already name the port
    // that the server took.
    fixture.folder.Write("login.cfg", Format("LoginServer=127.0.0.1,%d\r\n", server.Port()));
    KretdPlatform platform = fixture.MakePlatform();
    events_ = &fixture.host->events;
    if (drawOn) {
        auto posted = std::make_unique<PostedInputHost>(std::move(drawOn));
        // The list lives inside the host, which stays at its address when the pointer to it is
        // moved into the platform.
        events_ = &posted->events;
        platform.host = std::move(posted);
        platform.textures = nullptr;
        // Step tests this pointer and leaves the records alone when another host does the drawing.
        fixture.host = nullptr;
    }
    // The keys go to the windows, as they do in the program.
    platform.hooks.keyInput = nullptr;
    kretd = std::make_unique<Kretd>(fixture.folder.Path(), std::move(platform));
    // Tests run side by side, so none may claim the pinger's fixed port.
    Network::Get().pingPorts = {0, server.Port()};
}

PlayedKretd::~PlayedKretd() = default;

bool PlayedKretd::Step()
{
    // Once a pass has returned false no further pass is run, though the server still takes its
    // step.
    running_ = running_ && kretd->RunPass();
    server.Step();
    if (!keepsRecords && fixture.host != nullptr) {
        fixture.host->keepsFrames = false;
        fixture.log.logging = false;
        if (fixture.host->device) {
            fixture.host->device->logging = false;
            fixture.host->device->draws.clear();
        }
    }
    return running_;
}

void PlayedKretd::Wait(Ticks duration)
{
    // Rounds up to whole passes: 300 takes 18 passes of 17, which is 306.
    for (Ticks passed = 0; passed < duration; passed += kPassTime) {
        if (!Step())
            return;
    }
}

bool PlayedKretd::WaitUntil(const std::function<bool()>& condition, Ticks limit)
{
    for (Ticks passed = 0; passed < limit && !condition(); passed += kPassTime) {
        if (!Step())
            break;
    }
    // Asked again so that the effect of the last pass counts; the condition must therefore bear
    // being called repeatedly.
    return condition();
}

void PlayedKretd::Type(std::u16string_view text)
{
    for (const char16_t c : text)
        Post(CharEvent{c});
    (void)Step();
}

void PlayedKretd::PressEnter()
{
    Post(KeyEvent{.key = Key::Enter});
    Post(CharEvent{u'\r'});
    Post(KeyEvent{.key = Key::Enter, .down = false});
    Wait(kAnswerTime);
}

void PlayedKretd::Say(std::u16string_view text)
{
    Type(text);
    PressEnter();
}

std::vector<Bytes> PlayedKretd::TakeReceived(PacketId id)
{
    // Copied out before the erase, which drops the same packets by their first byte and keeps the
    // others in order.
    std::vector<Bytes> taken = server.Received(id);
    std::erase_if(server.received, [id](const Bytes& packet) { return PacketId{packet[0]} == id; });
    return taken;
}

void PlayedKretd::Click(const CElement& element)
{
    // The point is worked out before any pass runs, so the element may go away as a result of its
    // own click.
    const Point at = element.ScreenPosition() + Point{element.width / 2, element.height / 2};
    Post(MouseMoveEvent{at});
    Post(MouseButtonEvent{MouseButton::Left, true, at});
    Post(MouseButtonEvent{MouseButton::Left, false, at});
    // Without the added double-click time, a following click could be taken as the second half of
    // a double click.
    Wait(kAnswerTime + InterfaceInput::kDoubleClickTime);
}

CElement* PlayedKretd::Shown(int id)
{
    CElement* gump = FindTopLevelGumpById(nullptr, {id});
    return gump != nullptr && gump->visible ? gump : nullptr;
}

std::string PlayedKretd::Notice()
{
    CElement* box = Interface().modalGump;
    const CElement* text = box != nullptr ? box->FindDescendantById(BoxId::kMessageText) : nullptr;
    return text != nullptr ? UniStrToUtf8(text->GetText()) : std::string();
}

bool PlayedKretd::DismissNotice()
{
    CElement* box = Interface().modalGump;
    const CElement* ok = box != nullptr ? box->FindDescendantById(ElementId::kOk) : nullptr;
    if (ok == nullptr)
        return false;
    Click(*ok);
    return true;
}

bool PlayedKretd::StartAtLogin()
{
    return WaitUntil([] { return Shown(LoginId::kAccountLogin) != nullptr; }, 8000);
}

bool PlayedKretd::EnterTheWorld()
{
    if (!StartAtLogin())
        return false;
    Type(UniStrFromAscii(kTestPassword));
    // One Enter for each of the three screens; each waits kAnswerTime for the server's answer
    // before the next.
    PressEnter();
    PressEnter();
    PressEnter();
    return WaitUntil(IsInWorld);
}

bool PlayedKretd::EnterTheWorldWithoutPaperdoll()
{
    if (!EnterTheWorld())
        return false;
    constexpr int kPaperdoll = 60006;
    // A window that does not appear within the limit is no failure: the wait ends and the result
    // is still true.
    if (WaitUntil([] { return Shown(kPaperdoll) != nullptr; }))
        CloseElement(Shown(kPaperdoll));
    Wait(kAnswerTime);
    return true;
}

bool PlayedKretd::Reconnect()
{
    server.NewestLink().Abort();
    // The box comes some passes after the link is cut, so it is awaited before its button is
    // looked for.
    if (!WaitUntil([] { return !Notice().empty(); }) || !DismissNotice())
        return false;
    return EnterTheWorld();
}
