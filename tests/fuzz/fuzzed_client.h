// The played client as the fuzzers want it: quick to draw, and with sound effects but no synthesizer to load.
#pragma once

#include "client_support/played_client.h"
#include "fuzz/steps.h"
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

/// `client` as the packet fuzzer's steps play it.
class ClientUnderFuzz final : public FuzzedProgram {
public:
    ClientUnderFuzz() : FuzzedProgram(PlayedClient::kPassTime) {}

    bool CanPlay() override;
    void PassLoginScreens(int count) override { client.PassLoginScreens(count); }
    void EnterTheWorld() override { client.LogIn(); }
    void RunPass(Ticks elapsed) override { client.RunPass(elapsed); }
    void Wait(Ticks duration) override { client.Wait(duration); }
    void Post(const InputEvent& event) override { client.Post(event); }
    Point ReadPlace(ByteReader& step) override;
    void MoveMouse(Point at) override { client.MoveMouse(at); }
    void Drag(Point from, Point to) override { client.Drag(from, to); }
    void PressKey(Key key, KeyModifiers modifiers) override { client.PressKey(key, modifiers); }
    void ReceivePacket(ByteSpan packet) override { client.server.NewestLink().SendBytes(packet); }

    FuzzedClient client;
};
