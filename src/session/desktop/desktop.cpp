/*
 * Saves the layout of the player's windows together with other settings, and puts it back when the
 * character is loaded. On saving, `CollectRecords` asks the interface for its windows and orders
 * their records. On loading, `Restore` opens a window at once, or leaves its record in
 * `Desktop::pending` and asks the server for the contents; `TakePendingPlace` later hands the
 * record out. Containers also wait in `openQueue`, which `ProcessObjectRequestQueue` works off one
 * request at a time. `Desktop::remembered` keeps the last place of the kinds that `DefaultWindow`
 * knows.
 */
#include "session/desktop/desktop.h"

#include <algorithm>

#include "base/report.h"
#include "chat/staff_chat.h"
#include "data/file_manager.h"
#include "data/skill_names.h"
#include "net/requests/world_requests.h"
#include "net/session_state.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "seam/desktop_ui.h"
#include "session/desktop/server_config_files.h"
#include "session/macros/macro_file.h"
#include "settings/account_settings.h"
#include "settings/character_data.h"
#include "settings/config_file.h"
#include "settings/display_settings.h"
#include "settings/options.h"
#include "settings/player_files.h"
#include "settings/setting_watch.h"
#include "settings/settings_in_use.h"
#include "settings/window_settings.h"
#include "world/housing/multi_cache.h"
#include "world/objects/world_objects.h"
#include "world/status/skill_groups.h"
#include "world/status/skills.h"
#include "world/world_actions.h"

