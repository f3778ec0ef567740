/*
 * Turns open windows into desktop records and applies stored records to windows again. The lookup
 * by kind rests on the same self-description that saving uses.
 */
#include "client2d/windows/desktop/desktop_window.h"

#include "client2d/ui/gump_manager.h"

DesktopRecord DescribePlace(DesktopKind kind, const CGump& window)
{
    return {.kind = kind,
            .at = window.Position(),
            .minimized = window.IsMinimized(),
            .size = window.GetSize(),
            .serial = window.owner,
            .open = true};
}

void ApplyPlace(CGump& window, const DesktopRecord& record)
{
    // A window without minimized art stays open even if its record says minimized; it is still
    // moved.
    if (record.minimized && window.minimizedArt != kNoGumpArt)
        window.Minimize();
    window.MoveTo(record.at, true);
}

std::optional<DesktopRecord> ApplyPendingPlaces(CGump& window, DesktopKind kind)
{
    // These two are told apart by their owner; for the others the kind alone finds the place.
    const bool bySerial = kind == DesktopKind::Container || kind == DesktopKind::Spellbook;
    const std::optional<DesktopRecord> record = bySerial ? TakePendingPlace(window.owner) : TakePendingPlace(kind);
    if (record)
        ApplyPlace(window, *record);
    return record;
}

CGump* FindDesktopWindow(DesktopKind kind)
{
    return FindGumpIf<CGump>([kind](const CGump& gump) {
        // Windows that are no DesktopWindow, or that save nothing, never match.
        const auto* window = gump.As<DesktopWindow>();
        const auto record = window ? window->SaveToDesktop() : std::nullopt;
        return record && record->kind == kind;
    });
}
