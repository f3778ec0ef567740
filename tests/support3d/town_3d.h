// The sample town under the 3D view, drawn through the recording device, with fakes for the windows and no server.
#pragma once

#include "client3d/scene/scene_context.h"
#include "client3d/scene/world/game_view_3d.h"
#include "client3d/scene/world/world_presenter_3d.h"
#include "client3d/scene/world/world_textures.h"
#include "sample_data/catalog.h"
#include "support/test_world.h"
#include "support3d/device_fixture.h"

/// Made before the core, as a program's presenter is.
struct With3DPresenter {
    DeviceFixture renderer{{1024, 768}};
    RecordingDevice& device = renderer.device;
    CWorldTextureTables textures{device};
    WorldPresenter3D presenter;
};

/// The player on the square, by day, in an 800 x 600 view.
struct Town3D : With3DPresenter, TestCore {
    Town3D();

    CItem& Drop(GraphicId graphic, TilePos position, std::uint16_t amount = 1);
    CMobile& Spawn(BodyId body, TilePos position, int direction);
    /// Builds and draws one frame; gives the number of nodes that it attached.
    int Frame();
    /// The quad of an object's view, after a frame.
    const CTexturedQuadNode* QuadOf(CDrawable& object) const;
    /// A point of the view on which the object's picture stands.
    Point ViewPointOf(CDrawable& object) const;

    CGameView3D view{{textures}, {1024, 768}};
    SceneContext context{device};
    Serial lastSerial = 100;
    bool plansLoaded = false;
};
