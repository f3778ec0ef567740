// The packet fuzzer of `kretd`: logged in through its own windows, every pass of its loop ticking and drawing through
// the recording device.
#include <cstdlib>

#include "base/text.h"
#include "client3d/ui/interface_manager.h"
#include "fuzz/steps.h"
#include "net/network.h"
#include "support3d/played_kretd.h"

namespace {

class KretdUnderFuzz final : public FuzzedProgram {
public:
    /// Its loop keeps its own pace, so a gesture's passes need not move the clock.
    KretdUnderFuzz() : FuzzedProgram(0)
    {
        kretd_.server.keepsReceived = false;
        kretd_.keepsRecords = false;
        DetachEditedFiles(kretd_.fixture.folder);
    }

    bool CanPlay() override { return kretd_.IsRunning() && IsGameConnectionOpen() && kretd_.server.HasLink(); }

    void PassLoginScreens(int count) override
    {
        if (!kretd_.StartAtLogin())
            std::abort();
        kretd_.Type(UniStrFromAscii(kTestPassword));
        for (int screen = 0; screen < count; ++screen)
            kretd_.PressEnter();
    }

    void EnterTheWorld() override
    {
        if (!kretd_.EnterTheWorld())
            std::abort();
    }

    void RunPass(Ticks elapsed) override
    {
        kretd_.clock.Advance(elapsed);
        (void)kretd_.Step();
    }

    void Wait(Ticks duration) override { kretd_.Wait(duration); }
    void Post(const InputEvent& event) override { kretd_.Post(event); }

    Point ReadPlace(ByteReader& step) override
    {
        std::vector<const CElement*> windows;
        for (const CElement* at = Interface().topFront; at != nullptr; at = at->NextSibling()) {
            if (at->visible)
                windows.push_back(at);
        }
        if (windows.empty())
            return {};
        const CElement& window = *windows[step.U8() % windows.size()];
        const Point corner = window.ScreenPosition();
        return {corner.x + window.width * step.U8() / 256, corner.y + window.height * step.U8() / 256};
    }

    void MoveMouse(Point at) override { kretd_.Post(MouseMoveEvent{at}); }

    void Drag(Point from, Point to) override
    {
        kretd_.Post(MouseMoveEvent{from});
        kretd_.Post(MouseButtonEvent{MouseButton::Left, true, from});
        RunPass(0);
        kretd_.Post(MouseMoveEvent{to});
        RunPass(0);
        kretd_.Post(MouseButtonEvent{MouseButton::Left, false, to});
        RunPass(0);
    }

    void PressKey(Key key, KeyModifiers modifiers) override
    {
        kretd_.Post(KeyEvent{.key = key, .modifiers = modifiers});
        if (IsAlsoTyped(key) && !modifiers.alt)
            kretd_.Post(CharEvent{static_cast<char16_t>(key)});
        kretd_.Post(KeyEvent{.key = key, .modifiers = modifiers, .down = false});
        RunPass(0);
    }

    void ReceivePacket(ByteSpan packet) override { kretd_.server.NewestLink().SendBytes(packet); }

private:
    PlayedKretd kretd_;
};

} // namespace

std::unique_ptr<FuzzedProgram> MakeFuzzedProgram()
{
    return std::make_unique<KretdUnderFuzz>();
}
