// Translates SDL's keys into ours.
#pragma once

#include <SDL_keyboard.h>

#include "platform/keys.h"

Key TranslateKey(const SDL_Keysym& symbol);
KeyModifiers TranslateModifiers(Uint16 modifiers);
