// The packet handlers that both programs share, one group to a file.
#pragma once

#include "net/packet_dispatcher.h"

/// Calls every function below. A program registers its own handlers afterwards.
void RegisterCommonHandlers(PacketDispatcher& dispatcher);

// Binds a single extended sub-command, not a packet id.
void RegisterHelpHandlers(PacketDispatcher& dispatcher);
// Binds the old and the new book header to the same handler.
void RegisterDocumentHandlers(PacketDispatcher& dispatcher);
void RegisterQuestionHandlers(PacketDispatcher& dispatcher);
void RegisterNoticeHandlers(PacketDispatcher& dispatcher);
void RegisterSurroundingsHandlers(PacketDispatcher& dispatcher);
void RegisterDataPatchHandlers(PacketDispatcher& dispatcher);
void RegisterTransferLogHandlers(PacketDispatcher& dispatcher);
void RegisterLoginHandlers(PacketDispatcher& dispatcher);
void RegisterLoginListHandlers(PacketDispatcher& dispatcher);
void RegisterLoginRefusalHandlers(PacketDispatcher& dispatcher);
// Some ids share a handler here: the two that end a move, and the two that set status attributes.
void RegisterItemHandlers(PacketDispatcher& dispatcher);
void RegisterTargetingHandlers(PacketDispatcher& dispatcher);
void RegisterCommerceHandlers(PacketDispatcher& dispatcher);
void RegisterPaperdollHandlers(PacketDispatcher& dispatcher);
void RegisterMobileHandlers(PacketDispatcher& dispatcher);
void RegisterMessageHandlers(PacketDispatcher& dispatcher);
void RegisterPartyHandlers(PacketDispatcher& dispatcher);
void RegisterChatHandlers(PacketDispatcher& dispatcher);
void RegisterMahjongHandlers(PacketDispatcher& dispatcher);
void RegisterStatusHandlers(PacketDispatcher& dispatcher);
void RegisterCombatHandlers(PacketDispatcher& dispatcher);
// Binds sounds, music, light, time and weather as well as the visual effects.
void RegisterEffectHandlers(PacketDispatcher& dispatcher);
// Binds packet ids and extended sub-commands alike; damage can arrive by either way.
void RegisterHudHandlers(PacketDispatcher& dispatcher);
void RegisterTravelHandlers(PacketDispatcher& dispatcher);
// The design itself has a packet id, while its revision and the changes to it are extended
// sub-commands.
void RegisterHouseHandlers(PacketDispatcher& dispatcher);
void RegisterServerGumpHandlers(PacketDispatcher& dispatcher);
