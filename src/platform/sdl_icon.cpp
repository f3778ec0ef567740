/*
 * Paints a picture made of characters into a surface, one square of pixels per character, and
 * gives it to the window as its icon.
 */
#include "platform/sdl_icon.h"

#include <iterator>
#include <string_view>

namespace {

constexpr std::string_view kPicture[] = {
    " ############## ", //
    "#..............#", //
    "#..###....###..#", //
    "#...##....##...#", //
    "#...##...##....#", //
    "#...##..##.....#", //
    "#...##.##......#", //
    "#...####.......#", //
    "#...##.##......#", //
    "#...##..##.....#", //
    "#...##...##....#", //
    " #.###....###.# ", //
    "  #..........#  ", //
    "   ##......##   ", //
    "     ##..##     ", //
    "       ##       ", //
};

constexpr int kScale = 4;
// 16 rows of 4 pixels make 64. The width uses the same number, so each row needs as many
// characters as there are rows.
constexpr int kSide = kScale * std::size(kPicture);
constexpr Uint32 kGold = 0xFFE0B858;
constexpr Uint32 kNavy = 0xFF1C2C48;

} // namespace

void SetWindowIcon(SDL_Window& window)
{
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
    if (icon == nullptr)
        return;
    for (int y = 0; y < kSide; y += kScale) {
        for (int x = 0; x < kSide; x += kScale) {
            const SDL_Rect dot{x, y, kScale, kScale};
            // SDL hands out the surface zeroed, so squares left unpainted stay transparent.
            if (const char shade = kPicture[y / kScale][x / kScale]; shade != ' ')
                SDL_FillRect(icon, &dot, shade == '#' ? kGold : kNavy);
        }
    }
    SDL_SetWindowIcon(&window, icon);
    // SDL keeps its own copy of the icon.
    SDL_FreeSurface(icon);
}
