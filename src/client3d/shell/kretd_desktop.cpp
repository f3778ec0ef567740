#include "client3d/shell/kretd_desktop.h"

#include <algorithm>
#include <utility>

#include "base/report.h"
#include "base/text.h"
#include "data/file_manager.h"
#include "net/packet_buffer.h"
#include "net/requests/world_requests.h"
#include "net/session_state.h"
#include "net/tick_clock.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "seam/desktop_ui.h"
#include "session/desktop/desktop.h"
#include "session/macros/macro_file.h"
#include "settings/account_settings.h"
#include "settings/character_data.h"
#include "settings/config_file.h"
#include "settings/filter_lists.h"
#include "settings/player_files.h"
#include "settings/settings_in_use.h"
#include "world/housing/multi_cache.h"
#include "world/objects/world_objects.h"
#include "world/status/skill_groups.h"

namespace {

using enum DesktopKind;

constexpr const char* kBeginnerFileName = "desktop.nwb";
constexpr int kSmallestWindow = 100;
constexpr int kLargestWindow = 2000;
constexpr std::int64_t kReopenInterval = 2;
/// Asks for the player's own paperdoll rather than for the player.
constexpr Serial kPaperdollRequest = 0x80000000;

bool IsPlayerDead()
{
    return GetPlayer().IsDead();
}

void SavePlayerFiles()
{
    SaveMacros();
    SaveSkillGroups();
    SaveOptions();
    SaveIgnoreList(FilterList::Words);
    SaveIgnoreList(FilterList::Players);
    SaveCharacterData();
    CMultiCache::Get().Save();
}

/// At the login screen the files in memory are still those of the character that entered last, whose names the
/// settings no longer hold: without them the files would land in the shared folder, over every other character's.
/// The character's desktop file, with its folder made first, so that the files saved with the desktop go into it
/// as well rather than into the shared folder. Null when the settings name no character, or when the folder cannot
/// be made, which is reported.
std::optional<ContainedPath> MakeCharacterFolder()
{
    std::optional<ContainedPath> path = GetCharacterFilePath(kDesktopFileName);
    if (path && !MakeFolders(path->Folder())) {
        ReportError("Could not create directory: %s\n:", GetFolderOf(*path).c_str());
        return std::nullopt;
    }
    return path;
}

void SaveLastCharactersFiles(const KretdDesktop& desktop)
{
    std::string& shard = SettingsInUse::Get().shardName;
    std::string& player = AccountSettings::Get().playerName;
    const std::string shardBefore = std::exchange(shard, desktop.shardName);
    const std::string playerBefore = std::exchange(player, desktop.playerName);
    MakeCharacterFolder();
    SavePlayerFiles();
    shard = shardBefore;
    player = playerBefore;
}

/// The records in the file's order: the windows front to back, the main window, then the player's containers and
/// books from the outermost in, since a server opens only what lies in an open container.
std::vector<DesktopRecord> CollectRecords(const WindowPlacement& window)
{
    const std::vector<DesktopRecord> windows =
        DesktopUi::Find() != nullptr ? DesktopUi::Get().DescribeWindows() : std::vector<DesktopRecord>{};
    std::vector<DesktopRecord> file;
    DesktopRecord main{.kind = MainWindow};
    for (const DesktopRecord& record : windows) {
        if (record.kind == MainWindow)
            main.at = record.at;
        else if (record.kind != SizedContainer && record.kind != Spellbook && record.kind != Container)
            file.push_back(record);
    }
    main.windowPosition = window.position;
    main.size = window.clientSize;
    main.large = window.maximized;
    file.push_back(main);
    for (int level = 1, found = 1; found > 0; ++level) {
        found = 0;
        for (const DesktopRecord& record : windows) {
            if ((record.kind == SizedContainer || record.kind == Spellbook) &&
                PossessionLevel(record.serial) == level) {
                file.push_back(record);
                ++found;
            }
        }
    }
    return file;
}

std::optional<Bytes> ReadDesktopFile()
{
    if (const auto path = GetCharacterFilePath(kDesktopFileName))
        if (auto file = ReadWholeFile(*path))
            return file;
    return FileManager::readWholeFile(kBeginnerFileName);
}

Size ClampedWindowSize(Size size)
{
    return {std::clamp(size.width, kSmallestWindow, kLargestWindow),
            std::clamp(size.height, kSmallestWindow, kLargestWindow)};
}

void Queue(KretdDesktop& desktop, const DesktopStateEntry& entry)
{
    desktop.states.push_back(entry);
    if (!IsPlayerDead())
        desktop.reopenQueue.push_back(entry.serial);
}

void RestoreWindow(const DesktopRecord& record)
{
    if (DesktopUi::Find() != nullptr)
        DesktopUi::Get().RestoreWindow(record);
}

void Apply(KretdDesktop& desktop, DesktopRecord record, bool takePlacement, bool applyWindows, Size screen)
{
    switch (record.kind) {
    case Paperdoll:
        // The dead have no paperdoll to bring back.
        if (applyWindows && !IsPlayerDead())
            Queue(desktop, {Paperdoll, GetPlayerSerial(), record.at, record.minimized});
        break;
    case Container:
    case SizedContainer:
    case Spellbook:
        if (applyWindows) {
            const Size size = record.kind == SizedContainer ? ClampedWindowSize(record.size) : Size{};
            Queue(desktop, {record.kind, record.serial, record.at, record.minimized, record.page, size});
        }
        break;
    case Journal:
    case Skills:
        record.size = ClampedWindowSize(record.size);
        [[fallthrough]];
    case Status:
    case Radar:
    case SpellIcon:
    case Foreign:
    case SkillIcon:
    case AbilityIcon:
        if (applyWindows)
            RestoreWindow(record);
        break;
    case CombatBook:
    case ItemProperties:
        RestoreWindow(record);
        break;
    case MainWindow:
        if (takePlacement) {
            // A damaged file, or one that the other program wrote for a window grown past the screen's edge, cannot
            // make a window that the screen does not hold.
            const Size size = ClampClientSize(record.size, screen);
            desktop.placement = DesktopPlacement{
                {std::clamp(record.windowPosition.x, 0, std::max(screen.width - size.width, 0)),
                 std::clamp(record.windowPosition.y, 0, std::max(screen.height - size.height, 0))},
                size,
                record.large,
                record.at,
            };
        }
        break;
    default:
        // What only `client` shows.
        break;
    }
}

} // namespace

