// Owns the state of net/. Making one opens no socket and starts no thread.
#pragma once

#include "net/network.h"
#include "net/packet_dispatcher.h"
#include "net/session_state.h"
#include "net/staff_chat_socket.h"
#include "net/tick_clock.h"

struct NetModule {
    SessionState session;
    TickClock tickClock;
    PacketDispatcher dispatcher;
    Network network;
    CGMSSock staffChat;
};
