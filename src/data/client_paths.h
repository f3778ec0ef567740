// Paths of files in the client's folder and in the install folder, and the pieces of a file name.
#pragma once

#include <string>
#include <string_view>

/// The data folder, a separator unless it ends in one, then the name; the name alone without a data folder, and
/// "./" when both are empty.
std::string MakeClientPath(std::string_view name);
/// The rule of `MakeClientPath` for any folder.
std::string JoinClientFolder(std::string_view folder, std::string_view name);
/// The install folder and the name. Without either it is a fatal report.
std::string MakeInstallPath(std::string_view name);

struct FileNameParts {
    std::string name;      ///< Without folder or extension.
    std::string extension; ///< With its dot; empty when there is none.
};
/// Either kind of slash ends a folder.
FileNameParts SplitFileName(std::string_view path);

/// In place, byte by byte, in the C locale.
void UpperCaseString(std::string& text);
