// The played client as both fuzzers want it: quick to draw, and with sound effects but no synthesizer to load.
#pragma once

#include "client_support/played_client.h"
#include "platform/media/mixer.h"

struct FuzzedClient : PlayedClient {
    FuzzedClient()
    {
        folder.Write("kr.cfg", folder.Read("kr.cfg") + "GamePlayWindowSize=640x480\r\nMusic=off\r\n");
        display.size = {800, 600};
        mixer = std::make_shared<Mixer>();
        server.keepsReceived = false;
    }
};