namespace {

using enum DesktopKind;

constexpr const char* kBeginnerFileName = "desktop.nwb";
constexpr Ticks kOpenInterval = 3000;

/// Nothing for a kind whose place does not outlive its window.
std::optional<DesktopRecord> DefaultWindow(DesktopKind kind)
{
    switch (kind) {
    case Chat:
        return DesktopRecord{.kind = kind, .size = {640, 480}, .chatLogPanel = 200, .chatListWidth = 120};
    case StaffChat:
    case MessengerPage:
        return DesktopRecord{.kind = kind, .size = {640, 480}};
    case MessengerList:
        return DesktopRecord{.kind = kind, .at = {120, 90}, .size = {400, 400}};
    case BuffIcons:
        return DesktopRecord{kind, {10, 450}};
    case ItemProperties:
        return DesktopRecord{kind, {2000, 2000}};
    case PopupHelp:
    case TargetStatus:
        return DesktopRecord{kind};
    default:
        return std::nullopt;
    }
}

void Remember(const DesktopRecord& record)
{
    if (const auto fallback = DefaultWindow(record.kind)) {
        // Only kinds with a default size can count as never placed: a chat record with x = -1 or
        // an empty size becomes the default 640 by 480. The open flag comes from the record in
        // either case.
        const bool nothingSaved = !fallback->size.IsEmpty() && (record.at.x == -1 || record.size.IsEmpty());
        (GetRememberedWindow(record.kind) = nothingSaved ? *fallback : record).open = record.open;
    }
}

bool HoldsItems(DesktopKind kind)
{
    return kind == Container || kind == SizedContainer || kind == Spellbook;
}

/// Outer containers come first, because a server opens only what lies in an open one. The windows written with
/// them go with the first level, once.
void AppendByLevel(std::vector<DesktopRecord>& file, const std::vector<DesktopRecord>& windows)
{
    // `containers` starts at 1 only to enter the loop. A level without a window ends it, so a bag
    // on level 3 is left out when no window of level 2 is open. Things that the player does not
    // carry have level 0 and are never written.
    for (int level = 1, containers = 1; containers > 0; ++level) {
        containers = 0;
        for (const DesktopRecord& window : windows) {
            const bool onLevel = HoldsItems(window.kind) && PossessionLevel(window.serial) == level;
            containers += onLevel;
            if (onLevel || (level == 1 && (window.kind == CombatBook || window.kind == ItemProperties)))
                file.push_back(window);
        }
    }
}

std::vector<DesktopRecord> CollectRecords()
{
    constexpr DesktopKind kAlwaysWritten[] = {Chat, PopupHelp, TargetStatus, BuffIcons};
    // Cleared before the windows are described, so a kind that is not among them is written as
    // closed instead of keeping its earlier flag.
    for (const DesktopKind kind : kAlwaysWritten)
        GetRememberedWindow(kind).open = false;

    const std::vector<DesktopRecord> windows = DesktopUi::Get().DescribeWindows();
    std::vector<DesktopRecord> file;
    std::vector<DesktopRecord> mainWindow;
    for (const DesktopRecord& window : windows) {
        Remember(window);
        // These have their own place in the order below and would otherwise be written twice.
        const bool writtenLater = HoldsItems(window.kind) || window.kind == CombatBook ||
                                  window.kind == ItemProperties ||
                                  std::count(std::begin(kAlwaysWritten), std::end(kAlwaysWritten), window.kind) != 0;
        if (!writtenLater)
            (window.kind == MainWindow ? mainWindow : file).push_back(window);
    }
    file.push_back(GetRememberedWindow(Chat));
    file.insert(file.end(), mainWindow.begin(), mainWindow.end());
    AppendByLevel(file, windows);
    for (const DesktopKind kind : {PopupHelp, TargetStatus, BuffIcons})
        file.push_back(GetRememberedWindow(kind));
    return file;
}

void AwaitContainer(DesktopRecord record, bool beginner)
{
    // For a beginner the recorded serial is not used: a container window stands for the player's
    // own backpack, and is dropped when there is none. A spellbook keeps its serial.
    if (beginner && record.kind != Spellbook) {
        const CItem* backpack = GetPlayer().GetEquipment(kLayerBackpack);
        if (!backpack)
            return;
        record.serial = backpack->GetSerial();
    }
    Desktop& desktop = Desktop::Get();
    desktop.pending.push_back(record);
    // Several records may name one container, but it is asked for only once.
    if (std::count(desktop.openQueue.begin(), desktop.openQueue.end(), record.serial) == 0)
        desktop.openQueue.push_back(record.serial);
}

void Restore(const DesktopRecord& record, bool beginner)
{
    Remember(record);
    if (HoldsItems(record.kind)) {
        AwaitContainer(record, beginner);
    } else if (record.kind == Paperdoll) {
        // The paperdoll and the skills wait for the server's data, so the place is stored before
        // the request goes out. The status window is different: it is restored at once and its
        // data asked for afterwards.
        Desktop::Get().pending.push_back(record);
        RequestOwnPaperdoll();
    } else if (record.kind == DesktopKind::Skills) {
        Desktop::Get().pending.push_back(record);
        SendPacket(BuildMobileQueryPacket(MobileQuery::Skills, GetPlayerSerial()));
        SetOpenSkillsOnUpdate(true);
    } else {
        DesktopUi::Get().RestoreWindow(record);
    }
    if (record.kind == Status)
        SendPacket(BuildMobileQueryPacket(MobileQuery::Status, GetPlayerSerial()));
}

void ForgetStoredPassword()
{
    WriteGlobalConfigValue(ConfigKey::RememberAcctPW, "no");
    WriteGlobalConfigValue(ConfigKey::AcctPassword, "");
    WriteGlobalConfigValue(ConfigKey::NumPassTries, "-1");
}

template <class Test>
std::optional<DesktopRecord> TakePendingIf(Test test)
{
    std::vector<DesktopRecord>& pending = Desktop::Get().pending;
    // Searches from the back, so the newest record wins. The older matches are erased with it, or
    // they would place a later window; the copy is made first because erasing invalidates `found`.
    const auto found = std::find_if(pending.rbegin(), pending.rend(), test);
    if (found == pending.rend())
        return std::nullopt;
    const DesktopRecord record = *found;
    std::erase_if(pending, test);
    return record;
}

} // namespace

int PossessionLevel(Serial serial)
{
    const CItem* item = FindObjectBySerial(serial);
    int level = 0;
    for (; item && item->GetParent(); item = item->GetParent())
        ++level;
    // The walk must end at the player, or the item is not carried. A worn backpack gives 1, a bag
    // in it 2; a chest on the ground, an unknown serial and the player himself give 0.
    return item == &GetPlayer() ? level : 0;
}

void SaveDesktopFile()
{
    if (!IsLoggedIn() || !IsInWorld())
        return;
    // Slots count from 0 and the file names from 1, so slot 0 uses desktop.kr1.
    const std::string slotName = Format("desktop.kr%d", AccountSettings::Get().CharacterSlot() + 1);
    const auto own = GetCharacterFilePath(kDesktopFileName);
    const WritablePath path = own ? WritablePath(*own) : OwnPathOf(GetSharedFilePath(slotName));
    // The other files go into the character's folder only once that exists.
    if (!MakeFolders(path.Folder()))
        ReportFatal("Could not create directory: %s\n:", GetFolderOf(path).c_str());

    SaveMacros();
    SaveSkillGroups();
    SaveOptions();
    CMultiCache::Get().Save();

    if (!WritePlayerFile(path, WriteDesktopRecords(GetPlayerSerial(), CollectRecords())) && IsCharacterChosen())
        ReportFatal("Could not open file for writing: %s\n:", path.Text().c_str());
    // Saving also empties these two, so a call in the middle of a session clears them as well.
    ClearMessageStore();
    ClearAddressBook();
}

