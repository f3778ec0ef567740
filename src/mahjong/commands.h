// The sub-commands of the mahjong packet (0xDA). Each follows the serial of the game.
#pragma once

#include <cstdint>

enum class MahjongUpdate : std::uint16_t {
    Player = 1,
    Players = 2,
    Tile = 3,
    Tiles = 4,
    Table = 5,
    Open = 25,
    Close = 26,
};

/// The numbered actions mean whatever the server makes of them; their captions are localized messages.
enum class MahjongRequest : std::uint16_t {
    BoardClosed = 6,
    GivePoints = 10,
    RollDice = 11,
    TableAction1 = 12,
    TableAction2 = 13,
    TileAction = 14,
    SeatAction1 = 15,
    SeatAction2 = 16,
    OptionFlags = 17,
    MoveWallBreak = 21,
    PlayerFlags = 22,
    MoveTile = 23,
    MoveDealer = 24,
};
