/*
 * Cuts the first non-empty variable of LC_ALL, LC_MESSAGES and LANG at its dot or at sign:
 * de_DE.UTF-8 gives de_DE.
 */
#include "platform/user_locale.h"

#include <cstdlib>

std::string GetUserLocaleName()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
            const std::string name = value;
            return name.substr(0, name.find_first_of(".@"));
        }
    }
    return "C";
}
