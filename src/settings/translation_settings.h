// The translation server.
// A part of `Settings` (settings.h): include this alone where no other part is needed.
#pragma once

#include <string>

#include "settings/server_settings.h"

/// The initial values are the defaults. Colours are 5-5-5 unless they are marked as hues.
struct TranslationSettings {
    /// The one program-wide copy, which `Settings` holds.
    static TranslationSettings& Get();

    bool translationServer = false;
    bool translationServerAutomatic = true;
    ServerAddress translationServerIpAddress{0x7F000001, 28888};
    std::string translationServerTranslatorName;
    std::string translationServerSystranNfwMarker;
    std::string translationServerSystranTopicalGlossaries; ///< At most one character.
    std::string translationServerSystranDocumentType;      ///< At most one character.
};
