// The packet handlers that both programs share, one group to a file.
#pragma once

#include "net/packet_dispatcher.h"

/// Calls every function below. A program registers its own handlers afterwards.
void RegisterCommonHandlers(PacketDispatcher& dispatcher);

void RegisterLoginHandlers(PacketDispatcher& dispatcher);
void RegisterServerGumpHandlers(PacketDispatcher& dispatcher);
