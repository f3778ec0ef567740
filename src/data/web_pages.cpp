/*
 * Chooses the account page from the language index at each call.
 */
#include "data/web_pages.h"

#include "data/language.h"

std::string_view AccountWebPage()
{
    if (GetLanguageIndex() == LanguageIndex::Japanese)
        return "https://example.invalid/ja/account";
    return "https://example.invalid/account";
}
