// The keyboard of the program: the keys and characters that the window sends, to the interface, the macros and the
// world, and the keys that act by themselves (the full screen, the footsteps, war mode, the ears, walking).
#pragma once

#include <functional>
#include <optional>

#include "client3d/shell/keyboard_walk.h"
#include "client3d/shell/kretd_hooks.h"
#include "client3d/ui/interface_manager.h"
#include "platform/input.h"

class FrameHost;
class KretdInterface;

class KretdKeys {
public:
    /// Typed keys go to `hooks.keyInput`, or to the interface's focus when it has none.
    KretdKeys(KretdHooks& hooks, FrameHost& host, KretdInterface& interface, std::function<void()> toggleFullScreen);

    void OnKey(const KeyEvent& key);
    void OnChar(char16_t unit);
    /// A typed character, or a key for the focus as 0xE000 + the key. Escape answers the server's question with
    /// nothing or cancels the target; a direction key that no element takes walks; F1 opens the help.
    bool HandleKeyInput(char16_t unit);
    /// The clipboard's text, character by character, as if typed.
    void PasteClipboardText();
    /// Once a frame in the world: the keyboard's walk steps, and a model dressed anew loses its ears again.
    void StepInWorld();
    std::optional<KeyMessage> LastKey() const { return lastKey_; }

private:
    void OnKeyDown(const KeyEvent& key);
    /// Alt+Enter, Ctrl+Shift+F, Tab, a macro's key, Ctrl+Q and Ctrl+V. True when the key did its work here.
    bool TakeShortcut(const KeyEvent& key);
    void OnKeyUp(const KeyEvent& key);
    /// The ears of the player's model, hidden or shown as Shift+Escape last chose.
    void ShowEarsAsChosen();

    KretdHooks& hooks_;
    FrameHost& host_;
    KretdInterface& interface_;
    std::function<void()> toggleFullScreen_;
    /// The character that a key which started a macro with Alt down types next; it is not typed.
    std::optional<char16_t> macroCharacter_;
    bool earsHidden_ = false;
    std::optional<KeyMessage> lastKey_;
    KeyboardWalk walk_;
};
