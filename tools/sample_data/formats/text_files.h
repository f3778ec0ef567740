// Encodes the files of text and letters: messages, string tables, languages, speech keywords and fonts.
#pragma once

#include "sample_data/formats/records.h"

/// A cliloc file. The texts are UTF-8.
Bytes EncodeMessages(const std::map<MessageId, std::string>& messages);

/// An IFF chunk with its padding, and a form around blocks that are already encoded.
Bytes EncodeIffChunk(std::string_view tag, ByteSpan data);
Bytes EncodeIffForm(std::string_view type, ByteSpan blocks);

struct RawStringTable {
    std::string name;
    std::string language = "enu";
    std::vector<std::u16string> strings;
    /// The 32-bit values of the further chunks by tag (COLR, FONT, POSN, TIME, TKEY).
    std::map<std::string, std::vector<int>> chunks;
};

Bytes EncodeStringTable(const RawStringTable& table);

struct RawLanguage {
    std::string code;
    int id = 0;
    std::string name;
    std::string country;
};

/// langcode.iff.
Bytes EncodeLanguages(const std::vector<RawLanguage>& languages);

/// speech.mul, from each keyword's number by its text.
Bytes EncodeSpeechKeywords(const std::map<std::string, int>& keywords);

struct RawGlyph {
    RawPicture picture;
    /// In a Unicode font, from the pen at the line's top. In an ASCII font only y counts: the rows below the base line.
    Point offset;
};

using RawFont = std::map<char16_t, RawGlyph>;

/// fonts.mul. An empty font leaves its slot empty.
Bytes EncodeAsciiFonts(const std::vector<RawFont>& fonts);
/// One unifont file; every pixel that is not transparent is lit.
Bytes EncodeUnicodeFont(const RawFont& font);
