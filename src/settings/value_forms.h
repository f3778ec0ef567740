// The forms of a key's value, as parsers for a key table: `OnOff<&Settings::sound>`.
#pragma once

#include <algorithm>
#include <climits>

#include "base/text.h"
#include "data/strings.h"
#include "settings/config_file.h"
#include "settings/config_text.h"
#include "settings/settings.h"

inline bool SaysOn(std::string_view value)
{
    return EqualsNoCase(value, "on") || EqualsNoCase(value, "yes");
}

inline bool SaysTrue(std::string_view value)
{
    return SaysOn(value) || EqualsNoCase(value, "true") || LeadingNumber(value) != 0;
}

inline bool SaysFalse(std::string_view value)
{
    return EqualsNoCase(value, "false") || EqualsNoCase(value, "no") || EqualsNoCase(value, "off") || value == "0";
}

template <auto Field>
void OnOff(Settings& settings, std::string_view value)
{
    settings.*Field = SaysOn(value);
}

/// "true" and a number other than 0 mean on as well.
template <auto Field>
void LenientOnOff(Settings& settings, std::string_view value)
{
    settings.*Field = SaysTrue(value);
}

/// A value that says neither leaves the setting as it is.
template <auto Field>
void ThreeWay(Settings& settings, std::string_view value)
{
    if (SaysTrue(value) || SaysFalse(value))
        settings.*Field = SaysTrue(value);
}

template <auto Field>
void SetOnly(Settings& settings, std::string_view value)
{
    if (SaysOn(value))
        settings.*Field = true;
}

template <auto Field, int Least = INT_MIN, int Most = INT_MAX>
void Number(Settings& settings, std::string_view value)
{
    settings.*Field = std::clamp(LeadingNumber(value), Least, Most);
}

/// A number from 0 to `Most`; any other becomes 1.
template <auto Field, int Most>
void Choice(Settings& settings, std::string_view value)
{
    const int number = LeadingNumber(value);
    settings.*Field = number >= 0 && number <= Most ? number : 1;
}

template <auto Field>
void Color(Settings& settings, std::string_view value)
{
    settings.*Field = ParseColor555(value);
}

template <auto Field, std::size_t MaxLength = std::string_view::npos>
void Text(Settings& settings, std::string_view value)
{
    settings.*Field = value.substr(0, MaxLength);
}

/// Names and passwords travel in fields of 30 bytes with a terminator.
constexpr std::size_t kMaxLoginTextLength = 29;

template <auto Field>
void StoredPassword(Settings& settings, std::string_view value)
{
    settings.*Field = DecodeStoredPassword(value.substr(0, kMaxLoginTextLength));
}
