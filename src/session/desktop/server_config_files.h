// The player's files as a server keeps them: changed ones are uploaded, received ones replace ours and are read again.
#pragma once

#include <array>
#include <string>

#include "base/byte_reader.h"
#include "base/ids.h"
#include "base/singleton.h"
#include "settings/setting_values.h"

/// The numbers of packet 0xD0. Any other is ignored.
enum class ConfigFileKind : std::uint8_t {
    IgnoreList = 0,
    WordList = 1,
    Settings = 3,
    CharacterData = 5,
    SkillGroups = 7,
    Desktop = 9,
    Macros = 11,
};

class CServerConfigFiles : public Singleton<CServerConfigFiles> {
public:
    /// The character list switches it on; see `SetServerConfigMode`.
    static bool IsServerConfigMode();

    /// While this is on, the character starts from the beginner's desktop and each received file is sent back.
    void SetCharacterUsesServerConfig(bool uses) { characterFlag_ = uses; }
    bool GetCharacterUsesServerConfig() const { return characterFlag_; }

    /// Uploads what has changed. Call it often: unless forced, it looks only every five minutes.
    void CheckForChanges(bool force);
    /// Data that does not inflate leaves our file as it is.
    void ReceiveConfigFile(std::uint8_t kind, ByteSpan compressed);

    /// The logout request has been sent, and the program has not left the server yet.
    bool logoutRequested = false;
    /// A quit is waiting for the server's answer to the logout request.
    bool logoutPending = false;

private:
    bool checkDue_ = false;
    bool characterFlag_ = false;
    Ticks lastCheck_ = 0;
    std::array<std::uint32_t, static_cast<int>(ConfigFileKind::Macros) + 1> checksums_{};
};

std::string GetConfigFilePath(ConfigFileKind kind);
/// Sends nothing when the file does not compress to 4,096 bytes.
void UploadConfigFile(ConfigFileKind kind);
