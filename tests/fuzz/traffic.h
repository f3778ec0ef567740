// Where the packet fuzzer starts from: everything that the test server can be made to send.
#pragma once

#include "base/ids.h"
#include "fuzz/steps.h"

struct Traffic {
    std::vector<Steps> seeds;
    std::vector<Serial> serials; ///< Of the scene, which has the same ones in every run.
};

/// Plays the login, every command and every object. Packets that none of them brings get a blank seed.
Traffic RecordTraffic();
