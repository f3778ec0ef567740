/*
 * Turns scene objects into the packets that show them to the client: as mobiles, on the ground,
 * worn, in containers or speaking. Each builder only reads the object and returns a buffer, so
 * sending is left to the caller and a later change needs a new packet. The order of the chained
 * calls is the layout on the wire. Layouts that two packets share are kept in the helpers at the
 * top, so a change there alters both.
 */
#include "test_server/scene/object_packets.h"

#include "net/requests/fields.h"

namespace {

// In several packets the top bits of a field announce optional fields.
constexpr std::uint32_t kAmountFollows = 0x80000000;
constexpr int kDirectionFollows = 0x8000;
// Marks the y of a world item and also the graphic of a worn item in BuildMobileIncoming.
constexpr int kHueFollows = 0x8000;
constexpr int kFlagsFollow = 0x4000;

// BuildMobileMove returns this as it is, while BuildMobileIncoming appends the equipment.
ByteWriter BeginMobile(PacketId id, const SceneObject& mobile)
{
    const auto [x, y, z] = mobile.position;
    ByteWriter packet = BeginPacket(id).U32(mobile.serial).U16(mobile.graphic).U16(x).U16(y).U8(z);
    return packet.U8(mobile.direction).U16(mobile.hue).U8(mobile.flags).U8(mobile.notoriety);
}

// The same record serves for a single item and for each entry of a list.
void PutContent(ByteWriter& packet, const SceneObject& item)
{
    packet.U32(item.serial).U16(item.graphic).U8(0).U16(item.amount);
    packet.U16(item.position.x).U16(item.position.y).U32(item.parent).U16(item.hue);
}

ByteWriter BeginSpeech(PacketId id, const SceneObject& speaker, SpeechStyle style)
{
    return BeginPacket(id).U32(speaker.serial).U16(speaker.graphic).U8(style.type).U16(style.hue).U16(style.font);
}

} // namespace

PacketBuffer BuildLoginConfirm(const SceneObject& player)
{
    const auto [x, y, z] = player.position;
    ByteWriter packet = BeginPacket(PacketId::LoginConfirm).U32(player.serial).U32(0).U16(player.graphic);
    return packet.U16(x).U16(y).U16(z).U8(player.direction);
}

PacketBuffer BuildPlayerUpdate(const SceneObject& player)
{
    const auto [x, y, z] = player.position;
    ByteWriter packet = BeginPacket(PacketId::PlayerUpdate).U32(player.serial).U16(player.graphic).U8(0);
    // Here z comes last, behind the direction, and not after y as in BeginMobile.
    return packet.U16(player.hue).U8(player.flags).U16(x).U16(y).U16(0).U8(player.direction).U8(z);
}

PacketBuffer BuildMobileIncoming(const SceneObject& mobile, std::span<SceneObject* const> equipment)
{
    ByteWriter packet = BeginMobile(PacketId::MobileIncoming, mobile);
    // The bit is set for every item, so the hue must be written even if it is 0. Graphic 0x1F03 is
    // sent as 0x9F03, which requires graphics below 0x8000.
    for (const SceneObject* item : equipment)
        packet.U32(item->serial).U16(item->graphic | kHueFollows).U8(item->layer).U16(item->hue);
    // A serial of 0 ends the list, and stands alone when nothing is worn.
    return packet.U32(0);
}

PacketBuffer BuildMobileMove(const SceneObject& mobile)
{
    return BeginMobile(PacketId::MobileMove, mobile);
}

// Announces all optional fields and then always writes them, so announcements and fields must
// change together. The marks share the coordinates' words: y = 1060 (0x0424) is sent as 0xC424,
// and y must stay below 0x4000.
PacketBuffer BuildWorldItem(const SceneObject& item)
{
    const auto [x, y, z] = item.position;
    ByteWriter packet = BeginPacket(PacketId::WorldItem).U32(item.serial | kAmountFollows).U16(item.graphic);
    packet.U16(item.amount).U16(x | kDirectionFollows).U16(y | kHueFollows | kFlagsFollow);
    return packet.U8(item.direction).U8(z).U16(item.hue).U8(item.flags);
}

PacketBuffer BuildWornItem(const SceneObject& item)
{
    ByteWriter packet = BeginPacket(PacketId::WornItem).U32(item.serial).U16(item.graphic).U8(0);
    return packet.U8(item.layer).U32(item.parent).U16(item.hue);
}

PacketBuffer BuildContainerItem(const SceneObject& item)
{
    ByteWriter packet = BeginPacket(PacketId::ContainerItem);
    PutContent(packet, item);
    return packet;
}

PacketBuffer BuildContainerContents(std::span<SceneObject* const> items)
{
    ByteWriter packet = BeginPacket(PacketId::ContainerContents).U16(items.size());
    for (const SceneObject* item : items)
        PutContent(packet, *item);
    return packet;
}

PacketBuffer BuildAsciiSpeech(const SceneObject& speaker, SpeechStyle style, std::string_view text)
{
    return BeginSpeech(PacketId::AsciiSpeech, speaker, style).FixedText(speaker.name, kNameFieldWidth).Text(text);
}

PacketBuffer BuildUnicodeSpeech(const SceneObject& speaker, SpeechStyle style, std::string_view languageCode,
                                std::u16string_view text)
{
    ByteWriter packet = BeginSpeech(PacketId::UnicodeSpeech, speaker, style);
    packet.FixedText(languageCode, kLanguageFieldWidth).FixedText(speaker.name, kNameFieldWidth);
    // No length is sent for the text; the zero unit marks its end.
    return packet.WideUnits(text, std::endian::big).U16(0);
}
