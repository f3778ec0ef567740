// What the sample data holds, by number and by place: for the test server's scene and for tests.
#pragma once

#include "base/geometry.h"
#include "base/ids.h"

constexpr int kSampleLoginPort = 4100; ///< Where the sample's login.cfg looks for a server on 127.0.0.1.

/// Places in Saltmere, an island town on facets 0 and 1. Open sea, which nobody can walk on, lies all around.
struct SamplePlace {
    static constexpr TilePos kStart{1060, 1060, 0};      ///< On the square; free for 3 tiles around, 8 along the roads.
    static constexpr TilePos kLamp{1064, 1056, 0};       ///< A white street lamp; coloured ones line the quay.
    static constexpr TilePos kBench{1056, 1064, 0};      ///< On the square.
    static constexpr Rect kInn{1049, 1045, 1058, 1054};  ///< Two storeys; the outermost tiles are its walls.
    static constexpr TilePos kInnDoor{1054, 1053, 0};    ///< An empty doorway for the server's `kDoorSouth`.
    static constexpr TilePos kInsideInn{1054, 1051, 0};  ///< Free floor.
    static constexpr TilePos kChair{1054, 1048, 0};      ///< In the inn, facing east.
    static constexpr TilePos kStairsFoot{1050, 1052, 0}; ///< Five steps north of it lies `kStairsTop`.
    static constexpr TilePos kStairsTop{1050, 1047, 20};
    static constexpr TilePos kShopDoor{1065, 1053, 0}; ///< An empty doorway for `kDoorSouth`.
    static constexpr TilePos kShopkeeper{1065, 1048, 0};
    static constexpr TilePos kCottageDoor{1050, 1065, 0}; ///< An empty doorway for `kDoorEast`.
    static constexpr TilePos kShore{1070, 1066, 0};       ///< Sand, with the sea a few tiles east.
    static constexpr TilePos kPierEnd{1078, 1060, 1};
    static constexpr TilePos kMooring{1082, 1066, 0};         ///< Open water with room for a boat.
    static constexpr TilePos kBridge{1060, 1074, 2};          ///< The middle of its deck, on the road south.
    static constexpr TilePos kHilltop{1030, 1036, 18};        ///< From any higher, the view would pass the loaded land.
    static constexpr TilePos kFreePlot{1048, 1088, 0};        ///< Level, empty grass for 8 tiles around.
    static constexpr Rect kChartedArea{990, 990, 1110, 1130}; ///< All of the island, on the overview map.
    static constexpr TilePos kSeamIslet{0, 100, 0}; ///< Level ground for 4 tiles around, across the map's seam.
};

struct SampleLand {
    static constexpr GraphicId kSea = 0;
    static constexpr GraphicId kGrass = 1521; ///< Four variants, which winter turns into `kSnow`.
    static constexpr GraphicId kSnow = 282;
    static constexpr GraphicId kCobbles = 3000;
};

/// Static art. "South" walls and doors stand on the south edge of their tile, "east" ones on the east edge.
struct SampleArt {
    // Each kind of wall has six pieces in a row: south, east, corner, post, south window, east window.
    static constexpr GraphicId kStoneWall = 200, kTimberWall = 210, kBrickWall = 220;
    static constexpr GraphicId kPlankFloor = 1200, kStoneFloor = 1201, kRug = 1202, kDeck = 1203;
    /// Five pieces 5 high: rising to the north, east, south and west, then the block that goes under them.
    static constexpr GraphicId kStairs = 1850;
    /// Fifteen pieces: add the mask of the raised corners (1 north-west, 2 north-east, 4 south-east, 8 south-west).
    static constexpr GraphicId kTileRoof = 1540, kSlateRoof = 1560;
    static constexpr GraphicId kDoorSouth = 1700, kDoorEast = 1702; ///< Closed; the next graphic is the open door.
    static constexpr GraphicId kFenceSouth = 2100, kFenceEast = 2101;

    static constexpr GraphicId kChairEast = 2902, kChairSouth = 2903, kChairWest = 2904, kChairNorth = 2905;
    static constexpr GraphicId kBenchEast = 2860, kBenchSouth = 2861;
    static constexpr GraphicId kTable = 2870, kCounter = 2871, kBed = 2872, kBookcase = 2711, kFountain = 5940;
    static constexpr GraphicId kBarrel = 3703, kCrate = 3644, kSign = 2980, kMarketStall = 2990;
    static constexpr GraphicId kMahjongTable = 2875;

