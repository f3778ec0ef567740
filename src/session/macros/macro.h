// A macro binds a key to a list of actions. See macro_file.h for keeping them and macro_runner.h for running them.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/singleton.h"
#include "base/text.h"
#include "platform/keys.h"

constexpr std::size_t kMaxMacroActions = 10;
constexpr std::size_t kMaxMacroNameLength = 30;

enum class MacroActionType {
    None,
    Say,
    Emote,
    Whisper,
    Yell,
    Walk,
    WarPeace,
    Paste,
    Open,
    Close,
    Minimize,
    Maximize,
    OpenDoor,
    UseSkill,
    LastSkill,
    CastSpell,
    LastSpell,
    LastObject,
    Bow,
    Salute,
    QuitGame,
    AllNames,
    LastTarget,
    TargetSelf,
    ArmDisarm,
    WaitForTarget,
    TargetNext,
    AttackLast,
    Delay,
    CircleTrans,
    Command,
    CloseGumps,
    AlwaysRun,
    SaveDesktop,
    KillGumpOpen,
    PrimaryAbility,
    SecondaryAbility,
    EquipLastWeapon,
    SetUpdateRange,
    ModifyUpdateRange,
    IncreaseUpdateRange,
    DecreaseUpdateRange,
    MaxUpdateRange,
    MinUpdateRange,
    DefaultUpdateRange,
    UpdateRangeInfo,
    EnableRangeColor,
    DisableRangeColor,
    ToggleRangeColor,
    InvokeVirtue,
    SelectNext,
    SelectPrevious,
    SelectNearest,
    AttackSelectedTarget,
    UseSelectedTarget,
    CurrentTarget,
    ToggleTargetSystem,
    ToggleBuffIconWindow,
    BandageSelf,
    BandageTarget,
    // Only in the 3D program.
    PrevCommand,
    NextCommand,
    ZoomIn,
    ZoomOut,
    ToggleZoomLock,
    EchoCameraDistance,
    DefaultCameraDistance,
    SetCameraDistance,
};

struct MacroAction {
    MacroActionType type = MacroActionType::None;
    int choice = 0;      ///< The direction, window, skill, spell, hand, virtue or category.
    CUnicodeString text; ///< What is said, or a number.

    bool operator==(const MacroAction&) const = default;
};

struct Macro {
    Key key = Key::None;
    KeyModifiers modifiers;
    std::vector<MacroAction> actions;
    CUnicodeString name; ///< Given in the 3D program's editor; empty where the keys name the macro.

    bool operator==(const Macro&) const = default;
};

enum class MacroArgument { None, Text, Direction, Window, SizableWindow, Skill, Spell, Hand, Virtue, Category };

struct MacroActionInfo {
    MacroActionType type;
    std::string_view name; ///< In the file and in the editor.
    MacroArgument argument;
    /// False when the action cannot run yet and should be tried again. Null for one that is only kept in the file.
    bool (*run)(const MacroAction& action);
    /// Runs also while no character is in the world: at the login screens and the character list.
    bool outsideTheWorld = false;
};

std::span<const MacroActionInfo> ClientMacroActions();

/// The table and the file name are those of `client`.
struct Macros : Singleton<Macros> {
    std::span<const MacroActionInfo> actions = ClientMacroActions();
    std::string_view fileName = "macros2d.txt";

    std::vector<Macro> list;           ///< A macro's place here is its number.
    std::vector<std::string> keyNames; ///< By scan code.
};

/// Null when the program has no such action.
const MacroActionInfo* FindMacroAction(MacroActionType type);
MacroArgument GetMacroArgument(MacroActionType type);

struct MacroChoice {
    int id = 0;
    std::string name;  ///< In the file.
    std::string label; ///< In the editor; empty for one that it does not offer.
};

/// In the order in which the editor lists them.
std::vector<MacroChoice> GetMacroChoices(MacroArgument argument);

/// Every key has a name that `FindKeyByName` leads back to it: that of keynames.txt where possible.
std::string GetMacroKeyName(Key key);
/// The text that stands for a macro: Ctrl-, Alt- and Shift- as they are held, and the key's name.
CUnicodeString MacroDisplayName(const Macro& macro);
std::optional<Key> FindKeyByName(std::string_view name);
