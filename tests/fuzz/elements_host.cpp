// `kretd`'s windows over the shared handlers and its own, ticked and drawn after each pass.
#include <set>

#include "client3d/shell/kretd_traits.h"
#include "client3d/windows/server/server_gumps.h"
#include "data/language.h"
#include "fuzz/family_host.h"
#include "support/sent_packets.h"
#include "support3d/interface_fixture.h"

namespace {

constexpr int kInputsPerCore = 2000;

class ElementsHost final : public FamilyHost, EditableFolder, InterfaceFixture {
public:
    ElementsHost() : InterfaceFixture(folder.Path())
    {
        InitLocalization("enu");
        UseKretdHandlers(PacketDispatcher::Get());
        EnterAt(kFuzzedHome);
        // Whatever is on the screen after entering the world belongs to the starting state, and
        // `CloseWindows` leaves it open.
        for (const CElement* at = Interface().topFront; at != nullptr; at = at->NextSibling())
            before_.insert(at);
    }

    void Receive(ByteSpan packet) override { PacketDispatcher::Get().Dispatch(packet); }

    void Pass() override
    {
        // The logic runs before the frame, so that what the packets changed is ticked and drawn in
        // the same pass. The sent packets are taken out afterwards and dropped.
        RunLogic();
        Frame();
        TakeSentPackets();
    }

    void CloseWindows() override
    {
        // The windows are gathered first and closed afterwards, since closing one may change the
        // chain of siblings being walked. The closed elements are freed last, when nothing here
        // refers to them any more.
        std::vector<CElement*> opened;
        for (CElement* at = Interface().topFront; at != nullptr; at = at->NextSibling()) {
            if (!before_.contains(at))
                opened.push_back(at);
        }
        for (CElement* window : opened)
            CloseElement(window);
        FreeClosedElements();
    }

    int InputsPerCore() const override { return kInputsPerCore; }

private:
    std::set<const CElement*> before_;
    KretdServerGumps gumps_;
};

} // namespace

std::unique_ptr<FamilyHost> MakeFamilyHost()
{
    return std::make_unique<ElementsHost>();
}
