/*
 * Connects the session to the network layer when the module is made: packet handlers, the two game
 * connection hooks and the staff chat line. The network singletons must exist by then, as the
 * constructor writes into them.
 */
#include "session/session_module.h"

#include "net/network.h"
#include "net/staff_chat_socket.h"
#include "seam/program_traits.h"
#include "session/handlers/handlers.h"
#include "session/login/login_steps.h"
#include "session/login/shard_switching.h"

SessionModule::SessionModule()
{
    RegisterCommonHandlers(PacketDispatcher::Get());
    if (const ProgramTraits* traits = ProgramTraits::Find())
        macros.fileName = traits->macroFileName;
    Network::Get().connectToGameServer = ConnectToGameServer;
    Network::Get().onGameConnectionLost = OnGameConnectionLost;
    CGMSSock::Get().onLine = HandleGMChatLine;
    // Looks the staff chat up when the error comes, as there may be none.
    CGMSSock::Get().onError = [] {
        if (StaffChat* staff = StaffChat::Find())
            staff->gmChatState = 0;
    };
}
