#include "session/login/login_server.h"

#include "net/network.h"
#include "net/requests/login_requests.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "settings/server_address.h"
#include "settings/settings.h"

std::optional<Endpoint> ResolveServerAddress(const LoginServerList& list)
{
    ServerAddress address = ServerSettings::Get().editServer;
    if (!Settings::Get().HasEditServer() && list.current >= 0 && list.current < std::ssize(list.entries)) {
        const LoginServerEntry& entry = list.entries[list.current];
        address = entry.host.empty() ? entry.address : ResolveHostWithPort(entry.host);
    }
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
    for (int attempt = 0; attempt <= count; ++attempt) {
        const std::optional<Endpoint> server = ResolveServerAddress(list);
        if (server && ConnectToServer(*connection, *server))
            return connection;
        list.current = list.current + 1 < count ? list.current + 1 : 0;
    }
    return nullptr;
}

void SendAccountLoginPacket(PacketManager& connection, std::string_view account, std::string_view password,
                            std::uint8_t nextLoginKey)
{
    connection.QueuePacket(BuildAccountLoginPacket(account, password, nextLoginKey));
}
