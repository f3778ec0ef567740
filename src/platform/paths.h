// Paths as the game's data and settings write them: with either kind of slash, and in any case.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

/// The path by which the system knows that file. Backslashes become slashes, and each folder or file that does not
/// exist as written is matched without regard to case; what matches nothing stays as written. Everything in
/// `platform/` that takes a path does this itself.
std::string ResolvePath(std::string_view path);

/// For names that we or the player chose. An absolute name, or an empty folder, leaves the name as it is.
std::string JoinPath(std::string_view folder, std::string_view name);

/// A path that a file may be created or written at. Only `JoinOutsideNames` makes one, so each name in it that came
/// from outside text is one component inside the folder before it; the functions that create or write files take it.
class ContainedPath {
public:
    const std::string& Text() const { return text_; }
    operator std::string_view() const { return text_; }
    bool operator==(const ContainedPath&) const = default;

private:
    explicit ContainedPath(std::string text) : text_(std::move(text)) {}
    friend ContainedPath JoinOutsideNames(std::string_view folder, std::initializer_list<std::string_view> names);

    std::string text_;
};

/// The one way to build a path from outside text (shard, account and character names). Each name becomes exactly one
/// component inside the folder before it; a harmless name keeps its bytes.
ContainedPath JoinOutsideNames(std::string_view folder, std::initializer_list<std::string_view> names);
/// A path that the program chose or found itself, never one of outside text: its folder stays as it is, and its
/// file name is one component inside it.
ContainedPath InFolderOf(std::string_view path);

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
