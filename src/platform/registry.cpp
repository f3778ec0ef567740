#include "platform/registry.h"

#include <sstream>

#include "base/text.h"
#include "platform/files.h"

namespace {

std::string GetRegistryPath()
{
    return JoinPath(GetUserConfigFolder(), "registry");
}

std::vector<std::string> ReadLines()
{
    std::istringstream file(ReadTextFile(GetRegistryPath()).value_or(""));
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line.substr(0, line.find('\r')));
    return lines;
}

} // namespace

std::optional<std::string> ReadRegistryValue(std::string_view name)
{
    const std::string start = std::string(name) + '=';
    for (const std::string& line : ReadLines()) {
        if (StartsWithNoCase(line, start))
            return line.substr(start.size());
    }
    return std::nullopt;
}

bool WriteRegistryValue(std::string_view name, std::string_view value)
{
    const std::string start = std::string(name) + '=';
    std::string text;
    for (const std::string& line : ReadLines()) {
        if (!StartsWithNoCase(line, start))
            text += line + '\n';
    }
    text.append(start).append(value) += '\n';
    return WritePlayerFile(GetRegistryPath(), AsBytes(text));
}
