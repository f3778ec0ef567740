/*
 * Finds a login server that answers and sends the account login over it. The list's `current`
 * index is the shared state: the connecting loop moves it, while the address lookup and the
 * failure report read it, so a report names the server just tried. An edit server takes the place
 * of the list in both.
 */
#include "session/login/login_server.h"

#include "base/report.h"
#include "base/text.h"
#include "net/network.h"
#include "net/requests/login_requests.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/random.h"
#include "settings/player_files.h"
#include "settings/server_address.h"
#include "settings/server_settings.h"
#include "settings/settings_module.h"

namespace {

std::string FormatAddress(ServerAddress address)
{
    return Format("%u.%u.%u.%u,%u", address.ip >> 24, (address.ip >> 16) & 0xFF, (address.ip >> 8) & 0xFF,
                  address.ip & 0xFF, address.port);
}

/// The player is told only "Couldn't connect..."; whoever runs the program needs to know which server and file.
void ReportLoginServerFailure(const LoginServerList& list)
{
    const std::string file = GetSharedFilePath(GetLoginServerFileName());
    if (ServerSettings::Get().HasEditServer()) {
        ReportToConsole("The login server %s that EditServer names did not answer.",
                        FormatAddress(ServerSettings::Get().editServer).c_str());
    } else if (list.entries.empty()) {
        // Both causes leave the list empty, so the file is read again only to tell them apart.
        ReportToConsole("No login server is named: '%s' %s.", file.c_str(),
                        ReadWholeFile(file) ? "has no LoginServer line" : "is missing");
    } else {
        const LoginServerEntry& entry = list.entries[list.current];
        ReportToConsole("The login server %s named in '%s' could not be reached.",
                        entry.host.empty() ? FormatAddress(entry.address).c_str() : entry.host.c_str(), file.c_str());
    }
}

} // namespace

std::optional<Endpoint> ResolveServerAddress(const LoginServerList& list)
{
    ServerAddress address = ServerSettings::Get().editServer;
    if (!ServerSettings::Get().HasEditServer() && list.current >= 0 && list.current < std::ssize(list.entries)) {
        const LoginServerEntry& entry = list.entries[list.current];
        // A host name wins over a numeric address, and it is looked up again on each attempt.
        address = entry.host.empty() ? entry.address : ResolveHostWithPort(entry.host);
    }
    // An ip of 0 counts as no address, and the connecting loop treats that as one more failed
    // attempt.
    if (address.ip == 0)
        return std::nullopt;
    return Endpoint{address.ip, address.port};
}

std::shared_ptr<PacketManager> OpenLoginConnection()
{
    LoginServerList& list = ServerSettings::Get().loginServers;
    const int count = static_cast<int>(list.entries.size());
    SeedRandom(GetTimeMs());
    list.current = RandomInt(count);

    auto connection = std::make_shared<PacketManager>();
    // One pass more than there are entries, so an empty list still gives the edit server its one
    // try. With three entries and a start at 2, the order is 2, 0, 1, 2.
    for (int attempt = 0; attempt <= count; ++attempt) {
        const std::optional<Endpoint> server = ResolveServerAddress(list);
        if (server && ConnectToServer(*connection, *server))
            return connection;
        ReportLoginServerFailure(list);
        list.current = list.current + 1 < count ? list.current + 1 : 0;
    }
    return nullptr;
}

void SendAccountLoginPacket(PacketManager& connection, std::string_view account, std::string_view password,
                            std::uint8_t nextLoginKey)
{
    connection.QueuePacket(BuildAccountLoginPacket(account, password, nextLoginKey));
}