void SaveDesktopFile3D(const KretdDesktop& desktop, const WindowPlacement& window)
{
    if (!desktop.characterEntered)
        return;
    // Out of the world the windows have closed: the file keeps the desktop that was saved on leaving.
    if (!IsInWorld()) {
        SaveLastCharactersFiles(desktop);
        return;
    }
    const std::optional<ContainedPath> path = MakeCharacterFolder();
    SavePlayerFiles();
    const Bytes file = WriteDesktopRecords(GetPlayerSerial(), CollectRecords(window), kKretdDesktopDialect);
    if (path) {
        if (WritePlayerFile(*path, file))
            return;
        ReportError("Could not open file for writing: %s\n:", path->Text().c_str());
    }
    const OwnPath slotFile =
        OwnPathOf(GetSharedFilePath(Format("desktop.kr%d", AccountSettings::Get().CharacterSlot() + 1)));
    if (!WritePlayerFile(slotFile, file))
        ReportError("Could not open file for writing: %s\n:", slotFile.Text().c_str());
}

namespace {

/// What goes before the file is read.
void PrepareLoad(KretdDesktop& desktop, bool takePlacement, bool applyWindows, bool reloadFiles,
                 WindowPlacement& window, Size renderSize, Size screen)
{
    if (applyWindows)
        desktop.states.clear();
    if (takePlacement) {
        window.maximized = false;
        ClampWindowSize(window, renderSize, screen);
    }
    if (applyWindows)
        desktop.lastRequestSeconds = GetTickTimeSeconds();
    if (reloadFiles) {
        LoadMacros();
        LoadSkillGroups();
        LoadCharacterData();
        CMultiCache::Get().Load();
    }
}

void ApplyRecords(KretdDesktop& desktop, const std::vector<DesktopRecord>& records, bool takePlacement,
                  bool applyWindows, Size screen)
{
    for (const DesktopRecord& record : records)
        Apply(desktop, record, takePlacement, applyWindows, screen);
    if (!desktop.reopenQueue.empty()) {
        desktop.reopenActive = true;
        desktop.headRequested = false;
    }
}

std::optional<std::vector<DesktopRecord>> ReadRecords()
{
    const std::optional<Bytes> file = ReadDesktopFile();
    if (!file)
        return std::nullopt;
    return ReadDesktopRecords(*file, kKretdDesktopDialect);
}

} // namespace

bool LoadDesktopFile3D(KretdDesktop& desktop, bool takePlacement, bool applyWindows, bool reloadFiles,
                       WindowPlacement& window, Size renderSize, Size screen)
{
    PrepareLoad(desktop, takePlacement, applyWindows, reloadFiles, window, renderSize, screen);
    const std::optional<std::vector<DesktopRecord>> records = ReadRecords();
    if (!records)
        return false;
    ApplyRecords(desktop, *records, takePlacement, applyWindows, screen);
    return true;
}

