// Which servers the client speaks to, and the files that it keeps.
// A part of `Settings` (settings.h): include this alone where no other part is needed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct ServerAddress {
    std::uint32_t ip = 0; ///< The first number of the dotted form is the top byte.
    std::uint16_t port = 0;

    bool operator==(const ServerAddress&) const = default;
};

struct LoginServerEntry {
    std::string host; ///< "name,port" for `ResolveHostWithPort` at connection time; empty when `address` is given.
    ServerAddress address;
};

struct LoginServerList {
    static constexpr std::size_t kMaxEntries = 8;

    std::vector<LoginServerEntry> entries;
    int current = -1; ///< The login steps choose and rotate it.
};

/// The initial values are the defaults. Colours are 5-5-5 unless they are marked as hues.
struct ServerSettings {
    /// The one program-wide copy, which `Settings` holds.
    static ServerSettings& Get();

    std::string loginServerFile;
    LoginServerList loginServers;
    LoginServerList backupLoginServers;
    ServerAddress editServer; ///< See `HasEditServer`.
    ServerAddress userCentral;
    std::string cdRomDataPath;
    int cacheSize = 0;
    bool orderCacheOnStartup = false;
    bool useVerData = true;
    int houseCacheSize = 300;
    bool collectMetrics = true;
    bool runtimeDebugMsg = false;
    std::string language = "English";

    bool HasEditServer() const { return editServer.ip != 0; }
};
