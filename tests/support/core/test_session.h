// The whole core, with recording fakes in place of a program.
#pragma once

#include "pixels/pixels_module.h"
#include "session/session_module.h"
#include "support/core/fake_chat_ui.h"
#include "support/core/fake_login_ui.h"
#include "support/core/test_world.h"

struct TestSession : TestWorld {
    using TestWorld::TestWorld;

    PixelsModule pixels;
    FakeLoginUi loginUi;
    FakeChatUi chatUi;
    SessionModule session;
};
