/*
 * Gives the mahjong family its one object, a MahjongWindows.
 */
#include "client2d/windows/mahjong/mahjong_family.h"

#include "client2d/windows/mahjong/mahjong_windows.h"

void RegisterMahjongFamily(WindowFamilyRegistration& family)
{
    family.Owns<MahjongWindows>();
}
