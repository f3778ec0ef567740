/*
 * Gathers the packet handlers that the programs share by passing one dispatcher through the
 * register function of each group in turn. Nothing is read or handled here; the functions called
 * fill the dispatcher before packets are given to it. A new group needs both its declaration in
 * the header and a call in this list, or its packets find no handler.
 */
#include "session/handlers/handlers.h"

void RegisterCommonHandlers(PacketDispatcher& dispatcher)
{
    RegisterHelpHandlers(dispatcher);
    RegisterDocumentHandlers(dispatcher);
    RegisterQuestionHandlers(dispatcher);
    RegisterNoticeHandlers(dispatcher);
    RegisterSurroundingsHandlers(dispatcher);
    RegisterDataPatchHandlers(dispatcher);
    RegisterTransferLogHandlers(dispatcher);
    RegisterLoginHandlers(dispatcher);
    RegisterLoginListHandlers(dispatcher);
    RegisterLoginRefusalHandlers(dispatcher);
    RegisterItemHandlers(dispatcher);
    RegisterTargetingHandlers(dispatcher);
    RegisterCommerceHandlers(dispatcher);
    RegisterPaperdollHandlers(dispatcher);
    RegisterMobileHandlers(dispatcher);
    RegisterMessageHandlers(dispatcher);
    RegisterPartyHandlers(dispatcher);
    RegisterChatHandlers(dispatcher);
    RegisterMahjongHandlers(dispatcher);
    RegisterStatusHandlers(dispatcher);
    RegisterCombatHandlers(dispatcher);
    RegisterEffectHandlers(dispatcher);
    RegisterHudHandlers(dispatcher);
    RegisterTravelHandlers(dispatcher);
    RegisterHouseHandlers(dispatcher);
    RegisterServerGumpHandlers(dispatcher);
}
