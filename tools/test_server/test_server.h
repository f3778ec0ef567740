// The peer for ./play and for whole-run tests: one account, two shards, and a fresh scene for every login.
#pragma once

#include <memory>

#include "test_server/scene/scene.h"
#include "test_server/wire/scripted_server.h"

constexpr const char* kTestAccount = "tester";
constexpr const char* kTestPassword = "kestral";
constexpr const char* kTestShards[] = {"Saltmere", "Highwater"}; ///< Their ids are their indexes.

/// What the server keeps of a character. Characters last as long as the server runs.
struct TestCharacter {
    std::string name; ///< Empty for a free slot.
    Appearance appearance;
};

class TestServer : public ScriptedServer {
public:
    explicit TestServer(std::uint16_t port = 0, bool ciphered = true);

    /// Also runs the scenes' timed steps, by `GetTimeMs`.
    void Step(int waitMs = 0) override;

    /// The scene of the character that entered last; null while nobody is in the world.
    Scene* NewestScene() { return visits_.empty() ? nullptr : visits_.back().scene.get(); }

    // A test may change these before it logs in.
    std::uint32_t relayAddress = kLoopbackAddress;
    std::uint16_t featureMask = 0x3B;
    std::uint32_t characterListFlags = 0x60; ///< Six characters, property lists.
    std::array<TestCharacter, 6> characters;

protected:
    void OnUnhandledPacket(ClientLink& link, ByteSpan packet) override;
    void OnLinkClosed(ClientLink& link) override;

private:
    struct Visit {
        ClientLink* link = nullptr;
        std::unique_ptr<Scene> scene;
    };

    /// Sends the denial when they are wrong.
    bool CheckCredentials(ClientLink& link, PacketReader& packet);
    void PutCharacters(ByteWriter& packet) const;
    void SendCharacterList(ClientLink& link) const;
    void CreateCharacter(ClientLink& link, PacketReader packet);
    void DeleteCharacter(ClientLink& link, PacketReader packet);
    void Enter(ClientLink& link, std::size_t slot);

    std::vector<Visit> visits_;
    Serial nextPlayerSerial_ = 1;
};
