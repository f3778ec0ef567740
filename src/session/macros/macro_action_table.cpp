// What each macro action of `client` does.
#include "chat/outgoing_speech.h"
#include "data/enabled_features.h"
#include "data/strings.h"
#include "net/requests/text_requests.h"
#include "net/requests/typed_command.h"
#include "net/requests/world_requests.h"
#include "net/session_state.h"
#include "seam/status_ui.h"
#include "seam/world_presenter_2d.h"
#include "session/desktop/desktop.h"
#include "session/macros/macro_actions.h"
#include "session/macros/macro_runner.h"
#include "session/macros/target_actions.h"
#include "settings/options.h"
#include "settings/play_settings.h"
#include "settings/server_settings.h"
#include "settings/window_settings.h"
#include "settings/world_view_settings.h"
#include "world/combat/weapon_abilities.h"
#include "world/magic/spellbook.h"
#include "world/object_actions.h"
#include "world/objects/target_mode.h"
#include "world/objects/world_objects.h"
#include "world/update_range.h"
#include "world/walking/path_walker.h"
#include "world/walking/walk_queue.h"
#include "world/war_mode.h"

namespace {

using Action = const MacroAction&;
using Type = MacroActionType;
using Argument = MacroArgument;

// Command numbers that are sent as they stand, through `BuildTextCommandPacket`, which also takes
// the named values of `TextCommand`.
constexpr TextCommand kOpenDoorCommand{0x58};
constexpr TextCommand kVirtueCommand{0xF4};
constexpr std::uint16_t kEquipLastWeaponCommand = 30;

/// Adapts an operation that cannot fail, whether it takes the action, its choice or nothing.
template <auto Operation>
bool Do(Action action)
{
    // The branch is picked at compile time, so the calls not taken need not compile.
    // `Do<OpenDoor>` passes nothing, `Do<Walk>` passes `action.choice`, and `Do<Gesture>` passes
    // the whole action because it accepts neither of the other two.
    if constexpr (std::is_invocable_v<decltype(Operation)>)
        Operation();
    else if constexpr (std::is_invocable_v<decltype(Operation), int>)
        Operation(action.choice);
    else
        Operation(action);
    // True tells the macro runner to drop the action and go on, even when the operation found
    // nothing to do, as `Cast` does with spell 0.
    return true;
}

/// For the actions of the target system, which `CurrentStatusGump` switches off.
template <auto Operation>
bool DoWithTargetSystem(Action action)
{
    // With the setting on, the operation is not run but the action still counts as done, so a
    // macro goes on past it instead of trying it again.
    return WindowSettings::Get().currentStatusGump || Do<Operation>(action);
}

// Gives a function of a number the signature of one that takes the action. `Do` then hands it the
// whole action, and the number comes from the typed text instead of `choice`, which stays 0 for
// text arguments.
template <void (*Operation)(int)>
void WithNumber(Action action)
{
    // The bound leaves room for arithmetic on the number, such as the `+ 1` in `Delay`: a text
    // read as 5,000,000 is passed on as 1,000,000.
    constexpr int kLargest = 1'000'000;
    Operation(std::clamp(UniStrToInt(action.text), -kLargest, kLargest));
}

// Wraps a member function in a plain one without parameters, the first form that `Do` tests for.
template <void (MacroUi::*Operation)()>
void TellUi()
{
    (MacroUi::Get().*Operation)();
}

void ToggleBuffBar()
{
    // `Find` may give null, and then the action does nothing and still counts as done.
    if (BuffBarUi* bar = BuffBarUi::Find())
        bar->ToggleBuffBar();
}

// The kind of speech is a template argument, since the table can hold only plain functions: four
// rows share this body without looking at the action's type.
template <SpeechType Kind>
void Speak(Action action)
{
    SayUnicode(action.text, Kind);
}

void Walk(int octant)
{
    // Following ends before the step is requested, so that the macro's own direction is what
    // counts from here on.
    StopFollowing();
    RequestWalkStep(octant, Pace::ByCursor);
}

void ToggleWar()
{
    ToggleWarMode();
}

void Open(int window)
{
    // Opening goes through the shared function because some windows must first be requested from
    // the server, while `Close` needs only the interface.
    OpenWindowByIndex(MacroWindow{window});
}

void Close(int window)
{
    MacroUi::Get().CloseWindow(MacroWindow{window});
}

void Resize(Action action)
{
    // Minimize and Maximize share this function, so it takes the whole action and lets the type
    // decide: Minimize passes true, Maximize false.
    MacroUi::Get().SetWindowMinimized(MacroWindow{action.choice}, action.type == Type::Minimize);
}

void OpenDoor()
{
    SendPacket(BuildTextCommandPacket(kOpenDoorCommand, ""));
}

void Gesture(Action action)
{
    // Only `Bow` is tested for; an action of another type that is pointed here salutes.
    SendPacket(BuildTextCommandPacket(TextCommand::Action, action.type == Type::Bow ? "bow" : "salute"));
}

void InvokeVirtue(int virtue)
{
    // The virtue travels as decimal text, so choice 3 is sent as "3".
    SendPacket(BuildTextCommandPacket(kVirtueCommand, std::to_string(virtue)));
}

void UseLastSkill()
{
    // An optional tells "no skill yet" apart from skill number 0, which is used like the others.
    // `UseSkill` stores the same number again.
    if (const auto skill = MacroRunner::Get().lastSkill)
        UseSkill(*skill);
}

void Cast(int spell)
{
    // Spell 0 stands for no spell. `ChoiceOfName` also falls back to 0 when a macro file names a
    // spell it does not know, so such an action casts nothing.
    if (spell != 0)
        CastSpell(spell);
}

void CastLastSpell()
{
    // Goes through `Cast` for its check on 0, so nothing is sent when no last spell is recorded.
    Cast(SpellState::Get().lastSpell);
}

void UseLastObject()
{
    // What is remembered is a serial, not a pointer, because the object may be gone by now. It is
    // looked up on each use, and a serial that finds nothing is passed over.
    const Serial last = ObjectActions::Get().lastObject;
    if (CItem* object = last != 0 ? FindObjectBySerial(last) : nullptr)
        UseObject(*object);
}

// Stands in the table without `Do` because it can fail. On false the runner keeps the action at
// the front and tries it again at its next step, so LastTarget waits for a cursor for a while. The
// eleventh failure within one macro stops the macro.
bool TargetLast(Action)
{
    if (!IsTargetMode())
        return false;
    // With no last target the cursor stays up, but the action counts as done: trying again would
    // not produce a target.
    if (const auto& last = TargetMode::Get().lastTarget)
        AnswerTargetCursor(*last);
    return true;
}

void TargetSelf()
{
    // Unlike `TargetLast`, this does not wait. Without a cursor the action is spent, so a macro
    // that has just cast a spell needs WaitForTarg before it.
    if (IsTargetMode())
        AnswerTargetCursor({GetPlayer().GetSerial(), GetPlayer().Position(), GetPlayer().graphic});
}

void AttackLast()
{
    // Out of the world the last target is one of a world that has gone.
    const auto& last = TargetMode::Get().lastTarget;
    // A last target with serial 0 names nothing that could be attacked, so it gets the same
    // message as having none.
    if (last && last->serial != 0 && IsInWorld())
        SendPacket(BuildAttackRequest(last->serial));
    else
        ShowMacroMessage("You have no last target set.");
}

void Delay(int steps)
{
    // `StepMacro` spends one step on each count, including the one that reaches 0. A delay of 3
    // sets 4, so four steps pass idle and the next action runs on the fifth. A negative number
    // counts as 0 and leaves one idle step.
    MacroRunner::Get().delaySteps = std::max(steps, 0) + 1;
}

void ToggleCircle()
{
    SetOnOffOption("UseCircleTrans", !WorldViewSettings::Get().useCircleTrans);
    // Comes after the option is set, so that the view is drawn again with the new value.
    InvalidateWorldView();
}

void ToggleAlwaysRun()
{
    SetOnOffOption("AlwaysRun", !PlaySettings::Get().alwaysRun);
    // The setting is read again after the change, so the message tells what is now in force.
    ShowMacroMessage(PlaySettings::Get().alwaysRun ? "Always Run is now on." : "Always Run is now off.");
}

void SaveDesktop()
{
    SaveDesktopFile();
    ShowMacroMessage("Done saving desktop.");
}

void StopOpeningContainers()
{
    CancelContainerOpenQueue();
    ShowMacroMessage("Cancelled opening containers.");
}

void UseAbility(Action action)
{
    // Without a character in the world there is no weapon, and nobody to fight with none.
    if (!IsInWorld())
        return;
    const bool primary = action.type == Type::PrimaryAbility;
    // Without the object-properties flag and without an edit server, the two actions are the
    // wrestling moves, primary for disarm and secondary for stun. Otherwise they choose one of the
    // current weapon's abilities. The macro file's older names "WresDisarm" and "WresStun" map to
    // the same pair.
    if (!HasCharacterListFlag(CharacterListFlag::ObjectProperties) && !ServerSettings::Get().HasEditServer())
        return primary ? SendWrestleDisarmRequest() : SendWrestleStunRequest();
    SetCurrentWeaponAbility(primary ? GetPrimaryAbility() : GetSecondaryAbility());
}

void EquipLastWeapon()
{
    // A chosen ability belongs to the weapon in hand, which this request is about to change, so it
    // is dropped before the packet goes out.
    ClearCurrentWeaponAbility();
    UpdateWeaponAbilities();
    SendPacket(BuildTypedCommandPacket(GetPlayer().GetSerial(), kEquipLastWeaponCommand));
}

void ToggleTargetSystem()
{
    // The setting works in reverse: true switches the target system off, as `DoWithTargetSystem`
    // shows. This action itself is run by plain `Do`; behind that check it could switch the system
    // off but never on again.
    SetCurrentStatusGump(!WindowSettings::Get().currentStatusGump, true);
}

// Each row ties a type to its name, the kind of its argument and the function that runs it. The
// names are also what the macro file holds, compared exactly, so changing one makes saved lines
// with the old name unreadable unless it joins the older names in the macro file code. The
// argument decides whether the rest of a line is kept as text or looked up as a choice. A null
// function, as for Command, makes the runner pass over the action.
constexpr MacroActionInfo kActions[] = {
    {Type::Say, "Say", Argument::Text, Do<Speak<kNormalSpeech>>},
    {Type::Emote, "Emote", Argument::Text, Do<Speak<kEmoteSpeech>>},
    {Type::Whisper, "Whisper", Argument::Text, Do<Speak<kWhisperSpeech>>},
    {Type::Yell, "Yell", Argument::Text, Do<Speak<kYellSpeech>>},
    {Type::Walk, "Walk", Argument::Direction, Do<Walk>},
    {Type::WarPeace, "War/Peace", Argument::None, Do<ToggleWar>},
    {Type::Paste, "Paste", Argument::None, Do<TellUi<&MacroUi::PasteClipboard>>},
    {Type::Open, "Open", Argument::Window, Do<Open>},
    {Type::Close, "Close", Argument::Window, Do<Close>},
    {Type::Minimize, "Minimize", Argument::SizableWindow, Do<Resize>},
    {Type::Maximize, "Maximize", Argument::SizableWindow, Do<Resize>},
    {Type::OpenDoor, "OpenDoor", Argument::None, Do<OpenDoor>},
    {Type::UseSkill, "UseSkill", Argument::Skill, Do<UseSkill>},
    {Type::LastSkill, "LastSkill", Argument::None, Do<UseLastSkill>},
    {Type::CastSpell, "CastSpell", Argument::Spell, Do<Cast>},
    {Type::LastSpell, "LastSpell", Argument::None, Do<CastLastSpell>},
    {Type::LastObject, "LastObject", Argument::None, Do<UseLastObject>},
    {Type::Bow, "Bow", Argument::None, Do<Gesture>},
    {Type::Salute, "Salute", Argument::None, Do<Gesture>},
    {Type::QuitGame, "QuitGame", Argument::None, Do<TellUi<&MacroUi::AskToQuit>>},
    {Type::AllNames, "AllNames", Argument::None, Do<RequestAllNames>},
    {Type::LastTarget, "LastTarget", Argument::None, TargetLast},
    {Type::TargetSelf, "TargetSelf", Argument::None, Do<TargetSelf>},
    {Type::ArmDisarm, "Arm/Disarm", Argument::Hand, Do<ArmOrDisarm>},
    {Type::WaitForTarget, "WaitForTarg", Argument::None, Do<SetMacroWaitForTarget>},
    {Type::TargetNext, "TargetNext", Argument::None, Do<TargetNext>},
    {Type::AttackLast, "AttackLast", Argument::None, Do<AttackLast>},
    {Type::Delay, "Delay", Argument::Text, Do<WithNumber<Delay>>},
    {Type::CircleTrans, "CircleTrans", Argument::None, Do<ToggleCircle>},
    {Type::Command, "Command", Argument::Text, nullptr},
    {Type::CloseGumps, "CloseGumps", Argument::None, Do<TellUi<&MacroUi::CloseAllWindows>>},
    {Type::AlwaysRun, "AlwaysRun", Argument::None, Do<ToggleAlwaysRun>},
    {Type::SaveDesktop, "SaveDesktop", Argument::None, Do<SaveDesktop>},
    {Type::KillGumpOpen, "KillGumpOpen", Argument::None, Do<StopOpeningContainers>},
    {Type::PrimaryAbility, "PrimaryAbility", Argument::None, Do<UseAbility>},
    {Type::SecondaryAbility, "SecondaryAbility", Argument::None, Do<UseAbility>},
    {Type::EquipLastWeapon, "EquipLastWeapon", Argument::None, Do<EquipLastWeapon>},
    {Type::SetUpdateRange, "SetUpdateRange", Argument::Text, Do<WithNumber<SetUpdateRange>>},
    {Type::ModifyUpdateRange, "ModifyUpdateRange", Argument::Text, Do<WithNumber<AddUpdateRange>>},
    {Type::IncreaseUpdateRange, "IncreaseUpdateRange", Argument::None, Do<IncreaseUpdateRange>},
    {Type::DecreaseUpdateRange, "DecreaseUpdateRange", Argument::None, Do<DecreaseUpdateRange>},
    {Type::MaxUpdateRange, "MaxUpdateRange", Argument::None, Do<SetMaxUpdateRange>},
    {Type::MinUpdateRange, "MinUpdateRange", Argument::None, Do<SetMinUpdateRange>},
    {Type::DefaultUpdateRange, "DefaultUpdateRange", Argument::None, Do<SetMaxUpdateRange>},
    {Type::UpdateRangeInfo, "UpdateRangeInfo", Argument::None, Do<ShowUpdateRange>},
    {Type::EnableRangeColor, "EnableRangeColor", Argument::None, Do<ColorOutOfRangeOn>},
    {Type::DisableRangeColor, "DisableRangeColor", Argument::None, Do<ColorOutOfRangeOff>},
    {Type::ToggleRangeColor, "ToggleRangeColor", Argument::None, Do<ToggleColorOutOfRange>},
    {Type::InvokeVirtue, "InvokeVirtue", Argument::Virtue, Do<InvokeVirtue>},
    {Type::SelectNext, "SelectNext", Argument::Category, DoWithTargetSystem<SelectNext>},
    {Type::SelectPrevious, "SelectPrevious", Argument::Category, DoWithTargetSystem<SelectPrevious>},
    {Type::SelectNearest, "SelectNearest", Argument::Category, DoWithTargetSystem<SelectNearest>},
    {Type::AttackSelectedTarget, "AttackSelectedTarget", Argument::None, DoWithTargetSystem<AttackSelectedTarget>},
    {Type::UseSelectedTarget, "UseSelectedTarget", Argument::None, DoWithTargetSystem<UseSelectedTarget>},
    {Type::CurrentTarget, "CurrentTarget", Argument::None, DoWithTargetSystem<AnswerWithSelectedTarget>},
    {Type::ToggleTargetSystem, "TargetSystemOn/Off", Argument::None, Do<ToggleTargetSystem>},
    {Type::ToggleBuffIconWindow, "ToggleBuffIconWindow", Argument::None, Do<ToggleBuffBar>},
    {Type::BandageSelf, "BandageSelf", Argument::None, DoWithTargetSystem<BandageSelf>},
    {Type::BandageTarget, "BandageTarget", Argument::None, DoWithTargetSystem<BandageTarget>},
};

} // namespace

// The span points into a constant array that lasts as long as the program, so callers may keep it.
std::span<const MacroActionInfo> ClientMacroActions()
{
    return kActions;
}
