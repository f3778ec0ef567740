/*
 * Turns a server's text into an address and port, either by strict parsing of digits or by a host
 * lookup. The lookup keeps its place among a host's addresses in `SettingsInUse`, with one counter
 * for all hosts.
 */
#include "settings/server_address.h"

#include "platform/socket.h"
#include "settings/config_text.h"
#include "settings/settings_in_use.h"

namespace {

std::optional<int> TakeDigits(std::string_view& text, std::size_t least, std::size_t most)
{
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    if (digits.size() < least || digits.size() > most)
        return std::nullopt;
    // The view moves past the digits only on success, so the caller finds the separator at its
    // front.
    text.remove_prefix(digits.size());
    return LeadingNumber(digits);
}

} // namespace

std::optional<ServerAddress> ParseAddressWithPort(std::string_view text)
{
    ServerAddress address;
    for (const char separator : {'.', '.', '.', ','}) {
        const auto group = TakeDigits(text, 1, 3);
        if (!group || !text.starts_with(separator))
            return std::nullopt;
        text.remove_prefix(1);
        address.ip = address.ip << 8 | static_cast<std::uint8_t>(*group);
    }
    // What follows the port's last digit, such as a trailing space, does no harm.
    const auto port = TakeDigits(text, 4, 5);
    if (!port)
        return std::nullopt;
    address.port = static_cast<std::uint16_t>(*port);
    return address;
}

ServerAddress ResolveHostWithPort(std::string_view text)
{
    const std::size_t comma = text.find(',');
    const std::vector<std::uint32_t> addresses = ResolveHostAddresses(std::string(text.substr(0, comma)));
    if (addresses.empty())
        return {};
    std::size_t& rotation = SettingsInUse::Get().hostRotation;
    // The counter may have run past the end or come from a host with more addresses, so it is
    // brought back before it serves as an index.
    if (rotation >= addresses.size())
        rotation = 0;
    const int port = comma == std::string_view::npos ? 0 : LeadingNumber(text.substr(comma + 1));
    return {addresses[rotation++], static_cast<std::uint16_t>(port)};
}
