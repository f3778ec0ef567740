// Hides listed words in what other players say.
#pragma once

#include <vector>

#include "base/singleton.h"
#include "base/text.h"

/// The settings keep this list: they load it, and the options edit it.
struct ObsceneWords : Singleton<ObsceneWords> {
    std::vector<CUnicodeString> words;
};

/// Replaces each character of every listed word by one of "!@#$%&*".
void MaskObscenities(CUnicodeString& text);
void MaskObscenitiesAscii(CAsciiString& text);
