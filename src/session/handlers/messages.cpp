#include "session/handlers/messages.h"

#include "chat/input_line.h"
#include "data/cliloc.h"
#include "net/requests/fields.h"
#include "session/handlers/handlers.h"

namespace {

constexpr std::size_t kNameWidth = 30;
constexpr std::size_t kMaxText = 1023;

std::string ReadSpeakerName(PacketReader& packet)
{
    return packet.FixedText(kNameWidth).substr(0, kNameWidth - 1);
}

void HandleAsciiSpeechPacket(PacketReader packet)
{
    const SpeechHeader header = ReadSpeechHeader(packet);
    const std::string name = ReadSpeakerName(packet);
    const std::string text = packet.Text();
    if (packet.Ok())
        ShowAsciiSpeech(header, name, text);
}

void HandleLocalizedMessagePacket(PacketReader packet)
{
    if (const auto speech = ReadLocalizedSpeech(packet))
        RouteUnicodeSpeech(speech->header, speech->name, speech->text);
}

void HandleUnicodeSpeechPacket(PacketReader packet)
{
    const SpeechHeader header = ReadSpeechHeader(packet);
    packet.Skip(kLanguageFieldWidth);
    const std::string name = ReadSpeakerName(packet);
    const CUnicodeString text = packet.WideText(std::endian::big).substr(0, kMaxText);
    if (packet.Ok())
        RouteUnicodeSpeech(header, name, text);
}

/// The question itself comes as speech: the text and the type in this packet mean nothing.
void HandlePromptPacket(PacketReader packet)
{
    const PromptId id{.serial = packet.U32(), .id = packet.U32()};
    if (packet.Ok())
        InputLine::Get().prompt = {id, packet.Id() == PacketId::UnicodePrompt};
}

} // namespace

SpeechHeader ReadSpeechHeader(PacketReader& packet)
{
    return {.serial = packet.U32(),
            .graphic = packet.U16(),
            .type = packet.U8(),
            .hue = packet.U16(),
            .font = packet.U16()};
}

std::optional<LocalizedSpeech> ReadLocalizedSpeech(PacketReader& packet)
{
    constexpr std::size_t kMaxAffixArguments = 512;
    constexpr int kAffixInFront = 1;
    constexpr int kWithoutSpeaker = 2;
    constexpr int kLastAffixFlags = 5;

    const bool hasAffix = packet.Id() == PacketId::LocalizedAffixMessage;
    SpeechHeader header = ReadSpeechHeader(packet);
    const MessageId message = packet.U32();
    const int flags = hasAffix ? packet.U8() : 0;
    const std::string name = ReadSpeakerName(packet);
    const CUnicodeString affix = hasAffix ? UniStrFromAscii(packet.Text()) : u"";
    if (!packet.Ok() || flags > kLastAffixFlags)
        return std::nullopt;

    // The two packets really do differ in byte order.
    const CUnicodeString arguments = hasAffix ? packet.WideText(std::endian::big).substr(0, kMaxAffixArguments)
                                              : packet.WideText(std::endian::little);
    const CUnicodeString text = GetFormattedCliloc(message, arguments);
    if (flags & kWithoutSpeaker)
        header.serial = 0;
    return LocalizedSpeech{header, name, (flags & kAffixInFront ? affix + text : text + affix).substr(0, kMaxText)};
}

void RegisterMessageHandlers(PacketDispatcher& dispatcher)
{
    dispatcher.Register(PacketId::AsciiSpeech, HandleAsciiSpeechPacket);
    dispatcher.Register(PacketId::UnicodeSpeech, HandleUnicodeSpeechPacket);
    dispatcher.Register(PacketId::AsciiPrompt, HandlePromptPacket);
    dispatcher.Register(PacketId::UnicodePrompt, HandlePromptPacket);
    dispatcher.Register(PacketId::LocalizedMessage, HandleLocalizedMessagePacket);
    dispatcher.Register(PacketId::LocalizedAffixMessage, HandleLocalizedMessagePacket);
}
