// The block cache of data files that are read from a slow install folder: fixed-size records are copied in
// blocks into a file of the cache's own that the program maps, and the least recently used blocks make room for
// new ones. The file lives as long as the cache: nothing in it survives a restart.
//
// The scratch file begins with the heads of three lists of extents (used, most recent first; free, by offset;
// spare), then the extent records, then the data area that the extents divide among themselves.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/writable_mapped_file.h"
#include "platform/paths.h"
#include "seam/data_file_store.h"

class BlockCache {
public:
    static constexpr int kBytesPerMegabyte = 1'000'000;
    static constexpr int kExtentsPerMegabyte = 4'000;
    static constexpr int kBuckets = 4'096;

    /// A cache of `megabytes` in a file made anew at `path`. Without room or without a file there is no cache, and
    /// `IsReady` says so; a file that cannot be made is told in a box.
    BlockCache(int megabytes, const WritablePath& path);
    /// Closes the cache's file and removes it.
    ~BlockCache();
    BlockCache(const BlockCache&) = delete;
    BlockCache& operator=(const BlockCache&) = delete;

    bool IsReady() const { return !bytes_.empty(); }

    /// The bytes of the cached block, or nothing; a hit makes the block the most recently used.
    std::optional<std::span<std::uint8_t>> Find(DataFile file, int block);
    /// Room for a new block of `size` bytes, made by forgetting old blocks as needed. Nothing when the block can
    /// never fit.
    std::optional<std::span<std::uint8_t>> Allocate(DataFile file, int block, int size);
    /// Forgets the block, when it is cached.
    void Drop(DataFile file, int block);

    /// For tests: the number of extents on each list, and the size of the free one at the head.
    int UsedCount() const { return ListLength(kUsed); }
    int FreeCount() const { return ListLength(kFree); }
    int SpareCount() const { return ListLength(kSpare); }
    int DataAreaSize() const { return dataAreaSize_; }
    std::int32_t FreeHeadSize() const;

private:
    struct Extent {
        std::int32_t size;
        std::int32_t file;
        std::int32_t offset;
        std::int32_t next;
        std::int32_t previous;
        std::int32_t block;
    };
    enum List { kUsed, kFree, kSpare };
    struct Node {
        int file = 0;
        int block = 0;
        int extent = -1;
        int next = -1;
    };

    Extent& At(int index) { return extents_[static_cast<std::size_t>(index)]; }
    const Extent& At(int index) const { return extents_[static_cast<std::size_t>(index)]; }
    std::int32_t& Head(List list) { return header_[list * 2]; }
    std::int32_t& Tail(List list) { return header_[list * 2 + 1]; }
    std::int32_t Head(List list) const { return header_[list * 2]; }
    int ListLength(List list) const;

    void Unlink(List list, int index);
    void PushFront(List list, int index);
    void InsertAfter(List list, int after, int index);
    /// Gives the free extent that now covers the evicted block's bytes.
    int EvictOldest();
    int FreeExtent(int index);
    int Bucket(int file, int block) const { return file * kBuckets + (block & (kBuckets - 1)); }
    int FindNode(int file, int block) const;
    void ForgetNode(int file, int block);

    std::optional<CWritableMappedFile> file_;
    std::span<std::uint8_t> bytes_;
    std::span<std::int32_t> header_;
    std::span<Extent> extents_;
    int dataAreaSize_ = 0;
    std::vector<Node> nodes_;
    int freeNodes_ = -1;
    std::vector<int> buckets_;
};
