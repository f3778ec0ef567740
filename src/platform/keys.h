// Keys as the game and its macro files number and name them.
#pragma once

#include <cstdint>
#include <string_view>

/// Virtual-key codes. A letter or a digit is its upper-case character: `Key{'V'}`.
enum class Key : std::uint8_t {
    None = 0x00,
    Backspace = 0x08,
    Tab = 0x09,
    Clear = 0x0C,
    Enter = 0x0D,
    Shift = 0x10,
    Ctrl = 0x11,
    Alt = 0x12,
    Pause = 0x13,
    CapsLock = 0x14,
    Escape = 0x1B,
    Space = 0x20,
    PageUp = 0x21,
    PageDown = 0x22,
    End = 0x23,
    Home = 0x24,
    Left = 0x25,
    Up = 0x26,
    Right = 0x27,
    Down = 0x28,
    Insert = 0x2D,
    Delete = 0x2E,
    Num0 = 0x60, ///< Up to `Num0` + 9.
    NumMultiply = 0x6A,
    NumPlus = 0x6B,
    NumMinus = 0x6D,
    NumDecimal = 0x6E,
    NumDivide = 0x6F,
    F1 = 0x70, ///< Up to `F1` + 11.
    F10 = 0x79,
    ScrollLock = 0x91,
    Semicolon = 0xBA,
    Equals = 0xBB,
    Comma = 0xBC,
    Minus = 0xBD,
    Period = 0xBE,
    Slash = 0xBF,
    Backquote = 0xC0,
    LeftBracket = 0xDB,
    Backslash = 0xDC,
    RightBracket = 0xDD,
    Quote = 0xDE,
};

/// These keys type a character with the same code as their own.
constexpr bool IsAlsoTyped(Key key)
{
    return key == Key::Backspace || key == Key::Tab || key == Key::Enter || key == Key::Escape;
}

struct KeyModifiers {
    bool ctrl = false;
    bool alt = false;
    bool shift = false;

    bool operator==(const KeyModifiers&) const = default;
};

/// Scan codes number the keys of a PC keyboard by place, from 0 to `kScanCodeCount` - 1.
constexpr int kScanCodeCount = 89;

/// `Key::None` for an unused code. The number block gives its navigation keys.
Key GetKeyOfScanCode(int scanCode);
/// 0 for a key without one. A digit of the number block shares the code of the navigation key in its place.
int GetScanCodeOfKey(Key key);
/// One word, so that it can stand in a macro file; empty for an unused code.
std::string_view GetScanCodeName(int scanCode);
