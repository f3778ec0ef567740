/*
 * Translates between keyboard scan codes, keys and the names of keys. One table, indexed by scan
 * code, serves all three public functions: Find reads a row by its code for the key or the name,
 * and GetScanCodeOfKey searches the rows for a key and returns the index. Keys of the number block
 * that have no row of their own are first turned into the key that shares their place. Code 0
 * stands for no key in both directions.
 */
#include "platform/keys.h"

#include <algorithm>

namespace {

// A row holds no code of its own, since its position in the table is the code.
struct ScanCode {
    Key key;
    std::string_view name;
};

// Counts from 1 and needs the function keys to follow each other in Key: number 1 gives F1 itself,
// and 12 the key eleven after it.
constexpr Key FunctionKey(int number)
{
    return static_cast<Key>(static_cast<int>(Key::F1) + number - 1);
}

// The order is that of the PC keyboard's first scan code set: Escape is 1, Space 57, F1 59 and F12
// 88. A row added or left out in the middle would shift the codes of all the rows after it, which
// is why the unused codes 84 to 86 have rows too. Shift is in twice, at 42 and 54, told apart only
// by name.
constexpr ScanCode kScanCodes[kScanCodeCount] = {{Key::None, ""},
                                                 {Key::Escape, "Esc"},
                                                 {Key{'1'}, "1"},
                                                 {Key{'2'}, "2"},
                                                 {Key{'3'}, "3"},
                                                 {Key{'4'}, "4"},
                                                 {Key{'5'}, "5"},
                                                 {Key{'6'}, "6"},
                                                 {Key{'7'}, "7"},
                                                 {Key{'8'}, "8"},
                                                 {Key{'9'}, "9"},
                                                 {Key{'0'}, "0"},
                                                 {Key::Minus, "-"},
                                                 {Key::Equals, "="},
                                                 {Key::Backspace, "Backspace"},
                                                 {Key::Tab, "Tab"},
                                                 {Key{'Q'}, "Q"},
                                                 {Key{'W'}, "W"},
                                                 {Key{'E'}, "E"},
                                                 {Key{'R'}, "R"},
                                                 {Key{'T'}, "T"},
                                                 {Key{'Y'}, "Y"},
                                                 {Key{'U'}, "U"},
                                                 {Key{'I'}, "I"},
                                                 {Key{'O'}, "O"},
                                                 {Key{'P'}, "P"},
                                                 {Key::LeftBracket, "["},
                                                 {Key::RightBracket, "]"},
                                                 {Key::Enter, "Enter"},
                                                 {Key::Ctrl, "Ctrl"},
                                                 {Key{'A'}, "A"},
                                                 {Key{'S'}, "S"},
                                                 {Key{'D'}, "D"},
                                                 {Key{'F'}, "F"},
                                                 {Key{'G'}, "G"},
                                                 {Key{'H'}, "H"},
                                                 {Key{'J'}, "J"},
                                                 {Key{'K'}, "K"},
                                                 {Key{'L'}, "L"},
                                                 {Key::Semicolon, ";"},
                                                 {Key::Quote, "'"},
                                                 {Key::Backquote, "`"},
                                                 {Key::Shift, "Shift"},
                                                 {Key::Backslash, "\\"},
                                                 {Key{'Z'}, "Z"},
                                                 {Key{'X'}, "X"},
                                                 {Key{'C'}, "C"},
                                                 {Key{'V'}, "V"},
                                                 {Key{'B'}, "B"},
                                                 {Key{'N'}, "N"},
                                                 {Key{'M'}, "M"},
                                                 {Key::Comma, ","},
                                                 {Key::Period, "."},
                                                 {Key::Slash, "/"},
                                                 {Key::Shift, "RightShift"},
                                                 {Key::NumMultiply, "Num*"},
                                                 {Key::Alt, "Alt"},
                                                 {Key::Space, "Space"},
                                                 {Key::CapsLock, "CapsLock"},
                                                 {FunctionKey(1), "F1"},
                                                 {FunctionKey(2), "F2"},
                                                 {FunctionKey(3), "F3"},
                                                 {FunctionKey(4), "F4"},
                                                 {FunctionKey(5), "F5"},
                                                 {FunctionKey(6), "F6"},
                                                 {FunctionKey(7), "F7"},
                                                 {FunctionKey(8), "F8"},
                                                 {FunctionKey(9), "F9"},
                                                 {FunctionKey(10), "F10"},
                                                 {Key::Pause, "Pause"},
                                                 {Key::ScrollLock, "ScrollLock"},
                                                 {Key::Home, "Home"},
                                                 {Key::Up, "Up"},
                                                 {Key::PageUp, "PageUp"},
                                                 {Key::NumMinus, "Num-"},
                                                 {Key::Left, "Left"},
                                                 {Key::Clear, "Num5"},
                                                 {Key::Right, "Right"},
                                                 {Key::NumPlus, "Num+"},
                                                 {Key::End, "End"},
                                                 {Key::Down, "Down"},
                                                 {Key::PageDown, "PageDown"},
                                                 {Key::Insert, "Insert"},
                                                 {Key::Delete, "Delete"},
                                                 {Key::None, ""},
                                                 {Key::None, ""},
                                                 {Key::None, ""},
                                                 {FunctionKey(11), "F11"},
                                                 {FunctionKey(12), "F12"}};

/// The navigation key in the place of each digit of the number block.
constexpr Key kNumberBlock[] = {Key::Insert, Key::End,   Key::Down, Key::PageDown, Key::Left,
                                Key::Clear,  Key::Right, Key::Home, Key::Up,       Key::PageUp};

// A code outside the table, such as -1, gets row 0, with no key and an empty name, so callers need
// no check of their own. The row lives as long as the program, and so does a name taken from it.
const ScanCode& Find(int scanCode)
{
    return kScanCodes[scanCode >= 0 && scanCode < kScanCodeCount ? scanCode : 0];
}

// Several keys can share one scan code here, and the table names just one of them. This picks that
// one, so that a search by key finds its row; a key with no such partner comes back unchanged.
Key GetKeyInSamePlace(Key key)
{
    // The range must hold exactly the ten digit keys in order, with NumMultiply right after them,
    // or the index would leave `kNumberBlock`. The key seven after Num0 gives Home, whose row is
    // 71.
    if (key >= Key::Num0 && key < Key::NumMultiply)
        return kNumberBlock[static_cast<int>(key) - static_cast<int>(Key::Num0)];
    if (key == Key::NumDecimal)
        return Key::Delete;
    // NumDivide has no row, so it takes that of Slash, 53. The other operator keys of the number
    // block, such as NumMultiply at 55, have rows and pass through.
    return key == Key::NumDivide ? Key::Slash : key;
}

} // namespace

// Not a full inverse of GetScanCodeOfKey: code 54 gives Shift, and Shift gives code 42.
Key GetKeyOfScanCode(int scanCode)
{
    return Find(scanCode).key;
}

// Gives 0 for a key that has no row, the same result as for Key::None, so a caller can't tell the
// two apart.
int GetScanCodeOfKey(Key key)
{
    // The search compares only the `key` field and stops at the first match, so the lower code
    // wins where a key is in twice. The distance from the start of the table is then the scan
    // code.
    const auto* row = std::ranges::find(kScanCodes, GetKeyInSamePlace(key), &ScanCode::key);
    return row == std::end(kScanCodes) ? 0 : static_cast<int>(row - kScanCodes);
}

// The name is empty for an unused or unknown code. It tells apart codes that share a key: 42 is
// "Shift" and 54 is "RightShift".
std::string_view GetScanCodeName(int scanCode)
{
    return Find(scanCode).name;
}
