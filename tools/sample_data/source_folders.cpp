/*
 * Takes the installation's prefix from the path of the running program, so that `/usr/bin/x`
 * searches below `/usr`, and otherwise returns `inSources` unchecked.
 */
#include "sample_data/source_folders.h"

std::filesystem::path FindSourceFolder(const char* installed, const char* inSources)
{
    std::error_code error;
    const std::filesystem::path prefix =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    const std::filesystem::path found = prefix / "share/kestral-online" / installed;
    return !error && std::filesystem::is_directory(found) ? found : std::filesystem::path(inSources);
}
