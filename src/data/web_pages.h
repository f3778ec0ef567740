// The game's pages on the web that the login screens of both programs open.
#pragma once

#include <string_view>

namespace WebPage {
inline constexpr std::string_view kNewAccount = "https://example.invalid/new-account";
inline constexpr std::string_view kSupport = "https://example.invalid/support";
} // namespace WebPage

/// The account page in the player's language: Japanese has its own.
std::string_view AccountWebPage();
