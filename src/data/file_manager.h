// Knows where the game's files are: the data folder, the install folder and the folders searched for a name.
#pragma once

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/byte_reader.h"
#include "base/singleton.h"

struct StreamCloser {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};
/// Each opening has a stream of its own, closed when its owner lets go.
using FileStream = std::unique_ptr<std::FILE, StreamCloser>;

/// Names match without regard to case and may hold backslashes. A name stays bound to the folder where it was first
/// found, so that a file is never read from one folder and written to another. Folders end with a slash.
class FileManager : public Singleton<FileManager> {
public:
    /// Searches `dataFolder` (the current directory when empty), the install folder, then the tutorial folder of each.
    explicit FileManager(std::string_view dataFolder);

    static const std::string& getRootDir() { return Get().root_; }
    static const std::string& getInstallDir() { return Get().install_; }
    static const std::vector<std::string>& getSearchPaths() { return Get().searchPaths_; }
    /// Skips a folder that is listed already. A tenth folder, or a path of 512 characters or more, is fatal.
    static void addSearchPath(std::string_view folder);

    /// The path of an existing file of that name.
    static std::optional<std::string> findInSearchPath(std::string_view name);
    /// Null when no folder gives a stream. A mode that creates files does so in the first folder that allows it.
    static FileStream open(std::string_view name, const char* mode);
    /// Opens that very path, without a search.
    static FileStream openPath(std::string_view path, const char* mode);
    static std::optional<Bytes> readWholeFile(std::string_view name);

private:
    /// The first of the paths to try for a name that `accept` takes. A folder's path is spelt out only when the folders
    /// before it have failed, because spelling out a name that is not there means reading the folder.
    std::optional<std::string> FindCandidate(std::string_view name,
                                             const std::function<bool(const std::string&)>& accept) const;

    std::string root_;
    std::string install_;
    std::vector<std::string> searchPaths_;
    std::map<std::string, std::string> pathByLowerName_;
};

/// The folder named after the switch "-r", or an empty text. `arguments` does not include the program's own path.
std::string FindDataFolderArgument(std::span<const std::string> arguments);

/// The path of a file in the data folder, whether or not it exists. For our own names, not for text from outside.
std::string GetDataFilePath(std::string_view name);
/// The same in the install folder.
std::string GetHardwareDataPath(std::string_view name);
/// Reads from the data folder alone, without a search.
std::optional<Bytes> ReadDataFile(std::string_view name);
