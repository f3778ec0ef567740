// `client`'s windows over the shared handlers, drawn after each pass.
#include <set>

#include "client2d/windows/server/generic_gump.h"
#include "client_support/window_test.h"
#include "fuzz/family_host.h"
#include "support/sent_packets.h"

namespace {

constexpr int kInputsPerCore = 2000;

class GumpsHost final : public FamilyHost, EditableFolder, TestWindows {
public:
    GumpsHost() : TestWindows(folder.Path())
    {
        EnterAt(kFuzzedHome);
        for (const auto& window : GumpManager::Get().Windows())
            before_.insert(window.get());
    }

    void Receive(ByteSpan packet) override { PacketDispatcher::Get().Dispatch(packet); }

    void Pass() override
    {
        RunFrames();
        TakeSentPackets();
    }

    /// They go at the next frame.
    void CloseWindows() override
    {
        for (const auto& window : GumpManager::Get().Windows()) {
            if (window && !before_.contains(window.get()))
                window->Close();
        }
    }

    int InputsPerCore() const override { return kInputsPerCore; }

private:
    /// The program keeps the server's windows with its other windows, which the test fixture does not make.
    GumpServerGumpUi serverGumps_;
    std::set<const CGump*> before_;
};

} // namespace

std::unique_ptr<FamilyHost> MakeFamilyHost()
{
    return std::make_unique<GumpsHost>();
}
