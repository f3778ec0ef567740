/*
 * Compares the player's files with the checksums of their last known content and sends the server
 * those that differ, compressed. In the other direction, a received file is inflated, written to
 * disk and read again. Both directions look the file up in one table, which ties a kind to its
 * name, folder and reload function, while the checksums and the time of the last check live in the
 * singleton.
 */
#include "session/desktop/server_config_files.h"

#include <zlib.h>

#include <utility>

#include "base/report.h"
#include "data/enabled_features.h"
#include "net/requests/login_requests.h"
#include "net/session_state.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "session/desktop/desktop.h"
#include "session/macros/macro_file.h"
#include "settings/character_data.h"
#include "settings/config_file.h"
#include "settings/filter_lists.h"
#include "settings/player_files.h"
#include "world/status/skill_groups.h"

namespace {

// In milliseconds. After a check at 1,000, a call at 301,000 is still too early, and one at
// 301,001 marks the next check as due.
constexpr Ticks kCheckInterval = 300'000;
constexpr std::size_t kMaxCompressedSize = 4096;
constexpr std::size_t kMaxInflatedSize = 8192;

struct KeptFile {
    ConfigFileKind kind;
    const char* name;
    bool inCommonFolder;
    void (*reload)();
};

// The callers do not test `reload` for null, so a kind with nothing to read again needs an empty
// function, as the desktop has.
constexpr KeptFile kKeptFiles[] = {
    {ConfigFileKind::IgnoreList, kIgnoreListFileName, false, LoadIgnoreLists},
    {ConfigFileKind::WordList, kWordListFileName, false, LoadIgnoreLists},
    {ConfigFileKind::Settings, kConfigFileName, true, [] { LoadConfigFile(kConfigFileName, true); }},
    {ConfigFileKind::CharacterData, kCharacterDataFileName, true, LoadCharacterData},
    {ConfigFileKind::SkillGroups, kSkillGroupsFileName, true, LoadSkillGroups},
    {ConfigFileKind::Desktop, kDesktopFileName, true, [] {}},
    {ConfigFileKind::Macros, kOlderMacroFileName, true, LoadMacros},
};

const KeptFile* FindKeptFile(ConfigFileKind kind)
{
    const auto found = std::find_if(std::begin(kKeptFiles), std::end(kKeptFiles),
                                    [kind](const KeptFile& file) { return file.kind == kind; });
    return found != std::end(kKeptFiles) ? found : nullptr;
}

std::uint32_t Checksum(ByteSpan content)
{
    return content.empty() ? 1 : static_cast<std::uint32_t>(adler32_z(1, content.data(), content.size()));
}

} // namespace

bool CServerConfigFiles::IsServerConfigMode()
{
    return EnabledFeatures::Get().serverConfigMode;
}

void CServerConfigFiles::CheckForChanges(bool force)
{
    if (!IsInWorld())
        return;
    // The call that finds the interval over merely sets the flag; the call after it does the work.
    if (!force && !checkDue_) {
        checkDue_ = GetTimeMs() - lastCheck_ > kCheckInterval;
        return;
    }
    characterFlag_ = false;
    for (const KeptFile& file : kKeptFiles) {
        const Bytes content = ReadWholeFile(GetConfigFilePath(file.kind)).value_or(Bytes{});
        const std::uint32_t checksum = content.empty() ? 0 : Checksum(content);
        // The new checksum is stored before the upload, so a file that does not compress is not
        // tried again until it changes.
        if (std::exchange(checksums_[static_cast<int>(file.kind)], checksum) == checksum)
            continue;
        UploadConfigFile(file.kind);
        if (!force)
            file.reload();
    }
    checkDue_ = false;
    lastCheck_ = GetTimeMs();
}

void CServerConfigFiles::ReceiveConfigFile(std::uint8_t kind, ByteSpan compressed)
{
    lastCheck_ = GetTimeMs();
    const KeptFile* file = FindKeptFile(ConfigFileKind{kind});
    if (!file)
        return;

    // The buffer is also the limit: content that inflates to more than 8,192 bytes makes
    // `uncompress` fail. An empty packet bypasses zlib and empties our file.
    Bytes content(kMaxInflatedSize);
    uLongf size = compressed.empty() ? 0 : content.size();
    if (!compressed.empty() && uncompress(content.data(), &size, compressed.data(), compressed.size()) != Z_OK)
        return;
    content.resize(size);
    if (!WritePlayerFile(OwnPathOf(GetConfigFilePath(file->kind)), content, FileAccess::OwnerOnly))
        return;

    // `kind` has a row in the table, so it fits the array. With the sum stored, received content
    // is not taken for a change at the next check.
    checksums_[kind] = Checksum(content);
    file->reload();
    if (characterFlag_)
        UploadConfigFile(file->kind);
}

std::string GetConfigFilePath(ConfigFileKind kind)
{
    const KeptFile* file = FindKeptFile(kind);
    if (!file)
        return "";
    return file->inCommonFolder ? JoinPath(GetCommonFolder(), file->name) : GetSharedFilePath(file->name);
}

void UploadConfigFile(ConfigFileKind kind)
{
    std::string content = ReadTextFile(GetConfigFilePath(kind)).value_or("");
    // This strips the copy that is sent; the file on disk is not touched.
    if (kind == ConfigFileKind::Settings)
        content = WithoutLoginSecrets(content);

    Bytes compressed(kMaxCompressedSize);
    uLongf size = content.empty() ? 0 : compressed.size();
    if (!content.empty() && compress(compressed.data(), &size, AsBytes(content).data(), content.size()) != Z_OK)
        return;
    compressed.resize(size);
    SendPacket(
        BuildConfigFilePacket(CServerConfigFiles::IsServerConfigMode(), static_cast<std::uint8_t>(kind), compressed));
}
