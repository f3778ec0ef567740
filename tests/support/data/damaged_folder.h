// What can have happened to a player's data folder.
#pragma once

#include "support/files/sample_folder.h"

void UpperCaseAllNames(const std::string& folder);

enum class Damage { Cut, Scrambled };
/// Cuts off the last third, or changes every seventh byte, of each file that `chosen` picks.
void DamageFiles(const SampleFolderCopy& folder, Damage damage,
                 bool (*chosen)(std::string_view name, std::uint64_t size));
