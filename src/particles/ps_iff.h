// The in-memory reader of the particle files: FORMs of items and CHUNKs of data, sizes big-endian, values
// little-endian.
//
// Every item is bounded by the one that holds it, whatever its size field says, and a read past the end of the open
// item gives zeros. So a damaged file reads wrongly but never outside its bytes, and every loop that runs to `atEnd`
// ends. The bytes may be shared by several readers, each with its own position: a file cache hands them out.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/byte_reader.h"
#include "particles/tags.h"

class PsIff {
public:
    static constexpr int kStackCapacity = 32;

    PsIff() { clear(); }
    explicit PsIff(std::shared_ptr<const Bytes> data) { openBytes(std::move(data)); }

    /// Reads the whole file through the file layer. False, and empty, when it cannot be read whole.
    bool open(std::string_view path);
    void openBytes(std::shared_ptr<const Bytes> data);
    const std::shared_ptr<const Bytes>& data() const { return data_; }

    void rewind();
    void clear();

    bool isCurrentForm() const;
    /// True when there is a current item and it is not a FORM.
    bool isCurrentChunk() const;
    /// A FORM's type, a chunk's id; 0 when no item is left.
    PsTag getCurrentTag() const;
    std::uint32_t getCurrentSize() const;

    /// False, changing nothing, when 31 items are open already, the current item is no FORM, or `check` is set and
    /// its type is not `tag`.
    bool enterForm(PsTag tag, bool check);
    void exitForm();
    void exitFormAndRewind();
    bool enterChunk(PsTag tag, bool check);
    void exitChunk();
    void skipForm();
    /// Steps over the current item of either kind; a broken one ends the open item.
    void skipItem();

    bool atEnd() const;
    std::int32_t bytesLeft() const;
    int depth() const { return depth_; }
    bool inChunk() const { return inChunk_; }

    void readBytes(void* destination, std::int32_t count);
    bool readBool() { return readUint8() != 0; }
    std::uint8_t readUint8();
    std::int32_t readInt32();
    std::uint32_t readUint32() { return static_cast<std::uint32_t>(readInt32()); }
    float readFloat();
    /// A tag spelled in reading order.
    PsTag readTag();
    /// Up to a zero, the item's end or `maximumLength` bytes; the zero is consumed, and so is one byte more of a
    /// string that was cut.
    std::string readString(std::int32_t maximumLength);

    /// Opens the entry `tag` of a FORM "MULT", leaving the reader on its resource with "MULT" and the entry open.
    bool seekMultiEntry(PsTag tag);

private:
    struct Entry {
        PsTag tag = 0;
        std::int32_t start = 0;
        std::int32_t size = 0;
        std::int32_t position = 0;
    };

    struct Header {
        bool present = false;
        bool isForm = false;
        PsTag tag = 0;          ///< A FORM's type, a chunk's id.
        std::uint32_t size = 0; ///< As the file says.
        std::int32_t headerSize = 0;
        std::int32_t contentSize = 0; ///< Bounded by what the enclosing item holds.
        std::int32_t advance = 0;     ///< How far the enclosing item moves past it, bounded likewise.
    };

    Header current() const;
    Entry& top() { return stack_[static_cast<std::size_t>(depth_ - 1)]; }
    const Entry& top() const { return stack_[static_cast<std::size_t>(depth_ - 1)]; }
    const std::uint8_t* at(std::int32_t offset) const { return data_->data() + offset; }

    std::shared_ptr<const Bytes> data_;
    std::array<Entry, kStackCapacity> stack_{};
    int depth_ = 1;
    bool inChunk_ = false;
};

/// Splits "path#TAG.ext" into "path.ext" and the entry tag, padded with spaces or cut to its last four characters.
bool SplitResourceName(std::string_view name, std::string& path, PsTag& tag);
