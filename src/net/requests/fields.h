// Fields that several requests have in common.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr std::uint32_t kRequestMarker = 0xEDEDEDED;
constexpr std::size_t kNameFieldWidth = 30;    ///< Names of accounts and characters, and their passwords.
constexpr std::size_t kLanguageFieldWidth = 4; ///< Three letters and a zero.
