// What the client sends on its way into the world and out of it. Each builder's result goes to `SendPacket`.
#pragma once

#include <array>
#include <optional>

#include "base/geometry.h"
#include "base/ids.h"
#include "net/packet_buffer.h"

/// The 30 bytes after the name in the packets that select or create a character.
struct LoginBlock {
    std::uint16_t mapPresenceMask = 0;
    bool serverKeepsSettings = false;
    std::uint32_t loginCount = 0;
    std::uint8_t profession = 0; ///< Only when a character is created.
};

/// What the player chose in the character creation windows.
struct NewCharacter {
    struct Skill {
        std::uint8_t number = 0;
        std::uint8_t value = 0;
    };

    std::string name;
    bool female = false;
    bool elf = false;
    std::uint8_t profession = 0;
    std::uint8_t strength = 0;
    std::uint8_t dexterity = 0;
    std::uint8_t intelligence = 0;
    std::array<Skill, 3> skills{};
    HueId skinHue = 0;
    GraphicId hairStyle = 0;
    HueId hairHue = 0;
    GraphicId beardStyle = 0; ///< Not sent for a woman or an elf, like its hue.
    HueId beardHue = 0;
    std::uint8_t shardIndex = 0;
    std::uint8_t cityIndex = 255; ///< 255 when the server sent no cities.
    int slot = 0;
    HueId shirtHue = 0;
    HueId pantsHue = 0;
};

PacketBuffer BuildAccountLoginPacket(std::string_view account, std::string_view password, std::uint8_t nextLoginKey);
PacketBuffer BuildSelectShardPacket(std::uint16_t shardId);
PacketBuffer BuildGameServerLoginPacket(std::uint32_t seed, std::string_view account, std::string_view password);

// `localAddress` is what `GetLocalIPAddress` gives.
PacketBuffer BuildSelectCharacterPacket(std::string_view name, const LoginBlock& block, int slot,
                                        std::uint32_t localAddress);
PacketBuffer BuildCreateCharacterPacket(const NewCharacter& character, const LoginBlock& block,
                                        std::uint32_t localAddress);
PacketBuffer BuildDeleteCharacterPacket(int slot, std::string_view password, std::uint32_t localAddress);

struct NewLooks {
    HueId skinHue = 0;
    GraphicId hairStyle = 0;
    HueId hairHue = 0;
    GraphicId beardStyle = 0;
    HueId beardHue = 0;
};
/// Without looks the player has declined.
PacketBuffer BuildRaceChangePacket(const std::optional<NewLooks>& looks);

PacketBuffer BuildClientVersionPacket();
PacketBuffer BuildAssistVersionPacket(std::uint32_t serverNumber);
PacketBuffer BuildWindowSizePacket(Size gameWindow);
PacketBuffer BuildLanguagePacket(std::string_view languageCode);
PacketBuffer BuildClientFlagsPacket(std::uint32_t flags);
PacketBuffer BuildMessengerPacket(Serial player);

PacketBuffer BuildKeepAlivePacket();
PacketBuffer BuildUpdateRangePacket(int range);
PacketBuffer BuildDisconnectNotice();

// These two build nothing unless the server keeps the settings files.
PacketBuffer BuildConfigFilePacket(bool serverConfigMode, std::uint8_t kind, ByteSpan compressedFile);
PacketBuffer BuildLogoutPacket(bool serverConfigMode);
