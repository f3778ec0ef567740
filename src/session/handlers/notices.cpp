// Texts that are only read: signs, tips, popup help and web pages.
#include "base/text.h"
#include "seam/document_ui.h"
#include "session/handlers/handlers.h"
#include "settings/config_file.h"
#include "settings/window_settings.h"
#include "world/objects/world_objects.h"

namespace {

// Reads texts from the server and hands them to the document windows. Signs and popup help are
// checked against the known objects first, and tips may also leave their number in the settings.
// Apart from that number nothing is kept here.
enum NoticeKind { kTip, kVersionNotice };

void HandleSignPacket(PacketReader packet)
{
    SignText text{.sign = packet.U32(),
                  .art = packet.U16(),
                  .first = packet.FixedText(packet.U16()),
                  .second = packet.FixedText(packet.U16())};
    // A sign that is not in the world still has its text shown, but with serial 0 in place of its
    // own.
    if (FindObjectBySerial(text.sign) == nullptr)
        text.sign = 0;
    if (packet.Ok())
        DocumentUi::Get().ShowSign(text);
}

void HandleTipNoticePacket(PacketReader packet)
{
    const int kind = packet.U8();
    const int number = packet.I32();
    const std::string text = packet.FixedText(packet.U16());
    if (!packet.Ok())
        return;

    // A version notice only stores its number and shows nothing. A tip stores its number and is
    // shown; a kind other than these two, such as 2, is shown without being stored.
    if (kind == kVersionNotice) {
        WindowSettings::Get().currentVer = number;
        return WriteConfigValue(ConfigKey::CurrentVer, std::to_string(number));
    }
    if (kind == kTip) {
        WindowSettings::Get().lastTip = number;
        WriteConfigValue(ConfigKey::LastTip, std::to_string(number));
    }
    DocumentUi::Get().ShowTip(text, kind == kTip);
}

void HandlePopupHelpTextPacket(PacketReader packet)
{
    const Serial object = packet.U32();
    const std::u16string text = packet.WideText(std::endian::big);
    // The object may have gone since the help was asked for, and then the text is dropped.
    if (packet.Ok() && FindObjectBySerial(object) != nullptr)
        DocumentUi::Get().ShowObjectHelp(object, text);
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
