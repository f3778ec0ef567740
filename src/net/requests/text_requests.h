// Speech, commands, and answers that are text. Each builder's result goes to `SendPacket`.
#pragma once

#include "base/ids.h"
#include "net/packet_buffer.h"

struct SpeechStyle {
    std::uint8_t type = 0; ///< 0 normal, 2 emote, 8 whisper, 9 yell.
    HueId hue = 0;
    std::uint16_t font = 3;
};

PacketBuffer BuildAsciiSpeechPacket(SpeechStyle style, std::string_view text);
/// `keywords` are the numbers of the speech keywords found in the text.
PacketBuffer BuildUnicodeSpeechPacket(SpeechStyle style, std::string_view languageCode, std::u16string_view text,
                                      std::span<const std::uint16_t> keywords = {});

/// The first byte of a text command. One that has no name is written `TextCommand{0xDA}`.
enum class TextCommand : std::uint8_t {
    UseSkill = 0x24,
    CastByName = 0x27,
    UseBySerial = 0x2F,
    OpenSpellbook = 0x43,
    CastByNumber = 0x56,
    Action = 0xC7,
    StaffChat = 0xF7,
};

PacketBuffer BuildTextCommandPacket(TextCommand command, std::string_view text);
/// A staff member's command about a player's page.
PacketBuffer BuildChatTextCommandPacket(std::string_view command, std::string_view name, std::u16string_view first,
                                        std::u16string_view second);

struct PromptId {
    Serial serial = 0;
    std::uint32_t id = 0;
    std::uint32_t type = 1;
};

PacketBuffer BuildPromptReplyPacket(PromptId prompt, std::string_view answer);
PacketBuffer BuildUnicodePromptReplyPacket(PromptId prompt, std::string_view languageCode, std::u16string_view answer);
PacketBuffer BuildTextEntryReplyPacket(Serial serial, std::uint16_t entryId, bool accepted, std::string_view text);
PacketBuffer BuildHelpRequestPacket(std::string_view text);
PacketBuffer BuildTipRequestPacket(std::uint16_t tip, bool next);

/// Asks for a character's profile.
PacketBuffer BuildProfilePacket(Serial mobile);
/// Replaces the player's own.
PacketBuffer BuildProfilePacket(Serial mobile, std::u16string_view text);
