/*
 * Keeps blocks of data files in one mapped file of fixed size and evicts the least recently used
 * when room runs out. Extent records move between three lists: used, newest first; free, by rising
 * offset with touching stretches merged; and spare, for records that describe no stretch. Hash
 * chains of nodes lead from file and block number to the used extent. Allocate enters a block and
 * returns its bytes for the caller to fill, and Find returns them later. A later Allocate may give
 * the same bytes to another block, so a span must not be held across one.
 */
#include "client3d/scene/data_files/block_cache.h"

#include <algorithm>

namespace {

constexpr int kHeaderWords = 6;
constexpr int kHeaderBytes = kHeaderWords * 4;
constexpr int kExtentBytes = 24;
/// The offsets in the file are 32 bits wide.
constexpr int kMaxMegabytes = 2'000;

} // namespace

BlockCache::BlockCache(int megabytes, const WritablePath& path)
{
    if (megabytes <= 0)
        return;
    megabytes = std::min(megabytes, kMaxMegabytes);
    const int extentCount = megabytes * kExtentsPerMegabyte;
    const auto fileSize = static_cast<std::size_t>(megabytes) * kBytesPerMegabyte;
    const int dataStart = kHeaderBytes + extentCount * kExtentBytes;
    file_.emplace(path, static_cast<std::uint32_t>(fileSize));
    std::uint8_t* base = file_->Open();
    if (base == nullptr)
        return;
    bytes_ = {base, fileSize};
    static_assert(sizeof(Extent) == kExtentBytes);
    // Mapped memory is page-aligned and the file is ours alone, so its records are read in place.
    header_ = {reinterpret_cast<std::int32_t*>(base), kHeaderWords};
    extents_ = {reinterpret_cast<Extent*>(base + kHeaderBytes), static_cast<std::size_t>(extentCount)};
    dataAreaSize_ = static_cast<int>(fileSize) - dataStart;

    Head(kUsed) = Tail(kUsed) = -1;
    Head(kFree) = Tail(kFree) = 0;
    Head(kSpare) = 1;
    Tail(kSpare) = extentCount - 1;
    // Record 0 starts as one free stretch over the whole data area; the others are chained as
    // spares.
    At(0) = {dataAreaSize_, -1, dataStart, -1, -1, 0};
    for (int i = 1; i < extentCount; ++i)
        At(i) = {0, -1, 0, i + 1 < extentCount ? i + 1 : -1, i > 1 ? i - 1 : -1, 0};
    // With a single record, the spare list would otherwise begin at record 1, which does not
    // exist.
    if (extentCount == 1)
        Head(kSpare) = Tail(kSpare) = -1;

    nodes_.resize(static_cast<std::size_t>(extentCount));
    for (int i = 0; i < extentCount; ++i)
        nodes_[static_cast<std::size_t>(i)].next = i + 1 < extentCount ? i + 1 : -1;
    freeNodes_ = 0;
    buckets_.assign(static_cast<std::size_t>(kDataFileCount) * static_cast<std::size_t>(kBuckets), -1);
}

BlockCache::~BlockCache()
{
    if (file_)
        file_->Close();
}

int BlockCache::ListLength(List list) const
{
    int length = 0;
    // The bound ends the walk if the links form a loop; the count then comes to one more than the
    // number of records.
    for (int i = Head(list); i >= 0 && length <= static_cast<int>(extents_.size()); i = At(i).next)
        ++length;
    return length;
}

std::int32_t BlockCache::FreeHeadSize() const
{
    return Head(kFree) >= 0 ? At(Head(kFree)).size : 0;
}

void BlockCache::Unlink(List list, int index)
{
    Extent& extent = At(index);
    if (extent.previous >= 0)
        At(extent.previous).next = extent.next;
    else
        Head(list) = extent.next;
    if (extent.next >= 0)
        At(extent.next).previous = extent.previous;
    else
        Tail(list) = extent.previous;
    extent.next = extent.previous = -1;
}

void BlockCache::PushFront(List list, int index)
{
    InsertAfter(list, -1, index);
}

// An `after` of -1 puts the record in front. The record must be on no list, because its old links
// are overwritten without being followed.
void BlockCache::InsertAfter(List list, int after, int index)
{
    Extent& extent = At(index);
    extent.previous = after;
    extent.next = after >= 0 ? At(after).next : Head(list);
    if (after >= 0)
        At(after).next = index;
    else
        Head(list) = index;
    if (extent.next >= 0)
        At(extent.next).previous = index;
    else
        Tail(list) = index;
}

int BlockCache::FindNode(int file, int block) const
{
    for (int n = buckets_[static_cast<std::size_t>(Bucket(file, block))]; n >= 0;
         n = nodes_[static_cast<std::size_t>(n)].next) {
        const Node& node = nodes_[static_cast<std::size_t>(n)];
        if (node.file == file && node.block == block)
            return n;
    }
    return -1;
}

void BlockCache::ForgetNode(int file, int block)
{
    // `link` points at whichever index leads to the node, the bucket's or the previous node's, so
    // the first node of a chain needs no special case.
    int* link = &buckets_[static_cast<std::size_t>(Bucket(file, block))];
    while (*link >= 0) {
        Node& node = nodes_[static_cast<std::size_t>(*link)];
        if (node.file == file && node.block == block) {
            const int index = *link;
            *link = node.next;
            node.next = freeNodes_;
            freeNodes_ = index;
            return;
        }
        link = &node.next;
    }
}

