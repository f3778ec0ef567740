// The lines of the small text tables, in which '#' starts a comment.
#pragma once

#include <string>
#include <vector>

#include "base/byte_reader.h"
#include "base/text.h"

/// Each line without its comment, as a string of its own that `sscanf` can read.
inline std::vector<std::string> SplitTableLines(ByteSpan file)
{
    std::vector<std::string> lines;
    for (const std::string_view line : SplitLines(AsText(file)))
        lines.emplace_back(line.substr(0, line.find('#')));
    return lines;
}
