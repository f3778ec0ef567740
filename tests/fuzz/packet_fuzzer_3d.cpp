// Feeds server packets to the shared world with the 3D view of `kretd` behind it, drawn through the recording device.
// An input is a run of packets, each led by its length in two bytes (little-endian); after each packet the world takes
// a logic step, the effects step and a frame is drawn. The world is made afresh every so many inputs, since making it
// takes as long as many of them.
#include <memory>

#include "base/byte_reader.h"
#include "client3d/scene/world/world_3d.h"
#include "fuzz/confinement.h"
#include "net/network.h"
#include "net/packet_dispatcher.h"
#include "net/shard_connection.h"
#include "sample_data/catalog.h"
#include "session/session_module.h"
#include "support/fake_chat_ui.h"
#include "support/fake_login_ui.h"
#include "support/sample_folder.h"
#include "support/test_world.h"
#include "support3d/device_fixture.h"

namespace {

constexpr int kInputsPerWorld = 200;
constexpr Size kScreen{1024, 768};

/// Made before the core, as the program makes them.
struct Behind3D {
    SampleFolderCopy folder;
    DeviceFixture renderer{kScreen};
    std::unique_ptr<WorldPresenter3D> presenter = World3D::MakePresenter();
};

struct Fuzzed3D : Behind3D, TestCore {
    Fuzzed3D() : TestCore(folder.Path())
    {
        // Only an edit server may patch these, and then only in this copy.
        for (const char* name : {"tiledata.mul", "artidx.mul", "art.mul", "multi.idx", "multi.mul"})
            folder.Detach(name);
        World3D::Install(traits, session.macros);
        if (GetGameShardConnection() == nullptr)
            AddShardRecord(Network::Get().game);
        SetSceneScreenSize(kScreen);
        world3d.StartTextures(renderer.device);
        world3d.OpenGameView(kScreen, 800);
        EnterAt(SamplePlace::kStart);
        RunLogic();
    }

    void Play(ByteSpan input)
    {
        ByteReader reader(input, std::endian::little);
        while (reader.Ok() && reader.Remaining() > 0) {
            const ByteSpan packet = reader.Take(reader.U16());
            if (!reader.Ok() || packet.empty())
                return;
            PacketDispatcher::Get().Dispatch(packet);
            RunLogic();
            world3d.RunLogicGroup();
            world3d.RunEffectsGroup();
            world3d.Draw(context);
        }
    }

    PixelsModule pixels;
    FakeLoginUi loginUi;
    FakeChatUi chatUi;
    SessionModule session;
    World3D world3d;
    SceneContext context{renderer.device};
};

std::unique_ptr<Fuzzed3D> world;
int inputsLeft = 0;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Confinement confinement;
    if (!world || inputsLeft-- <= 0) {
        world.reset();
        world = std::make_unique<Fuzzed3D>();
        inputsLeft = kInputsPerWorld;
    }
    world->Play({data, size});
    return 0;
}