std::optional<std::span<std::uint8_t>> BlockCache::Find(DataFile file, int block)
{
    if (!IsReady())
        return std::nullopt;
    const int n = FindNode(static_cast<int>(file), block);
    if (n < 0)
        return std::nullopt;
    const int index = nodes_[static_cast<std::size_t>(n)].extent;
    if (Head(kUsed) != index) {
        Unlink(kUsed, index);
        PushFront(kUsed, index);
    }
    return bytes_.subspan(static_cast<std::size_t>(At(index).offset), static_cast<std::size_t>(At(index).size));
}

// The used list must not be empty, as its tail serves as an index unchecked. The node goes
// together with the extent, or Find would lead to bytes that now belong to another block.
int BlockCache::EvictOldest()
{
    const int index = Tail(kUsed);
    ForgetNode(At(index).file, At(index).block);
    Unlink(kUsed, index);
    return FreeExtent(index);
}

std::optional<std::span<std::uint8_t>> BlockCache::Allocate(DataFile file, int block, int size)
{
    if (!IsReady() || size <= 0 || size > dataAreaSize_)
        return std::nullopt;
    // An earlier copy goes first, so that a key never has two nodes and its room can be used
    // again. It stays gone even if no room is found below.
    Drop(file, block);
    // Old blocks go until a stretch is large enough and, unless it fits exactly, a spare record can take the
    // part that is split off; so the extent is never smaller than the block.
    const auto fits = [&](int extent) {
        return extent >= 0 && (At(extent).size == size || (At(extent).size > size && Head(kSpare) >= 0));
    };
    int found = -1;
    for (;;) {
        // Takes the first free stretch by offset that is large enough. Each further round evicts
        // one block, so the loop ends at the latest when the used list is empty.
        found = Head(kFree);
        while (found >= 0 && At(found).size < size)
            found = At(found).next;
        if (fits(found))
            break;
        if (Head(kUsed) < 0)
            return std::nullopt;
        // The stretch that the eviction freed is taken when it will do, so that one old block goes, not two.
        found = EvictOldest();
        if (fits(found))
            break;
    }

    int chosen = found;
    if (At(found).size == size) {
        Unlink(kFree, found);
    } else {
        // The block gets the end of the stretch, so the free record keeps its offset and its place
        // in the sorted list: 200 bytes out of 500 at offset 1000 are given at 1300, and 300 stay
        // free at 1000.
        chosen = Head(kSpare);
        Unlink(kSpare, chosen);
        At(chosen).offset = At(found).offset + At(found).size - size;
        At(chosen).size = size;
        At(found).size -= size;
    }
    PushFront(kUsed, chosen);
    At(chosen).file = static_cast<int>(file);
    At(chosen).block = block;

    // A free node is certain here: there are as many nodes as extents, used extents hold one each,
    // and the chosen extent was not in use until now.
    const int n = freeNodes_;
    Node& node = nodes_[static_cast<std::size_t>(n)];
    freeNodes_ = node.next;
    const auto bucket = static_cast<std::size_t>(Bucket(static_cast<int>(file), block));
    node = {static_cast<int>(file), block, chosen, buckets_[bucket]};
    buckets_[bucket] = n;
    return bytes_.subspan(static_cast<std::size_t>(At(chosen).offset), static_cast<std::size_t>(size));
}

void BlockCache::Drop(DataFile file, int block)
{
    if (!IsReady())
        return;
    const int n = FindNode(static_cast<int>(file), block);
    if (n < 0)
        return;
    const int index = nodes_[static_cast<std::size_t>(n)].extent;
    ForgetNode(static_cast<int>(file), block);
    Unlink(kUsed, index);
    FreeExtent(index);
}

// Returns the free extent that now holds the stretch, which after a merge is a neighbour's record.
// The caller must have taken the record off the used list.
int BlockCache::FreeExtent(int index)
{
    const Extent freed = At(index);
    int following = Head(kFree);
    while (following >= 0 && At(following).offset <= freed.offset)
        following = At(following).next;
    const int preceding = following >= 0 ? At(following).previous : Tail(kFree);

    // Merging keeps free stretches from touching. Freeing 50 bytes at 200, between 100 free at 100
    // and 50 free at 250, leaves one stretch of 200 at 100 and returns two records to the spares.
    if (preceding >= 0 && At(preceding).offset + At(preceding).size == freed.offset) {
        At(preceding).size += freed.size;
        PushFront(kSpare, index);
        if (following >= 0 && At(preceding).offset + At(preceding).size == At(following).offset) {
            At(preceding).size += At(following).size;
            Unlink(kFree, following);
            PushFront(kSpare, following);
        }
        return preceding;
    }
    // The following record grows downwards and still lies behind the preceding one, so its place
    // in the list stays right.
    if (following >= 0 && freed.offset + freed.size == At(following).offset) {
        At(following).offset = freed.offset;
        At(following).size += freed.size;
        PushFront(kSpare, index);
        return following;
    }
    InsertAfter(kFree, preceding, index);
    return index;
}
