/*
 * Walks nested blocks with two pieces of state: `position_`, and the stack `open_` of blocks
 * entered so far. The tag tests only peek; entering pushes a block and steps over its header,
 * reads advance inside it, and leaving pops it and jumps to its end. `Rest` limits peeks and reads
 * to the innermost block, so a damaged inner size cannot reach into its parent's later blocks.
 */
#include "data/iff.h"

#include <algorithm>

#include "base/report.h"

namespace {

constexpr IffTag kForm = MakeIffTag("FORM");
constexpr std::size_t kSizeOffset = 4;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::size_t kFormHeaderSize = 12;

std::string TagText(IffTag tag)
{
    return {static_cast<char>(tag >> 24), static_cast<char>(tag >> 16), static_cast<char>(tag >> 8),
            static_cast<char>(tag)};
}

} // namespace

IffTag Iff::getCurrentTag() const
{
    return Rest().size() >= kChunkHeaderSize ? Peek(0) : 0;
}

bool Iff::isCurrentForm(IffTag type) const
{
    // A FORM needs 12 bytes: tag, size and type. The length is tested before the type is peeked
    // at.
    return getCurrentTag() == kForm && Rest().size() >= kFormHeaderSize &&
           (type == kAnyIffTag || Peek(kChunkHeaderSize) == type);
}

bool Iff::isCurrentChunk(IffTag tag) const
{
    // The tag FORM is accepted here too. `skipBlock` relies on that to pass a FORM with only 8 to
    // 11 bytes left, which `isCurrentForm` refuses.
    return tag != kAnyIffTag && getCurrentTag() == tag;
}

bool Iff::enterForm(IffTag type)
{
    if (!isCurrentForm(type)) {
        reportError("Cannot enter FORM '" + TagText(type) + "'");
        return false;
    }
    // The type goes on the stack instead of the word FORM, so the path in error messages tells
    // nested forms apart.
    Enter(Peek(kChunkHeaderSize), true);
    return true;
}

bool Iff::enterChunk(IffTag tag)
{
    if (!isCurrentChunk(tag)) {
        reportError("Cannot enter CHUNK '" + TagText(tag) + "'");
        return false;
    }
    Enter(tag, false);
    return true;
}

bool Iff::exitForm()
{
    return Exit("FORM");
}

bool Iff::exitChunk(bool checkAllRead)
{
    // Unread data is only reported; the chunk is still left and the result does not change.
    if (checkAllRead && charsLeft() != 0)
        reportError("extra data in CHUNK");
    return Exit("CHUNK");
}

bool Iff::skipBlock()
{
    if (getCurrentTag() == 0) {
        reportError("Unexpected End of File");
        return false;
    }
    reportError("Ignoring Unexpected FORM or CHUNK.");
    // Entering and leaving at once is enough to skip, because leaving jumps to the block's end.
    return isCurrentForm() ? enterForm(kAnyIffTag) && exitForm() : enterChunk(getCurrentTag()) && exitChunk();
}

std::string Iff::readString()
{
    ByteReader reader = BeginRead(std::endian::little);
    std::string text = reader.Text();
    EndRead(reader);
    return text;
}

std::int32_t Iff::readInt32(std::endian order)
{
    ByteReader reader = BeginRead(order);
    const std::int32_t value = reader.I32();
    EndRead(reader);
    return value;
}

ByteSpan Iff::readRest()
{
    // The result is a view into the file's bytes and lives only as long as they do.
    const ByteSpan rest = Rest().first(charsLeft());
    position_ += rest.size();
    return rest;
}

void Iff::reportError(std::string_view message) const
{
    std::string text = "File:" + fileName_ + ", Path:";
    for (const Block& block : open_)
        text += "/" + TagText(block.tag);
    text += ": " + std::string(message) + " Tag at current position = '" + TagText(Peek(0)) + "'.";
    ReportTrace("%s", text.c_str());
}

ByteSpan Iff::Rest() const
{
    return file_.first(open_.empty() ? file_.size() : open_.back().end).subspan(position_);
}

std::uint32_t Iff::Peek(std::size_t offset) const
{
    ByteReader reader(Rest(), std::endian::big);
    return reader.Seek(offset) ? reader.U32() : 0;
}

void Iff::Enter(IffTag tag, bool isForm)
{
    const std::size_t header = isForm ? kFormHeaderSize : kChunkHeaderSize;
    const std::size_t size = Peek(kSizeOffset);
    // The size field leaves out the first 8 bytes. A chunk at 12 with size 5 ends at 12 + 8 + 5 =
    // 25, if its parent holds that much. The lower bound keeps the end from falling before the
    // data when a FORM claims less than its own type field. Callers have checked that the header
    // fits, which `clamp` needs for its bounds to be in order.
    const std::size_t end = position_ + std::clamp(kChunkHeaderSize + size, header, Rest().size());
    open_.push_back({tag, end, !isForm && size % 2 != 0});
    position_ += header;
}

bool Iff::Exit(const char* kind)
{
    if (open_.empty()) {
        reportError(std::string("depth <= 0. Cannot exit ") + kind);
        return false;
    }
    const Block block = open_.back();
    open_.pop_back();
    position_ = block.end;
    // An odd-sized chunk is followed by a pad byte that its size does not count: the one ending at
    // 25 leaves the position at 26. The block is popped first, so `Rest` now tells whether the
    // parent has that byte.
    if (block.padded && !Rest().empty())
        ++position_;
    return true;
}

ByteReader Iff::BeginRead(std::endian order) const
{
    return ByteReader(Rest().first(charsLeft()), order);
}

void Iff::EndRead(const ByteReader& reader)
{
    position_ += reader.Offset();
    if (!reader.Ok())
        reportError("At end of CHUNK. Not enough data ?");
}
