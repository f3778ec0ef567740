/*
 * Keeps throughput by the second, and packet totals both overall and by id.
 */
#include "net/connection/traffic_stats.h"

#include "platform/clock.h"

void CThroughputMeter::Add(std::size_t bytes)
{
    const Ticks now = GetTimeMs();
    const Ticks elapsedBuckets = (now - newestBucketStart_) / kBucketLength;
    if (buckets_.empty() || elapsedBuckets >= kBucketCount) {
        buckets_.assign(1, 0);
        newestBucketStart_ = now;
    } else {
        // Whole seconds are added and the remainder is kept: 2500 ms after the start of the newest
        // bucket, two buckets are added and the start moves by 2000.
        buckets_.insert(buckets_.end(), elapsedBuckets, 0);
        newestBucketStart_ += elapsedBuckets * kBucketLength;
    }
    while (buckets_.size() > kBucketCount)
        buckets_.pop_front();
    buckets_.back() += bytes;
}

void CPacketTotals::Add(std::size_t length)
{
    if (packets++ == 0)
        firstPacketTime = GetTimeMs();
    bytes += length;
}

void TrafficStats::CountPacket(ByteSpan packet)
{
    // The packet must hold at least its id byte.
    byId[PacketId{packet[0]}].Add(packet.size());
    totals.Add(packet.size());
}