void LoadDesktopFile()
{
    // Makes the first container request wait the full interval too.
    Desktop::Get().lastOpenRequest = GetTimeMs();

    LoadMacros();
    LoadSkillGroups();
    // Another shard may have renamed them.
    LoadSkillNames();
    LoadCharacterData();
    CMultiCache::Get().Load();
    if (SettingsInUse::Get().forgetPassword)
        ForgetStoredPassword();
    for (const ConfigKey key : {ConfigKey::Music, ConfigKey::Sound, ConfigKey::SoundVol})
        AnnounceSetting(key);

    const auto path = GetCharacterFilePath(kDesktopFileName);
    std::optional<Bytes> file = path ? ReadWholeFile(*path) : std::nullopt;
    // With server configuration a character may have a file of its own and still be treated as a
    // beginner; its records are then used, but with the rules for a beginner.
    const bool beginner =
        !file || (CServerConfigFiles::IsServerConfigMode() && CServerConfigFiles::Get().GetCharacterUsesServerConfig());
    if (beginner) {
        WindowSettings::Get().newbieDesktop = true;
        if (DisplaySettings::Get().fullScreen)
            SetOnOffOption("FullScreen", false);
    }
    if (!file)
        file = FileManager::readWholeFile(kBeginnerFileName);
    RestoreDesktopGumps(file.value_or(Bytes{}), beginner);

    // Works once, as the setting is reset. It must follow `RestoreDesktopGumps`, which erases the
    // remembered buff window.
    if (WindowSettings::Get().showBuffIconsGumpAtStartup > 0) {
        WindowSettings::Get().showBuffIconsGumpAtStartup = 0;
        GetRememberedWindow(BuffIcons).open = true;
        DesktopUi::Get().RestoreWindow(DesktopRecord(GetRememberedWindow(BuffIcons)));
    }
}

void RestoreDesktopGumps(ByteSpan file, bool beginner)
{
    Desktop& desktop = Desktop::Get();
    desktop.pending.clear();
    desktop.openQueue.clear();
    // Without a record in the file, the buff window falls back to its default place instead of the
    // one left from before.
    desktop.remembered.erase(BuffIcons);
    // The main window gets its size first, or the others would be pulled into the smaller one that it starts with.
    std::vector<DesktopRecord> records = ReadDesktopRecords(file);
    // Must be stable, because the records of outer containers have to stay ahead of those inside
    // them.
    std::ranges::stable_partition(records, [](const DesktopRecord& record) { return record.kind == MainWindow; });
    for (const DesktopRecord& record : records)
        Restore(record, beginner);
}

DesktopRecord& GetRememberedWindow(DesktopKind kind)
{
    return Desktop::Get().remembered.try_emplace(kind, DefaultWindow(kind).value_or(DesktopRecord{kind})).first->second;
}

std::optional<DesktopRecord> TakePendingPlace(DesktopKind kind)
{
    return TakePendingIf([kind](const DesktopRecord& record) { return record.kind == kind; });
}

std::optional<DesktopRecord> TakePendingPlace(Serial container)
{
    // Taken off the queue even when no place is pending, so a container that is already opening is
    // not asked for again.
    std::erase(Desktop::Get().openQueue, container);
    return TakePendingIf(
        [container](const DesktopRecord& record) { return HoldsItems(record.kind) && record.serial == container; });
}

void ProcessObjectRequestQueue()
{
    Desktop& desktop = Desktop::Get();
    if (desktop.openQueue.empty() || !IsInWorld() || GetTimeMs() - desktop.lastOpenRequest < kOpenInterval)
        return;
    desktop.lastOpenRequest = GetTimeMs();
    // Containers that the player no longer carries are dropped without using up a turn: with a
    // lost bag ahead of a carried one, the second is requested in the same call. A serial is
    // removed before its request, so it is not tried again.
    while (!desktop.openQueue.empty()) {
        const Serial serial = desktop.openQueue.front();
        desktop.openQueue.pop_front();
        if (PossessionLevel(serial) > 0)
            return SendPacket(BuildDoubleClickPacket(serial));
    }
}

void CancelContainerOpenQueue()
{
    // The pending places stay, so a container opened later can still take its saved place.
    Desktop::Get().openQueue.clear();
}
