// A hostile server's flood, on command: windows and containers without end, so that a run shows what the client
// keeps of them and that it stays in the player's hands. After the flood the server asks for the client's version a
// few times, and says how long the answers took, in the game and on its standard error.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <deque>
#include <memory>
#include <optional>

#include "base/text.h"
#include "platform/clock.h"
#include "sample_data/catalog.h"
#include "test_server/scene/containers.h"
#include "test_server/scene/features.h"

namespace {

constexpr int kDefaultFlood = 1000;
constexpr int kMostFlood = 5000;
constexpr std::uint32_t kFloodGumpId = 0x0F100D;
constexpr std::string_view kLayout = "{ resizepic 0 0 9200 200 100 }{ text 20 20 0 0 }";
constexpr std::u16string_view kLine = u"One of many";
constexpr int kProbes = 20;
constexpr Ticks kProbePeriod = 250;

/// The questions asked after a flood that are not answered yet, and the slowest answer so far.
struct Probes {
    std::deque<Ticks> asked;
    int answered = 0;
    std::optional<Ticks> first;
    Ticks slowest = 0;
};

void Ask(Scene& scene, Probes& probes)
{
    probes.asked.push_back(GetTimeMs());
    scene.Send(BeginPacket(PacketId::ClientVersion));
}

void Answered(Scene& scene, Probes& probes)
{
    if (probes.asked.empty())
        return;
    const Ticks took = GetTimeMs() - probes.asked.front();
    probes.asked.pop_front();
    probes.first = probes.first.value_or(took);
    probes.slowest = std::max(probes.slowest, took);
    if (++probes.answered == kProbes) {
        const std::string said = Format("The flood was answered in %u ms; the slowest answer took %u ms.",
                                        static_cast<unsigned>(*probes.first), static_cast<unsigned>(probes.slowest));
        scene.Tell(said);
        std::fprintf(stderr, "test-server: %s\n", said.c_str());
        probes = {};
    }
}

int FloodCount(std::string_view arguments)
{
    while (arguments.starts_with(' '))
        arguments.remove_prefix(1);
    int count = kDefaultFlood;
    std::from_chars(arguments.data(), arguments.data() + arguments.size(), count);
    return std::clamp(count, 0, kMostFlood);
}

void SendWindow(Scene& scene, Serial serial, Point at)
{
    ByteWriter packet = BeginPacket(PacketId::Gump).U32(serial).U32(kFloodGumpId).U32(at.x).U32(at.y);
    packet.U16(std::ssize(kLayout)).Append(AsBytes(kLayout)).U16(1);
    packet.U16(std::ssize(kLine)).WideUnits(kLine, std::endian::big);
    scene.Send(packet);
}

void Flood(Scene& scene, Probes& probes, int count)
{
    const Serial backpack = GetBackpack(scene).serial;
    for (int n = 0; n < count; ++n) {
        SendWindow(scene, scene.Player().serial, {n % 800, n % 600});
        SceneObject& bag = scene.AddItem(
            {.name = "a bag", .graphic = SampleArt::kBag, .position = {40 + n % 80, 40 + n % 60}, .parent = backpack});
        OpenContainer(scene, bag);
    }
    scene.Tell(Format("Sent %d windows and %d containers.", count, count));
    probes = {};
    for (int n = 0; n < kProbes; ++n)
        scene.After(n * kProbePeriod, [&scene, &probes] { Ask(scene, probes); });
}

} // namespace

void AddFlood(Scene& scene)
{
    auto probes = std::make_shared<Probes>();
    scene.OnCommand(".flood", "open that many windows and bags at once (1000 unless given, at most 5000)",
                    [&scene, probes](std::string_view arguments) { Flood(scene, *probes, FloodCount(arguments)); });
    scene.On(PacketId::ClientVersion, [&scene, probes](PacketReader) { Answered(scene, *probes); });
}
