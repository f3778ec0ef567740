/*
 * Nothing is cached: a read scans the file's lines afresh, and a write builds the whole text again
 * from the lines it just read. A missing file counts as one without lines.
 */
#include "platform/registry.h"

#include "base/text.h"
#include "platform/files.h"

namespace {

OwnPath GetRegistryPath()
{
    return OwnPathOf(JoinPath(GetUserConfigFolder(), "registry"));
}

std::vector<std::string> ReadLines()
{
    const std::string file = ReadTextFile(GetRegistryPath()).value_or("");
    const std::vector<std::string_view> lines = SplitLines(file);
    return {lines.begin(), lines.end()};
}

} // namespace

std::optional<std::string> ReadRegistryValue(std::string_view name)
{
    // With the '=' in the prefix, "lang" does not match the line "language=de".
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
    // The new line goes last, and one line of that name remains even if there were several.
    text.append(start).append(value) += '\n';
    return WritePlayerFile(GetRegistryPath(), AsBytes(text));
}
