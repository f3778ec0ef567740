/*
 * Supplies the 3D program's macro table, mixing entries copied from the shared client table with
 * handlers of its own for speech, targets, zoom and the command line. The handlers reach the
 * interface through the hooks in MacroActions3D, which may be empty and are tested before each
 * call. They find the view anew on every run, so they do nothing to the camera while there is
 * none. Two more entry points serve callers outside the table: one routes a typed line by its
 * first character, the other turns a zoom into an update range.
 */
#include "client3d/scene/world/macro_actions_3d.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/report.h"
#include "chat/conference.h"
#include "chat/outgoing_speech.h"
#include "chat/typed_commands.h"
#include "client3d/scene/world/game_view_3d.h"
#include "data/mob_types.h"
#include "net/session_state.h"
#include "seam/shell_ui.h"
#include "session/macros/macro_actions.h"
#include "session/macros/target_actions.h"
#include "world/objects/target_mode.h"
#include "world/objects/world_objects.h"
#include "world/update_range.h"

namespace {

using Type = MacroActionType;
using Argument = MacroArgument;

// Searches the shared table for the type, whose entry BuildTable then copies with its handler. A
// type that is not there ends in ReportFatal when the table is first built, not when a player
// first runs the macro.
const MacroActionInfo& Shared(Type type)
{
    for (const MacroActionInfo& info : ClientMacroActions()) {
        if (info.type == type)
            return info;
    }
    ReportFatal("The macro action %d has no shared form.\n", static_cast<int>(type));
}

// The speech type is a template argument because a table entry holds a handler that receives
// nothing but the action. An empty text sends nothing, yet the action counts as done.
template <SpeechType Kind>
bool Speak(const MacroAction& action)
{
    if (!action.text.empty())
        SayUnicode(action.text, Kind);
    return true;
}

// Unlike Say, whose text is sent whole, this text goes through the routing of typed lines, so
// "!Stop" yells "Stop".
bool RunCommand(const MacroAction& action)
{
    SendSpeechLine3D(action.text);
    return true;
}

bool RecallCommand(const MacroAction& action)
{
    // PrevCommand and NextCommand share this handler, and the action's type alone decides the
    // direction.
    if (const auto& recall = MacroActions3D::Get().recallCommandLine)
        recall(action.type == Type::PrevCommand);
    return true;
}

bool HoldsItem()
{
    const auto& holds = MacroActions3D::Get().holdsItem;
    // With no hook set, the hands count as free.
    return holds && holds();
}

/// With an item on the mouse the hands are taken: neither a weapon nor a bandage is reached for.
bool ArmOrDisarmWithFreeHands(const MacroAction& action)
{
    if (!HoldsItem())
        ArmOrDisarm(action.choice);
    return true;
}

/// Waits for a request; without a last target to answer it with, the request only ends.
bool TargetLast(const MacroAction&)
{
    // False means that the action is not done yet; the other handlers defined here always return
    // true.
    if (!IsTargetMode())
        return false;
    if (const auto& last = TargetMode::Get().lastTarget)
        AnswerTargetCursor(*last);
    else
        LeaveTargetMode();
    return true;
}

bool StopReopening(const MacroAction&)
{
    if (const auto& cancel = MacroActions3D::Get().cancelReopening)
        cancel();
    ShowMacroMessage("Cancelled opening containers");
    return true;
}

bool Zoom(const MacroAction& action)
{
    if (CGameView3D* view = CGameView3D::Find())
        view->ZoomStep(action.type == Type::ZoomIn ? 1.0F : -1.0F);
    return true;
}

bool ToggleZoomLock(const MacroAction&)
{
    bool& locked = MacroActions3D::Get().zoomLocksUpdateRange;
    locked = !locked;
    // Applies the new lock to the present zoom at once, without waiting for the next zoom change.
    // When the lock has just been released this call returns early, and the range stays where it
    // was.
    if (const CGameView3D* view = CGameView3D::Find())
        FollowZoomWithUpdateRange(view->GetZoom(), view->GetMaxZoom());
    ShowMacroMessage(locked ? "Update range locked to zoom." : "Update range not locked to zoom.");
    return true;
}

bool EchoCameraDistance(const MacroAction&)
{
    const CGameView3D* view = CGameView3D::Find();
    char text[64];
    std::snprintf(text, sizeof text, "Current camera distance is %.2f", view != nullptr ? view->GetZoom() : 0.0F);
    ShowMacroMessage(text);
    return true;
}

bool DefaultCameraDistance(const MacroAction&)
{
    if (CGameView3D* view = CGameView3D::Find())
        view->ResetZoom();
    return true;
}

bool SetCameraDistance(const MacroAction& action)
{
    // The scan reads a leading number and ignores what follows, so "12.5 far" gives 12.5. Text
    // without a number is treated as 0, which is still passed to SetZoom.
    const CAsciiString text = UniStrToAscii(action.text);
    float distance = 0.0F;
    // "nan" and "inf" read as numbers too, and would take the camera out of the world.
    if (std::sscanf(text.c_str(), "%f", &distance) != 1 || !std::isfinite(distance))
        distance = 0.0F;
    if (CGameView3D* view = CGameView3D::Find())
        view->SetZoom(distance);
    return true;
}

/// The actions that need no character in the world: the others do nothing at the login screens.
constexpr Type kOutsideTheWorld[] = {
    Type::Paste,
    Type::QuitGame,
    Type::WaitForTarget,
    Type::TargetNext,
    Type::AttackLast,
    Type::Delay,
    Type::CircleTrans,
    Type::CloseGumps,
    Type::AlwaysRun,
    Type::SaveDesktop,
    Type::KillGumpOpen,
    Type::PrimaryAbility,
    Type::SecondaryAbility,
    Type::PrevCommand,
    Type::NextCommand,
    Type::ZoomIn,
    Type::ZoomOut,
    Type::EchoCameraDistance,
    Type::DefaultCameraDistance,
    Type::SetCameraDistance,
};

// The order of the entries is the numbering used by the macro file, so shared and own entries are
// interleaved here instead of grouped: Say is first, Walk fifth and LastTarget twenty-second. An
// entry inserted in the middle would shift the number of every action after it.
std::vector<MacroActionInfo> BuildTable()
{
    std::vector<MacroActionInfo> table;
    const auto shared = [&](std::initializer_list<Type> types) {
        for (const Type type : types)
            table.push_back(Shared(type));
    };
    table.push_back({Type::Say, "Say", Argument::Text, Speak<kNormalSpeech>});
    table.push_back({Type::Emote, "Emote", Argument::Text, Speak<kEmoteSpeech>});
    table.push_back({Type::Whisper, "Whisper", Argument::Text, Speak<kWhisperSpeech>});
    table.push_back({Type::Yell, "Yell", Argument::Text, Speak<kYellSpeech>});
    shared({Type::Walk, Type::WarPeace, Type::Paste, Type::Open, Type::Close, Type::Minimize, Type::Maximize,
            Type::OpenDoor, Type::UseSkill, Type::LastSkill, Type::CastSpell, Type::LastSpell, Type::LastObject,
            Type::Bow, Type::Salute, Type::QuitGame, Type::AllNames});
    table.push_back({Type::LastTarget, "LastTarget", Argument::None, TargetLast});
    shared({Type::TargetSelf});
    table.push_back({Type::ArmDisarm, "Arm/Disarm", Argument::Hand, ArmOrDisarmWithFreeHands});
    shared({Type::WaitForTarget, Type::TargetNext, Type::AttackLast, Type::Delay, Type::CircleTrans});
    table.push_back({Type::Command, "Command", Argument::Text, RunCommand});
    shared({Type::CloseGumps, Type::AlwaysRun});
    // The shell writes this program's own records, and where it cannot it says so and goes on.
    table.push_back({Type::SaveDesktop, "SaveDesktop", Argument::None, [](const MacroAction&) {
                         ShellUi::Get().SaveDesktop();
                         ShowMacroMessage("Done saving desktop.");
                         return true;
                     }});
    // The windows waiting to be reopened are this program's own queue.
    table.push_back({Type::KillGumpOpen, "KillGumpOpen", Argument::None, StopReopening});
    shared({Type::PrimaryAbility, Type::SecondaryAbility, Type::EquipLastWeapon});
    table.push_back({Type::PrevCommand, "PrevCommand", Argument::None, RecallCommand});
    table.push_back({Type::NextCommand, "NextCommand", Argument::None, RecallCommand});
    table.push_back({Type::ZoomIn, "ZoomIn", Argument::None, Zoom});
    table.push_back({Type::ZoomOut, "ZoomOut", Argument::None, Zoom});
    shared({Type::SetUpdateRange, Type::ModifyUpdateRange, Type::IncreaseUpdateRange, Type::DecreaseUpdateRange,
            Type::MaxUpdateRange, Type::MinUpdateRange, Type::DefaultUpdateRange, Type::UpdateRangeInfo,
            Type::EnableRangeColor, Type::DisableRangeColor, Type::ToggleRangeColor});
    table.push_back({Type::ToggleZoomLock, "ToggleZoomLock", Argument::None, ToggleZoomLock});
    table.push_back({Type::EchoCameraDistance, "EchoCameraDistance", Argument::None, EchoCameraDistance});
    table.push_back({Type::DefaultCameraDistance, "DefaultCameraDistance", Argument::None, DefaultCameraDistance});
    table.push_back({Type::SetCameraDistance, "SetCameraDistance", Argument::Text, SetCameraDistance});
    shared({Type::InvokeVirtue});
    // The target system's switch of `client` does not exist here: the bandage is always used.
    table.push_back({Type::BandageSelf, "BandageSelf", Argument::None, [](const MacroAction&) {
                         if (!HoldsItem())
                             BandageSelf();
                         return true;
                     }});
    // Sets the flag on each entry, overwriting the one that came along with a shared copy, so
    // kOutsideTheWorld alone decides: Paste gets true and Walk false.
    for (MacroActionInfo& info : table)
        info.outsideTheWorld = std::ranges::find(kOutsideTheWorld, info.type) != std::end(kOutsideTheWorld);
    return table;
}

} // namespace

