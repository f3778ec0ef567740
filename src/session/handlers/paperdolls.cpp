// A character's paperdoll and profile.
#include "seam/object_windows_ui.h"
#include "session/handlers/handlers.h"
#include "world/objects/world_objects.h"

namespace {

// Reads a character's paperdoll or profile and passes it to the object windows. A paperdoll opens
// only for a mobile that is known, whereas a profile is shown without that check.
void HandleOpenPaperdollPacket(PacketReader packet)
{
    constexpr std::size_t kTitleWidth = 60;
    constexpr std::uint8_t kMayTakeFlag = 0x02;
    // Other bits of the flag byte are ignored: 0x03 allows taking, 0x01 does not.
    const Paperdoll paperdoll{
        .mobile = packet.U32(), .title = packet.FixedText(kTitleWidth), .mayTake = (packet.U8() & kMayTakeFlag) != 0};
    if (FindMobile(paperdoll.mobile) != nullptr)
        ObjectWindowsUi::Get().OpenPaperdoll(paperdoll);
}

void HandleProfilePacket(PacketReader packet)
{
    CharacterProfile profile{.mobile = packet.U32(),
                             .title = packet.Text(),
                             .fixedText = packet.WideText(std::endian::big),
                             .text = packet.WideText(std::endian::big)};
    // The player's own is sent back, so one that is cut short would wipe the stored text.
    if (!packet.Ok())
        return;
    // Only the editable text is converted, one character for one, so "\r\n" would become two line
    // breaks.
    std::ranges::replace(profile.text, u'\r', u'\n');
    ObjectWindowsUi::Get().ShowProfile(profile);
}

} // namespace

void RegisterPaperdollHandlers(PacketDispatcher& dispatcher)
{
    dispatcher.Register(PacketId::OpenPaperdoll, HandleOpenPaperdollPacket);
    dispatcher.Register(PacketId::Profile, HandleProfilePacket);
}
