// Paths as the game's data and settings write them: with either kind of slash, and in any case.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

/// The path by which the system knows that file. Backslashes become slashes, and each folder or file that does not
/// exist as written is matched without regard to case; what matches nothing stays as written. Everything in
/// `platform/` that takes a path does this itself.
std::string ResolvePath(std::string_view path);

/// For names that we or the player chose. An absolute name, or an empty folder, leaves the name as it is.
std::string JoinPath(std::string_view folder, std::string_view name);

/// A path that a file or folder may be created, written, renamed or removed at. Only `ContainedPath` and `OwnPath`
/// make one, so that each such path says where it came from; the functions that change files take it.
class WritablePath {
public:
    const std::string& Text() const { return text_; }
    operator std::string_view() const { return text_; }
    /// The folder that it stands in, which is as safe to make as the path itself.
    WritablePath Folder() const;
    bool operator==(const WritablePath&) const = default;

protected:
    explicit WritablePath(std::string text) : text_(std::move(text)) {}

private:
    std::string text_;
};

/// A path built from outside text: shard, account and character names, names that a server or a data file sends.
/// Only `JoinOutsideNames` and `JoinOutsidePath` make one, and each keeps the outside text inside its folder.
class ContainedPath : public WritablePath {
private:
    using WritablePath::WritablePath;
    friend ContainedPath JoinOutsideNames(std::string_view folder, std::initializer_list<std::string_view> names);
    friend std::optional<ContainedPath> JoinOutsidePath(std::string_view folder, std::string_view name);
};

/// The one way to build a path from outside names. Each name becomes exactly one component inside the folder before
/// it; a harmless name keeps its bytes.
ContainedPath JoinOutsideNames(std::string_view folder, std::initializer_list<std::string_view> names);
/// For an outside name that may hold folders of its own: the path in the folder when `LeadsInside` holds, else none.
std::optional<ContainedPath> JoinOutsidePath(std::string_view folder, std::string_view name);

/// A path that the program chose or found itself, never one of outside text: its data and settings folders, the
/// folders that the player named on starting, the files that it finds there and the names that it gives its files.
/// Only `OwnPathOf` makes one.
class OwnPath : public WritablePath {
private:
    using WritablePath::WritablePath;
    friend OwnPath OwnPathOf(std::string_view path);
};

/// The folder stays as it is, and the last name is one component inside it.
OwnPath OwnPathOf(std::string_view path);

/// For a name from outside text that may hold folders of its own (as `ResolvePath` reads it, and relative to the
/// folder): true when it names something below the folder, and not through a link that leads out. The last part may
/// itself be a link, since renaming or removing a name changes only the link. A name that holds a zero is refused.
bool LeadsInside(std::string_view folder, std::string_view name);

bool IsAbsolutePath(std::string_view path);
/// What stands before the last slash; empty when there is none.
std::string GetFolderOf(std::string_view path);
/// What stands after the last slash.
std::string GetFileNameOf(std::string_view path);

std::string GetCurrentFolder();
bool SetCurrentFolder(std::string_view folder);
/// The running program's own file.
std::string GetExecutablePath();

/// Our folder under $XDG_CONFIG_HOME or ~/.config. It may not exist yet.
std::string GetUserConfigFolder();
/// Our folder under $XDG_RUNTIME_DIR, or under the user's cache folder where there is none. It may not exist yet.
std::string GetUserRuntimeFolder();
