/*
 * Turns paths as the game writes them into ones that a case-sensitive system finds, and builds
 * paths for files that will be changed. Lookups go through `ResolvePath`, which corrects one
 * component at a time. Outside text takes one of two ways: `AsOneComponent` rewrites a name until
 * it can't leave its folder, while `LeadsInside` accepts or refuses a path as it stands. Except
 * for changing the current folder, nothing here alters the file system.
 */
#include "platform/paths.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>

#include <dirent.h>
#include <pwd.h>
#include <unistd.h>

#include "base/text.h"

namespace {

constexpr std::string_view kSlashes = "/\\";
constexpr std::string_view kOurFolderName = "kestral-online";

bool Exists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

/// Of several spellings the first in byte order wins, so that the choice does not depend on the file system.
std::string MatchEntry(const std::string& folder, const std::string& name)
{
    // An empty folder means that the path is relative and this is its first part.
    DIR* listing = opendir(folder.empty() ? "." : folder.c_str());
    if (listing == nullptr)
        return name;
    std::string match;
    while (const dirent* entry = readdir(listing)) {
        if (EqualsNoCase(entry->d_name, name) && (match.empty() || entry->d_name < match))
            match = entry->d_name;
    }
    closedir(listing);
    return match.empty() ? name : match;
}

// Turns control characters and slashes into underscores, so "a/b" becomes "a_b". The names "." and
// ".." are replaced whole, and an empty name becomes "_". The `unsigned char` matters: bytes above
// 0x7F would otherwise be negative on some systems and count as control characters.
std::string AsOneComponent(std::string_view name)
{
    std::string component(name);
    const bool climbs = component == "." || component == "..";
    std::ranges::replace_if(
        component, [&](unsigned char c) { return climbs || c < ' ' || c == '/' || c == '\\'; }, '_');
    return component.empty() ? "_" : component;
}

std::string GetHomeFolder()
{
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return home;
    const passwd* user = getpwuid(getuid());
    return user != nullptr ? user->pw_dir : ".";
}

std::string GetUserFolder(const char* variable, std::string_view underHome)
{
    const char* base = std::getenv(variable);
    // A relative value is ignored, as it would depend on the current folder. With nothing set and
    // a home of /home/me, the settings go to /home/me/.config/kestral-online.
    const bool usable = base != nullptr && *base == '/';
    return JoinPath(usable ? base : JoinPath(GetHomeFolder(), underHome), kOurFolderName);
}

} // namespace

std::string ResolvePath(std::string_view path)
{
    std::string wanted(path);
    std::ranges::replace(wanted, '\\', '/');
    if (Exists(wanted))
        return wanted;

    std::string found;
    // `found` holds the corrected path so far, and each part is looked up inside it. If the disk
    // has data/maps, "Data\Maps" first becomes "data/" and then "data/maps". After a part that
    // matches nothing, the folder can't be listed, so the rest stays as written.
    for (std::size_t start = 0; start < wanted.size();) {
        const std::size_t end = std::min(wanted.find('/', start), wanted.size());
        const std::string name = wanted.substr(start, end - start);
        found += name.empty() || Exists(found + name) ? name : MatchEntry(found, name);
        if (end < wanted.size())
            found += '/';
        start = end + 1;
    }
    return found;
}

std::string JoinPath(std::string_view folder, std::string_view name)
{
    if (folder.empty() || IsAbsolutePath(name))
        return std::string(name);
    std::string path(folder);
    if (kSlashes.find(path.back()) == std::string_view::npos)
        path += '/';
    return path.append(name);
}

ContainedPath JoinOutsideNames(std::string_view folder, std::initializer_list<std::string_view> names)
{
    std::string path(folder);
    // Without its slashes a name can't be absolute, which would make `JoinPath` drop the folder.
    // The names ".." and "a/b" under /cfg give /cfg/__/a_b.
    for (const std::string_view name : names)
        path = JoinPath(path, AsOneComponent(name));
    return ContainedPath(std::move(path));
}

std::optional<ContainedPath> JoinOutsidePath(std::string_view folder, std::string_view name)
{
    if (!LeadsInside(folder, name))
        return std::nullopt;
    return ContainedPath(JoinPath(folder, name));
}

OwnPath OwnPathOf(std::string_view path)
{
    // A path that ends in a slash has an empty last name, so "a/" gives "a/_".
    return OwnPath(JoinPath(GetFolderOf(path), AsOneComponent(GetFileNameOf(path))));
}

WritablePath WritablePath::Folder() const
{
    return WritablePath(GetFolderOf(text_));
}

bool LeadsInside(std::string_view folder, std::string_view name)
{
    // The system would see only what comes before a zero: another name than the one looked at here.
    if (name.find('\0') != std::string_view::npos)
        return false;
    std::error_code error;
    // Fails for a folder that does not exist, and the answer is then false.
    const std::filesystem::path base = std::filesystem::canonical(std::string(folder), error);
    // Resolved in the same way as when the file is used, so that the check looks at the same name.
    const std::filesystem::path path = ResolvePath(JoinPath(folder, name));
    const std::filesystem::path last = path.filename();
    if (error || last.empty() || last == "." || last == "..")
        return false;
    // Follows links and removes ".." even where the last folders don't exist yet. Only the parent
    // is resolved, so that a link in the last place is not followed.
    const std::filesystem::path parent = std::filesystem::weakly_canonical(path.parent_path(), error);
    // Compares whole components, so /database does not pass as lying inside /data.
    return !error && std::mismatch(base.begin(), base.end(), parent.begin(), parent.end()).first == base.end();
}

bool IsAbsolutePath(std::string_view path)
{
    return path.find_first_of(kSlashes) == 0;
}

std::string GetFolderOf(std::string_view path)
{
    const std::size_t slash = path.find_last_of(kSlashes);
    // At least one character is kept, so the folder of "/a" is "/" and not empty.
    return std::string(slash == std::string_view::npos ? "" : path.substr(0, std::max<std::size_t>(slash, 1)));
}

std::string GetFileNameOf(std::string_view path)
{
    // Without a slash the search gives `npos`, and adding 1 wraps to 0: the whole path is the
    // name.
    return std::string(path.substr(path.find_last_of(kSlashes) + 1));
}

std::string GetCurrentFolder()
{
    char folder[PATH_MAX];
    return getcwd(folder, sizeof folder) != nullptr ? folder : ".";
}

bool SetCurrentFolder(std::string_view folder)
{
    return chdir(ResolvePath(folder).c_str()) == 0;
}

std::string GetExecutablePath()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    // `readlink` writes no closing zero, so the length is passed on. A failure gives an empty
    // string.
    return {path, static_cast<std::size_t>(std::max<ssize_t>(length, 0))};
}

std::string GetUserConfigFolder()
{
    return GetUserFolder("XDG_CONFIG_HOME", ".config");
}

std::string GetUserRuntimeFolder()
{
    return GetUserFolder("XDG_RUNTIME_DIR", ".cache");
}
