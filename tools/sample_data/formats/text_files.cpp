/*
 * Turns in-memory records into the bytes of game data files and returns them; nothing is written
 * to disk here. The IFF encoders work from the inside out, because a chunk's length stands before
 * its data: the payload is finished first, then wrapped. A form is itself a chunk, so string
 * tables and languages are built by nesting calls of the same two functions. The other encoders
 * append flat records to one ByteWriter.
 */
#include "sample_data/formats/text_files.h"

#include "base/byte_writer.h"

namespace {

// Packs one bit per pixel, the leftmost in the highest bit, and starts each row on a new byte. A
// width of 10 gives a pitch of 2, and x = 9 sets 0x80 >> 1 = 0x40 in the row's second byte.
Bytes EncodeGlyphBits(const RawPicture& picture)
{
    const int pitch = (picture.size.width + 7) / 8;
    Bytes bits(static_cast<std::size_t>(pitch) * picture.size.height);
    for (int y = 0; y < picture.size.height; ++y) {
        for (int x = 0; x < picture.size.width; ++x) {
            if (picture.At(x, y) != 0)
                bits[y * pitch + x / 8] |= 0x80 >> x % 8;
        }
    }
    return bits;
}

} // namespace

Bytes EncodeMessages(const std::map<MessageId, std::string>& messages)
{
    ByteWriter out;
    out.U32(0).U16(0);
    // The length counts UTF-8 bytes, not characters, and has to fit 16 bits. The map yields the
    // messages by ascending number.
    for (const auto& [number, text] : messages)
        out.U32(number).U8(0).U16(text.size()).Append(AsBytes(text));
    return out.Data();
}

Bytes EncodeIffChunk(std::string_view tag, ByteSpan data)
{
    // The length leaves out the padding: 5 bytes of data are stored with length 5 but take 4 + 4 +
    // 5 + 1 = 14 bytes.
    return ByteWriter(std::endian::big).FixedText(tag, 4).U32(data.size()).Append(data).Zeros(data.size() % 2).Data();
}

Bytes EncodeIffForm(std::string_view type, ByteSpan blocks)
{
    // The type is part of the payload, so the form's length includes its four bytes.
    return EncodeIffChunk("FORM", ByteWriter().FixedText(type, 4).Append(blocks).Data());
}

Bytes EncodeStringTable(const RawStringTable& table)
{
    ByteWriter info;
    info.Text(table.language).U32(sizeof(char16_t)).U32(0).Text(table.name).U32(0).U32(table.strings.size());
    ByteWriter text;
    // Strings have no index or length, just a closing zero unit. An empty string still writes its
    // zero and so keeps the later ones in their places.
    for (const std::u16string& string : table.strings)
        text.WideUnits(string, std::endian::little).U16(0);

    ByteWriter blocks;
    blocks.Append(EncodeIffChunk("INFO", info.Data())).Append(EncodeIffChunk("TEXT", text.Data()));
    for (const auto& [tag, values] : table.chunks) {
        ByteWriter chunk;
        for (const int value : values)
            chunk.U32(value);
        blocks.Append(EncodeIffChunk(tag, chunk.Data()));
    }
    return EncodeIffForm("DATA", EncodeIffForm("LANG", blocks.Data()));
}

Bytes EncodeLanguages(const std::vector<RawLanguage>& languages)
{
    ByteWriter blocks;
    for (const auto& [code, id, name, country] : languages)
        blocks.Append(EncodeIffChunk("CODE", ByteWriter().Text(code).U32(id).Text(name).Text(country).Data()));
    return EncodeIffForm("DATA", EncodeIffForm("LANG", EncodeIffForm("WIN3", blocks.Data())));
}

Bytes EncodeSpeechKeywords(const std::map<std::string, int>& keywords)
{
    ByteWriter out(std::endian::big);
    for (const auto& [text, number] : keywords)
        out.U16(number).U16(text.size()).Append(AsBytes(text));
    return out.Data();
}

Bytes EncodeAsciiFonts(const std::vector<RawFont>& fonts)
{
    ByteWriter out;
    for (const RawFont& font : fonts) {
        out.U8(!font.empty());
        // The 224 characters from 0x20 to 0xFF are stored in order without an index, so a missing
        // one still writes a record. An empty font skips the loop and leaves just its zero byte.
        for (char16_t character = ' '; character <= 0xFF && !font.empty(); ++character) {
            const RawGlyph glyph = font.contains(character) ? font.at(character) : RawGlyph();
            out.U8(glyph.picture.size.width).U8(glyph.picture.size.height).U8(glyph.offset.y);
            for (const Pixel pixel : glyph.picture.pixels)
                out.U16(pixel);
        }
    }
    return out.Data();
}

Bytes EncodeUnicodeFont(const RawFont& font)
{
    ByteWriter out;
    // One 32-bit offset for each 16-bit character, filled in as the glyphs are appended. A
    // character without a glyph keeps 0, which no glyph can have, since they all start behind this
    // table.
    out.Zeros(4 * 0x10000);
    for (const auto& [character, glyph] : font) {
        // Must run before the glyph is appended, while the length is still the glyph's start. The
        // entry of 'A' (65) is at byte 260.
        out.PatchU32(4 * std::size_t{character}, out.Length());
        out.U8(glyph.offset.x).U8(glyph.offset.y).U8(glyph.picture.size.width).U8(glyph.picture.size.height);
        out.Append(EncodeGlyphBits(glyph.picture));
    }
    return out.Data();
}
