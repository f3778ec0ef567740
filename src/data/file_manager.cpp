/*
 * Turns a file name into a path, then opens or reads what is there. `FindCandidate` does the
 * choosing: it takes a path remembered for the name, or else goes through the search folders in
 * order. `findInSearchPath` and `open` store each success in `pathByLowerName_`, which steers
 * later calls. The free functions at the end build paths straight from the root or install folder
 * and neither search nor remember.
 */
#include "data/file_manager.h"

#include <algorithm>

#include "base/report.h"
#include "base/text.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "seam/file_traits.h"

namespace {

constexpr std::size_t kMaxSearchPaths = 9;
constexpr std::size_t kMaxSearchPathLength = 511;

/// Absolute, so that a later change of the current directory moves nothing.
std::string AsFolder(std::string_view path)
{
    // The closing slash is needed because callers append file names and "tutorial" to the folder
    // without a separator.
    std::string folder = ResolvePath(JoinPath(GetCurrentFolder(), path));
    if (!folder.ends_with('/'))
        folder += '/';
    return folder;
}

} // namespace

FileManager::FileManager(std::string_view dataFolder)
    : root_(AsFolder(dataFolder)), install_(AsFolder(JoinPath(ReadRegistryValue("InstCDPath").value_or(""), "client")))
{
    // The order is the search priority. `addSearchPath` works through `Get()`, so the instance
    // must already be reachable there while this constructor runs. If the data and install folders
    // are the same, only two entries result.
    for (const std::string& folder : {root_, install_, root_ + "tutorial", install_ + "tutorial"})
        addSearchPath(folder);
}

void FileManager::addSearchPath(std::string_view folder)
{
    std::vector<std::string>& paths = Get().searchPaths_;
    std::string path = AsFolder(folder);
    // Compared after resolving, so "maps" and "maps/" count as one folder. The test comes before
    // the limits, so naming a listed folder again is harmless even when the list is full.
    if (std::ranges::count(paths, path) != 0)
        return;
    if (path.size() > kMaxSearchPathLength)
        ReportFatal("The search path '%s' is too long.\n", path.c_str());
    if (paths.size() == kMaxSearchPaths)
        ReportFatal("There are too many search paths to add '%s'.\n", path.c_str());
    paths.push_back(std::move(path));
}

std::optional<std::string> FileManager::FindCandidate(std::string_view name,
                                                      const std::function<bool(const std::string&)>& accept) const
{
    // A remembered name has just this one candidate. If `accept` refuses it, the other folders are
    // not tried, since that would break the binding.
    if (const auto known = pathByLowerName_.find(ToLowerAscii(name)); known != pathByLowerName_.end())
        return accept(known->second) ? std::optional(known->second) : std::nullopt;
    for (const std::string& folder : searchPaths_) {
        if (std::string path = ResolvePath(folder + std::string(name)); accept(path))
            return path;
    }
    return std::nullopt;
}

std::optional<std::string> FileManager::findInSearchPath(std::string_view name)
{
    auto path = Get().FindCandidate(name, [](const std::string& candidate) { return FileExists(candidate); });
    // Only successes are remembered, so a file that appears later can still be found.
    if (path)
        Get().pathByLowerName_[ToLowerAscii(name)] = *path;
    return path;
}

FileStream FileManager::open(std::string_view name, const char* mode)
{
    FileStream stream;
    // The test is the opening itself: `accept` leaves the stream behind for the caller. This
    // avoids a gap between checking and opening, and lets a writing mode pass over a folder that
    // refuses it.
    const auto path = Get().FindCandidate(name, [&](const std::string& candidate) {
        stream = openPath(candidate, mode);
        return stream != nullptr;
    });
    if (path) {
        Get().pathByLowerName_[ToLowerAscii(name)] = *path;
        return stream;
    }
    const auto known = Get().pathByLowerName_.find(ToLowerAscii(name));
    const auto mayRetry = GetFileTraits().mayRetryOpen;
    // A second attempt needs both a remembered path and a hook that agrees to it. A name that was
    // never found ends as null here.
    const bool retry = known != Get().pathByLowerName_.end() && mayRetry && mayRetry(name, known->second, mode);
    return retry ? openPath(known->second, mode) : nullptr;
}

FileStream FileManager::openPath(std::string_view path, const char* mode)
{
    return FileStream(std::fopen(ResolvePath(path).c_str(), mode));
}

std::optional<Bytes> FileManager::readWholeFile(std::string_view name)
{
    const auto path = findInSearchPath(name);
    return path ? ReadWholeFile(*path) : std::nullopt;
}

std::string FindDataFolderArgument(std::span<const std::string> arguments)
{
    const auto found = std::ranges::find(arguments, "-r");
    if (found == arguments.end())
        return {};
    // The folder runs to the end of the command line, so one with spaces needs no quotes.
    std::string folder;
    // The arguments "-r", "D:/My", "Games" give "D:/My Games". With nothing after the switch the
    // text stays empty.
    for (auto word = found + 1; word != arguments.end(); ++word)
        folder += (folder.empty() ? "" : " ") + *word;
    return folder;
}

std::string GetDataFilePath(std::string_view name)
{
    return ResolvePath(FileManager::getRootDir() + std::string(name));
}

std::string GetHardwareDataPath(std::string_view name)
{
    return ResolvePath(FileManager::getInstallDir() + std::string(name));
}

std::optional<Bytes> ReadDataFile(std::string_view name)
{
    return ReadWholeFile(GetDataFilePath(name));
}
