/*
 * Pings a table of hosts from a worker thread and gathers round trip figures for the main thread
 * to read. The worker repeats `Update`, which opens the socket if needed, sends the pings that are
 * due and matches replies to hosts by the index they carry. `ReportResults` runs the callback on
 * the main thread once the lock is released. The mutex is not recursive, so code that holds it
 * must not call a method that takes it again.
 */
#include "net/shard_pinger.h"

#include <array>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "base/byte_writer.h"
#include "net/network.h"
#include "platform/clock.h"
#include "platform/thread_priority.h"

namespace {

constexpr std::size_t kDatagramSize = 40;
constexpr Ticks kPingInterval = 5000;
constexpr Ticks kMinReportInterval = 500;
constexpr Ticks kMaxReportInterval = 5000;
constexpr int kMaxRepliesPerCycle = 256; ///< A flood of datagrams must not keep the lock from the main thread.
constexpr std::chrono::milliseconds kCyclePause{1};

/// The port is big-endian and the tick little-endian; a reply returns the index and the tick.
Bytes BuildPing(std::size_t hostIndex, Ticks now)
{
    ByteWriter ping;
    // The port 12000 is 0x2EE0 and goes out as 0x2E, 0xE0. One byte is enough for the index
    // because the table holds at most 128 hosts.
    ping.U8(PingPorts::kStandard >> 8).U8(PingPorts::kStandard).U8(hostIndex).U32(now);
    return ping.Zeros(kDatagramSize - ping.Length()).Data();
}

void CountReply(ShardPingHost& host, Ticks roundTrip)
{
    host.minimum = std::min(host.minimum, roundTrip);
    host.maximum = std::max(host.maximum, roundTrip);
    // A running mean in whole milliseconds: with two replies averaging 50, a third of 81 gives (81
    // + 2 * 50) / 3 = 60. `received` must still be the old count here, so it is raised afterwards.
    host.average = (roundTrip + host.received * host.average) / (host.received + 1);
    ++host.received;
}

bool IsOwnAddress(std::uint32_t address)
{
    // Binding succeeds only for an address of this computer. Port 0 lets the system pick a free
    // port, so the test cannot collide with the port in use.
    return Socket::BindDatagram({address, 0}).IsOpen();
}

} // namespace

/// What the two threads share. The mutex guards all of it.
struct CShardPinger::Shared {
    void SendDuePings();
    void ReadReplies();
    bool IsReplyFrom(const ShardPingHost& host, Endpoint sender) const;

    PingPorts ports;
    std::mutex mutex;
    std::condition_variable stopping;
    bool stop = false;
    Socket socket;
    std::vector<ShardPingHost> hosts;
    bool hasNewReplies = false;
    std::thread worker;
};

void CShardPinger::Shared::SendDuePings()
{
    for (std::size_t index = 0; index < hosts.size(); ++index) {
        ShardPingHost& host = hosts[index];
        const Ticks now = GetTimeMs();
        if (now - host.lastPing <= kPingInterval)
            continue;
        // The time moves on only after a successful send, so a host whose ping failed is tried
        // again in the next cycle.
        if (socket.SendTo(BuildPing(index, now), {host.address, ports.remote}).status == Transfer::Status::Done) {
            host.lastPing = now;
            ++host.sent;
        }
    }
}

void CShardPinger::Shared::ReadReplies()
{
    for (int i = 0; i < kMaxRepliesPerCycle; ++i) {
        std::array<std::uint8_t, kDatagramSize> datagram{};
        Endpoint sender;
        const Transfer transfer = socket.ReceiveFrom(datagram, sender);
        if (transfer.status != Transfer::Status::Done)
            return;

        ByteReader reply(ByteSpan(datagram).first(transfer.count));
        reply.Skip(sizeof(std::uint16_t));
        const std::size_t index = reply.U8();
        const Ticks sentAt = reply.U32();
        // A datagram that is too short fails `Ok`, and the index must be checked before it selects
        // a host. The sender is compared too, since the index alone could name the wrong host.
        if (reply.Ok() && index < hosts.size() && IsReplyFrom(hosts[index], sender)) {
            CountReply(hosts[index], GetTimeMs() - sentAt);
            hasNewReplies = true;
        }
    }
}

bool CShardPinger::Shared::IsReplyFrom(const ShardPingHost& host, Endpoint sender) const
{
    if (sender.address != host.address)
        return false;
    // A shard on this computer is pinged on the very port that we listen on, and then the ping itself comes back.
    return sender.port != socket.LocalEndpoint().port || !IsOwnAddress(sender.address);
}

CShardPinger::CShardPinger(PingPorts ports) : shared_(std::make_unique<Shared>())
{
    shared_->ports = ports;
    // The thread starts last, when the ports are set, because its first cycle reads them at once.
    shared_->worker = std::thread([this, &shared = *shared_] {
        LowerThreadPriority();
        for (;;) {
            Update();
            std::unique_lock lock(shared.mutex);
            // The predicate is tested before the wait as well, so a stop set during `Update` is
            // not missed.
            if (shared.stopping.wait_for(lock, kCyclePause, [&] { return shared.stop; }))
                return;
        }
    });
}

CShardPinger::~CShardPinger()
{
    {
        // The lock must be released before the join, because the worker needs it to see `stop` and
        // return. The join keeps `Shared` alive until then.
        const std::lock_guard lock(shared_->mutex);
        shared_->stop = true;
    }
    shared_->stopping.notify_one();
    shared_->worker.join();
}

int CShardPinger::AddHost(std::uint32_t address)
{
    const std::lock_guard lock(shared_->mutex);
    if (shared_->hosts.size() == kMaxHosts)
        return -1;
    shared_->hosts.push_back({.address = address, .lastPing = GetTimeMs()});
    // The first host gives 1 and is read with `GetHost(0)`.
    return static_cast<int>(shared_->hosts.size());
}

std::optional<ShardPingHost> CShardPinger::GetHost(int index) const
{
    const std::lock_guard lock(shared_->mutex);
    if (index < 0 || index >= std::ssize(shared_->hosts))
        return std::nullopt;
    return shared_->hosts[index];
}

void CShardPinger::ReportResults()
{
    const Ticks waited = GetTimeMs() - lastCallbackTime_;
    if (!callback_ || waited < kMinReportInterval)
        return;
    {
        const std::lock_guard lock(shared_->mutex);
        // The exchange comes first, so the flag is cleared even when the time limit alone causes
        // the report. A reply 200 ms after the last callback keeps its flag until 500 ms have
        // passed.
        if (!std::exchange(shared_->hasNewReplies, false) && waited <= kMaxReportInterval)
            return;
    }
    lastCallbackTime_ += waited;
    // A copy, because the callback may stop the pinger.
    const std::function<void()> callback = callback_;
    // The callback may call `GetHost`, which takes the mutex, so the lock is already released. No
    // member may be touched after this call.
    callback();
}

void CShardPinger::Update()
{
    const std::lock_guard lock(shared_->mutex);
    // While the port cannot be bound, each cycle tries again.
    if (!shared_->socket.IsOpen())
        shared_->socket = Socket::BindDatagram({kAnyAddress, shared_->ports.local});
    if (!shared_->socket.IsOpen())
        return;
    shared_->SendDuePings();
    shared_->ReadReplies();
}

void StartShardPinger()
{
    StopShardPinger(); // First, so that its port is free.
    Network::Get().pinger = std::make_unique<CShardPinger>(Network::Get().pingPorts);
}

void StopShardPinger()
{
    Network::Get().pinger.reset();
}

CShardPinger* GetShardPinger()
{
    return Network::Get().pinger.get();
}
