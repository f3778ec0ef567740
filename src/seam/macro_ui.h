// The macro actions that work on windows.
#pragma once

#include "base/singleton.h"

class CDrawable;

/// In the order of the macro file's choices.
enum class MacroWindow {
    Configuration,
    Paperdoll,
    Status,
    Journal,
    Skills,
    MageSpellbook,
    Chat,
    Backpack,
    Overview,
    Mail,
    PartyManifest,
    PartyChat,
    NecroSpellbook,
    PaladinSpellbook,
    CombatBook,
    BushidoSpellbook,
    NinjitsuSpellbook,
    Guild,
    SpellWeavingSpellbook,
    QuestLog,
};

class MacroUi : public Singleton<MacroUi> {
public:
    virtual ~MacroUi() = default;

    /// Does the interface's share. True when the interface has opened the window by itself and asked the server for
    /// what it shows; else the core asks the server for it.
    virtual bool OpenWindow(MacroWindow window) = 0;
    virtual void CloseWindow(MacroWindow window) = 0;
    virtual void SetWindowMinimized(MacroWindow window, bool minimized) = 0;
    virtual void CloseAllWindows() = 0;

    virtual bool IsOnScreen(const CDrawable& object) const = 0;
    virtual void PasteClipboard() = 0;
    virtual void AskToQuit() = 0;
};
