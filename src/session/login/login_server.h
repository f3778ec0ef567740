// Finding a login server that answers.
#pragma once

#include <memory>

#include "net/connection/packet_manager.h"
#include "settings/server_settings.h"

/// The edit server when there is one, else the list's current entry. Nothing when that is missing or has no address.
std::optional<Endpoint> ResolveServerAddress(const LoginServerList& list);

/// Tries the login servers in turn, from a random one and once more than there are. Null when none answers.
std::shared_ptr<PacketManager> OpenLoginConnection();

void SendAccountLoginPacket(PacketManager& connection, std::string_view account, std::string_view password,
                            std::uint8_t nextLoginKey);