void FollowZoomWithUpdateRange(float zoom, float limit)
{
    const MacroActions3D* actions = MacroActions3D::Find();
    // A limit that is not above the nearest zoom would make the division below one by zero or by a
    // negative number. Written as a negated comparison, the test also turns away a limit that is
    // not a number.
    if (actions == nullptr || !actions->zoomLocksUpdateRange || !IsInWorld() || !(limit > CGameView3D::kMinZoom))
        return;
    // The zoom's place between nearest and farthest becomes the same place between least and
    // greatest range. With a limit of 24, a zoom of 14 gives (14 - 4) / (24 - 4) = 0.5, half of
    // the way; zooms beyond either end are held at that end.
    const float share = std::clamp((zoom - CGameView3D::kMinZoom) / (limit - CGameView3D::kMinZoom), 0.0F, 1.0F);
    const int range = kMinUpdateRange + static_cast<int>(std::lround(share * (kMaxUpdateRange - kMinUpdateRange)));
    // Many small zoom changes round to the same range, and only a different one is asked for.
    if (range != UpdateRange::Get().desired)
        SetUpdateRange(range);
}

std::span<const MacroActionInfo> KretdMacroActions()
{
    // Built once, on the first call, and kept until the program ends, so the returned span stays
    // valid for its callers.
    static const std::vector<MacroActionInfo> kTable = BuildTable();
    return kTable;
}

