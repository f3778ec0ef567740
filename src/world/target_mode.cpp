/*
 * Waits for the player to pick something in the world and hands the pick to the callback given to
 * EnterTargetMode. RequestTargetByName builds on this: it sends a command at once if no target is
 * needed, or else leaves the sending to a callback that PickTarget runs and that then ends the
 * mode.
 */
#include "world/target_mode.h"

#include "base/text.h"
#include "net/requests/text_requests.h"
#include "seam/shell_ui.h"
#include "world/housing/multi_placement.h"
#include "world/objects/item.h"

namespace {

/// What the command says about the pick: nothing for one that does not fit the kind.
std::optional<std::string> DescribeTarget(TargetKind kind, CDrawable& picked)
{
    // A location can be read from anything picked; the other kinds need an item.
    if (kind == TargetKind::Location)
        return Format(" %d %d %d", picked.x, picked.y, picked.z);
    if (const CItem* object = AsItem(&picked))
        return Format(" %d", static_cast<int>(object->GetSerial()));
    return std::nullopt;
}

void SendNamedCommand(const std::string& name, Serial serial, const std::string& target)
{
    // The target brings its own leading space: serial 77 with the location 10 20 5 gives "77 10 20
    // 5".
    if (serial != 0)
        SendPacket(BuildTextCommandPacket(TextCommand::UseBySerial, Format("%d", static_cast<int>(serial)) + target));
    else
        SendPacket(BuildTextCommandPacket(TextCommand::CastByName, name + target));
}

} // namespace

bool IsTargetMode()
{
    return TargetMode::Get().active;
}

void EnterTargetMode(TargetCallback callback)
{
    TargetMode& mode = TargetMode::Get();
    mode.active = true;
    mode.callback = std::move(callback);
    ShellUi::Get().OnTargetModeChanged(true);
}

void LeaveTargetMode()
{
    TargetMode& mode = TargetMode::Get();
    mode.active = false;
    mode.callback = nullptr;
    ShellUi::Get().OnTargetModeChanged(false);
    CMultiPlacement::Get().Cancel();
}

bool PickTarget(CDrawable& picked)
{
    if (!IsTargetMode())
        return false;
    // A copy, because leaving target mode drops the callback while it runs.
    if (const TargetCallback callback = TargetMode::Get().callback)
        callback(picked);
    return true;
}

void RequestTargetByName(const std::string& name, TargetKind kind, Serial serial)
{
    if (kind == TargetKind::None) {
        SendNamedCommand(name, serial, "");
        // Also ends a target mode still open from an earlier request.
        LeaveTargetMode();
        return;
    }
    EnterTargetMode([name, kind, serial](CDrawable& picked) {
        // A pick that does not fit sends nothing, yet the mode still ends.
        if (const std::optional<std::string> target = DescribeTarget(kind, picked))
            SendNamedCommand(name, serial, *target);
        LeaveTargetMode();
    });
}
