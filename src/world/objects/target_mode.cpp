/*
 * Holds one target cursor at a time: entering stores a callback, PickTarget runs it on what was
 * clicked, and leaving clears it. The answers to a server's request meet in SendAnswer, which
 * replies with the cursor id and type kept in TargetMode and then leaves the mode.
 * RequestTargetByName brings a callback of its own, which sends a text command instead. Entering
 * again replaces the stored callback without running it.
 */
#include "world/objects/target_mode.h"

#include "base/text.h"
#include "net/requests/text_requests.h"
#include "net/requests/world_requests.h"
#include "seam/hud_ui.h"
#include "seam/shell_ui.h"
#include "world/objects/item.h"
#include "world/objects/mobile.h"
#include "world/objects/targeting_hooks.h"
#include "world/objects/world_hooks.h"

namespace {

/// What the command says about the pick: nothing for one that does not fit the kind.
std::optional<std::string> DescribeTarget(TargetKind kind, CDrawable& picked)
{
    // A location fits whatever was picked. The leading space separates the target from the serial
    // or name that it is appended to.
    if (kind == TargetKind::Location)
        return Format(" %d %d %d", picked.x, picked.y, picked.z);
    if (const CItem* object = AsItem(&picked))
        return Format(" %d", static_cast<int>(object->GetSerial()));
    return std::nullopt;
}

// A serial other than 0 wins over the name: serial 3000 with the target " 1200 800 5" is sent as
// "3000 1200 800 5".
void SendNamedCommand(const std::string& name, Serial serial, const std::string& target)
{
    if (serial != 0)
        SendPacket(BuildTextCommandPacket(TextCommand::UseBySerial, Format("%d", static_cast<int>(serial)) + target));
    else
        SendPacket(BuildTextCommandPacket(TextCommand::CastByName, name + target));
}

void SendAnswer(bool isLocation, const LastTarget& target)
{
    TargetMode& mode = TargetMode::Get();
    SendPacket(
        BuildTargetResponse({isLocation, mode.cursorId, mode.cursorType, target.serial, target.at, target.graphic}));
    // Cleared only after the packet has been built from it. The cursor id stays.
    mode.cursorType = 0;
    LeaveTargetMode();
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
    WorldHooks::Get().cancelPlacement();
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

void SendTargetResponse(CDrawable& picked)
{
    LastTarget target{.at = picked.Position()};
    // Land leaves graphic and serial at 0, a static fills in the graphic alone, and an item or
    // mobile fills in both.
    if (const CTileObject* object = AsTileObject(&picked))
        target.graphic = object->graphic;
    if (const CItem* item = AsItem(&picked))
        target.serial = item->GetSerial();

    if (!picked.IsPlayer()) {
        if (const CMobile* mobile = AsMobile(&picked))
            TargetingHooks::Get().mobileTargeted(*mobile);
        TargetMode::Get().lastTarget = target;
    }
    AnswerTargetCursor(target);
}

void AnswerTargetCursor(const LastTarget& target)
{
    // Without a serial the answer is a location, so a static goes out by its place and graphic.
    SendAnswer(target.serial == 0, target);
}

void SendTargetCancel()
{
    constexpr TilePos kNowhere{0xFFFF, 0xFFFF, 0};
    // Serial 0 would make this a location in AnswerTargetCursor, so the cancel calls SendAnswer
    // itself. The last target stays as it was.
    SendAnswer(false, {.at = kNowhere});
    if (NameAnswerUi* field = NameAnswerUi::Find())
        field->StopAwaitingName();
}

void RequestTargetByName(const std::string& name, TargetKind kind, Serial serial)
{
    if (kind == TargetKind::None) {
        SendNamedCommand(name, serial, "");
        LeaveTargetMode();
        return;
    }
    EnterTargetMode([name, kind, serial](CDrawable& picked) {
        // A pick that does not fit, such as a static for an object, sends nothing but still ends
        // target mode.
        if (const std::optional<std::string> target = DescribeTarget(kind, picked))
            SendNamedCommand(name, serial, *target);
        LeaveTargetMode();
    });
}
