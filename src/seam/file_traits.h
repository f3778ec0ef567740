// The small, named ways in which the two programs differ over their files and fonts.
#pragma once

#include <string_view>

#include "base/singleton.h"

/// The defaults are those of `client`.
struct FileTraits {
    const char* mapErrorCaption = "File Error";
    /// Asked when a file that was found earlier no longer opens. True to try once more.
    bool (*mayRetryOpen)(std::string_view name, std::string_view path, const char* mode) = nullptr;
    /// Whether a zero in animinfo.mul is replaced by the default, with a warning.
    bool repairsAnimInfo = true;
    /// Told of an art patch whose id is out of range.
    void (*onBadArtId)() = nullptr;

    /// What bold adds to `GetUnicodeCharWidth`, in pixels.
    int boldCharWidth = 1;
    /// Whether `GetUnicodeGlyph` looks the space up in the font like any other character.
    bool spaceHasGlyph = false;
    /// Whether the Unicode fonts are mapped again on their next use once they have been freed.
    bool remapsFreedFonts = false;

    /// Whether the journal's log is UTF-16 whatever the settings say.
    bool alwaysLogsWide = false;
    /// Whether a character's folder takes the name through `SanitizeFileName`. It stays inside its parent either way.
    bool sanitizesCharacterFolder = true;
    /// The speech hue of every character slot until chardata.mul says otherwise.
    int slotSpeechHue = 52;
};

/// A program that differs from the defaults owns one, from before its `GameCore`.
struct ProgramFileTraits : FileTraits, Singleton<ProgramFileTraits> {};

inline const FileTraits& GetFileTraits()
{
    static constexpr FileTraits kDefaults;
    const FileTraits* own = ProgramFileTraits::Find();
    return own != nullptr ? *own : kDefaults;
}
