// The shared handlers alone, each side of the seam a recording fake.
#include "fuzz/family_host.h"
#include "seam/server_gump_ui.h"
#include "support/core/fake_desktop_ui.h"
#include "support/core/fake_mahjong_ui.h"
#include "support/core/test_session.h"
#include "support/sent_packets.h"

namespace {

constexpr int kInputsPerCore = 20000;

struct FakeServerGumpUi : ServerGumpUi {
    void OpenServerGump(const ServerGump&) override { ++opened; }
    void CloseGenericGumpsById(std::uint32_t) override {}

    int opened = 0;
};

/// The sides of the seam that the tests of the core make only where they need them.
struct FurtherFakes {
    FakeDesktopUi desktop;
    FakeMacroUi macros;
    FakeHelpUi help;
    FakeMahjongUi mahjong;
    FakeServerGumpUi serverGumps;
};

class CoreHost final : public FamilyHost, EditableFolder, TestSession, FurtherFakes {
public:
    CoreHost() : TestSession(folder.Path()) { EnterAt(kFuzzedHome); }

    void Receive(ByteSpan packet) override { PacketDispatcher::Get().Dispatch(packet); }

    void Pass() override
    {
        RunLogic();
        TakeSentPackets();
    }

    int InputsPerCore() const override { return kInputsPerCore; }
};

} // namespace

std::unique_ptr<FamilyHost> MakeFamilyHost()
{
    return std::make_unique<CoreHost>();
}
