// `kretd` as a player meets it: against the test server on a set clock, with the real windows, its frames drawn
// through the recording device, and input posted as the window would give it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "client3d/ui/interface_manager.h"
#include "platform/clock.h"
#include "support3d/kretd_fixture.h"
#include "test_server/test_server.h"

class CElement;

/// Another host's window and device, with the input that a test posts in place of the system's.
class PostedInputHost : public FrameHost {
public:
    explicit PostedInputHost(std::unique_ptr<FrameHost> drawOn) : inner_(std::move(drawOn)) {}

    std::optional<InputEvent> PollEvent() override;
    bool StartRenderer(Size size, bool fullScreen) override { return inner_->StartRenderer(size, fullScreen); }
    bool IsFullScreenGranted() const override { return inner_->IsFullScreenGranted(); }
    void StopRenderer() override { inner_->StopRenderer(); }
    RenderDevice* GetDevice() override { return inner_->GetDevice(); }
    std::string GetFailure() const override { return inner_->GetFailure(); }
    void PresentFrame() override { inner_->PresentFrame(); }
    void SetTitle(std::u16string_view title) override { inner_->SetTitle(title); }
    Size GetScreenSize() const override { return inner_->GetScreenSize(); }

    std::vector<InputEvent> events;

private:
    std::unique_ptr<FrameHost> inner_;
};

struct PlayedKretd {
    /// What one pass of the loop takes at least, and what a login step waits for its answer.
    static constexpr Ticks kPassTime = 17;
    static constexpr Ticks kAnswerTime = 300;

    /// Drawn through the recording device, or on `drawOn` with the pictures of the data folder.
    explicit PlayedKretd(std::unique_ptr<FrameHost> drawOn = nullptr);
    ~PlayedKretd();

    /// One pass of the program and one step of the server. False once the program has ended.
    [[nodiscard]] bool Step();
    bool IsRunning() const { return running_; }
    void Wait(Ticks duration);
    /// Passes until the condition holds or the time is up; gives the condition.
    bool WaitUntil(const std::function<bool()>& condition, Ticks limit = 5000);

    void Post(const InputEvent& event) { events_->push_back(event); }
    void Type(std::u16string_view text);
    void PressEnter();
    /// Typed into the input line and sent, as a command to the server.
    void Say(std::u16string_view text);
    /// The packets of that kind that the server received since the last call.
    std::vector<Bytes> TakeReceived(PacketId id);
    /// Left click in the middle of the element, and the wait for a double click to have passed.
    void Click(const CElement& element);

    /// The top-level window of that id, when it is shown.
    static CElement* Shown(int id);
    /// The frontmost open top-level window of that id, as its class.
    template <class Window>
    static Window* Newest(int id)
    {
        for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
            if (e->id == id && !e->IsClosed())
                return static_cast<Window*>(e);
        return nullptr;
    }
    /// The text of the box that has the mouse; empty when there is none.
    static std::string Notice();
    /// Clicks the box's OK button; false when there is no box or no button.
    bool DismissNotice();

    /// Up to the account screen; false when it does not come.
    bool StartAtLogin();
    /// The password, the first shard and the first character; false when the world is not reached.
    bool EnterTheWorld();
    /// As `EnterTheWorld`, and closes the player's paperdoll that the desktop brings back, which would lie over the
    /// windows a test opens.
    bool EnterTheWorldWithoutPaperdoll();
    /// The server drops the game connection; the box that says so is dismissed and the player logs in again.
    bool Reconnect();

    /// Off, each pass forgets what the recording device and the host wrote down, as a long run must.
    bool keepsRecords = true;
    ManualClock clock;
    KretdFixture fixture;
    TestServer server;
    std::unique_ptr<Kretd> kretd;

private:
    std::vector<InputEvent>* events_ = nullptr;
    bool running_ = true;
};
