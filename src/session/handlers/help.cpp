// The server's commands for the help window.
#include "session/help/help.h"
#include "seam/help_ui.h"
#include "session/handlers/handlers.h"

namespace {

// Wire values that run from 1 to 5 in this order, so a new command belongs at the end.
enum class HelpCommand : std::uint8_t { ShowTopic = 1, StopBlinking, Place, Pin, KeepOpen };

void HandleServerHelpCommand(PacketReader packet)
{
    // A value outside the enum matches no case and does nothing.
    switch (HelpCommand{packet.U8()}) {
    case HelpCommand::ShowTopic: {
        // Read in a statement of its own because C++ does not fix the order in which arguments are
        // evaluated; within one call the flag could be read first.
        const HelpTopicId topic = packet.U32();
        return ShowHelpTopic(topic, packet.U8() != 0);
    }
    case HelpCommand::StopBlinking:
        return HelpUi::Get().StopHelpBlinking();
    case HelpCommand::Place:
        return HelpUi::Get().PlaceHelpWindow(packet.U8());
    case HelpCommand::Pin:
        // The packet says whether the window is pinned and the call asks whether it can move, so
        // the sense is turned round: 0 makes it movable.
        return HelpUi::Get().SetHelpMovable(packet.U8() == 0);
    case HelpCommand::KeepOpen:
        return HelpUi::Get().SetHelpKeptOpen(packet.U8() != 0);
    }
}

} // namespace

void RegisterHelpHandlers(PacketDispatcher& dispatcher)
{
    dispatcher.Register(ExtendedCommand::Help, HandleServerHelpCommand);
}
