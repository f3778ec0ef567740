// The two ways in which the settings name a server: "127.0.0.1,4100" and "host,port".
#pragma once

#include <optional>
#include <string_view>

#include "settings/server_settings.h"

/// The strict form: four groups of 1 to 3 digits, a comma and a port of 4 or 5 digits.
std::optional<ServerAddress> ParseAddressWithPort(std::string_view text);

/// Looks the name up, blocking; all zero when that fails. Successive calls walk through a host's addresses.
ServerAddress ResolveHostWithPort(std::string_view text);
