/*
 * Registers `KretdMahjongBoard` as a window that the mahjong family owns.
 */
#include "client3d/windows/mahjong/mahjong_family.h"

#include "client3d/windows/mahjong/mahjong_board.h"

void RegisterMahjongFamily(WindowFamilyRegistration& family)
{
    family.Owns<KretdMahjongBoard>();
}
