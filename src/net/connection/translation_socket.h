// The socket of the translation-server client.
#pragma once

#include <array>

#include "platform/socket.h"

struct TranslationSocket {
    Socket socket;
    std::array<std::uint8_t, 1024> receiveBuffer{};
    Transfer::Status lastError = Transfer::Status::Done;
};

/// No translation server is known, so this opens nothing, notes the failure in `lastError` and gives false.
bool ConnectTranslationSocket(TranslationSocket& translation, Endpoint server);
/// One send, which is not repeated when only a part goes out. False on an error.
bool SendRaw(TranslationSocket& translation, ByteSpan data);
/// One read into the receive buffer. 0 on an error and when the peer has closed.
std::size_t RecvRaw(TranslationSocket& translation);
