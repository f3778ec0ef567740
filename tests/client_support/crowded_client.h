// The whole program with much to draw: the square at night, 50 more people on it, and three windows open.
#pragma once

#include "client_support/played_client.h"

struct CrowdedClient : PlayedClient {
    CrowdedClient();

    /// All that the tick does for one frame. No time passes.
    void RunFrame();
};
