// The three kinds of target cursor. The server only says what was picked.
#include "sample_data/catalog.h"
#include "sample_data/multi_plans.h"
#include "session/handlers/packet_fields.h"
#include "test_server/scene/features.h"

namespace {

// Goes out with each cursor. OnAnswer ignores an answer that carries another id.
constexpr std::uint32_t kCursorId = 0x7A26;
constexpr std::uint8_t kAnything = 1;
constexpr int kCancelledX = 0xFFFF;

void AskToPlaceFence(Scene& scene)
{
    constexpr int kPieces = 4;
    ByteWriter packet =
        BeginPacket(PacketId::TargetList).U8(kAnything).U32(kCursorId).U16(0).U16(0).U16(0).U16(kPieces);
    // The packet has just announced kPieces entries, so the loop must write exactly that many.
    // They differ only in the third number, which runs from 0 to 3.
    for (int x = 0; x < kPieces; ++x)
        packet.U16(SampleArt::kFenceSouth).U16(0).U16(x).U16(0).U16(0);
    scene.Send(packet);
}

void AskToPlaceMulti(Scene& scene, int multi)
{
    scene.Send(BeginPacket(PacketId::MultiPlacement).U8(kAnything).U32(kCursorId).U32(0).U32(0).U32(0).U16(multi));
}

// Serves all three cursors. They share one id, so it cannot tell which of them was answered.
void OnAnswer(Scene& scene, PacketReader& packet)
{
    packet.Skip(1);
    if (packet.U32() != kCursorId)
        return;
    packet.Skip(1);
    const SceneObject* object = scene.Find(packet.U32());
    // The place is read whether or not an object was found, but counts only when the serial finds
    // none. It then tells a cancelled cursor, with x at 0xFFFF, from a pick on the ground.
    const TilePos at = ReadWideTilePos(packet);
    if (object != nullptr)
        scene.Tell("You picked " + object->name + ".");
    else
        scene.Tell(at.x == kCancelledX ? "You picked nothing." : Format("You picked %d, %d, %d.", at.x, at.y, at.z));
}

} // namespace

void AddTargeting(Scene& scene)
{
    scene.OnCommand(".target", "pick something with the target cursor", [&scene](std::string_view) {
        scene.Send(BeginPacket(PacketId::Target).U8(kAnything).U32(kCursorId));
    });
    scene.OnCommand(".fence", "choose a place for a fence", [&scene](std::string_view) { AskToPlaceFence(scene); });
    scene.OnCommand(".site", "choose a place for a house",
                    [&scene](std::string_view) { AskToPlaceMulti(scene, SampleMulti::kFoundation); });
    scene.On(PacketId::Target, [&scene](PacketReader packet) { OnAnswer(scene, packet); });
}
