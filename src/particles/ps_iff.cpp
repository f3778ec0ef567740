/*
 * Walks a tree of FORMs and chunks held in one block of bytes. A stack holds one entry for each
 * open item: where its content starts in the block, its bounded size and how far it has been read.
 * `current` decodes the header at the top entry's position without moving. The enter calls move
 * the parent past the item before they push it, so leaving is only a pop, however much was read.
 * Each successful enter needs its own exit, and a failed one needs none.
 */
#include "particles/ps_iff.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>

#include "particles/ps_file.h"

namespace {

constexpr PsTag kForm = PsTagOf("FORM");
constexpr PsTag kMult = PsTagOf("MULT");
constexpr std::int32_t kChunkHeader = 8;
constexpr std::int32_t kFormHeader = 12;

// Bytes 46 4F 52 4D become 0x464F524D, the value `PsTagOf("FORM")` builds, so tags compare as
// plain integers.
PsTag BigEndian(const std::uint8_t* bytes)
{
    return static_cast<PsTag>(bytes[0]) << 24 | static_cast<PsTag>(bytes[1]) << 16 | static_cast<PsTag>(bytes[2]) << 8 |
           bytes[3];
}

// `room` must not be negative, because the cast would turn it into a huge limit; `current` checks
// what is left first. `wanted` has 64 bits so that a size near 2^32 plus a header does not wrap to
// a small number.
std::int32_t Bounded(std::uint64_t wanted, std::int32_t room)
{
    return static_cast<std::int32_t>(std::min<std::uint64_t>(wanted, static_cast<std::uint64_t>(room)));
}

// One shared empty block stands in for missing data, because `at` uses `data_` without testing it.
const std::shared_ptr<const Bytes>& NoBytes()
{
    static const auto empty = std::make_shared<const Bytes>();
    return empty;
}

} // namespace

bool PsIff::open(std::string_view path)
{
    // Cleared first, so that every failure below leaves an empty reader and not the previous file.
    clear();
    const std::int32_t descriptor = PsOpen(path, kPsOpenRead);
    if (descriptor < 0)
        return false;
    // `PsTell` and `PsSeek` report failure through `errno`, so an old value must not be left in
    // it.
    errno = 0;
    const std::int32_t start = PsTell(descriptor);
    const std::int32_t size = errno == 0 ? PsSeek(descriptor, 0, 2) : -1;
    // A failed seek answers 1, which must not pass for a size.
    const bool sized = errno == 0 && size >= 0 && (PsSeek(descriptor, start, 0), errno == 0);
    auto bytes = std::make_shared<Bytes>(sized ? static_cast<std::size_t>(size) : 0);
    // The sizing seek moved to the end, and `sized` holds only once the seek back to `start` has
    // worked. A short read counts as failure.
    const bool whole = sized && PsRead(descriptor, bytes->data(), size) == size;
    // Closed before the result is tested, so the failing path does not leak the descriptor.
    PsClose(descriptor);
    if (!whole)
        return false;
    openBytes(std::move(bytes));
    return true;
}

void PsIff::openBytes(std::shared_ptr<const Bytes> data)
{
    if (data)
        data_ = std::move(data);
    else
        data_ = NoBytes();
    inChunk_ = false;
    rewind();
}

void PsIff::rewind()
{
    // The bottom entry is the whole block, treated as an open item with tag 0. Offsets are signed
    // 32-bit numbers, so anything beyond INT32_MAX bytes is out of reach.
    stack_[0] = {0, 0, static_cast<std::int32_t>(std::min<std::size_t>(data_ ? data_->size() : 0, INT32_MAX)), 0};
    depth_ = 1;
}

void PsIff::clear()
{
    data_ = NoBytes();
    inChunk_ = false;
    rewind();
}

// Returns a header with `present` false when fewer than 8 bytes are left, or fewer than 12 for a
// FORM. A FORM of size 20 with room to spare has 16 bytes of content and an advance of 28; a chunk
// of size 5 has 5 bytes and an advance of 14, pad byte included.
PsIff::Header PsIff::current() const
{
    Header header;
    const Entry& open = top();
    const std::int32_t left = open.size - open.position;
    if (left < kChunkHeader)
        return header;
    const std::uint8_t* item = at(open.start + open.position);
    header.size = BigEndian(item + 4);
    if (BigEndian(item) == kForm) {
        if (left < kFormHeader)
            return header;
        header.isForm = true;
        header.tag = BigEndian(item + 8);
        header.headerSize = kFormHeader;
        // The type tag counts in a FORM's size; a FORM is never padded.
        header.contentSize = Bounded(header.size < 4 ? 0 : header.size - 4, left - kFormHeader);
        header.advance = Bounded(std::uint64_t{header.size} + kChunkHeader, left);
        // A FORM size below 4 does not even cover the type tag. Size 0 would advance 8 bytes and
        // land on that tag, so the step is raised to the full 12, which `left` is known to hold.
        header.advance = std::max(header.advance, kFormHeader);
    } else {
        header.tag = BigEndian(item);
        header.headerSize = kChunkHeader;
        header.contentSize = Bounded(header.size, left - kChunkHeader);
        // An odd chunk is followed by a pad byte. The bound also covers a last chunk whose pad is
        // absent: size 5 with 13 bytes left advances 13, not 14.
        header.advance = Bounded(std::uint64_t{header.size} + kChunkHeader + (header.size & 1U), left);
    }
    header.present = true;
    return header;
}

bool PsIff::isCurrentForm() const
{
    const Header header = current();
    return header.present && header.isForm;
}

