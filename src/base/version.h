// The client version that servers are told.
#pragma once

#include "base/text.h"

constexpr int GetVersionMajor()
{
    return 5;
}
constexpr int GetVersionMinor()
{
    return 0;
}
constexpr int GetVersionBuild()
{
    return 7;
}
constexpr int GetVersionRevision()
{
    return 1;
}

inline std::string GetClientVersionString()
{
    return Format("%d.%d.%d.%d", GetVersionMajor(), GetVersionMinor(), GetVersionBuild(), GetVersionRevision());
}
