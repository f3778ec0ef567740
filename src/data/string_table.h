// The localized texts of the help, chat, options, tooltip and intro screens: one table per file "name.code".
#pragma once

#include <memory>
#include <vector>

#include "base/byte_reader.h"
#include "base/geometry.h"
#include "base/singleton.h"
#include "base/text.h"

class Iff;

class CStringTable {
public:
    /// How a string is shown as a subtitle. What the file leaves out is 0.
    struct Style {
        Point position;
        std::uint32_t colour = 0; ///< 0xRRGGBB.
        int font = 0;
    };

    /// A broken file is read as far as its data goes.
    CStringTable(std::string_view name, ByteSpan file);

    bool Is(std::string_view name, std::string_view code, std::string_view infoName) const;
    const std::string& GetCode() const { return code_; }
    const std::string& GetInfoName() const { return infoName_; }
    int GetCount() const { return count_; }

    /// The key is the string's index, unless the table has keys of its own. Null when there is no such string.
    const CUnicodeString* GetString(int key) const;
    /// The first string whose time range holds `time`, with its index; else null and -1.
    const CUnicodeString* GetStringForTime(int time, int& index) const;
    Style GetStyle(int index) const;

private:
    struct TimeRange {
        int from = 0;
        int to = 0;
    };
    struct Key {
        int key = 0;
        int index = 0;
    };

    void ReadInfo(Iff& iff);
    /// False when the chunk holds no more whole entries.
    bool ReadEntry(std::uint32_t chunk, int index, ByteReader& data);
    bool ReadString(ByteReader& data);
    void ReadKeys(ByteReader& data);
    Style& StyleAt(int index);
    const CUnicodeString* StringAt(int index) const;

    std::string name_;
    std::string code_;
    std::string infoName_;
    int characterSize_ = 0;
    int count_ = 0;
    bool keyed_ = false;
    std::vector<CUnicodeString> strings_;
    std::vector<Style> styles_;
    std::vector<TimeRange> times_;
    std::vector<Key> keys_;
};

struct StringTables : Singleton<StringTables> {
    std::vector<std::unique_ptr<CStringTable>> loaded; ///< Newest first.
};

struct StringTableRequest {
    std::string_view code;     ///< The current language when empty.
    std::string_view infoName; ///< The name that the file gives itself; the table's name when empty.
    bool reload = false;       ///< Pointers to the table loaded earlier die.
    bool required = false;     ///< A missing table is fatal.
    bool exact = false;        ///< No falling back to the current and then the default language.
};

/// Loads on first use. Null when no file is found.
const CStringTable* LoadStringTable(std::string_view name, const StringTableRequest& request = {});
/// Looks only among the loaded tables.
const CStringTable* FindStringTable(std::string_view name, const StringTableRequest& request = {});

/// The string of the current language's table, or an empty text when the table or the string is missing.
CUnicodeString GetTableString(std::string_view table, int key);
