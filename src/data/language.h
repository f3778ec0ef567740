// The known languages and the player's own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/singleton.h"

struct CLanguage {
    std::string code; ///< Three lower-case letters.
    std::uint8_t id = 0;
    std::string name;
    std::string country;
};

/// Chooses fonts and layouts. Languages without an index of their own count as English.
enum class LanguageIndex { English, Korean, Japanese, German, French, Spanish };

struct Languages : Singleton<Languages> {
    std::vector<CLanguage> known = {{"enu", 101, "English", "United States"}}; ///< The built-in default comes last.
    std::string code = "enu";                                                  ///< Always that of a known language.
    LanguageIndex index = LanguageIndex::English;
    bool initialized = false;
};

/// Chooses the language, then loads its messages and the standard string tables. Later calls do nothing.
/// `configuredCode` is the setting `UserLanguageCodeString`; when it is empty the player's locale decides.
void InitLocalization(std::string_view configuredCode);

/// Adds the languages of langcode.iff; false when there is no such file.
bool LoadLanguageCodes();
/// Makes the wanted language current (the locale's, for an empty code), or English when it is not known.
void DetectUserLanguage(std::string_view wantedCode);

const std::string& GetLanguageCode();
const std::string& GetDefaultLanguageCode();
const CLanguage& GetCurrentLanguage();
const std::string& GetLanguageName();
LanguageIndex GetLanguageIndex();
/// Korean and Japanese have only the first three Unicode fonts.
bool IsEastAsianLanguage();
/// Of the current language for an empty code, of the default one for an unknown code.
int GetLanguageId(std::string_view code = {});
