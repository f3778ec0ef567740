// The picture by which the desktop shows the program.
#pragma once

#include <SDL.h>

void SetWindowIcon(SDL_Window& window);
