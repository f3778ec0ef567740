// A hostile server's flood, on command: windows and containers without end, so that a run shows what the client
// keeps of them and that it stays in the player's hands.
#include <algorithm>
#include <charconv>

#include "base/text.h"
#include "sample_data/catalog.h"
#include "test_server/scene/containers.h"
#include "test_server/scene/features.h"

namespace {

constexpr int kDefaultFlood = 1000;
constexpr int kMostFlood = 5000;
constexpr std::uint32_t kFloodGumpId = 0x0F100D;
constexpr std::string_view kLayout = "{ resizepic 0 0 9200 200 100 }{ text 20 20 0 0 }";
constexpr std::u16string_view kLine = u"One of many";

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

void Flood(Scene& scene, int count)
{
    const Serial backpack = GetBackpack(scene).serial;
    for (int n = 0; n < count; ++n) {
        SendWindow(scene, scene.Player().serial, {n % 800, n % 600});
        SceneObject& bag = scene.AddItem(
            {.name = "a bag", .graphic = SampleArt::kBag, .position = {40 + n % 80, 40 + n % 60}, .parent = backpack});
        OpenContainer(scene, bag);
    }
    scene.Tell(Format("Sent %d windows and %d containers.", count, count));
}

} // namespace

void AddFlood(Scene& scene)
{
    scene.OnCommand(".flood", "open that many windows and bags at once (1000 unless given, at most 5000)",
                    [&scene](std::string_view arguments) { Flood(scene, FloodCount(arguments)); });
}
