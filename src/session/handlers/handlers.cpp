#include "session/handlers/handlers.h"

void RegisterCommonHandlers(PacketDispatcher& dispatcher)
{
    RegisterLoginHandlers(dispatcher);
    RegisterServerGumpHandlers(dispatcher);
}