    // An item's light is chosen by its direction byte: see `SampleLight`.
    static constexpr GraphicId kStreetLamp = 2848, kAmberLamp = 2560, kRedLamp = 3633, kGreenLamp = 7885;
    static constexpr GraphicId kBlueLamp = 8148, kCandle = 2842, kCampfire = 3555; ///< The campfire is animated.

    static constexpr GraphicId kOakTrunk = 3277, kOakLeaves = 3278, kBirchTrunk = 3280, kBirchLeaves = 3281;
    static constexpr GraphicId kPine = 3274, kBush = 3215, kFlowers = 3204, kTallGrass = 3244, kBoulder = 4960;

    static constexpr GraphicId kBackpack = 3701, kBag = 3702, kChest = 3650, kCorpse = 8198;
    static constexpr GraphicId kStrongbox = 3708, kShopStock = 11000;
    static constexpr GraphicId kGold = 3821, kBandage = 3617, kApple = 2512, kBread = 2513, kCheese = 2514;
    static constexpr GraphicId kRedPotion = 3850, kBluePotion = 3851, kGreenPotion = 3852; ///< All these stack.
    static constexpr GraphicId kBook = 4080, kSpellbook = 3834, kScroll = 3827, kMap = 5355, kKey = 4110;
    static constexpr GraphicId kBulletinBoard = 7774, kDyeTub = 4011, kDeed = 5360;
    /// A container whose window is the board; its pieces are shown by pictures of the interface.
    static constexpr GraphicId kCheckerboard = 4006;
    static constexpr GraphicId kLightChecker = 13700, kDarkChecker = 13701;

    // Worn things. The tile data's quality byte is their layer; cloth and hair are grey and want a hue.
    static constexpr GraphicId kSword = 5380, kShield = 5381, kStaff = 5382, kBoots = 5383, kPants = 5384;
    static constexpr GraphicId kShirt = 5385, kHat = 5391, kBreastplate = 5387, kCloak = 5388, kRobe = 5389;
    static constexpr GraphicId kSkirt = 5390, kShroud = 8270;
    static constexpr GraphicId kShortHair = 8251, kLongHair = 8252, kPonyTail = 8253, kShortBeard = 8255;
    static constexpr GraphicId kHorseMount = 16031; ///< For layer 25.

    // Effects: all but the arrow are animated. Missiles point left.
    static constexpr GraphicId kArrow = 3906, kFireball = 14036, kExplosion = 14001, kBurst = 14027;
    static constexpr GraphicId kSparkle = 14170;
};

struct SampleBody {
    static constexpr BodyId kTroll = 1, kHorse = 200, kWolf = 225, kMan = 400, kWoman = 401;
    static constexpr BodyId kElfMan = 605, kElfWoman = 606;
};

/// Light shapes, by diameter.
struct SampleLight {
    static constexpr int kLarge = 1, kSmall = 2, kMedium = 3;
};

struct SampleHue {
    static constexpr HueId kRed = 34, kOrange = 144, kYellow = 53, kGreen = 63, kBlue = 89, kViolet = 14;
    static constexpr HueId kInk = 902, kGrey = 946, kWhite = 1153; ///< Ink reads on parchment, white on panels.
    static constexpr HueId kSkin = 1002, kHair = 1102;             ///< The first of 57 and of 48.
};

/// The paperdoll's pictures all have one size and one origin. `GetEquipConvGump` gives the picture of a worn item.
struct SampleGump {
    static constexpr GumpArtId kPaperdollMan = 12, kPaperdollWoman = 13, kPaperdollElfMan = 14, kPaperdollElfWoman = 15;
    static constexpr GumpArtId kSignboard = 27140;
    /// The window of `SampleArt::kCheckerboard`: eight rows of eight squares from `kFirstSquare`, dark where row and
    /// column add up to an odd number. A piece that lies `kPieceInset` into its square is in the middle of it.
    static constexpr Point kFirstSquare{45, 19};
    static constexpr int kSquareSide = 24, kPieceInset = 2;
    static constexpr Size kPaperdollSize{180, 240};
    static constexpr Size kPreviewSize{232, 310}; ///< Of the figure and its layers in character creation.
};

/// Besides these there are the sounds that the client plays by itself: hooves, cries, weather, containers and pages.
struct SampleSound {
    static constexpr int kFootstep = 299, kHit = 310, kSpell = 490;
    static constexpr int kSurf = 16; ///< Made to loop.
};

/// Songs 0 to 56 have MIDI files. The login's song and `kDigitalOnly` are an MP3, which loops for the former.
struct SampleSong {
    static constexpr int kLogin = 1, kTown = 9, kFirstCombat = 38, kLastCombat = 40, kDeath = 42, kDigitalOnly = 57;
};