void EnterWorldDesktop(KretdDesktop& desktop, WindowPlacement& window, Size renderSize, Size screen,
                       const std::function<void(const std::optional<DesktopPlacement>&)>& openView)
{
    desktop.characterEntered = true;
    desktop.shardName = SettingsInUse::Get().shardName;
    desktop.playerName = AccountSettings::Get().playerName;
    desktop.placement.reset();
    PrepareLoad(desktop, true, false, false, window, renderSize, screen);
    const std::optional<std::vector<DesktopRecord>> records = ReadRecords();
    if (records)
        ApplyRecords(desktop, *records, true, false, screen);
    openView(desktop.placement);
    PrepareLoad(desktop, false, true, true, window, renderSize, screen);
    if (records)
        ApplyRecords(desktop, *records, false, true, screen);
}

void StoreGumpDesktopState(KretdDesktop& desktop, const DesktopRecord& window)
{
    switch (window.kind) {
    case Paperdoll:
    case Status:
    case Journal:
    case Skills:
    case Radar:
        break;
    case SizedContainer:
    case Spellbook:
        if (PossessionLevel(window.serial) > 0)
            break;
        return;
    default:
        return;
    }
    desktop.states.push_back({window.kind, window.serial, window.at, window.minimized, window.page, window.size});
}

bool RestoreGumpDesktopState(KretdDesktop& desktop, Serial serial, DesktopRecord& window)
{
    std::vector<DesktopStateEntry>& states = desktop.states;
    const auto applyTo = [&window](const DesktopStateEntry& entry) {
        window.at = entry.at;
        if (window.kind != Radar)
            window.minimized = entry.minimized;
        if (window.kind == Journal || window.kind == Skills || entry.kind == SizedContainer)
            window.size = entry.size;
        if (window.kind == Spellbook)
            window.page = entry.extra;
    };

    if (window.kind == Status || window.kind == Journal || window.kind == Skills || window.kind == Radar) {
        const auto found = std::ranges::find_if(
            states, [&window](const DesktopStateEntry& entry) { return entry.kind == window.kind; });
        if (found != states.end()) {
            applyTo(*found);
            states.erase(found);
            return true;
        }
        if (window.kind == Status)
            return true;
    }

    const std::size_t queued = desktop.reopenQueue.size();
    // Only the first request waits for an answer; a later window that opens on its own leaves that wait alone.
    const bool answersRequest = !desktop.reopenQueue.empty() && desktop.reopenQueue.front() == serial;
    std::erase(desktop.reopenQueue, serial);
    const bool wasQueued = desktop.reopenQueue.size() != queued;
    if (answersRequest)
        desktop.headRequested = false;
    if (desktop.reopenQueue.empty())
        desktop.reopenActive = false;

    // A paperdoll takes only a paperdoll's entry, and every other window any entry but that. The windows bound to no
    // object took theirs by kind above: the radar's entry is not the journal's.
    const auto applies = [&window, serial](const DesktopStateEntry& entry) {
        if (entry.serial != serial || serial == 0)
            return false;
        if (window.kind == Spellbook)
            return true;
        return (window.kind == Paperdoll) == (entry.kind == Paperdoll);
    };
    for (const DesktopStateEntry& entry : states)
        if (applies(entry))
            applyTo(entry);
    std::erase_if(states, applies);
    return wasQueued;
}

void ResetReopenQueue(KretdDesktop& desktop)
{
    desktop.reopenActive = false;
    desktop.headRequested = false;
    desktop.lastRequestSeconds = 0;
}

void StepReopenQueue(KretdDesktop& desktop, std::int64_t nowSeconds)
{
    if (!desktop.reopenActive)
        return;
    if (nowSeconds - desktop.lastRequestSeconds <= kReopenInterval)
        return;
    // A window that the server has not opened by now is given up, and the next one is asked for.
    if (desktop.headRequested && !desktop.reopenQueue.empty())
        desktop.reopenQueue.pop_front();
    desktop.headRequested = false;
    if (desktop.reopenQueue.empty()) {
        desktop.reopenActive = false;
        return;
    }
    desktop.lastRequestSeconds = nowSeconds;
    if (!IsInWorld())
        return;
    const Serial serial = desktop.reopenQueue.front();
    SendPacket(BuildDoubleClickPacket(serial == GetPlayerSerial() ? serial | kPaperdollRequest : serial));
    desktop.headRequested = true;
}
