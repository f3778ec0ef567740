/*
 * Finds the program's key for an SDL key in two steps. FindKey goes by the character or name that
 * the layout gives the key, and by its place on the keyboard only when that fails. TranslateKey
 * then looks at Num Lock, which decides what the digits and the decimal point of the keypad mean.
 */
#include "platform/sdl_keys.h"

namespace {

struct KeyPair {
    SDL_Keycode code;
    Key key;
};

// Keys that lie in no run of consecutive codes. Left and right Shift and Ctrl fall together, as do
// both Enter keys. The right Alt key is absent and ends as Key::None.
constexpr KeyPair kNamedKeys[] = {{SDLK_BACKSPACE, Key::Backspace},
                                  {SDLK_TAB, Key::Tab},
                                  {SDLK_RETURN, Key::Enter},
                                  {SDLK_KP_ENTER, Key::Enter},
                                  {SDLK_LSHIFT, Key::Shift},
                                  {SDLK_RSHIFT, Key::Shift},
                                  {SDLK_LCTRL, Key::Ctrl},
                                  {SDLK_RCTRL, Key::Ctrl},
                                  {SDLK_LALT, Key::Alt},
                                  {SDLK_PAUSE, Key::Pause},
                                  {SDLK_CAPSLOCK, Key::CapsLock},
                                  {SDLK_ESCAPE, Key::Escape},
                                  {SDLK_SPACE, Key::Space},
                                  {SDLK_PAGEUP, Key::PageUp},
                                  {SDLK_PAGEDOWN, Key::PageDown},
                                  {SDLK_END, Key::End},
                                  {SDLK_HOME, Key::Home},
                                  {SDLK_LEFT, Key::Left},
                                  {SDLK_UP, Key::Up},
                                  {SDLK_RIGHT, Key::Right},
                                  {SDLK_DOWN, Key::Down},
                                  {SDLK_INSERT, Key::Insert},
                                  {SDLK_DELETE, Key::Delete},
                                  {SDLK_KP_MULTIPLY, Key::NumMultiply},
                                  {SDLK_KP_PLUS, Key::NumPlus},
                                  {SDLK_KP_MINUS, Key::NumMinus},
                                  {SDLK_KP_PERIOD, Key::NumDecimal},
                                  {SDLK_KP_DIVIDE, Key::NumDivide},
                                  {SDLK_KP_0, Key::Num0},
                                  {SDLK_SCROLLLOCK, Key::ScrollLock},
                                  {SDLK_SEMICOLON, Key::Semicolon},
                                  {SDLK_EQUALS, Key::Equals},
                                  {SDLK_COMMA, Key::Comma},
                                  {SDLK_MINUS, Key::Minus},
                                  {SDLK_PERIOD, Key::Period},
                                  {SDLK_SLASH, Key::Slash},
                                  {SDLK_BACKQUOTE, Key::Backquote},
                                  {SDLK_LEFTBRACKET, Key::LeftBracket},
                                  {SDLK_BACKSLASH, Key::Backslash},
                                  {SDLK_RIGHTBRACKET, Key::RightBracket},
                                  {SDLK_QUOTE, Key::Quote}};

// Holds only where both SDL's codes and the values of Key run on without a gap, as from A to Z:
// SDLK_c is 2 past SDLK_a and gives 'C'.
Key Offset(Key first, int count)
{
    return static_cast<Key>(static_cast<int>(first) + count);
}

// The order matters: on a French layout the key at the place of Q types "a" and is found as A by
// the first test, before its place is asked.
Key FindKey(const SDL_Keysym& symbol)
{
    const SDL_Keycode code = symbol.sym;
    if (code >= SDLK_a && code <= SDLK_z)
        return Offset(Key{'A'}, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9)
        return Offset(Key{'0'}, code - SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return Offset(Key::F1, code - SDLK_F1);
    // SDL puts keypad 0 after 9, so the run starts at 1 and the table holds 0. Keypad 7 is 6 past
    // keypad 1, and the added 1 makes it Num0 + 7.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9)
        return Offset(Key::Num0, code - SDLK_KP_1 + 1);
    for (const KeyPair& pair : kNamedKeys) {
        if (pair.code == code)
            return pair.key;
    }
    // On a layout of another script a letter key goes by its place, so that Ctrl+V still pastes.
    if (symbol.scancode >= SDL_SCANCODE_A && symbol.scancode <= SDL_SCANCODE_Z)
        return Offset(Key{'A'}, symbol.scancode - SDL_SCANCODE_A);
    return Key::None;
}

} // namespace

Key TranslateKey(const SDL_Keysym& symbol)
{
    const Key key = FindKey(symbol);
    const bool typesDigit = (key >= Key::Num0 && key < Key::NumMultiply) || key == Key::NumDecimal;
    // With Num Lock off, such a key is looked up again through its scan code, and the key held for
    // that place is the answer. Others, like the keypad's plus, stay as found.
    return typesDigit && (symbol.mod & KMOD_NUM) == 0 ? GetKeyOfScanCode(GetScanCodeOfKey(key)) : key;
}

KeyModifiers TranslateModifiers(Uint16 modifiers)
{
    // The right Alt key types characters on many layouts, so it is not a modifier.
    return {.ctrl = (modifiers & KMOD_CTRL) != 0,
            .alt = (modifiers & KMOD_LALT) != 0,
            .shift = (modifiers & KMOD_SHIFT) != 0};
}
