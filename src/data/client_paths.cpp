/*
 * Builds paths by joining a folder and a name with a backslash, unless the folder already ends in
 * a slash of either kind, and takes file names apart.
 */
#include "data/client_paths.h"

#include <cctype>

#include "base/report.h"
#include "data/file_manager.h"

namespace {

bool EndsInSeparator(std::string_view folder)
{
    return !folder.empty() && (folder.back() == '\\' || folder.back() == '/');
}

} // namespace

std::string MakeClientPath(std::string_view name)
{
    return JoinClientFolder(FileManager::getRootDir(), name);
}

std::string JoinClientFolder(std::string_view folder, std::string_view name)
{
    std::string path(folder);
    if (!folder.empty() && !EndsInSeparator(folder))
        path += '\\';
    path += name;
    return path.empty() ? "./" : path;
}

std::string MakeInstallPath(std::string_view name)
{
    const std::string& folder = FileManager::getInstallDir();
    std::string path = folder;
    if (!folder.empty() && !EndsInSeparator(folder))
        path += '\\';
    path += name;
    if (path.empty())
        ReportFatal("Currently no code support for this hardware version of the client.\n");
    return path;
}

FileNameParts SplitFileName(std::string_view path)
{
    const std::size_t slash = path.find_last_of("\\/");
    // The folder goes first, so a dot in it is not taken for an extension: "a.b/c" gives "c" and
    // none, "x/c.tar.gz" gives "c.tar" and ".gz".
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = file.rfind('.');
    if (dot == std::string_view::npos)
        return {std::string(file), {}};
    return {std::string(file.substr(0, dot)), std::string(file.substr(dot))};
}

void UpperCaseString(std::string& text)
{
    // `std::toupper` is undefined for negative values, which a plain `char` can hold, hence the
    // cast to unsigned.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}
