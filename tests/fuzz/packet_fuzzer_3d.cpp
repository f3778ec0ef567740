// Feeds packets, clicks and keys to the whole 3D program: logged in through its own windows, with every pass of its
// loop ticking and drawing through the recording device. An input is a run of the packet fuzzer's steps, and it writes
// its seeds to ./seeds.
//
// Starting the program takes as long as dozens of inputs, so one run of it takes many. ./last-run holds all of them as
// one input: that, and not the fuzzer's own crash file, is what repeats a finding.
#include <algorithm>

#include "base/text.h"
#include "client3d/ui/interface_manager.h"
#include "fuzz/confinement.h"
#include "fuzz/step_mutator.h"
#include "net/network.h"
#include "net/requests/world_requests.h"
#include "net/session_state.h"
#include "platform/files.h"
#include "sample_data/formats/output_file.h"
#include "settings/server_settings.h"
#include "support3d/played_kretd.h"

namespace {

constexpr int kInputsPerRun = 250;
constexpr const char* kRunFile = "last-run";
constexpr Ticks kWaitUnit = 100;
constexpr std::size_t kMaxTyped = 40;
constexpr int kLoginScreens = 3;

struct FuzzedKretd : PlayedKretd {
    FuzzedKretd()
    {
        server.keepsReceived = false;
        keepsRecords = false;
        // Only an edit server may patch these, and then only in this copy.
        for (const char* name :
             {"tiledata.mul", "artidx.mul", "art.mul", "multi.idx", "multi.mul", "skills.idx", "skills.mul"})
            fixture.folder.Detach(name);
    }

    bool CanPlay() { return IsRunning() && IsGameConnectionOpen() && server.HasLink(); }

    /// The password and so many of the login screens' Enters.
    void PassLoginScreens(int count)
    {
        if (!StartAtLogin())
            std::abort();
        Type(UniStrFromAscii(kTestPassword));
        for (int screen = 0; screen < count; ++screen)
            PressEnter();
    }
};

/// A place in one of the windows, counted from the front: blind points would seldom hit a small window.
Point ReadPlace(ByteReader& step)
{
    std::vector<const CElement*> windows;
    for (const CElement* at = Interface().topFront; at != nullptr; at = at->NextSibling()) {
        if (at->visible)
            windows.push_back(at);
    }
    if (windows.empty())
        return {};
    const CElement& window = *windows[step.U8() % windows.size()];
    const Point corner = window.ScreenPosition();
    return {corner.x + window.width * step.U8() / 256, corner.y + window.height * step.U8() / 256};
}

/// Without a frame between the events, since drawing is what takes the time.
void PostClick(FuzzedKretd& player, Point at, MouseButton button)
{
    player.Post(MouseButtonEvent{button, true, at});
    player.Post(MouseButtonEvent{button, false, at});
}

void PlayMouseStep(FuzzedKretd& player, Step::Kind kind, ByteReader step)
{
    const Point at = ReadPlace(step);
    player.Post(MouseMoveEvent{at});
    if (kind == Step::Kind::Drag) {
        const Point to = ReadPlace(step);
        player.Post(MouseButtonEvent{MouseButton::Left, true, at});
        (void)player.Step();
        player.Post(MouseMoveEvent{to});
        (void)player.Step();
        player.Post(MouseButtonEvent{MouseButton::Left, false, to});
        (void)player.Step();
        return;
    }
    const MouseButton button = step.U8() % 4 == 1 ? MouseButton::Right : MouseButton::Left;
    PostClick(player, at, button);
    if (kind == Step::Kind::DoubleClick)
        PostClick(player, at, button);
    (void)player.Step();
}

void PlayStep(FuzzedKretd& player, const Step& step)
{
    if (!player.CanPlay())
        return;
    ByteReader fields(step.data, std::endian::big);
    switch (step.kind) {
    case Step::Kind::Packet:
        if (const Bytes packet = FramePacket(step); !packet.empty())
            player.server.NewestLink().SendBytes(packet);
        (void)player.Step();
        break;
    case Step::Kind::Wait:
        player.clock.Advance(kWaitUnit * (1 + fields.U8()));
        (void)player.Step();
        break;
    case Step::Kind::Click:
    case Step::Kind::DoubleClick:
    case Step::Kind::Drag:
        PlayMouseStep(player, step.kind, fields);
        break;
    case Step::Kind::Key: {
        const Key key{fields.U8()};
        const int modifiers = fields.U8();
        const KeyModifiers held{
            .ctrl = (modifiers & 1) != 0, .alt = (modifiers & 2) != 0, .shift = (modifiers & 4) != 0};
        player.Post(KeyEvent{.key = key, .modifiers = held});
        player.Post(KeyEvent{.key = key, .modifiers = held, .down = false});
        (void)player.Step();
        break;
    }
    case Step::Kind::Type:
        for (const std::uint8_t unit : fields.Take(std::min(kMaxTyped, fields.Remaining()))) {
            if (IsAlsoTyped(Key{unit}))
                player.Post(KeyEvent{.key = Key{unit}});
            player.Post(CharEvent{unit});
        }
        (void)player.Step();
        break;
    case Step::Kind::Use:
        SendPacket(BuildDoubleClickPacket(fields.U32()));
        (void)player.Step();
        (void)player.Step();
        break;
    case Step::Kind::Edit:
        ServerSettings::Get().editServer.ip = kLoopbackAddress;
        break;
    case Step::Kind::StopLogin:
    case Step::Kind::Count:
        break;
    }
}

class PacketFuzzer3D {
public:
    explicit PacketFuzzer3D(const Traffic& traffic) : mutator(traffic)
    {
        for (std::size_t i = 0; i < traffic.seeds.size(); ++i)
            WriteOutputFile(Format("seeds/%zu", i), WriteSteps(traffic.seeds[i]));
    }

    void Play(Steps steps)
    {
        if (steps.empty())
            return;
        steps.push_back({Step::Kind::Wait});
        const bool starts = !player_ || !player_->CanPlay() || inputsLeft_ <= 0;
        if (starts)
            RemoveFile(kRunFile);
        if (!AppendToFile(InFolderOf(kRunFile), WriteSteps(steps)))
            std::abort();

        const Confinement confinement;
        if (starts)
            Start(steps.front());
        --inputsLeft_;
        for (const Step& step : steps)
            PlayStep(*player_, step);
        if (!player_->CanPlay())
            player_->Wait(2 * PlayedKretd::kPassTime);
    }

    StepMutator mutator;

private:
    void Start(const Step& first)
    {
        player_.reset();
        player_ = std::make_unique<FuzzedKretd>();
        if (first.kind == Step::Kind::StopLogin) {
            player_->PassLoginScreens(1 + ByteReader(first.data).U8() % (kLoginScreens - 1));
        } else if (!player_->EnterTheWorld()) {
            std::abort();
        }
        inputsLeft_ = kInputsPerRun;
    }

    std::unique_ptr<FuzzedKretd> player_;
    int inputsLeft_ = 0;
};

/// Never destroyed: the program's own statics would go first.
PacketFuzzer3D& GetFuzzer()
{
    static PacketFuzzer3D& fuzzer = *new PacketFuzzer3D(RecordTraffic());
    return fuzzer;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    GetFuzzer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    GetFuzzer().Play(ParseSteps({data, size}));
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    Steps steps = ParseSteps({data, size});
    GetFuzzer().mutator.Mutate(steps, seed);
    const Bytes input = WriteSteps(steps);
    return std::copy_n(input.begin(), std::min(input.size(), maxSize), data) - data;
}