bool PsIff::isCurrentChunk() const
{
    const Header header = current();
    return header.present && !header.isForm;
}

PsTag PsIff::getCurrentTag() const
{
    return current().tag;
}

std::uint32_t PsIff::getCurrentSize() const
{
    return current().size;
}

bool PsIff::enterForm(PsTag tag, bool check)
{
    const Header header = current();
    if (depth_ >= kStackCapacity || !header.present || !header.isForm || (check && header.tag != tag))
        return false;
    Entry& open = top();
    // Built before `open.position` changes, since the start of the content is worked out from the
    // old position. `start` counts from the beginning of the block, not of the parent.
    const Entry entered{header.tag, open.start + open.position + kFormHeader, header.contentSize, 0};
    open.position += header.advance;
    stack_[static_cast<std::size_t>(depth_++)] = entered;
    return true;
}

void PsIff::exitForm()
{
    if (depth_ > 1)
        --depth_;
}

// The parent goes back to its first item, not just to the FORM that was left. With nothing
// entered, the whole block is rewound.
void PsIff::exitFormAndRewind()
{
    exitForm();
    top().position = 0;
}

bool PsIff::enterChunk(PsTag tag, bool check)
{
    const Header header = current();
    if (depth_ >= kStackCapacity || !header.present || header.isForm || (check && header.tag != tag))
        return false;
    Entry& open = top();
    const Entry entered{header.tag, open.start + open.position + kChunkHeader, header.contentSize, 0};
    open.position += header.advance;
    stack_[static_cast<std::size_t>(depth_++)] = entered;
    inChunk_ = true;
    return true;
}

void PsIff::exitChunk()
{
    inChunk_ = false;
    if (depth_ > 1)
        --depth_;
}

// Does nothing when the current item is a chunk or the stack is full, so a loop that must make
// progress needs `skipItem` instead.
void PsIff::skipForm()
{
    if (enterForm(0, false))
        exitForm();
}

void PsIff::skipItem()
{
    const Header header = current();
    Entry& open = top();
    // A present item advances at least 8 bytes and a broken one jumps to the end, so a loop of
    // skips finishes.
    open.position = header.present ? open.position + header.advance : open.size;
}

bool PsIff::atEnd() const
{
    return top().position >= top().size;
}

std::int32_t PsIff::bytesLeft() const
{
    return std::max(0, top().size - top().position);
}

void PsIff::readBytes(void* destination, std::int32_t count)
{
    if (count <= 0)
        return;
    // Asking for 4 bytes with 1 left gives that byte and three zeros. The position moves by 1
    // only, so it does not pass the item's size.
    const std::int32_t available = std::min(count, bytesLeft());
    auto* out = static_cast<std::uint8_t*>(destination);
    if (available > 0)
        std::memcpy(out, at(top().start + top().position), static_cast<std::size_t>(available));
    std::memset(out + available, 0, static_cast<std::size_t>(count - available));
    top().position += available;
}

std::uint8_t PsIff::readUint8()
{
    std::uint8_t value = 0;
    readBytes(&value, 1);
    return value;
}

std::int32_t PsIff::readInt32()
{
    std::uint8_t bytes[4];
    readBytes(bytes, 4);
    // Built from unsigned shifts, so the result does not depend on the machine's byte order.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                                     static_cast<std::uint32_t>(bytes[2]) << 16 |
                                     static_cast<std::uint32_t>(bytes[3]) << 24);
}

float PsIff::readFloat()
{
    return std::bit_cast<float>(readUint32());
}

PsTag PsIff::readTag()
{
    std::uint8_t bytes[4];
    readBytes(bytes, 4);
    return BigEndian(bytes);
}

std::string PsIff::readString(std::int32_t maximumLength)
{
    const std::int32_t left = bytesLeft();
    const std::uint8_t* from = at(top().start + top().position);
    std::int32_t copied = 0;
    while (copied < left && copied < maximumLength && from[copied] != 0)
        ++copied;
    std::string text(reinterpret_cast<const char*>(from), static_cast<std::size_t>(copied));
    // Steps over the zero as well: "abc" and its zero move the position by 4. A string that runs
    // to the item's end has no zero to skip, and the minimum keeps the position inside.
    top().position = std::min(top().size, top().position + copied + 1);
    return text;
}

// Starts from the top of the block, so it works from any position. On failure the reader is back
// at the first item, with nothing entered.
bool PsIff::seekMultiEntry(PsTag tag)
{
    rewind();
    if (!enterForm(kMult, true))
        return false;
    while (!atEnd()) {
        if (isCurrentForm() && getCurrentTag() == tag)
            return enterForm(tag, true);
        skipItem();
    }
    exitFormAndRewind();
    return false;
}

// "fire#AB.prt" gives the path "fire.prt" and the tag "AB" followed by two spaces. Without a dot
// the extension is empty. A last '#' that comes after the last dot is refused, and a refusal
// leaves `path` and `tag` untouched.
bool SplitResourceName(std::string_view name, std::string& path, PsTag& tag)
{
    const std::size_t hash = name.rfind('#');
    std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        dot = name.size();
    if (hash == std::string_view::npos || hash >= dot)
        return false;
    path = std::string(name.substr(0, hash)) + std::string(name.substr(dot));
    std::string_view letters = name.substr(hash + 1, dot - hash - 1);
    if (letters.size() > 4)
        letters = letters.substr(letters.size() - 4);
    tag = 0;
    for (std::size_t i = 0; i < 4; ++i)
        tag = tag << 8 | (i < letters.size() ? static_cast<std::uint8_t>(letters[i]) : 0x20U);
    return true;
}
