// Walks a file of nested blocks: FORMs, which group blocks under a type, and chunks, which carry data under a tag.
#pragma once

#include "base/byte_reader.h"

/// Four characters, the first in the most significant byte.
using IffTag = std::uint32_t;
constexpr IffTag kAnyIffTag = 0;

consteval IffTag MakeIffTag(const char (&text)[5])
{
    return static_cast<IffTag>(text[0] << 24 | text[1] << 16 | text[2] << 8 | text[3]);
}

/// Does not own the bytes. A block that claims more than its parent holds is cut to it, so every walk ends. A failed
/// operation changes nothing and explains itself through `ReportTrace`.
class Iff {
public:
    Iff(ByteSpan file, std::string_view fileName) : file_(file), fileName_(fileName) {}

    /// 0 when no block header fits at the position.
    IffTag getCurrentTag() const;
    bool isCurrentForm(IffTag type = kAnyIffTag) const;
    bool isCurrentChunk(IffTag tag) const;

    bool enterForm(IffTag type);
    bool enterChunk(IffTag tag);
    /// Both move past the innermost block, however much of it was read.
    bool exitForm();
    bool exitChunk(bool checkAllRead = false);
    /// Moves past a block of no interest; false at the end of the data.
    bool skipBlock();

    /// Of the innermost block: false and 0 while none is open.
    bool atEnd() const { return !open_.empty() && charsLeft() == 0; }
    std::size_t charsLeft() const { return open_.empty() ? 0 : Rest().size(); }

    // Reads stay inside the innermost block, and give an empty text or 0 beyond it.
    std::string readString();
    std::int32_t readInt32(std::endian order);
    ByteSpan readRest();

    void reportError(std::string_view message) const;

private:
    struct Block {
        IffTag tag = 0;
        std::size_t end = 0;
        bool padded = false;
    };

    /// From the position to the end of the innermost block, or of the file.
    ByteSpan Rest() const;
    std::uint32_t Peek(std::size_t offset) const;
    void Enter(IffTag tag, bool isForm);
    bool Exit(const char* kind);
    ByteReader BeginRead(std::endian order) const;
    void EndRead(const ByteReader& reader);

    ByteSpan file_;
    std::string fileName_;
    std::size_t position_ = 0;
    std::vector<Block> open_;
};