void SendSpeechLine3D(std::u16string_view text)
{
    if (text.empty())
        return;
    // The first character is cut off in every case, the default one included: " Hello" says
    // "Hello", while "Hello" would say "ello". The test for an empty line must come first, as
    // there would be no character to read.
    const char16_t kind = text[0];
    const std::u16string_view rest = text.substr(1);
    switch (kind) {
    case u'!':
        return SayUnicode(rest, kYellSpeech);
    case u':':
        return SayUnicode(rest, kEmoteSpeech);
    case u';':
        return SayUnicode(rest, kWhisperSpeech);
    case u'\\':
        return SayUnicode(rest, kGuildSpeech);
    case u'|':
        return SayUnicode(rest, kAllianceSpeech);
    case u'/':
        return RunPartyCommand(rest);
    case u'`':
        return SendChatText(rest);
    case u'.':
    case u'=':
        // The player's graphic is checked first, so a player who may not use commands never
        // reaches RunClientCommand. If that refuses the line, or the player may not use it, the
        // rest is spoken normally without its leading sign. This branch reads the player, so it
        // needs a character in the world; the Command macro is accordingly not listed in
        // kOutsideTheWorld.
        if (CMobTypeTable::MayUseCommands(GetPlayer().graphic) && RunClientCommand(rest))
            return;
        return SayUnicode(rest, kNormalSpeech);
    default:
        return SayUnicode(rest, kNormalSpeech);
    }
}
