// The keyboard's owner alone: the keys that act by themselves, and where typed characters go.

#include <gtest/gtest.h>

#include "client3d/shell/kretd_interface.h"
#include "client3d/shell/kretd_keys.h"
#include "settings/settings.h"
#include "support/core/test_session.h"
#include "support3d/kretd_fixture.h"

namespace {

using Calls = std::vector<std::string>;

struct KretdKeyboard : TestSession, testing::Test {
    KretdKeyboard()
    {
        hooks.keyInput = [this](char16_t unit) { log.Log("KeyInput", unit); };
    }

    // Declared first because the host and both callbacks write to it; members are destroyed in
    // reverse, so it outlives them.
    CallLog log;
    RecordingHost host{log};
    KretdHooks hooks;
    KretdInterface interface;
    KretdKeys keys{hooks, host, interface, [this] { log.Log("ToggleFullScreen"); }};
};

TEST_F(KretdKeyboard, AltEnterAndCtrlShiftFActOnceAPressAndTakeTheKey)
{
    const KeyEvent altEnter{Key::Enter, {.alt = true}};
    keys.OnKey(altEnter);
    // The last two flags mark the key as down and as a repeat.
    keys.OnKey({Key::Enter, {.alt = true}, true, true});
    EXPECT_EQ(log.calls, (Calls{"ToggleFullScreen"})) << "a repeat does not switch again";

    const bool footsteps = Settings::Get().footsteps;
    keys.OnKey({Key{'F'}, {.ctrl = true, .shift = true}});
    EXPECT_NE(Settings::Get().footsteps, footsteps);
    keys.OnKey({Key{'F'}, {.ctrl = true}});
    // Still unequal means the first switch stands; a second one would have brought the old value
    // back.
    EXPECT_NE(Settings::Get().footsteps, footsteps) << "Ctrl+F alone is no switch";
}

TEST_F(KretdKeyboard, CtrlVAndF7TypeTheClipboard)
{
    host.clipboard = u"ab";
    keys.OnKey({Key{'V'}, {.ctrl = true}});
    // A small v has the same code as F7, so this is the F7 press.
    keys.OnKey({static_cast<Key>('v'), {.ctrl = true}});
    // 97 and 98 are the units of a and b, sent one by one for both presses.
    EXPECT_EQ(log.calls, (Calls{"KeyInput 97", "KeyInput 98", "KeyInput 97", "KeyInput 98"}));
}

} // namespace
