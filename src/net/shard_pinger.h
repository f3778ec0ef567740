// Measures the round trip to each shard of the list with UDP datagrams, on a thread of its own.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "base/ids.h"
#include "platform/socket.h"

/// Times are in milliseconds.
struct ShardPingHost {
    std::uint32_t address = 0;
    std::uint32_t sent = 0;
    std::uint32_t received = 0;
    std::uint32_t minimum = 1000;
    std::uint32_t maximum = 0;
    std::uint32_t average = 0;
    Ticks lastPing = 0;
};

struct PingPorts {
    static constexpr std::uint16_t kStandard = 12000;

    std::uint16_t local = kStandard;
    std::uint16_t remote = kStandard;
};

/// Everything here belongs to the main thread, the callback included.
class CShardPinger {
public:
    static constexpr int kMaxHosts = 128;

    explicit CShardPinger(PingPorts ports);
    ~CShardPinger();

    /// The new number of hosts, or -1 when the table is full. The first ping goes out five seconds later.
    int AddHost(std::uint32_t address);
    /// The figures as they stand now.
    std::optional<ShardPingHost> GetHost(int index) const;

    void SetCallback(std::function<void()> callback) { callback_ = std::move(callback); }
    void ClearCallback() { callback_ = nullptr; }
    /// The pump calls this. It runs the callback soon after new replies, and every five seconds without any.
    void ReportResults();

    /// One cycle of the worker: sends the pings that are due and reads the replies. Any thread may run one.
    void Update();

private:
    struct Shared;

    std::unique_ptr<Shared> shared_;
    std::function<void()> callback_;
    Ticks lastCallbackTime_ = 0;
};

/// Replaces a running pinger with one that has no hosts.
void StartShardPinger();
void StopShardPinger();
/// Null while none is running.
CShardPinger* GetShardPinger();
