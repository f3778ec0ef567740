// Where sample-data reads the readable sources that it turns into data files.
#pragma once

#include <filesystem>

/// `installed` below the installation's prefix when the program runs from an installation, else `inSources`, the
/// folder in the source tree that the build names.
std::filesystem::path FindSourceFolder(const char* installed, const char* inSources);
