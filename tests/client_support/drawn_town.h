// The sample town under the real isometric view, with fakes for the windows and no server.
#pragma once

#include <initializer_list>

#include "client2d/view/render_module.h"
#include "sample_data/catalog.h"
#include "support/core/test_world.h"

struct Garment {
    GraphicId graphic;
    HueId hue = 0;
};

/// Starts by day, at 800 x 600, with a dressed player on the square.
struct DrawnTown : RenderModule, TestCore {
    DrawnTown();

    void Teleport(TilePos position);
    /// Asks for a step, or a turn, and acknowledges it. `RunLogic` then shows it.
    void StartStep(int direction);

    CItem& Drop(GraphicId graphic, TilePos position, std::uint16_t amount = 1);
    CMobile& Spawn(BodyId body, TilePos position, int direction);
    /// A man or a woman in everyday clothes.
    CMobile& SpawnPerson(TilePos position, int direction);
    void Dress(CMobile& mobile, std::initializer_list<Garment> garments);
    /// Has the server move a mobile by one tile.
    void Nudge(CMobile& mobile, int direction);

    /// Composes a frame and gives the whole view. The next call reuses the pixels.
    Surface Frame();
    /// The view point of the feet of someone on the tile.
    Point ViewPointOf(TilePos tile) const;

    Serial lastSerial = 100;
    PixelBuffer screen;
};
