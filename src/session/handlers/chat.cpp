// Conference chat, the messenger and the staff's packets.

#include "chat/conference.h"
#include "chat/staff_chat.h"
#include "net/requests/fields.h"
#include "session/handlers/handlers.h"

namespace {

/// Empty when the packet ends before it.
CUnicodeString ReadChatText(PacketReader& packet)
{
    return packet.AtEnd() ? u"" : packet.WideText(std::endian::big).substr(0, kMaxChatText);
}

void HandleChatMessagePacket(PacketReader packet)
{
    const int code = packet.U16();
    if (packet.Ok())
        ApplyChatMessage({code, packet.FixedText(kLanguageFieldWidth), ReadChatText(packet), ReadChatText(packet)});
}

void HandleChatTextPacket(PacketReader packet)
{
    const std::string language = packet.FixedText(kLanguageFieldWidth);
    const int type = packet.U16();
    if (packet.Ok())
        ShowChatLine({.text = ReadChatText(packet), .type = type, .language = language});
}

void HandleMessengerMail(PacketReader packet)
{
    constexpr std::size_t kHeadingWidth = 32;
    constexpr std::size_t kBodyWidth = 128;
    const CUnicodeString address = UniStrFromAscii(packet.FixedText(kHeadingWidth));
    const CUnicodeString name = UniStrFromAscii(packet.FixedText(kHeadingWidth));
    const CUnicodeString subject = UniStrFromAscii(packet.FixedText(kHeadingWidth));
    const CUnicodeString body = UniStrFromAscii(packet.FixedText(kBodyWidth));
    if (packet.Ok())
        DeliverMessengerMail(address, name, subject, body);
}

} // namespace

// The messenger's account (0xBB) and the staff's packets (0xC3, 0xCB) hold nothing for a player, so they are dropped.
void RegisterChatHandlers(PacketDispatcher& dispatcher)
{
    dispatcher.Register(PacketId::ChatMessage, HandleChatMessagePacket);
    dispatcher.Register(PacketId::ChatText, HandleChatTextPacket);
    dispatcher.Register(ExtendedCommand::MessengerMail, HandleMessengerMail);
}
