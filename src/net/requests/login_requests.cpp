/*
 * Builds the packets for login, character selection and creation, and session upkeep. Each builder
 * is a chain of big-endian writes, so the order of the calls is the layout on the wire. Returning
 * the writer converts it to a `PacketBuffer`, which settles the packet's length. The two character
 * packets share one login block, and the builders for server-kept settings give an empty packet
 * when that mode is off.
 */
#include "net/requests/login_requests.h"

#include "base/version.h"
#include "net/requests/fields.h"
#include "settings/verbose.h"

namespace {

constexpr std::size_t kLoginBlockSize = 30;
constexpr int kMinStat = 10;
constexpr int kClientFlagsFormat = 10;

void PutLoginBlock(ByteWriter& packet, const LoginBlock& block)
{
    // The end is fixed before anything is written, so the block keeps its size if fields are
    // added. The fields below take 15 bytes, and the closing zeros fill the other 15.
    const std::size_t end = packet.Length() + kLoginBlockSize;
    // The mask goes low byte first, unlike the writer's own big-endian `U16`: 0x0103 is sent as
    // 0x03 0x01.
    packet.Zeros(5).U8(block.mapPresenceMask).U8(block.mapPresenceMask >> 8).Zeros(2);
    packet.U8(block.serverKeepsSettings).U32(block.loginCount).U8(block.profession);
    packet.Zeros(end - packet.Length());
}

void PutAppearance(ByteWriter& packet, const NewCharacter& character)
{
    const bool mayHaveBeard = !character.female && !character.elf;
    packet.U16(character.skinHue).U16(character.hairStyle).U16(character.hairHue);
    // The beard fields are zeroed rather than left out, because the shard, city and slot that
    // follow must keep their offsets.
    packet.U16(mayHaveBeard ? character.beardStyle : 0).U16(mayHaveBeard ? character.beardHue : 0);
}

} // namespace

PacketBuffer BuildAccountLoginPacket(std::string_view account, std::string_view password, std::uint8_t nextLoginKey)
{
    ByteWriter packet = BeginPacket(PacketId::AccountLogin);
    return packet.FixedText(account, kNameFieldWidth).FixedText(password, kNameFieldWidth).U8(nextLoginKey);
}

PacketBuffer BuildSelectShardPacket(std::uint16_t shardId)
{
    return BeginPacket(PacketId::SelectShard).U16(shardId);
}

PacketBuffer BuildGameServerLoginPacket(std::uint32_t seed, std::string_view account, std::string_view password)
{
    ByteWriter packet = BeginPacket(PacketId::GameServerLogin).U32(seed);
    return packet.FixedText(account, kNameFieldWidth).FixedText(password, kNameFieldWidth);
}

PacketBuffer BuildSelectCharacterPacket(std::string_view name, const LoginBlock& block, int slot,
                                        std::uint32_t localAddress)
{
    // The sizes add up to 73 bytes: 1 for the id, 4 for the marker, 30 for the name, 30 for the
    // block, and 4 each for slot and address.
    ByteWriter packet = BeginPacket(PacketId::SelectCharacter).U32(kRequestMarker).FixedText(name, kNameFieldWidth);
    PutLoginBlock(packet, block);
    return packet.U32(slot).U32(localAddress);
}

PacketBuffer BuildCreateCharacterPacket(const NewCharacter& character, const LoginBlock& block,
                                        std::uint32_t localAddress)
{
    ByteWriter packet = BeginPacket(PacketId::CreateCharacter).U32(kRequestMarker).U16(0xFFFF).U16(0xFFFF).U8(0);
    packet.FixedText(character.name, kNameFieldWidth);
    // The profession sent is the one in `block`; the one in `character` is not read here, so the
    // caller has to set it in the block.
    PutLoginBlock(packet, block);
    // Two flags in one byte: neither gives 0, female alone 1, elf alone 2, both 3.
    packet.U8(character.female + 2 * character.elf);
    // A stat below 10 is raised to 10, so an unset 0 is sent as 10. The others are not lowered to
    // make up for it.
    for (const int stat : {character.strength, character.dexterity, character.intelligence})
        packet.U8(std::max(stat, kMinStat));
    // The three pairs are always written, an unset one as two zeros, so the appearance starts at a
    // fixed place.
    for (const NewCharacter::Skill& skill : character.skills)
        packet.U8(skill.number).U8(skill.value);
    PutAppearance(packet, character);
    packet.U8(character.shardIndex).U8(character.cityIndex).U32(character.slot).U32(localAddress);
    return packet.U16(character.shirtHue).U16(character.pantsHue);
}

PacketBuffer BuildDeleteCharacterPacket(int slot, std::string_view password, std::uint32_t localAddress)
{
    return BeginPacket(PacketId::DeleteCharacter).FixedText(password, kNameFieldWidth).U32(slot).U32(localAddress);
}

PacketBuffer BuildRaceChangePacket(const std::optional<NewLooks>& looks)
{
    ByteWriter packet = BeginExtendedPacket(ExtendedCommand::RaceChange);
    // Declining still sends a packet: 5 bytes that end after the sub-command, against 15 with the
    // five looks.
    if (looks)
        packet.U16(looks->skinHue)
            .U16(looks->hairStyle)
            .U16(looks->hairHue)
            .U16(looks->beardStyle)
            .U16(looks->beardHue);
    return packet;
}

PacketBuffer BuildClientVersionPacket()
{
    return BeginPacket(PacketId::ClientVersion).Text(GetClientVersionString());
}

PacketBuffer BuildAssistVersionPacket(std::uint32_t serverNumber)
{
    return BeginPacket(PacketId::AssistVersion).U32(serverNumber).Text(GetClientVersionString());
}

PacketBuffer BuildWindowSizePacket(Size gameWindow)
{
    return BeginExtendedPacket(ExtendedCommand::WindowSize).U32(gameWindow.width).U32(gameWindow.height);
}

PacketBuffer BuildLanguagePacket(std::string_view languageCode)
{
    return BeginExtendedPacket(ExtendedCommand::Language).FixedText(languageCode, kLanguageFieldWidth);
}

PacketBuffer BuildClientFlagsPacket(std::uint32_t flags)
{
    return BeginExtendedPacket(ExtendedCommand::ClientFlags).U8(kClientFlagsFormat).U32(flags);
}

PacketBuffer BuildMessengerPacket(Serial player)
{
    return BeginPacket(PacketId::MessengerAccount).U32(player).U32(player);
}

PacketBuffer BuildKeepAlivePacket()
{
    return BeginPacket(PacketId::KeepAlive).U8(0);
}

PacketBuffer BuildUpdateRangePacket(int range)
{
    return BeginPacket(PacketId::UpdateRange).U8(range);
}

PacketBuffer BuildDisconnectNotice()
{
    return BeginPacket(PacketId::DisconnectNotice).U32(0xFFFFFFFF);
}

PacketBuffer BuildConfigFilePacket(bool serverConfigMode, std::uint8_t kind, ByteSpan compressedFile)
{
    ShowVerboseMessage(Format("Sending config file packet to server!  File %d.", kind));
    // The message above appears even when nothing is built. The empty packet can go to
    // `SendPacket` as it is, so callers need not test the mode.
    if (!serverConfigMode)
        return {};
    return BeginPacket(PacketId::ConfigFile).U8(kind).Append(compressedFile);
}

PacketBuffer BuildLogoutPacket(bool serverConfigMode)
{
    ShowVerboseMessage("Sending Logout OK packet!");
    if (!serverConfigMode)
        return {};
    return BeginPacket(PacketId::Logout).U8(1);
}
