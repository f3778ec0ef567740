// The few values that belong to the installation rather than to a data folder: lines of "name=value" in the file
// `registry` of the user's configuration folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Names match without regard to case.
std::optional<std::string> ReadRegistryValue(std::string_view name);
bool WriteRegistryValue(std::string_view name, std::string_view value);
