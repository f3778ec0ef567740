#include "client3d/windows/desktop/desktop_window.h"

#include <array>

#include "client3d/ui/interface_manager.h"
#include "client3d/windows/game/hud/item_properties.h"
#include "client3d/windows/interface_gump.h"

namespace {

/// The windows of the item properties, which share one place.
constexpr int kItemPropertiesIcon = 1605005;
constexpr int kItemProperties = 1605000;

constexpr std::size_t kKinds = static_cast<std::size_t>(DesktopKind::TargetStatus) + 1;

void PlaceItemProperties(const DesktopRecord& record)
{
    for (const int id : {kItemPropertiesIcon, kItemProperties})
        if (CElement* window = FindTopLevelGumpById(nullptr, {id})) {
            ApplyPlace3D(*window, record);
            // The window comes back to this place whenever its mode puts it where it stands.
            if (auto* properties = window->As<CItemPropertiesGump>())
                properties->home = {window->x, window->y};
        }
}

std::array<DesktopOpener, kKinds>& Openers()
{
    static std::array<DesktopOpener, kKinds> openers = [] {
        std::array<DesktopOpener, kKinds> made{};
        made[static_cast<std::size_t>(DesktopKind::ItemProperties)] = PlaceItemProperties;
        return made;
    }();
    return openers;
}

KretdDesktopWindows* DesktopOwner()
{
    return Singleton<KretdDesktopWindows>::Find();
}

/// The window's record, with its own minimized state: a status bar's record says its look there instead.
std::optional<DesktopRecord> DescribeState(const CElement& window)
{
    const auto* described = window.As<KretdDesktopWindow>();
    std::optional<DesktopRecord> record = described != nullptr ? described->SaveToDesktop() : std::nullopt;
    if (record)
        record->minimized = window.minimized;
    return record;
}

} // namespace

void StoreGumpDesktopState3D(const CElement& window)
{
    KretdDesktopWindows* owner = DesktopOwner();
    if (owner == nullptr || !owner->storeState)
        return;
    if (const std::optional<DesktopRecord> record = DescribeState(window))
        owner->storeState(*record);
}

void RegisterDesktopWindows(InterfaceRegistry& registry)
{
    registry.closedByPlayer = StoreGumpDesktopState3D;
}

std::optional<DesktopRecord> RestoreGumpDesktopState3D(CInterfaceGump& window)
{
    KretdDesktopWindows* owner = DesktopOwner();
    const std::optional<DesktopRecord> current =
        owner != nullptr && owner->restoreState ? DescribeState(window) : std::nullopt;
    if (!current)
        return std::nullopt;
    DesktopRecord kept = *current;
    owner->restoreState(current->serial, kept);
    // The size first: a window rebuilt at another size is then kept on the screen where it stands.
    if (kept.size != current->size)
        window.ResizeTo(kept.size.width, kept.size.height);
    if (kept.at != current->at)
        ApplyPlace3D(window, kept);
    // The radar's two looks are its minimized and restored states; it keeps the one it was opened in.
    if (kept.kind != DesktopKind::Radar) {
        if (kept.minimized && !window.minimized)
            window.Minimize();
        else if (!kept.minimized && window.minimized)
            window.Restore();
    }
    return kept;
}

DesktopRecord DescribePlace3D(DesktopKind kind, const CElement& window)
{
    return {.kind = kind,
            .at = {window.x, window.y},
            .minimized = window.minimized,
            .size = {window.width, window.height},
            .serial = window.BoundSerial()};
}

void ApplyPlace3D(CElement& window, const DesktopRecord& record)
{
    window.MoveBy(record.at.x - window.x, record.at.y - window.y);
    window.ClampToScreen();
}

void AddDesktopOpener(DesktopKind kind, DesktopOpener opener)
{
    if (const auto index = static_cast<std::size_t>(kind); index < kKinds)
        Openers()[index] = opener;
}

std::vector<DesktopRecord> KretdDesktopWindows::DescribeWindows()
{
    std::vector<DesktopRecord> records;
    for (CElement* top = Interface().topFront; top != nullptr; top = top->NextSibling()) {
        if (top->IsClosed())
            continue;
        // The item properties and their icon keep one place, which each of them gives while it shows.
        if ((top->id == kItemPropertiesIcon || top->id == kItemProperties) && top->visible) {
            records.push_back({.kind = DesktopKind::ItemProperties, .at = {top->x, top->y}});
            continue;
        }
        if (const auto* window = top->As<KretdDesktopWindow>())
            if (const auto record = window->SaveToDesktop())
                records.push_back(*record);
    }
    records.push_back({.kind = DesktopKind::MainWindow, .at = GetGameWindowScreenPos()});
    return records;
}

void KretdDesktopWindows::RestoreWindow(const DesktopRecord& record)
{
    if (const auto index = static_cast<std::size_t>(record.kind); index < kKinds)
        if (const DesktopOpener open = Openers()[index])
            open(record);
}
