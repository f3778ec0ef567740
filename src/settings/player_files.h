// Where a player's files are. Each character has a folder, Desktop/account/shard/name; while the server keeps the
// settings, all characters share Desktop/common. Until a shard and a character are chosen there is no such folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/paths.h"

bool IsCharacterChosen();

/// The folder of the files that a server keeps.
std::string GetCommonFolder();
/// The file in the character's folder, whether or not either exists.
std::optional<ContainedPath> GetCharacterFilePath(std::string_view name);
/// The file that all characters fall back on: where the search paths have it, or else in the data folder.
std::string GetSharedFilePath(std::string_view name);

/// The character's file when it exists, else the shared one.
std::string GetPlayerFileToRead(std::string_view name);
/// The character's file when its folder exists, else the shared one. Saving the desktop makes the folder.
WritablePath GetPlayerFileToWrite(std::string_view name);
