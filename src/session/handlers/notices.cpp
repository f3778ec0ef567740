// Texts that are only read: signs, tips, popup help and web pages.
#include "base/text.h"
#include "pixels/ascii_text.h"
#include "seam/document_ui.h"
#include "session/handlers/handlers.h"
#include "settings/config_file.h"
#include "settings/settings.h"
#include "world/objects/world_objects.h"

namespace {

enum NoticeKind { kTip, kVersionNotice };

constexpr std::size_t kMaxTipLines = 100;
constexpr std::size_t kMaxTipLineLength = 79;

void HandleSignPacket(PacketReader packet)
{
    SignText text{.sign = packet.U32(),
                  .art = packet.U16(),
                  .first = packet.FixedText(packet.U16()),
                  .second = packet.FixedText(packet.U16())};
    if (FindObjectBySerial(text.sign) == nullptr)
        text.sign = 0;
    if (packet.Ok())
        DocumentUi::Get().ShowSign(text);
}

/// Takes the next line off `text`, with the blank or the line end at which it breaks.
std::string_view TakeTipLine(std::string_view& text)
{
    std::string_view line = text.substr(0, std::min(text.find_first_of("\r\n"), kMaxTipLineLength));
    if (const int last = FindAsciiLineBreak(kTipFont, line, kTipWidth); last >= 0)
        line = line.substr(0, last + 1);
    text.remove_prefix(line.size());
    for (const char dropped : {' ', '\r', '\n'}) {
        if (text.starts_with(dropped))
            text.remove_prefix(1);
    }
    return line;
}

void HandleTipNoticePacket(PacketReader packet)
{
    const int kind = packet.U8();
    const int number = packet.I32();
    const std::string text = packet.FixedText(packet.U16());
    if (!packet.Ok())
        return;

    if (kind == kVersionNotice) {
        Settings::Get().currentVer = number;
        return WriteConfigValue(ConfigKey::CurrentVer, std::to_string(number));
    }
    if (kind == kTip) {
        Settings::Get().lastTip = number;
        WriteConfigValue(ConfigKey::LastTip, std::to_string(number));
    }
    std::vector<std::string> lines;
    for (std::string_view rest = text; !rest.empty() && lines.size() < kMaxTipLines;)
        lines.emplace_back(TakeTipLine(rest));
    DocumentUi::Get().ShowTip(lines, kind == kTip);
}

void HandlePopupHelpTextPacket(PacketReader packet)
{
    const Serial object = packet.U32();
    const std::u16string text = packet.WideText(std::endian::big);
    if (packet.Ok() && FindObjectBySerial(object) != nullptr)
        DocumentUi::Get().ShowObjectHelp(text);
}

void HandleOpenWebPagePacket(PacketReader packet)
{
    DocumentUi::Get().ShowWebPage(packet.Text());
}

} // namespace

void RegisterNoticeHandlers(PacketDispatcher& dispatcher)
{
    dispatcher.Register(PacketId::Sign, HandleSignPacket);
    dispatcher.Register(PacketId::TipNotice, HandleTipNoticePacket);
    dispatcher.Register(PacketId::PopupHelpText, HandlePopupHelpTextPacket);
    dispatcher.Register(PacketId::OpenWebPage, HandleOpenWebPagePacket);
}
