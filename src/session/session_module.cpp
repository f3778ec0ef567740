#include "session/session_module.h"

#include "net/network.h"
#include "session/handlers/handlers.h"
#include "session/login/login_steps.h"
#include "session/login/shard_switching.h"

SessionModule::SessionModule()
{
    RegisterCommonHandlers(PacketDispatcher::Get());
    Network::Get().connectToGameServer = ConnectToGameServer;
    Network::Get().onGameConnectionLost = OnGameConnectionLost;
    // WIRE(chat): set CGMSSock's onLine to HandleGMChatLine and its onError to a reset of GMChatState here.
}
