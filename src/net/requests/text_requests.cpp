/*
 * Builds the packets that carry what the player types, and a few small requests beside them.
 * Speech and prompt replies each have a helper that writes their common opening, after which the
 * builder adds its own text. The texts differ in byte order, in whether a zero ends them, and in
 * whether their length counts bytes or characters, so a change to one builder does not carry over
 * to another.
 */
#include "net/requests/text_requests.h"

#include "net/requests/fields.h"

namespace {

constexpr std::size_t kHelpTextWidth = 256;
constexpr int kProfileRequest = 0;
constexpr int kProfileUpdate = 1;
constexpr int kProfileTextField = 1;

ByteWriter BeginSpeech(PacketId id, SpeechStyle style)
{
    return BeginPacket(id).U8(style.type).U16(style.hue).U16(style.font);
}

ByteWriter BeginPromptReply(PacketId id, PromptId prompt)
{
    return BeginPacket(id).U32(prompt.serial).U32(prompt.id).U32(prompt.type);
}

} // namespace

PacketBuffer BuildAsciiSpeechPacket(SpeechStyle style, std::string_view text)
{
    return BeginSpeech(PacketId::AsciiSpeechRequest, style).Text(text);
}

PacketBuffer BuildUnicodeSpeechPacket(SpeechStyle style, std::string_view languageCode, std::u16string_view text,
                                      std::span<const std::uint16_t> keywords)
{
    ByteWriter packet = BeginSpeech(PacketId::UnicodeSpeechRequest, style);
    // `WideUnits` adds no terminator, so the zero is written here. It marks where the text ends
    // and the keywords begin, which have no count of their own.
    packet.FixedText(languageCode, kLanguageFieldWidth).WideUnits(text, std::endian::big).U16(0);
    for (const std::uint16_t keyword : keywords)
        packet.U16(keyword);
    return packet;
}

PacketBuffer BuildTextCommandPacket(TextCommand command, std::string_view text)
{
    return BeginPacket(PacketId::TextCommand).U8(static_cast<int>(command)).Text(text);
}

PacketBuffer BuildChatTextCommandPacket(std::string_view command, std::string_view name, std::u16string_view first,
                                        std::u16string_view second)
{
    ByteWriter packet = BeginPacket(PacketId::TextCommand).U8(static_cast<int>(TextCommand::StaffChat)).Text(command);
    // The name has its length in front and no terminating zero, unlike the two texts after it.
    packet.U16(name.size()).Append(AsBytes(name));
    for (const std::u16string_view text : {first, second})
        packet.U16(2 * (text.size() + 1)).WideUnits(text, std::endian::little).U16(0);
    return packet;
}

PacketBuffer BuildPromptReplyPacket(PromptId prompt, std::string_view answer)
{
    return BeginPromptReply(PacketId::AsciiPrompt, prompt).Text(answer);
}

PacketBuffer BuildUnicodePromptReplyPacket(PromptId prompt, std::string_view languageCode, std::u16string_view answer)
{
    // Unlike Unicode speech, the answer is little-endian and has neither a terminator nor a length
    // field.
    return BeginPromptReply(PacketId::UnicodePrompt, prompt)
        .FixedText(languageCode, kLanguageFieldWidth)
        .WideUnits(answer, std::endian::little);
}

PacketBuffer BuildTextEntryReplyPacket(Serial serial, std::uint16_t entryId, bool accepted, std::string_view text)
{
    // The length counts the zero that `Text` adds, so "abc" gives 4. The text is written even when
    // `accepted` is false.
    return BeginPacket(PacketId::TextEntryReply).U32(serial).U16(entryId).U8(accepted).U16(text.size() + 1).Text(text);
}

PacketBuffer BuildHelpRequestPacket(std::string_view text)
{
    return BeginPacket(PacketId::HelpRequest).U8(0).FixedText(text, kHelpTextWidth);
}

PacketBuffer BuildTipRequestPacket(std::uint16_t tip, bool next)
{
    return BeginPacket(PacketId::TipRequest).U16(tip).U8(next);
}

PacketBuffer BuildProfilePacket(Serial mobile)
{
    return BeginPacket(PacketId::Profile).U8(kProfileRequest).U32(mobile);
}

PacketBuffer BuildProfilePacket(Serial mobile, std::u16string_view text)
{
    ByteWriter packet = BeginPacket(PacketId::Profile).U8(kProfileUpdate).U32(mobile);
    // The length counts characters, not bytes, and no zero follows: "Hi" gives 2 and then 4 bytes.
    return packet.U16(kProfileTextField).U16(text.size()).WideUnits(text, std::endian::big);
}
