/*
 * Routes what the keyboard sends. A key press first updates the walk, is then tried as a shortcut
 * or macro, and only what is left may go to hooks_.keyInput. Characters come separately through
 * OnChar and end at the same hook, which leads to HandleKeyInput unless the entry supplied its
 * own. macroCharacter_ ties the two streams together: a key press sets it and the next character
 * consumes it.
 */
#include "client3d/shell/kretd_keys.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "chat/input_line.h"
#include "client3d/scene/model_node.h"
#include "client3d/scene/world/object_views_3d.h"
#include "client3d/shell/kretd_interface.h"
#include "client3d/windows/chat/input_line.h"
#include "client3d/windows/game/housing/house_builder.h"
#include "client3d/windows/game/paperdoll/paperdoll_gump.h"
#include "client3d/windows/help/context_help.h"
#include "net/session_state.h"
#include "platform/frame_host.h"
#include "session/macros/macro_runner.h"
#include "settings/settings.h"
#include "world/objects/bodies.h"
#include "world/objects/target_mode.h"
#include "world/objects/world_objects.h"
#include "world/war_mode.h"

KretdKeys::KretdKeys(KretdHooks& hooks, FrameHost& host, KretdInterface& interface,
                     std::function<void()> toggleFullScreen)
    : hooks_(hooks), host_(host), interface_(interface), toggleFullScreen_(std::move(toggleFullScreen))
{
    // The default is written into the caller's hooks and captures this object, so it may be called
    // only while this object lives. A handler given by the entry is kept.
    if (!hooks_.keyInput)
        hooks_.keyInput = [this](char16_t unit) { HandleKeyInput(unit); };
}

void KretdKeys::OnKey(const KeyEvent& key)
{
    const auto scan = static_cast<std::uint32_t>(GetScanCodeOfKey(key.key)) & 0xFFU;
    // The scan code goes into bits 16 to 23, and bit 30 tells that the key was down before this
    // event, as it was for a repeat or a release. A repeated key with scan code 0x1E gives
    // 0x401E0000.
    lastKey_ = KeyMessage{static_cast<std::uint16_t>(static_cast<int>(key.key) & 0xFF),
                          (scan << 16) | (key.repeat || !key.down ? 1U << 30 : 0U)};
    key.down ? OnKeyDown(key) : OnKeyUp(key);
}

void KretdKeys::OnKeyDown(const KeyEvent& key)
{
    walk_.OnKey(key.key, true);
    // If the character of the last macro key never came, it must not swallow the one that this key
    // types.
    macroCharacter_.reset();
    if (TakeShortcut(key))
        return;
    const bool focusKey = (key.key >= Key::PageUp && key.key <= Key::Down) || key.key == Key::Insert ||
                          key.key == Key::Delete || (key.key >= Key::F1 && key.key <= Key{0x7B});
    // The offset keeps key codes apart from typed characters: code 0x71 is sent as 0xE071, while a
    // typed q stays 0x71.
    if (focusKey && interface_.HasKeyboardFocus() && hooks_.keyInput)
        hooks_.keyInput(static_cast<char16_t>(0xE000 + static_cast<int>(key.key)));
}

bool KretdKeys::TakeShortcut(const KeyEvent& key)
{
    // Both switches ignore repeats, or holding the keys would flip them again and again. The
    // modifiers must match exactly, so Ctrl+Alt+Enter does not count as Alt+Enter.
    if (!key.repeat) {
        if (key.key == Key::Enter && key.modifiers == KeyModifiers{.alt = true}) {
            toggleFullScreen_();
            return true;
        }
        if (key.key == Key{'F'} && key.modifiers == KeyModifiers{.ctrl = true, .shift = true}) {
            Settings::Get().footsteps = !Settings::Get().footsteps;
            return true;
        }
    }
    if (key.key == Key::Tab && IsInWorld()) {
        // A requested mode counts ahead of the one the player is in. Tab does not return here, so
        // a macro on Tab can still start.
        const bool atWar = WarMode::Get().requested.value_or(GetPlayer().warMode);
        if (Settings::Get().holdTabForCombat && !atWar)
            ToggleWarMode(true);
        else if (!Settings::Get().holdTabForCombat && !key.repeat)
            ToggleWarMode();
    }
    // Macros are tried before Ctrl+Q and Ctrl+V, so a macro bound to either takes its place.
    if (StartMacroForKey(key.key, key.modifiers)) {
        // Only the character of this key is kept from the line; any other input still comes through.
        const auto code = static_cast<char16_t>(key.key);
        // With Alt+A the code is 'A', and OnChar then drops either 'A' or 'a'.
        if (key.modifiers.alt && std::isalnum(code) != 0)
            macroCharacter_ = code;
        return true;
    }
    // F2 and F7 have the codes of a small q and v, and act as Q and V do.
    constexpr auto kSmallQ = static_cast<Key>('q');
    constexpr auto kSmallV = static_cast<Key>('v');
    if (key.modifiers.ctrl && (key.key == Key{'Q'} || key.key == kSmallQ)) {
        if (CInputGump* line = interface_.CommandLine())
            line->RecallPrevious();
        // The key counts as used even when no line is open.
        return true;
    }
    if (key.modifiers.ctrl && (key.key == Key{'V'} || key.key == kSmallV)) {
        PasteClipboardText();
        return true;
    }
    return false;
}

