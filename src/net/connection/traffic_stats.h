// Counters of what a socket has carried, for looking at in a debugger.
#pragma once

#include <deque>
#include <map>

#include "base/byte_reader.h"
#include "base/ids.h"
#include "net/packet_id.h"

/// Bytes for each second of the last minute.
class CThroughputMeter {
public:
    static constexpr Ticks kBucketLength = 1000;
    static constexpr std::size_t kBucketCount = 60;

    void Add(std::size_t bytes);
    /// Oldest first.
    const std::deque<std::size_t>& Buckets() const { return buckets_; }

private:
    std::deque<std::size_t> buckets_;
    Ticks newestBucketStart_ = 0;
};

struct CPacketTotals {
    Ticks firstPacketTime = 0;
    std::size_t packets = 0;
    std::size_t bytes = 0;

    void Add(std::size_t length);
};

using CPacketIdStats = std::map<PacketId, CPacketTotals>;

/// One direction of a socket.
struct TrafficStats {
    CThroughputMeter throughput;
    CPacketIdStats byId;
    CPacketTotals totals;

    void CountPacket(ByteSpan packet);
};
