// speech.mul: the phrases whose ids travel with spoken text, so that a server understands them in any language.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/singleton.h"

struct SpeechKeywords : Singleton<SpeechKeywords> {
    std::map<std::string, std::uint16_t> idByText; ///< The texts are the file's bytes.
};

/// A missing file leaves the table empty; a cut one keeps its whole records.
void LoadSpeechKeywords();