void KretdKeys::OnKeyUp(const KeyEvent& key)
{
    walk_.OnKey(key.key, false);
    // Acting on the release flips the ears once per press, however long the key is held.
    if (key.key == Key::Escape && key.modifiers.shift && IsInWorld()) {
        earsHidden_ = !earsHidden_;
        ShowEarsAsChosen();
    }
    if (key.key == Key::Tab && Settings::Get().holdTabForCombat && IsInWorld() &&
        WarMode::Get().requested.value_or(GetPlayer().warMode))
        ToggleWarMode(false);
}

void KretdKeys::OnChar(char16_t unit)
{
    // Taken out whether it matches or not, so at most the one next character is dropped.
    const std::optional<char16_t> dropped = std::exchange(macroCharacter_, std::nullopt);
    if (dropped && (unit == *dropped || unit == static_cast<char16_t>(std::tolower(*dropped))))
        return;
    if (hooks_.keyInput)
        hooks_.keyInput(unit);
}

bool KretdKeys::HandleKeyInput(char16_t unit)
{
    constexpr char16_t kEscape = 27;
    constexpr char16_t kTab = 9;
    // Must equal the 0xE000 that OnKeyDown adds, or forwarded keys would not be recognized here.
    constexpr auto kSpecial = static_cast<char16_t>(CElement::kSpecialKey);
    const auto isSpecial = [unit](Key key) { return unit == kSpecial + static_cast<char16_t>(key); };
    InterfaceInput& input = interface_.Input();
    if (unit == kEscape) {
        // Escape takes back the server's question, else the target asked for, else goes to the focus.
        if (!DismissPrompt()) {
            if (IsTargetMode())
                SendTargetCancel();
            else
                input.Key(unit);
        }
        // The house builder's tool is reset whichever of the three took the Escape, and the result
        // tells only about that tool.
        return ResetHouseBuilderTool();
    }
    // An element that takes the key also ends the walk, so that moving through text does not move
    // the player.
    if (input.Key(unit)) {
        walk_.Stop();
        return true;
    }
    if (unit >= kSpecial + static_cast<char16_t>(Key::PageUp) && unit <= kSpecial + static_cast<char16_t>(Key::Down))
        walk_.Start();
    else if (isSpecial(Key::F1))
        OpenContextHelp3D();
    else if (unit == kTab)
        return input.Key(unit);
    return false;
}

void KretdKeys::PasteClipboardText()
{
    if (!hooks_.keyInput)
        return;
    // Goes straight to the hook and not through OnChar, so a pending macroCharacter_ cannot
    // swallow a pasted letter.
    for (const char16_t unit : host_.GetClipboardText())
        hooks_.keyInput(unit);
}

void KretdKeys::StepInWorld()
{
    walk_.Step();
    // Nothing needs repeating while the ears are shown: OnKeyUp has already applied that choice
    // once.
    if (earsHidden_)
        ShowEarsAsChosen();
}

void KretdKeys::ShowEarsAsChosen()
{
    constexpr int kEars = 3001;
    constexpr int kSecondSeriesEars = 2001;
    constexpr int kSecondSeriesBodies[] = {kManBody, kElfManBody};
    const bool secondSeries =
        std::ranges::find(kSecondSeriesBodies, GetPlayer().graphic) != std::end(kSecondSeriesBodies);
    // The part's number depends on the body: kManBody and kElfManBody use 2001, any other graphic
    // 3001.
    const int part = secondSeries ? kSecondSeriesEars : kEars;
    const auto show = [&](CGrannyModelNode* model) {
        if (model != nullptr && model->HasBodyParts())
            model->SetBodyPartHidden(part, earsHidden_);
    };
    // Each step may give null, when there is no 3D view or its model is of another type; show then
    // does nothing.
    auto* view = GetPlayer().View().As<CDrawable3D>();
    CTransformNode* model = view != nullptr ? view->GetModelNode() : nullptr;
    show(model != nullptr ? model->As<CGrannyModelNode>() : nullptr);
    // The player's paperdoll shows the same figure.
    if (interface_.IsStarted())
        for (CPaperdollElement* figure : FindPaperdollFigures(GetPlayer().GetSerial()))
            show(figure->Model());
}
