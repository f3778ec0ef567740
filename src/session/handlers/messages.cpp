#include "session/handlers/messages.h"

#include "data/cliloc.h"
#include "data/journal.h"
#include "data/obscenities.h"
#include "seam/world_presenter.h"
#include "session/handlers/handlers.h"
#include "settings/filter_lists.h"
#include "settings/settings.h"
#include "world/objects/world_objects.h"
#include "world/overhead_texts.h"

namespace {

constexpr Serial kSystemSerial = 0xFFFFFFFF;
constexpr std::size_t kNameWidth = 30;

// Speech types.
constexpr int kBroadcast = 1;
constexpr int kUnshown = 5;
constexpr int kLabel = 6;
constexpr int kFocus = 7;
constexpr int kSpellWords = 10;

std::string ReadSpeakerName(PacketReader& packet)
{
    return packet.FixedText(kNameWidth).substr(0, kNameWidth - 1);
}

void ShowBroadcast(const SpeechHeader& header, const std::string& name, const std::string& text)
{
    constexpr MessageId kSystemBroadcast = 3000265;
    if (header.serial != kSystemSerial)
        return ShowSystemMessage(header.hue, header.font, name + ": " + text);
    const CUnicodeString line = GetFormattedCliloc(kSystemBroadcast, UniStrFromAscii(text));
    // WIRE(chat): call ShowUnicodeSystemMessage(header.hue, header.font, line, GetLanguageCode()) here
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
    if (const auto speech = ReadLocalizedSpeech(packet)) {
        // WIRE(chat): call RouteUnicodeSpeech with *speech and GetLanguageCode() here
    }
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
    constexpr std::size_t kMaxText = 1023;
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

void ShowAsciiSpeech(const SpeechHeader& header, const std::string& name, std::string text)
{
    if (WorldPresenter::Get().IsDeathFadeRunning() || header.type == kUnshown || header.type > kSpellWords)
        return;
    if (Settings::Get().obscenityFilter)
        MaskObscenitiesAscii(text);
    if (header.type == kBroadcast)
        return ShowBroadcast(header, name, text);

    CItem* speaker = FindObjectBySerial(header.serial);
    if (!speaker)
        return ShowSystemMessage(header.hue, header.font, text);
    if (IsIgnoredSerial(header.serial))
        return;
    Journal::Get().speaker = {name, header.type == kLabel ? SpeakerKind::Label : SpeakerKind::Speech};
    ShowOverheadText(*speaker, {.text = UniStrFromAscii(text),
                                .wide = header.type == kFocus,
                                .hue = header.hue,
                                .font = header.font,
                                .lasting = header.type == kSpellWords,
                                .overWindow = header.type == kLabel});
}

void RegisterMessageHandlers(PacketDispatcher& dispatcher)
{
    dispatcher.Register(PacketId::AsciiSpeech, HandleAsciiSpeechPacket);
    dispatcher.Register(PacketId::LocalizedMessage, HandleLocalizedMessagePacket);
    dispatcher.Register(PacketId::LocalizedAffixMessage, HandleLocalizedMessagePacket);
}
